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
    <name>palvik::editors::Kustuta</name>
    <message>
        <source>Kustutamine</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Kirje kustutamine</source>
        <translation>Удаление записи</translation>
    </message>
    <message>
        <source>Inventuuri kustutamine...</source>
        <translation>Удаление инвентаризации...</translation>
    </message>
    <message>
        <source>Vali eelnevalt rida mida kustutada!</source>
        <translation>Сначала выберите строку для удаления!</translation>
    </message>
    <message>
        <source>Kirje kustutatud!</source>
        <translation>Запись удалена!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::MasterData</name>
    <message>
        <source>Kirje on juba kustutatud!</source>
        <translation>Запись уже удалена!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::RowGrid</name>
    <message>
        <source>Kustuta rida</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Liiguta ülespoole</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Liiguta allapoole</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Jrk</source>
        <translation>№</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeAsukoht</name>
    <message>
        <source>Algasukoht</source>
        <translation>Родительское местоположение</translation>
    </message>
    <message>
        <source>Vali algasukoht nimekirjast</source>
        <translation>Выберите родительское местоположение из списка</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Lõplik asukoht</source>
        <translation>Полное местоположение</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Aktiivne (valitav asukoha määramisel)</source>
        <translation>Активно (можно выбрать при назначении местоположения)</translation>
    </message>
    <message>
        <source>Vara asukohas</source>
        <translation>Активы в местоположении</translation>
    </message>
    <message>
        <source>Näita vara, mis asub selles asukohas</source>
        <translation>Показать активы в этом местоположении</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Vaata kasutajat %1</source>
        <translation>Просмотр пользователя %1</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeKasutaja</name>
    <message>
        <source>Nimi</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Kasutaja nimi</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Isikukood</source>
        <translation>Личный код</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Värskenda osakonna nimekirja</source>
        <translation>Обновить список отделов</translation>
    </message>
    <message>
        <source>Amet</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Ametinimetus</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Aktiivne (valitav kasutaja määramisel)</source>
        <translation>Активен (можно выбрать при назначении пользователя)</translation>
    </message>
    <message>
        <source>Kasutaja vara</source>
        <translation>Активы пользователя</translation>
    </message>
    <message>
        <source>Näita kasutaja valduses olevat vara</source>
        <translation>Показать активы, находящиеся у пользователя</translation>
    </message>
    <message>
        <source>Asukohad</source>
        <translation>Местоположения</translation>
    </message>
    <message>
        <source>Vaata asukohta %1</source>
        <translation>Просмотр местоположения %1</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeKlass</name>
    <message>
        <source>Nimetus</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Klassi nimetus</source>
        <translation>Название класса</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Aktiivne (valitav)</source>
        <translation>Активен (можно выбрать)</translation>
    </message>
    <message>
        <source>Arvesta tarkvara</source>
        <translation>Учитывать ПО</translation>
    </message>
    <message>
        <source>Vaata vara</source>
        <translation>Просмотр активов</translation>
    </message>
    <message>
        <source>Vaata selle klassi vara</source>
        <translation>Просмотр активов этого класса</translation>
    </message>
    <message>
        <source>Parameeter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Lisa juurde</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeOsakond</name>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Osakonna vara</source>
        <translation>Активы отдела</translation>
    </message>
    <message>
        <source>Näita osakonna valduses olevat vara</source>
        <translation>Показать активы, находящиеся в отделе</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Näita osakonnas olevaid kasutajaid</source>
        <translation>Показать пользователей отдела</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeSeade2</name>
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
        <translation>Инв. номер</translation>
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
        <translation>Поставщик</translation>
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
        <source>KORDUB!</source>
        <translation>ПОВТОР!</translation>
    </message>
    <message>
        <source>Selline number on juba kasutusel!</source>
        <translation>Такой номер уже используется!</translation>
    </message>
    <message>
        <source>Vali klass nimekirjast</source>
        <translation>Выберите класс из списка</translation>
    </message>
    <message>
        <source>Seadme klass</source>
        <translation>Класс устройства</translation>
    </message>
    <message>
        <source>Värskenda klassi nimekirja</source>
        <translation>Обновить список классов</translation>
    </message>
    <message>
        <source>Vali tootja nimekirjast</source>
        <translation>Выберите производителя из списка</translation>
    </message>
    <message>
        <source>Tootja nimi</source>
        <translation>Название производителя</translation>
    </message>
    <message>
        <source>Vali mudel nimekirjast</source>
        <translation>Выберите модель из списка</translation>
    </message>
    <message>
        <source>Inventari number</source>
        <translation>Инвентарный номер</translation>
    </message>
    <message>
        <source>käsiskänneriga</source>
        <translation>ручным сканером</translation>
    </message>
    <message>
        <source>Loe inventari number käsiskänneriga</source>
        <translation>Считать инвентарный номер ручным сканером</translation>
    </message>
    <message>
        <source>Loe seerianumber käsiskänneriga</source>
        <translation>Считать серийный номер ручным сканером</translation>
    </message>
    <message>
        <source>Vali ostudokument nimekirjast</source>
        <translation>Выберите документ покупки из списка</translation>
    </message>
    <message>
        <source>Vali müüja nimekirjast</source>
        <translation>Выберите поставщика из списка</translation>
    </message>
    <message>
        <source>Müüja nimi</source>
        <translation>Название поставщика</translation>
    </message>
    <message>
        <source>Soetusmaksumuse valuuta</source>
        <translation>Валюта цены покупки</translation>
    </message>
    <message>
        <source>Vali ostu kuupäev</source>
        <translation>Выберите дату покупки</translation>
    </message>
    <message>
        <source>Vali garantiiaeg</source>
        <translation>Выберите дату окончания гарантии</translation>
    </message>
    <message>
        <source>Otsing veebist</source>
        <translation>Поиск в интернете</translation>
    </message>
    <message>
        <source>Lisa juurde</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Kustuta rida</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Liiguta ülespoole</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Liiguta allapoole</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Jrk</source>
        <translation>№</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>да</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Tabelis pole rohkem vabu ridu!</source>
        <translation>В таблице больше нет свободных строк!</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Ava</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Seadme IP aadress</source>
        <translation>IP-адрес устройства</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>Seadme nimi võrgus</source>
        <translation>Сетевое имя устройства</translation>
    </message>
    <message>
        <source>Parameeter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Omadus</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>ping %1</source>
        <translation>ping %1</translation>
    </message>
    <message>
        <source>ava %1</source>
        <translation>открыть %1</translation>
    </message>
    <message>
        <source>Programmi ei käivitatud: väärtus &quot;%1&quot; algab märgiga &quot;-&quot; ja programm loeks selle oma lülitiks.</source>
        <translation>Программа не запущена: значение «%1» начинается со знака «-», и программа приняла бы его за свой параметр.</translation>
    </message>
    <message>
        <source>Vali kuupäev</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Tähtaeg</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Vali tüüp nimekirjast</source>
        <translation>Выберите тип из списка</translation>
    </message>
    <message>
        <source>Hoolduse/remondi tüüp</source>
        <translation>Тип обслуживания/ремонта</translation>
    </message>
    <message>
        <source>Põhjus</source>
        <translation>Причина</translation>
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
        <source>Vali tegevus nimekirjast</source>
        <translation>Выберите действие из списка</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Исполнитель</translation>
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
        <source>Korraline hooldus</source>
        <translation>Плановое обслуживание</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Muutmise kuupäev</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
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
        <source>Vali kasutaja nimekirjast</source>
        <translation>Выберите пользователя из списка</translation>
    </message>
    <message>
        <source>Värskenda asukohtade nimekirja</source>
        <translation>Обновить список местоположений</translation>
    </message>
    <message>
        <source>Lisa uus asukoht</source>
        <translation>Добавить новое местоположение</translation>
    </message>
    <message>
        <source>Otsi kasutajat ja asukohta</source>
        <translation>Найти пользователя и местоположение</translation>
    </message>
    <message>
        <source>Näita vara, mis asub selles asukohas</source>
        <translation>Показать активы в этом местоположении</translation>
    </message>
    <message>
        <source>Värskenda kasutajate nimekirja</source>
        <translation>Обновить список пользователей</translation>
    </message>
    <message>
        <source>Lisa uus kasutaja</source>
        <translation>Добавить нового пользователя</translation>
    </message>
    <message>
        <source>Näita kasutaja valduses olevat riistvara</source>
        <translation>Показать оборудование, находящееся у пользователя</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Vali alus nimekirjast</source>
        <translation>Выберите основание из списка</translation>
    </message>
    <message>
        <source>Asukoha muutmise alus</source>
        <translation>Основание для смены местоположения</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Faili nimi</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Faili asukoht</source>
        <translation>Расположение файла</translation>
    </message>
    <message>
        <source>Vali</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Vali faili asukoht</source>
        <translation>Выберите расположение файла</translation>
    </message>
    <message>
        <source>Ava fail</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Vali fail</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Kataloogi ei õnnestu luua!
