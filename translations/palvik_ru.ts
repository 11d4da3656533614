<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="et">
<context>
    <name>palvik::app::TframeSeaded</name>
    <message>
        <source>Keel</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>süsteemi keel</source>
        <translation>язык системы</translation>
    </message>
    <message>
        <source>Muudatus jõustub programmi järgmisel käivitamisel.</source>
        <translation>Изменение вступит в силу при следующем запуске программы.</translation>
    </message>
</context>
<context>
    <name>palvik::import::CsvReader</name>
    <message>
        <source>Real %1 on NUL-märk (bait 0): see ei ole CSV-tekstifail.</source>
        <translation>В строке %1 есть символ NUL (байт 0): это не текстовый файл CSV.</translation>
    </message>
    <message>
        <source>Real %1 on juhtmärk %2: see ei ole CSV-tekstifail.</source>
        <translation>В строке %1 есть управляющий символ %2: это не текстовый файл CSV.</translation>
    </message>
    <message>
        <source>Real %1 algav jutumärkides väli ei lõpe: lõpetav jutumärk puudub.</source>
        <translation>Поле в кавычках, начинающееся в строке %1, не закрыто: нет закрывающей кавычки.</translation>
    </message>
    <message>
        <source>Tabulaator</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Real %1 on %2 välja, päisereal aga %3: igal real peab olema sama palju välju.</source>
        <translation>В строке %1 полей: %2, а в строке заголовков: %3. Во всех строках должно быть одинаковое число полей.</translation>
    </message>
    <message>
        <source>Real %1: failis on üle %2 andmerea. Jaga fail osadeks ja impordi need ükshaaval.</source>
        <translation>Строка %1: в файле больше %2 строк данных. Разделите файл на части и импортируйте их по одной.</translation>
    </message>
    <message>
        <source>Real %1 on bait, mida kodeeringus %2 ei ole: vali faili lehel teine kodeering.</source>
        <translation>В строке %1 есть байт, которого нет в кодировке %2: выберите на странице файла другую кодировку.</translation>
    </message>
    <message>
        <source>Fail on tühi: real 1 ei ole päiserida ega andmeid.</source>
        <translation>Файл пуст: в строке 1 нет ни заголовков, ни данных.</translation>
    </message>
    <message>
        <source>Failis on ainult päiserida (real %1), andmeridu pole.</source>
        <translation>В файле есть только строка заголовков (строка %1), строк данных нет.</translation>
    </message>
    <message>
        <source>„%1“ on arvutustabel (ODS, XLSX või XLS), mitte CSV-fail. Ava see LibreOffice Calcis ja vali „Fail“ › „Salvesta kui“, failitüübiks „Tekst CSV (.csv)“, märgistikuks „Unicode (UTF-8)“ ja väljade eraldajaks „;“. Siis impordi saadud CSV-fail.</source>
        <translation>«%1» — электронная таблица (ODS, XLSX или XLS), а не файл CSV. Откройте ее в LibreOffice Calc и выберите «Файл» › «Сохранить как», тип файла «Текст CSV (.csv)», кодировку «Юникод (UTF-8)» и разделитель полей «;». Затем импортируйте полученный файл CSV.</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportFields</name>
    <message>
        <source>Mahakandmise dokument</source>
        <translation>Документ списания</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Parameeter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Активы</translation>
    </message>
    <message>
        <source>Asukohad</source>
        <translation>Местоположения</translation>
    </message>
    <message>
        <source>Vara klassid</source>
        <translation>Классы активов</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Osakonnad</source>
        <translation>Отделы</translation>
    </message>
    <message>
        <source>Parameeter: </source>
        <translation>Параметр: </translation>
    </message>
    <message>
        <source>%1 („%2“)</source>
        <translation>%1 («%2»)</translation>
    </message>
    <message>
        <source>Väli „%1“ on valitud kahele veerule: %2 ja %3. Jäta üks neist välja.</source>
        <translation>Поле «%1» выбрано для двух столбцов: %2 и %3. Исключите один из них.</translation>
    </message>
    <message>
        <source>%1 (tuletatud: loetakse, ei kirjutata)</source>
        <translation>%1 (производное: читается, не записывается)</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportPlan</name>
    <message>
        <source>Registrisse ei kirjutata midagi.</source>
        <translation>В реестр ничего не записывается.</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Inventari number</source>
        <translation>Инвентарный номер</translation>
    </message>
    <message>
        <source>lisatud</source>
        <translation>добавлено</translation>
    </message>
    <message>
        <source>lisatakse</source>
        <translation>будет добавлено</translation>
    </message>
    <message>
        <source>muudetud</source>
        <translation>изменено</translation>
    </message>
    <message>
        <source>muudetakse</source>
        <translation>будет изменено</translation>
    </message>
    <message>
        <source>muutmata</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>vahele jäetud</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>tagasi lükatud</source>
        <translation>отклонено</translation>
    </message>
    <message numerus="yes">
        <source>%n klassi</source>
        <translation>
            <numerusform>%n класс</numerusform>
            <numerusform>%n класса</numerusform>
            <numerusform>%n классов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n asukohta</source>
        <translation>
            <numerusform>%n местоположение</numerusform>
            <numerusform>%n местоположения</numerusform>
            <numerusform>%n местоположений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n osakonda</source>
        <translation>
            <numerusform>%n отдел</numerusform>
            <numerusform>%n отдела</numerusform>
            <numerusform>%n отделов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kasutajat</source>
        <translation>
            <numerusform>%n пользователь</numerusform>
            <numerusform>%n пользователя</numerusform>
            <numerusform>%n пользователей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tarkvara</source>
        <translation>
            <numerusform>%n программа</numerusform>
            <numerusform>%n программы</numerusform>
            <numerusform>%n программ</numerusform>
        </translation>
    </message>
    <message>
        <source>Luuakse uusi: %1.</source>
        <translation>Будут созданы: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Lisatakse %n vara.</source>
        <translation>
            <numerusform>Будет добавлен %n актив.</numerusform>
            <numerusform>Будут добавлены %n актива.</numerusform>
            <numerusform>Будут добавлены %n активов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisatakse %n kirjet.</source>
        <translation>
            <numerusform>Будет добавлена %n запись.</numerusform>
            <numerusform>Будут добавлены %n записи.</numerusform>
            <numerusform>Будут добавлены %n записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisati %n vara.</source>
        <translation>
            <numerusform>Добавлен %n актив.</numerusform>
            <numerusform>Добавлены %n актива.</numerusform>
            <numerusform>Добавлены %n активов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisati %n kirjet.</source>
        <translation>
            <numerusform>Добавлена %n запись.</numerusform>
            <numerusform>Добавлены %n записи.</numerusform>
            <numerusform>Добавлены %n записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudetakse %n vara (ainult valitud väljad).</source>
        <translation>
            <numerusform>Будет изменен %n актив (только выбранные поля).</numerusform>
            <numerusform>Будут изменены %n актива (только выбранные поля).</numerusform>
            <numerusform>Будут изменены %n активов (только выбранные поля).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudetakse %n kirjet (ainult valitud väljad).</source>
        <translation>
            <numerusform>Будет изменена %n запись (только выбранные поля).</numerusform>
            <numerusform>Будут изменены %n записи (только выбранные поля).</numerusform>
            <numerusform>Будут изменены %n записей (только выбранные поля).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudeti %n vara.</source>
        <translation>
            <numerusform>Изменен %n актив.</numerusform>
            <numerusform>Изменены %n актива.</numerusform>
            <numerusform>Изменены %n активов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudeti %n kirjet.</source>
        <translation>
            <numerusform>Изменена %n запись.</numerusform>
            <numerusform>Изменены %n записи.</numerusform>
            <numerusform>Изменены %n записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jääb %n vara: failis on need samad.</source>
        <translation>
            <numerusform>Без изменений останется %n актив: в файле он такой же.</numerusform>
            <numerusform>Без изменений останутся %n актива: в файле они такие же.</numerusform>
            <numerusform>Без изменений останутся %n активов: в файле они такие же.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jääb %n kirjet: failis on need samad.</source>
        <translation>
            <numerusform>Без изменений останется %n запись: в файле она такая же.</numerusform>
            <numerusform>Без изменений останутся %n записи: в файле они такие же.</numerusform>
            <numerusform>Без изменений останутся %n записей: в файле они такие же.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jäi %n vara.</source>
        <translation>
            <numerusform>Без изменений остался %n актив.</numerusform>
            <numerusform>Без изменений остались %n актива.</numerusform>
            <numerusform>Без изменений остались %n активов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jäi %n kirjet.</source>
        <translation>
            <numerusform>Без изменений осталась %n запись.</numerusform>
            <numerusform>Без изменений остались %n записи.</numerusform>
            <numerusform>Без изменений остались %n записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vahele jäetakse %n rida: need on registris juba olemas.</source>
        <translation>
            <numerusform>Будет пропущена %n строка: она уже есть в реестре.</numerusform>
            <numerusform>Будут пропущены %n строки: они уже есть в реестре.</numerusform>
            <numerusform>Будут пропущены %n строк: они уже есть в реестре.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vahele jäeti %n rida: need olid registris juba olemas.</source>
        <translation>
            <numerusform>Пропущена %n строка: она уже была в реестре.</numerusform>
            <numerusform>Пропущены %n строки: они уже были в реестре.</numerusform>
            <numerusform>Пропущены %n строк: они уже были в реестре.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rida ei saa võtta (põhjus on tabelis): need jäävad välja.</source>
        <translation>
            <numerusform>%n строку нельзя принять (причина в таблице): она исключается.</numerusform>
            <numerusform>%n строки нельзя принять (причина в таблице): они исключаются.</numerusform>
            <numerusform>%n строк нельзя принять (причина в таблице): они исключаются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis).</source>
        <translation>
            <numerusform>Исключена %n строка, которую нельзя было принять (причина в таблице).</numerusform>
            <numerusform>Исключены %n строки, которые нельзя было принять (причина в таблице).</numerusform>
            <numerusform>Исключены %n строк, которые нельзя было принять (причина в таблице).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tühje ridu: %1 (neid ei loeta).</source>
        <translation>Пустых строк: %1 (они не читаются).</translation>
    </message>
    <message>
        <source>Uued klassid (%1): %2</source>
        <translation>Новые классы (%1): %2</translation>
    </message>
    <message>
        <source>Loodi klassid (%1): %2</source>
        <translation>Созданы классы (%1): %2</translation>
    </message>
    <message>
        <source>Uued asukohad (%1): %2</source>
        <translation>Новые местоположения (%1): %2</translation>
    </message>
    <message>
        <source>Loodi asukohad (%1): %2</source>
        <translation>Созданы местоположения (%1): %2</translation>
    </message>
    <message>
        <source>Uued osakonnad (%1): %2</source>
        <translation>Новые отделы (%1): %2</translation>
    </message>
    <message>
        <source>Loodi osakonnad (%1): %2</source>
        <translation>Созданы отделы (%1): %2</translation>
    </message>
    <message>
        <source>Uued kasutajad (%1): %2</source>
        <translation>Новые пользователи (%1): %2</translation>
    </message>
    <message>
        <source>Loodi kasutajad (%1): %2</source>
        <translation>Созданы пользователи (%1): %2</translation>
    </message>
    <message>
        <source>Uued tarkvarad (%1): %2</source>
        <translation>Новые программы (%1): %2</translation>
    </message>
    <message>
        <source>Loodi tarkvarad (%1): %2</source>
        <translation>Созданы программы (%1): %2</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportRun</name>
    <message>
        <source>Faili „%1“ ei saa avada: %2</source>
        <translation>Не удается открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>See on inventuuri vara nimekirja CSV-fail (veerud „Jrk“, „Olemas“, „Klass“, …), mitte varade nimekiri: seda importida ei saa. Impordi vara nimekirja CSV-fail („Registrid“ › „Vara“ › „CSV fail“).</source>
        <translation>Это файл CSV списка активов инвентаризации (столбцы «№», «Есть», «Класс», …), а не список активов: его нельзя импортировать. Импортируйте файл CSV списка активов («Реестры» › «Активы» › «Файл CSV»).</translation>
    </message>
    <message>
        <source>Real %1 ei ole päiserida: selles on väärtused, mitte veergude nimed. Lisa failile esimeseks reaks veergude nimed (näiteks „Klass“, „Tootja“, „Inventari number“).</source>
        <translation>Строка %1 не является строкой заголовков: в ней значения, а не названия столбцов. Добавьте в файл первой строкой названия столбцов (например, «Класс», «Производитель», «Инвентарный номер»).</translation>
    </message>
    <message>
        <source>Real %1 ükski veerg ei ole välja nimi, mida importida (näiteks „%2“): vali veergudele väljad.</source>
        <translation>В строке %1 ни один столбец не назван полем для импорта (например, «%2»): выберите поля для столбцов.</translation>
    </message>
    <message>
        <source>Võtmeks on valitud „%1“, aga ükski veerg ei ole see väli. Vali veerg või luba tühja võtmega read lisada uute varadena.</source>
        <translation>В качестве ключа выбрано «%1», но ни один столбец не является этим полем. Выберите столбец или разрешите добавлять строки с пустым ключом как новые активы.</translation>
    </message>
    <message>
        <source>Ükski veerg ei ole „%1“: nimekirja igal real peab see olema.</source>
        <translation>Ни один столбец не является «%1»: оно должно быть в каждой строке списка.</translation>
    </message>
    <message>
        <source>Rida</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Tulemus</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Selgitus</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>loodud</source>
        <translation>создано</translation>
    </message>
    <message>
        <source>luuakse</source>
        <translation>будет создано</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportValues</name>
    <message>
        <source>pp/kk/aaaa</source>
        <translation>дд/мм/гггг</translation>
    </message>
    <message>
        <source>aaaa-kk-pp</source>
        <translation>гггг-мм-дд</translation>
    </message>
    <message>
        <source>pp.kk.aaaa</source>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <source>„%1“ ei ole kuupäev (oodatud kujul %2)</source>
        <translation>«%1» не является датой (ожидается в виде %2)</translation>
    </message>
    <message>
        <source>„%1“ ei ole kuupäev (oodatud kujul %2 või %3)</source>
        <translation>«%1» не является датой (ожидается в виде %2 или %3)</translation>
    </message>
    <message>
        <source>„%1“ ei ole summa (oodatud näiteks 1234,50 või 1234.50)</source>
        <translation>«%1» не является суммой (ожидается, например, 1234,50 или 1234.50)</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>да</translation>
    </message>
    <message>
        <source>„%1“ ei ole jah/ei väärtus (oodatud jah, ei, 1, 0 või x)</source>
        <translation>«%1» не является значением да/нет (ожидается да, нет, 1, 0 или x)</translation>
    </message>
    <message>
        <source>„%1“ ei ole täisarv</source>
        <translation>«%1» не является целым числом</translation>
    </message>
    <message>
        <source>tekst on liiga pikk: %1 märki, lubatud on %2</source>
        <translation>текст слишком длинный: символов %1, допускается %2</translation>
    </message>
