<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="et">
<context>
    <name>main</name>
    <message>
        <source>palvik: aken &quot;%1&quot; jäi avamata</source>
        <translation>palvik: окно «%1» не было открыто</translation>
    </message>
</context>
<context>
    <name>palvik::app::CommandLine</name>
    <message>
        <source>tundmatu võti: %1</source>
        <translation>неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>Kasutus: palvik [--quit-after-open] [ANDMEBAAS.kvx | postgresql://… | uus]
  ANDMEBAAS.kvx      avatav registri fail
  postgresql://…     serveris olev register (libpq ühenduse aadress)
  uus                programmi paigaldus: otseteed ja uus andmebaas
  --quit-after-open  avab andmebaasi, kirjutab teated veaväljundisse ja lõpetab
                     (väljumiskood 0, kui andmebaas avanes)
  --version          programmi versioon
  --help             see abitekst
</source>
        <translation>Использование: palvik [--quit-after-open] [РЕЕСТР.kvx | postgresql://… | uus]
  РЕЕСТР.kvx         открываемый файл реестра
  postgresql://…     реестр на сервере (адрес подключения libpq)
  uus                установка программы: ярлыки и новая база данных
  --quit-after-open  открывает базу данных, пишет сообщения в поток ошибок и завершает работу
                     (код выхода 0, если база данных открылась)
  --version          версия программы
  --help             эта справка
</translation>
    </message>
</context>
<context>
    <name>palvik::app::DialogParts</name>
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
    <name>palvik::app::IniStore</name>
    <message>
        <source>Seadete faili asukoht puudub.</source>
        <translation>Не задано расположение файла настроек.</translation>
    </message>
    <message>
        <source>Väärtust %1 ei saa seadete faili kirjutada.</source>
        <translation>Значение %1 не удается записать в файл настроек.</translation>
    </message>
    <message>
        <source>Faili %1 ei saa lugeda.</source>
        <translation>Не удается прочитать файл %1.</translation>
    </message>
</context>
<context>
    <name>palvik::app::PalvikApplication</name>
    <message>
        <source>Tundmatu viga.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>palvik::app::TframeAbout</name>
    <message>
        <source>Ver. </source>
        <translation>Вер. </translation>
    </message>
    <message>
        <source>Programm:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>Versioon:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>© Tormiko. Kõik õigused kaitstud.</source>
        <translation>© Tormiko. Все права защищены.</translation>
    </message>
    <message>
        <source>nimi:</source>
        <translation>имя:</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>эл. почта:</translation>
    </message>
    <message>
        <source>www:</source>
        <translation>www:</translation>
    </message>
    <message>
        <source>telefon:</source>
        <translation>телефон:</translation>
    </message>
    <message>
        <source>faks:</source>
        <translation>факс:</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and international treaties. Unauthorised reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties.

The program is provided &quot;as is&quot;, without warranty of any kind. In no event shall the author be liable for any damages arising from the use of this program or of the data kept with it.</source>
        <translation>Эта программа защищена законом об авторском праве и международными договорами. Незаконное воспроизведение или распространение этой программы или любой ее части может повлечь суровую гражданскую и уголовную ответственность.

Программа предоставляется «как есть», без каких-либо гарантий. Автор ни в коем случае не несет ответственности за ущерб, возникший в результате использования этой программы или хранимых с ее помощью данных.</translation>
    </message>
</context>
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
    <message>
        <source>Üldised seaded</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Abivahendid</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Käsiskänner</source>
        <translation>Ручной сканер</translation>
    </message>
    <message>
        <source>Ettevõtte nimi</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Kuupäeva formaat</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>päev.kuu.aasta</source>
        <translation>день.месяц.год</translation>
    </message>
    <message>
        <source>päev/kuu/aasta</source>
        <translation>день/месяц/год</translation>
    </message>
    <message>
        <source>aasta-kuu-päev</source>
        <translation>год-месяц-день</translation>
    </message>
    <message>
        <source>Failide asukoht</source>
        <translation>Расположение файлов</translation>
    </message>
    <message>
        <source>Vali</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Ava kohe vara regist.</source>
        <translation>Сразу открывать реестр активов</translation>
    </message>
    <message>
        <source>Programmi käivitamisel ava vara register</source>
        <translation>Открывать реестр активов при запуске программы</translation>
    </message>
    <message>
        <source>Listide pikkus</source>
        <translation>Длина списков</translation>
    </message>
    <message>
        <source>rida</source>
        <translation>строк</translation>
    </message>
    <message>
        <source>Valiklahtri pikkus</source>
        <translation>Длина раскрывающихся списков</translation>
    </message>
    <message>
        <source>Nimek. komm. pikkus</source>
        <translation>Длина примечаний в списках</translation>
    </message>
    <message>
        <source>tähemärki</source>
        <translation>символов</translation>
    </message>
    <message>
        <source>Põhivaluuta</source>
        <translation>Основная валюта</translation>
    </message>
    <message>
        <source>Otsing veebist</source>
        <translation>Поиск в интернете</translation>
    </message>
    <message>
        <source>Rakendus </source>
        <translation>Приложение </translation>
    </message>
    <message>
        <source>Parameeter </source>
        <translation>Параметр </translation>
    </message>
    <message>
        <source>IP, ping</source>
        <translation>IP, ping</translation>
    </message>
    <message>
        <source>IP, ava</source>
        <translation>IP, открыть</translation>
    </message>
    <message>
        <source>Nimi võrgus, ping</source>
        <translation>Сетевое имя, ping</translation>
    </message>
    <message>
        <source>Nimi võrgus, ava</source>
        <translation>Сетевое имя, открыть</translation>
    </message>
    <message>
        <source>(x) asendab lahtri väärtuse </source>
        <translation>(x) заменяется значением ячейки </translation>
    </message>
    <message>
        <source>Kirjastiil</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Kirjastiili suurus</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Näidis</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Eesliide</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Järelliide</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Asenda sümbol</source>
        <translation>Заменить символ</translation>
    </message>
    <message>
        <source>sümboliga</source>
        <translation>на</translation>
    </message>
    <message>
        <source>Suurtähelukk (a -&gt; A)</source>
        <translation>Верхний регистр (a -&gt; A)</translation>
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
        <source>Muu</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Kasuta sisestamisel</source>
        <translation>Использовать при вводе</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Vali kataloog</source>
        <translation>Выбрать папку</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmKontrolli</name>
    <message>
        <source>Kontrolli uuendusi</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Uuenduste serveri aadress peab algama http:// või https://.</source>
        <translation>Адрес сервера обновлений должен начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>Ühendun uuenduste serveriga %1...</source>
        <translation>Подключение к серверу обновлений %1...</translation>
    </message>
    <message>
        <source>Uuenduste serveri vastus on liiga suur (üle %1 MB), selle lugemine katkestati.</source>
        <translation>Ответ сервера обновлений слишком велик (более %1 МБ), его чтение прервано.</translation>
    </message>
    <message>
        <source>Uuenduste server ei vastanud %1 sekundi jooksul.</source>
        <translation>Сервер обновлений не ответил в течение %1 с.</translation>
    </message>
    <message>
        <source>Uuenduste server vastas veaga %1.</source>
        <translation>Сервер обновлений ответил ошибкой %1.</translation>
    </message>
    <message>
        <source>Uuenduste serveriga ei õnnestunud ühendust saada.

%1</source>
        <translation>Не удалось подключиться к серверу обновлений.

%1</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmOota</name>
    <message>
        <source>Palun oota...</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmServer</name>
    <message>
        <source>Andmebaas serveris</source>
        <translation>База данных на сервере</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Andmebaas:</source>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>Kasutaja:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Parooli küsitakse, kui server seda nõuab.</source>
        <translation>Пароль запрашивается, если его требует сервер.</translation>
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
    <name>palvik::app::TfrmSetup</name>
    <message>
        <source>Programmi paigaldus</source>
        <translation>Установка программы</translation>
    </message>
    <message>
        <source> Otseteede loomine </source>
        <translation> Создание ярлыков </translation>
    </message>
    <message>
        <source>Start -&gt; Programs</source>
        <translation>Пуск -&gt; Программы</translation>
    </message>
    <message>
        <source>Töölaud</source>
        <translation>Рабочий стол</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmSisestaParool</name>
    <message>
        <source>Sisselogimine</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Parool</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Andmebaasi parool ei ole õige!</source>
        <translation>Неверный пароль базы данных!</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmUusAndmebaas</name>
    <message>
        <source>Uus andmebaas</source>
        <translation>Новая база данных</translation>
    </message>
    <message>
        <source>Vali kataloog</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Andmebaasi faili laiendit (.kvx) ei pea fili nimesse kirjutama</source>
        <translation>Расширение файла базы данных (.kvx) в имени файла указывать не нужно</translation>
    </message>
    <message>
        <source>Andmebaasi asukoht (kataloog)</source>
        <translation>Расположение базы данных (папка)</translation>
    </message>
    <message>
        <source>Andmebaasi faili nimi</source>
        <translation>Имя файла базы данных</translation>
    </message>
    <message>
        <source>Ettevõtte nimi</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Andmebaas on loodud!</source>
        <translation>База данных создана!</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmVahetaParooli</name>
    <message>
        <source>Vaheta andmebaasi parooli</source>
        <translation>Смена пароля базы данных</translation>
    </message>
    <message>
        <source>Vana parool</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>Uus parool</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Uus parool uuesti</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message>
        <source>Uued paroolid ei ühti!</source>
        <translation>Новые пароли не совпадают!</translation>
    </message>
    <message>
        <source>Vana andmebaasi parool ei ole õige!</source>
        <translation>Неверный старый пароль базы данных!</translation>
    </message>
    <message>
        <source>Parooli ei õnnestu muuta!

Viga: #%1</source>
        <translation>Не удается изменить пароль!

Ошибка: #%1</translation>
    </message>
    <message>
        <source>Andmebaasi parool vahetatud!</source>
        <translation>Пароль базы данных изменен!</translation>
    </message>
</context>
<context>
    <name>palvik::app::UiPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Salvesta</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Ava</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Loobu</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Faili tüüp:</source>
        <translation>Тип файла:</translation>
    </message>
    <message>
        <source>Faili nimi:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Kataloog:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Tähelepanu</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>&amp;Jah</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Ei</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Proovi uuesti</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Vali</source>
        <translation>&amp;Выбрать</translation>
    </message>
</context>
<context>
    <name>palvik::db::Encodings</name>
    <message>
        <source>&apos;%1&apos; ei ole korrektne kuupäev</source>
        <translation>&apos;%1&apos; не является правильной датой</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne kuupäev: aasta peab olema vahemikus 1000 kuni 9999</source>
        <translation>&apos;%1&apos; не является правильной датой: год должен быть от 1000 до 9999</translation>
    </message>
    <message>
        <source>Vigane kuupäev</source>
        <translation>Неверная дата</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne summa</source>
        <translation>&apos;%1&apos; не является правильной суммой</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne summa: suurim lubatud summa on 999 999 999 999,99</source>
        <translation>&apos;%1&apos; не является правильной суммой: наибольшая допустимая сумма 999 999 999 999,99</translation>
    </message>
</context>
<context>
    <name>palvik::db::FileCopy</name>
    <message>
        <source>Faili %1 ei saa avada: %2</source>
        <translation>Не удается открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa luua: %2</source>
        <translation>Не удается создать файл %1: %2</translation>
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
