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
</TS>