</context>
<context>
    <name>palvik::import::MasterIndex</name>
    <message>
        <source>asukohas „%1“ on tühi tase</source>
        <translation>в местоположении «%1» есть пустой уровень</translation>
    </message>
    <message>
        <source>asukoht „%1“ on liiga pikk (lubatud on %2 märki)</source>
        <translation>местоположение «%1» слишком длинное (допускается символов: %2)</translation>
    </message>
    <message>
        <source>tarkvara nimi „%1“ on liiga pikk (lubatud on %2 märki)</source>
        <translation>название ПО «%1» слишком длинное (допускается символов: %2)</translation>
    </message>
    <message>
        <source>tarkvara „%1“ on loendis kaks korda</source>
        <translation>ПО «%1» указано в списке дважды</translation>
    </message>
    <message>
        <source>Osakond „%1“: %2</source>
        <translation>Отдел «%1»: %2</translation>
    </message>
    <message>
        <source>Klass „%1“: %2</source>
        <translation>Класс «%1»: %2</translation>
    </message>
    <message>
        <source>Asukoht „%1“: %2</source>
        <translation>Местоположение «%1»: %2</translation>
    </message>
    <message>
        <source>Kasutaja „%1“: %2</source>
        <translation>Пользователь «%1»: %2</translation>
    </message>
    <message>
        <source>Tarkvara „%1“: %2</source>
        <translation>ПО «%1»: %2</translation>
    </message>
