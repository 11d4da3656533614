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
    <name>palvik::registers::ConditionForm</name>
    <message>
        <source>Soetusmaksumus</source>
        <translation>Цена покупки</translation>
    </message>
    <message>
        <source>Vali kuupäev või periood</source>
        <translation>Выберите дату или период</translation>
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
        <source>kordub</source>
        <translation>повтор</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Klass: </source>
        <translation>Класс: </translation>
    </message>
    <message>
        <source>Vali klass nimekirjast</source>
        <translation>Выберите класс из списка</translation>
    </message>
    <message>
        <source>Tootja</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Tootja: </source>
        <translation>Производитель: </translation>
    </message>
    <message>
        <source>Vali tootja nimekirjast</source>
        <translation>Выберите производителя из списка</translation>
    </message>
    <message>
        <source>Mudel</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Mudel: </source>
        <translation>Модель: </translation>
    </message>
    <message>
        <source>Vali mudel nimekirjast</source>
        <translation>Выберите модель из списка</translation>
    </message>
    <message>
        <source>Inv. nr.</source>
        <translation>Инв. №</translation>
    </message>
    <message>
        <source>Inventari nr: </source>
        <translation>Инвентарный №: </translation>
    </message>
    <message>
        <source>Seerianr.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Seerianumber: </source>
        <translation>Серийный номер: </translation>
    </message>
    <message>
        <source>Ostudok.</source>
        <translation>Док. покупки</translation>
    </message>
    <message>
        <source>Ostudokument: </source>
        <translation>Документ покупки: </translation>
    </message>
    <message>
        <source>Vali ostudokument nimekirjast</source>
        <translation>Выберите документ покупки из списка</translation>
    </message>
    <message>
        <source>Müüja</source>
        <translation>Продавец</translation>
    </message>
    <message>
        <source>Müüja: </source>
        <translation>Продавец: </translation>
    </message>
    <message>
        <source>Vali müüja nimekirjast</source>
        <translation>Выберите продавца из списка</translation>
    </message>
    <message>
        <source>Maksumus</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Valuuta</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Valuuta: </source>
        <translation>Валюта: </translation>
    </message>
    <message>
        <source>Vali valuuta nimekirjast</source>
        <translation>Выберите валюту из списка</translation>
    </message>
    <message>
        <source>Ostu kuup.</source>
        <translation>Дата покупки</translation>
    </message>
    <message>
        <source>Ostukuupäev</source>
        <translation>Дата покупки</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Гарантия</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Vali IP nimekirjast</source>
        <translation>Выберите IP из списка</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>Nimi võrgus: </source>
        <translation>Сетевое имя: </translation>
    </message>
    <message>
        <source>Vali nimi võrgus nimekirjast</source>
        <translation>Выберите сетевое имя из списка</translation>
    </message>
    <message>
        <source>Parameetr.</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Parameeter: </source>
        <translation>Параметр: </translation>
    </message>
    <message>
        <source>Vali parameeter nimekirjast</source>
        <translation>Выберите параметр из списка</translation>
    </message>
    <message>
        <source>Tarkv.arv</source>
        <translation>Кол-во ПО</translation>
    </message>
    <message>
        <source>Tarkvara arv</source>
        <translation>Количество ПО</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>Tarkvara: </source>
        <translation>ПО: </translation>
    </message>
    <message>
        <source>Vali tarkvara nimekirjast</source>
        <translation>Выберите ПО из списка</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Hooldus, alates</source>
        <translation>Обслуживание, начало</translation>
    </message>
    <message>
        <source>Tähtaeg</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Hooldus, tähtaeg</source>
        <translation>Обслуживание, срок</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Hooldus, kuni</source>
        <translation>Обслуживание, окончание</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hooldus, tüüp: </source>
        <translation>Обслуживание, тип: </translation>
    </message>
    <message>
        <source>Vali tüüp nimekirjast</source>
        <translation>Выберите тип из списка</translation>
    </message>
    <message>
        <source>Põhjus</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Hooldus, põhjus: </source>
        <translation>Обслуживание, причина: </translation>
    </message>
    <message>
        <source>Vali põhjus nimekirjast</source>
        <translation>Выберите причину из списка</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Hooldus, tegevus: </source>
        <translation>Обслуживание, действие: </translation>
    </message>
    <message>
        <source>Vali tegevus nimekirjast</source>
        <translation>Выберите действие из списка</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Hooldus, teostaja: </source>
        <translation>Обслуживание, исполнитель: </translation>
    </message>
    <message>
        <source>Vali teostaja nimekirjast</source>
        <translation>Выберите исполнителя из списка</translation>
    </message>
    <message>
        <source>Korraline</source>
        <translation>Плановое</translation>
    </message>
    <message>
        <source>Hooldus, korraline: </source>
        <translation>Обслуживание, плановое: </translation>
    </message>
    <message>
        <source>Viimane:</source>
        <translation>Последнее:</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Asukoht: </source>
        <translation>Местоположение: </translation>
    </message>
    <message>
        <source>Vali asukoht nimekirjast</source>
        <translation>Выберите местоположение из списка</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Kasutaja: </source>
        <translation>Пользователь: </translation>
    </message>
    <message>
        <source>Vali kasutaja nimekirjast</source>
        <translation>Выберите пользователя из списка</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Osakond: </source>
        <translation>Отдел: </translation>
    </message>
    <message>
        <source>Vali osakond nimekirjast</source>
        <translation>Выберите отдел из списка</translation>
    </message>
    <message>
        <source>Kõikide hulgast:</source>
        <translation>Среди всех:</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Liikumine, kuupäev</source>
        <translation>Перемещение, дата</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Liikumine, alus: </source>
        <translation>Перемещение, основание: </translation>
    </message>
    <message>
        <source>Vali alus nimekirjast</source>
        <translation>Выберите основание из списка</translation>
    </message>
    <message>
        <source>Liikumine, asukoht: </source>
        <translation>Перемещение, местоположение: </translation>
    </message>
    <message>
        <source>Liikumine, kasutaja: </source>
        <translation>Перемещение, пользователь: </translation>
    </message>
    <message>
        <source>Failide arv</source>
        <translation>Кол-во файлов</translation>
    </message>
    <message>
        <source>Failide arv: </source>
        <translation>Количество файлов: </translation>
    </message>
    <message>
        <source>Faili nimi</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Faili nimi: </source>
        <translation>Имя файла: </translation>
    </message>
    <message>
        <source>Vali faili nimi nimekirjast</source>
        <translation>Выберите имя файла из списка</translation>
    </message>
    <message>
        <source>Märkmed</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Kommentaar: </source>
        <translation>Комментарий: </translation>
    </message>
    <message>
        <source>Vali märkmed nimekirjast</source>
        <translation>Выберите примечания из списка</translation>
    </message>
    <message>
        <source>Maha kant.</source>
        <translation>Списано</translation>
    </message>
    <message>
        <source>Maha kantud: </source>
        <translation>Списано: </translation>
    </message>
    <message>
        <source>Maha.kuup</source>
        <translation>Дата списания</translation>
    </message>
    <message>
        <source>Mahakandmise kuupäev</source>
        <translation>Дата списания</translation>
    </message>
    <message>
        <source>Maha.põhj</source>
        <translation>Причина спис.</translation>
    </message>
    <message>
        <source>Mahakandmise põhjus: </source>
        <translation>Причина списания: </translation>
    </message>
    <message>
        <source>Vali mahakandmise põhjus nimekirjast</source>
        <translation>Выберите причину списания из списка</translation>
    </message>
    <message>
        <source>Maha.dok</source>
        <translation>Док. списания</translation>
    </message>
    <message>
        <source>Mahakandmise dokument: </source>
        <translation>Документ списания: </translation>
    </message>
    <message>
        <source>Vali mahakandmise dokument nimekirjast</source>
        <translation>Выберите документ списания из списка</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Утилизировано</translation>
    </message>
    <message>
        <source>Utiliseeritud: </source>
        <translation>Утилизировано: </translation>
    </message>
    <message>
        <source>Util.kuup</source>
        <translation>Дата утилиз.</translation>
    </message>
    <message>
        <source>Utiliseerimise kuupäev</source>
        <translation>Дата утилизации</translation>
    </message>
    <message>
        <source>Util.dok</source>
        <translation>Док. утилиз.</translation>
    </message>
    <message>
        <source>Utiliseerimise dokument: </source>
        <translation>Документ утилизации: </translation>
    </message>
    <message>
        <source>Vali utiliseerimise dokument nimekirjast</source>
        <translation>Выберите документ утилизации из списка</translation>
    </message>
    <message>
        <source>Inv. arv</source>
        <translation>Кол-во инв.</translation>
    </message>
    <message>
        <source>Inventuuride arv</source>
        <translation>Количество инвентаризаций</translation>
    </message>
    <message>
        <source>Viim. kuup.</source>
        <translation>Посл. дата</translation>
    </message>
    <message>
        <source>Viimane inventuur</source>
        <translation>Последняя инвентаризация</translation>
    </message>
    <message>
        <source>Üldandmed</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <source>Filtreerimine: üldandmed</source>
        <translation>Фильтр: общие данные</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Filtreerimine: parameetrid</source>
        <translation>Фильтр: параметры</translation>
    </message>
    <message>
        <source>Filtreerimine: tarkvara</source>
        <translation>Фильтр: программное обеспечение</translation>
    </message>
    <message>
        <source>Hooldus / remont</source>
        <translation>Обслуживание / ремонт</translation>
    </message>
    <message>
        <source>Filtreerimine: hooldus / remont</source>
        <translation>Фильтр: обслуживание / ремонт</translation>
    </message>
    <message>
        <source>Asukoht / kasutaja</source>
        <translation>Местоположение / пользователь</translation>
    </message>
    <message>
        <source>Filtreerimine: asukoht / kasutaja</source>
        <translation>Фильтр: местоположение / пользователь</translation>
    </message>
    <message>
        <source>Failid</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Filtreerimine: failid</source>
        <translation>Фильтр: файлы</translation>
    </message>
    <message>
        <source>Filtreerimine: märkmed</source>
        <translation>Фильтр: примечания</translation>
    </message>
    <message>
        <source>Mahakandmine</source>
        <translation>Списание</translation>
    </message>
    <message>
        <source>Filtreerimine: mahakandmine ja utiliseerimine</source>
        <translation>Фильтр: списание и утилизация</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Инвентаризации</translation>
    </message>
    <message>
        <source>Filtreerimine: inventuurid</source>
        <translation>Фильтр: инвентаризации</translation>
    </message>