%1</source>
        <translation>Не удается создать папку!
%1</translation>
    </message>
    <message>
        <source>Faili &quot;%1&quot; ei avata: see ei ole manuste kaustas (%2).</source>
        <translation>Файл «%1» не открыт: его нет в папке вложений (%2).</translation>
    </message>
    <message>
        <source>Ei leia faili!</source>
        <translation>Файл не найден!</translation>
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
        <translation>В наличии</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Обозначения:</translation>
    </message>
    <message>
        <source>Kasutusel, OEM</source>
        <translation>Используется, OEM</translation>
    </message>
    <message>
        <source>Kasutusel</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Ei ole kasutusel</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Kuna vara klass muutus, siis valitud tarkvara eemaldati!</source>
        <translation>Класс актива изменился, поэтому выбранное ПО удалено!</translation>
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
        <source>Vali dokument nimekirjast</source>
        <translation>Выберите документ из списка</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Утилизирован</translation>
    </message>
    <message>
        <source>Vaata inventuuri</source>
        <translation>Просмотр инвентаризации</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Отправить в инвентаризацию</translation>
    </message>
    <message>
        <source>Üldandmed</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>Hooldus/remont</source>
        <translation>Обслуживание/ремонт</translation>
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
        <source>Inventuurid</source>
        <translation>Инвентаризации</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeTarkvara</name>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Tarkvara nimi</source>
        <translation>Название ПО</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Aktiivne (valitav)</source>
        <translation>Активно (можно выбрать)</translation>
    </message>
    <message>
        <source> Kasutusel </source>
        <translation> Используется </translation>
    </message>
    <message>
        <source>Tarkvara kokkuvõte</source>
        <translation>Сводка по ПО</translation>
    </message>
    <message>
        <source>mitte OEM</source>
        <translation>не OEM</translation>
    </message>
    <message>
        <source>OEM</source>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Mitte-OEM litsentse</source>
        <translation>Лицензий не OEM</translation>
    </message>
    <message>
        <source>Tarkvaraga vara</source>
        <translation>Активы с этим ПО</translation>
    </message>
    <message>
        <source>Näita selle tarkvaraga riistvara</source>
        <translation>Показать оборудование с этим ПО</translation>
    </message>
    <message>
        <source>Omandamise aeg</source>
        <translation>Приобретено</translation>
    </message>
    <message>
        <source>Arv (-1 = piiramata)</source>
        <translation>Количество (-1 = без ограничений)</translation>
    </message>
    <message>
        <source>Lisa rida juurde</source>
        <translation>Добавить строку</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TfrmOtsiKasutajat</name>
    <message>
        <source>Kasutaja / asukoha otsing</source>
        <translation>Поиск пользователя / местоположения</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Tulemus</source>
        <translation>Результат</translation>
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
    <name>palvik::editors::UserLocationModel</name>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
</context>
</TS>