</context>
<context>
    <name>palvik::import::TextDecoding</name>
    <message>
        <source>Windows-1257 (Balti)</source>
        <translation>Windows-1257 (балтийская)</translation>
    </message>
</context>
<context>
    <name>palvik::import::TfrmImport</name>
    <message>
        <source>1. Fail</source>
        <translation>1. Файл</translation>
    </message>
    <message>
        <source>2. Veerud</source>
        <translation>2. Столбцы</translation>
    </message>
    <message>
        <source>3. Võti ja viis</source>
        <translation>3. Ключ и режим</translation>
    </message>
    <message>
        <source>4. Kontroll</source>
        <translation>4. Проверка</translation>
    </message>
    <message>
        <source>5. Aruanne</source>
        <translation>5. Отчет</translation>
    </message>
    <message>
        <source>Impordi CSV fail</source>
        <translation>Импорт файла CSV</translation>
    </message>
    <message>
        <source>Salvesta CSV...</source>
        <translation>Сохранить CSV...</translation>
    </message>
    <message>
        <source>Salvesta impordi aruanne CSV faili</source>
        <translation>Сохранить отчет об импорте в файл CSV</translation>
    </message>
    <message>
        <source>&lt; Tagasi</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Edasi &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Kirjuta kontrollitud read registrisse</source>
        <translation>Записать проверенные строки в реестр</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Vali CSV fail: vara nimekirja eksport, LibreOffice või Exceli CSV</source>
        <translation>Выберите файл CSV: экспорт списка активов, CSV из LibreOffice или Excel</translation>
    </message>
    <message>
        <source>Vali fail...</source>
        <translation>Выбрать файл...</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Mida importida</source>
        <translation>Что импортировать</translation>
    </message>
    <message>
        <source>Kodeering</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Väljade eraldaja</source>
        <translation>Разделитель полей</translation>
    </message>
    <message>
        <source>Faili esimesed read nii, nagu neid loetakse:</source>
        <translation>Первые строки файла в том виде, в котором они будут прочитаны:</translation>
    </message>
    <message>
        <source>Vali imporditav fail</source>
        <translation>Выберите файл для импорта</translation>
    </message>
    <message>
        <source>CSV failid (*.csv *.txt);;Kõik failid (*)</source>
        <translation>Файлы CSV (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Faili lugemine...</source>
        <translation>Чтение файла...</translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelContent</name>
    <message>
        <source>(tühi)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Asutuse nimi</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Tootja ja mudel</source>
        <translation>Производитель и модель</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelJob</name>
    <message>
        <source>Kleebiseid: %1, lehti: %2</source>
        <translation>Наклеек: %1, листов: %2</translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: seerianumber puudub</source>
        <translation>
            <numerusform>Без наклейки остался %n актив: нет серийного номера</numerusform>
            <numerusform>Без наклейки остались %n актива: нет серийного номера</numerusform>
            <numerusform>Без наклейки осталось %n активов: нет серийного номера</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: inventari number puudub</source>
        <translation>
            <numerusform>Без наклейки остался %n актив: нет инвентарного номера</numerusform>
            <numerusform>Без наклейки остались %n актива: нет инвентарного номера</numerusform>
            <numerusform>Без наклейки осталось %n активов: нет инвентарного номера</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: numbris on märke, mida valitud vöötkood ei esita</source>
        <translation>
            <numerusform>Без наклейки остался %n актив: в номере есть символы, которые выбранный штрихкод не передает</numerusform>
            <numerusform>Без наклейки остались %n актива: в номерах есть символы, которые выбранный штрихкод не передает</numerusform>
            <numerusform>Без наклейки осталось %n активов: в номерах есть символы, которые выбранный штрихкод не передает</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: vöötkood ei mahu kleebisele</source>
        <translation>
            <numerusform>Без наклейки остался %n актив: штрихкод не помещается на наклейке</numerusform>
            <numerusform>Без наклейки остались %n актива: штрихкод не помещается на наклейке</numerusform>
            <numerusform>Без наклейки осталось %n активов: штрихкод не помещается на наклейке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Käsiskänner loeb praeguste seadetega %n koodi teiseks numbriks (näiteks %1 → %2): inventuuris neid varasid ei leita!</source>
        <translation>
            <numerusform>При текущих настройках ручной сканер читает %n код как другой номер (например, %1 → %2): при инвентаризации этот актив не будет найден!</numerusform>
            <numerusform>При текущих настройках ручной сканер читает %n кода как другие номера (например, %1 → %2): при инвентаризации эти активы не будут найдены!</numerusform>
            <numerusform>При текущих настройках ручной сканер читает %n кодов как другие номера (например, %1 → %2): при инвентаризации эти активы не будут найдены!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelSheet</name>
    <message>
        <source>A4, 3 × 8 kleebist 70 × 37 mm</source>
        <translation>A4, 3 × 8 наклеек 70 × 37 мм</translation>
    </message>
    <message>
        <source>A4, 4 × 10 kleebist 48,5 × 25,4 mm</source>
        <translation>A4, 4 × 10 наклеек 48,5 × 25,4 мм</translation>
    </message>
    <message>
        <source>A4, 2 × 7 kleebist 99,1 × 38,1 mm</source>
        <translation>A4, 2 × 7 наклеек 99,1 × 38,1 мм</translation>
    </message>
    <message>
        <source>Kleebiseprinter, rull 62 × 29 mm</source>
        <translation>Принтер наклеек, рулон 62 × 29 мм</translation>
    </message>
    <message>
        <source>Kleebise mõõdud ja veergude ning ridade arv peavad olema nullist suuremad!</source>
        <translation>Размеры наклейки и число столбцов и строк должны быть больше нуля!</translation>
    </message>
    <message>
        <source>Kleebised ei mahu lehele!</source>
        <translation>Наклейки не помещаются на листе!</translation>
    </message>
</context>
<context>
    <name>palvik::labels::TfrmKleebised</name>
    <message>
        <source>Kleebised</source>
        <translation>Наклейки</translation>
    </message>
    <message>
        <source> Kleebiseleht </source>
        <translation> Лист наклеек </translation>
    </message>
    <message>
        <source>Kohandatud</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Kleebiselehe või kleebiseprinteri rulli mõõdud</source>
        <translation>Размеры листа наклеек или рулона принтера наклеек</translation>
    </message>
    <message>
        <source>Leht</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Kleebise laius, mm</source>
        <translation>Ширина наклейки, мм</translation>
    </message>
    <message>
        <source>Kleebise kõrgus, mm</source>
        <translation>Высота наклейки, мм</translation>
    </message>
    <message>
        <source>Veerge</source>
        <translation>Столбцов</translation>
    </message>
    <message>
        <source>Ridu</source>
        <translation>Строк</translation>
    </message>
    <message>
        <source>Vasak veeris, mm</source>
        <translation>Левое поле, мм</translation>
    </message>
    <message>
        <source>Ülemine veeris, mm</source>
        <translation>Верхнее поле, мм</translation>
    </message>
    <message>
        <source>Vahe veergude vahel, mm</source>
        <translation>Промежуток между столбцами, мм</translation>
    </message>
    <message>
        <source>Vahe ridade vahel, mm</source>
        <translation>Промежуток между строками, мм</translation>
    </message>
    <message>
        <source>Esimese lehe esimene vaba kleebis, loetuna ridade kaupa</source>
        <translation>Первая свободная наклейка первого листа, считая по строкам</translation>
    </message>
    <message>
        <source>Alusta kleebisest</source>
        <translation>Начать с наклейки</translation>
    </message>
    <message>
        <source> Sisu </source>
        <translation> Содержимое </translation>
    </message>
    <message>
        <source>Inventari number</source>
        <translation>Инвентарный номер</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Number, mis kantakse vöötkoodi</source>
        <translation>Номер, который кодируется в штрихкод</translation>
    </message>
    <message>
        <source>QR-kood</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Käsiskännerid loevad Code 128 koodi</source>
        <translation>Ручные сканеры читают Code 128</translation>
    </message>
    <message>
        <source>Kood</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Vöötkood</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>1. rida</source>
        <translation>Строка 1</translation>
    </message>
    <message>
        <source>2. rida</source>
        <translation>Строка 2</translation>
    </message>
    <message>
        <source>Eelvaade</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Kleebiste eelvaade ja printimine (Ctrl+P)</source>
        <translation>Просмотр и печать наклеек (Ctrl+P)</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kleebiste koostamine...</source>
        <translation>Подготовка наклеек...</translation>
    </message>
</context>
<context>
    <name>palvik::reports::AssetReport</name>
    <message>
        <source>Üldandmed</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Tootja</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Mudel</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Inventari nr</source>
        <translation>Инвентарный №</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Ostudokument</source>
        <translation>Документ покупки</translation>
    </message>
    <message>
        <source>Müüja</source>
        <translation>Продавец</translation>
    </message>
    <message>
        <source>Soetusmaksumus</source>
        <translation>Цена покупки</translation>
    </message>
    <message>
        <source>Ostu kuupäev</source>
        <translation>Дата покупки</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Гарантия до</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>Hooldus/remont</source>
        <translation>Обслуживание/ремонт</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Tahtaeg</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Põhjus</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Korraline</source>
        <translation>Плановое</translation>
    </message>
    <message>
        <source>Asukoht / kasutaja</source>
        <translation>Местоположение / пользователь</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Failid</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Märkmed</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Mahakandmine</source>
        <translation>Списание</translation>
    </message>
    <message>
        <source>Maha kantud</source>
        <translation>Списан</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Утилизирован</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Инвентаризации</translation>
    </message>
    <message>
        <source>Alguskuupäev</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Lõppkuupäev</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>Есть</translation>
    </message>
</context>
<context>
    <name>palvik::reports::ReportBuilder</name>
    <message>
        <source>Päringutingimused</source>
        <translation>Условия запроса</translation>
    </message>
    <message>
        <source>Kõik kirjed</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Koostaja</source>
        <translation>Составил</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Jrk nr</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Alguskuupäev</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Lõppkuupäev</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>да</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>palvik::reports::TfrmAruanne</name>
    <message>
        <source>Aruande koostamine...</source>
        <translation>Подготовка отчета...</translation>
    </message>
</context>
</TS>