</context>
<context>
    <name>palvik::registers::ConditionFormWidget</name>
    <message>
        <source>Tühjenda</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Tühjenda päringutingimused</source>
        <translation>Очистить условия запроса</translation>
    </message>
</context>
<context>
    <name>palvik::registers::CsvSave</name>
    <message>
        <source>Kas avada loodud CSV fail?</source>
        <translation>Открыть созданный CSV-файл?</translation>
    </message>
</context>
<context>
    <name>palvik::registers::StatisticsChart</name>
    <message>
        <source>Kokku</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>palvik::registers::StatisticsModel</name>
    <message>
        <source>Statistika</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>koostamine...</source>
        <translation>составление...</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TframeNupud2</name>
    <message>
        <source>Aruanne</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Salvesta</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Sulge ilma salvestamiseta</source>
        <translation>Закрыть без сохранения</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmValik</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Vali</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Otsi</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Otsisõna</source>
        <translation>Искомый текст</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmValik2</name>
    <message>
        <source>Vali</source>
        <translation>Выбор</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmVeeruConf</name>
    <message>
        <source>Määra kuvatavad veerud</source>
        <translation>Выберите отображаемые столбцы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::ListScanPanel</name>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Работа с ручным сканером</translation>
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
        <source>tühjendatakse</source>
        <translation>очищать</translation>
    </message>
    <message>
        <source>Päringutingimused tühjendatakse</source>
        <translation>Сначала очищать условия запроса</translation>
    </message>
    <message>
        <source>Otsisõna</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 OK.</source>
        <translation>%1 OK.</translation>
    </message>
    <message>
        <source>%1 ei leitud!</source>
        <translation>%1 не найден!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::StocktakingScanPanel</name>
    <message>
        <source>Inventeeri käsiskänneriga</source>
        <translation>Инвентаризация ручным сканером</translation>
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
        <source>Märgi olemasolevaks</source>
        <translation>Отмечать как имеющийся</translation>
    </message>
    <message>
        <source>Teata kohe</source>
        <translation>Сообщать сразу</translation>
    </message>
    <message>
        <source>Salvesta faili Log.txt</source>
        <translation>Сохранять в файл Log.txt</translation>
    </message>
    <message>
        <source>Kood</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Ajalugu</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Ava</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Arhiveeri</source>
        <translation>Архивировать</translation>
    </message>
    <message>
        <source>Tühjenda</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ei leia faili Log.txt!</source>
        <translation>Файл Log.txt не найден!</translation>
    </message>
    <message>
        <source>Kas arhiveerida fail Log.txt?</source>
        <translation>Архивировать файл Log.txt?</translation>
    </message>
    <message>
        <source>Arhiveerimine</source>
        <translation>Архивирование</translation>
    </message>
    <message>
        <source>Arhiveerimine õnnestus!</source>
        <translation>Файл заархивирован!</translation>
    </message>
    <message>
        <source>Arhiveerimisel tekkis viga!</source>
        <translation>Ошибка при архивировании!</translation>
    </message>
    <message>
        <source>Kas tühjendada fail Log.txt?</source>
        <translation>Очистить файл Log.txt?</translation>
    </message>
    <message>
        <source>Kustutamine</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Fail Log.txt tühjendatud!</source>
        <translation>Файл Log.txt очищен!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::TfrmOtsiInventuurist</name>
    <message>
        <source>Otsi riistvara</source>
        <translation>Поиск актива</translation>
    </message>
    <message>
        <source>Kõik</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Otsi hulgast</source>
        <translation>Искать в</translation>
    </message>
    <message>
        <source>Otsisõna</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Otsi</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Edasi</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Tagasi</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::TfrmScan3</name>
    <message>
        <source>Testi käsiskännerit</source>
        <translation>Проверка ручного сканера</translation>
    </message>
    <message>
        <source>Kood</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Arvesta</source>
        <translation>Учитывать</translation>
    </message>
    <message>
        <source>seadete määranguid</source>
        <translation>правила настроек</translation>
    </message>
    <message>
        <source>Arvesta seadete määranguid (inventari number)</source>
        <translation>Учитывать правила настроек (инвентарный номер)</translation>
    </message>
    <message>
        <source> Ajalugu </source>
        <translation> История </translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
