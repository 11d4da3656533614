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
    <name>palvik::app::BusyWaitWindow</name>
    <message>
        <source>Andmebaas on hõivatud, ootan…</source>
        <translation>База данных занята, ожидание…</translation>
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
    <name>palvik::app::SettingsSave</name>
    <message>
        <source>Ettevõtte nimi on liiga lühike!</source>
        <translation>Название организации слишком короткое!</translation>
    </message>
    <message>
        <source>Seadeid ei õnnestunud salvestada.

%1</source>
        <translation>Не удалось сохранить настройки.

%1</translation>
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
    <name>palvik::app::TfrmMain</name>
    <message>
        <source>Ava andmebaas</source>
        <translation>Открыть базу данных</translation>
    </message>
    <message>
        <source>Ava andmebaas serverist</source>
        <translation>Открыть базу данных с сервера</translation>
    </message>
    <message>
        <source>Impordi CSV fail...</source>
        <translation>Импорт CSV-файла...</translation>
    </message>
    <message>
        <source>Välju programmist</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Vaata</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Kopeeri</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Kustuta</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Kleebised</source>
        <translation>Наклейки</translation>
    </message>
    <message>
        <source>Reastamine</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Veerud</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Отправить в инвентаризацию</translation>
    </message>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Работа с ручным сканером</translation>
    </message>
    <message>
        <source>Värskenda</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Salvesta</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Активы</translation>
    </message>
    <message>
        <source>Vara klassid</source>
        <translation>Классы активов</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Инвентаризации</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>Asukohad</source>
        <translation>Местоположения</translation>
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
        <source>Programmi seaded</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Vaheta andmebaasi parooli</source>
        <translation>Сменить пароль базы данных</translation>
    </message>
    <message>
        <source>Uus andmebaas</source>
        <translation>Новая база данных</translation>
    </message>
    <message>
        <source>Andmebaasi varukoopia</source>
        <translation>Резервная копия базы данных</translation>
    </message>
    <message>
        <source>Taasta varukoopialt</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Kontrolli uuendusi</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Eemalda programm arvutist</source>
        <translation>Удалить программу с компьютера</translation>
    </message>
    <message>
        <source>Kalkulaator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Valuutakursid</source>
        <translation>Курсы валют</translation>
    </message>
    <message>
        <source>Testi käsiskännerit</source>
        <translation>Проверка ручного сканера</translation>
    </message>
    <message>
        <source>Abi</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Programmist</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>%1

Kas proovida uuesti?</source>
        <translation>%1

Попробовать снова?</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Tegevused</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Registrid</source>
        <translation>Реестры</translation>
    </message>
    <message>
        <source>Seaded</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tööriistad</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Andmebaasi seaded</source>
        <translation>Настройки базы данных</translation>
    </message>
    <message>
        <source>Eesti Panga valuutakursid</source>
        <translation>Курсы валют Банка Эстонии</translation>
    </message>
    <message>
        <source>Prindi varade kleebised</source>
        <translation>Печать наклеек активов</translation>
    </message>
    <message>
        <source>Andmekandjal pole piisavalt ruumi!

Viga: #112</source>
        <translation>На носителе недостаточно места!

Ошибка: #112</translation>
    </message>
    <message>
        <source>Faili kirjutamine katkes vea tõttu!

Viga: #%1</source>
        <translation>Запись файла прервана из-за ошибки!

Ошибка: #%1</translation>
    </message>
    <message>
        <source>Avamine ebaõnnestus!</source>
        <translation>Не удалось открыть!</translation>
    </message>
    <message>
        <source>Salvesta CSV fail</source>
        <translation>Сохранить CSV-файл</translation>
    </message>
    <message>
        <source>Fail %1 eksisteerib!
Kas kirjutada fail üle?</source>
        <translation>Файл %1 существует!
Перезаписать файл?</translation>
    </message>
    <message>
        <source>Tarkvara indeksi uuendamine...</source>
        <translation>Обновление индекса программного обеспечения...</translation>
    </message>
    <message>
        <source>Alamaknaid on avatud.
Kas sulgeda programm?</source>
        <translation>Открыты вложенные окна.
Закрыть программу?</translation>
    </message>
    <message>
        <source>Programmist väljumine</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Sulge eelnevat registri alamaknad!</source>
        <translation>Сначала закройте вложенные окна реестра!</translation>
    </message>
    <message>
        <source>Andmebaasist tehakse varukoopia.
Kas jätkata?</source>
        <translation>Будет создана резервная копия базы данных.
Продолжить?</translation>
    </message>
    <message>
        <source>Kinnita</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Salvesta varukoopia</source>
        <translation>Сохранить резервную копию</translation>
    </message>
    <message>
        <source>Fail %1 juba eksisteerib!</source>
        <translation>Файл %1 уже существует!</translation>
    </message>
    <message>
        <source>Olemasolev andmebaas kopeeritakse programmi kataloogi.
Kas jätkata?</source>
        <translation>Существующая база данных будет скопирована в папку программы.
Продолжить?</translation>
    </message>
    <message>
        <source>Andmebaasi varukoopia taastamine</source>
        <translation>Восстановление резервной копии базы данных</translation>
    </message>
    <message>
        <source>Fail %1 juba eksisteerib!
Taastamine katkestatud.</source>
        <translation>Файл %1 уже существует!
Восстановление отменено.</translation>
    </message>
    <message>
        <source>Vali andmebaasi fail</source>
        <translation>Выберите файл базы данных</translation>
    </message>
    <message>
        <source>Serveris oleva andmebaasi andmed asendatakse varukoopia andmetega.
Kas jätkata?</source>
        <translation>Данные базы данных на сервере будут заменены данными резервной копии.
Продолжить?</translation>
    </message>
    <message>
        <source>Uuenduste kontrollimiseks avage eelnevalt andmebaas!</source>
        <translation>Для проверки обновлений сначала откройте базу данных!</translation>
    </message>
    <message>
        <source>Programmi kustutamine</source>
        <translation>Удаление программы</translation>
    </message>
    <message>
        <source>Kas soovid Tormiko Palviktarkvara arvutist eemaldada?</source>
        <translation>Удалить программу Tormiko Palvik с компьютера?</translation>
    </message>
    <message>
        <source>Kustutades programmi arvutist, ei ole seda võimalik enam kasutada.
Kas oled kindel, et soovid programmi arvutist eemaldada?</source>
        <translation>После удаления программы с компьютера ее больше нельзя будет использовать.
Вы уверены, что хотите удалить программу с компьютера?</translation>
    </message>
    <message>
        <source>Tormiko Palvik on paigaldatud paketihalduriga ja eemaldatakse samuti paketihalduriga. Käivita terminalis käsk

sudo apt remove %1

Sinu töölaua- ja menüüotseteed eemaldatakse kohe; andmebaasid ja seaded jäävad alles.</source>
        <translation>Tormiko Palvik установлен менеджером пакетов и удаляется тоже менеджером пакетов. Выполните в терминале команду

sudo apt remove %1

Ваши ярлыки на рабочем столе и в меню удаляются сразу; базы данных и настройки сохраняются.</translation>
    </message>
    <message>
        <source>Programmi kataloogi %1 ei saa muuta.

Eemaldatakse otseteed ja failitüübi seos; programmi failid eemaldab arvuti haldur.</source>
        <translation>Папку программы %1 нельзя изменить.

Удаляются ярлыки и связь с типом файлов; файлы программы удалит администратор компьютера.</translation>
    </message>
    <message>
        <source>Kataloogis %1 ei ole programmi faile, sealt ei kustutata midagi.

Eemaldatakse otseteed ja failitüübi seos.</source>
        <translation>В папке %1 нет файлов программы, из нее ничего не удаляется.

Удаляются ярлыки и связь с типом файлов.</translation>
    </message>
    <message>
        <source>Eemaldamist ei õnnestunud alustada.

%1</source>
        <translation>Не удалось начать удаление.

%1</translation>
    </message>
    <message>
        <source>Eemaldamist ei õnnestunud alustada.</source>
        <translation>Не удалось начать удаление.</translation>
    </message>
    <message>
        <source>Vigane andmebaasi struktuur!</source>
        <translation>Неверная структура базы данных!</translation>
    </message>
    <message>
        <source>Andmebaasi avamine</source>
        <translation>Открытие базы данных</translation>
    </message>
    <message>
        <source>Sisselogimine</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Andmebaasiserveri parool
%1</source>
        <translation>Пароль сервера базы данных
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Andmebaasi avamine...</source>
        <translation>Открытие базы данных...</translation>
    </message>
    <message>
        <source>Andmebaasiga ühendumine ei õnnestunud, kuna arvutisse
pole installeeritud Microsoft JET andmebaasimootorit.

ADO: #%1

Vajaliku uuenduse saad paigaldada programmi kodulehelt.
Kas soovid täiendust arvutisse paigaldada?</source>
        <translation>Не удалось подключиться к базе данных, так как на компьютере
не установлено ядро баз данных Microsoft JET.

ADO: #%1

Нужное обновление можно установить с домашней страницы программы.
Установить обновление на компьютер?</translation>
    </message>
    <message>
        <source>Tähelepanu</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Kas avada järgmine andmebaas: 
%1
(%2)</source>
        <translation>Открыть следующую базу данных: 
%1
(%2)</translation>
    </message>
    <message>
        <source>Andmebaasi faili ei saa muuta (kirjutuskaitse või ainult lugemiseks andmekandja).

Andmebaas avatakse ainult lugemiseks: muudatusi salvestada ei saa.</source>
        <translation>Файл базы данных нельзя изменить (защита от записи или носитель только для чтения).

База данных открывается только для чтения: изменения сохранить нельзя.</translation>
    </message>
    <message>
        <source>Sisselogimine...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Andmebaas on loodud programmi uuema versiooniga!</source>
        <translation>База данных создана более новой версией программы!</translation>
    </message>
    <message>
        <source>Tormiko Palvik. %1. (ainult lugemiseks)</source>
        <translation>Tormiko Palvik. %1. (только для чтения)</translation>
    </message>
    <message>
        <source>Tormiko Palvik. %1.</source>
        <translation>Tormiko Palvik. %1.</translation>
    </message>
    <message>
        <source>Avatud andmebaas:
%1</source>
        <translation>Открыта база данных:
%1</translation>
    </message>
    <message>
        <source>Kas vahetada andmebaas?</source>
        <translation>Сменить базу данных?</translation>
    </message>
    <message>
        <source>Uus vara</source>
        <translation>Новый актив</translation>
    </message>
    <message>
        <source>Uus asukoht</source>
        <translation>Новое местоположение</translation>
    </message>
    <message>
        <source>Uus klass</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>Uus tarkvara</source>
        <translation>Новое ПО</translation>
    </message>
    <message>
        <source>Uus kasutaja</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>Uus osakond</source>
        <translation>Новый отдел</translation>
    </message>
    <message>
        <source>Uus inventuur</source>
        <translation>Новая инвентаризация</translation>
    </message>
    <message>
        <source>Seadme andmed</source>
        <translation>Данные актива</translation>
    </message>
    <message>
        <source>Klassid</source>
        <translation>Классы</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Komponenti %1 ei leitud.</source>
        <translation>Компонент %1 не найден.</translation>
    </message>
    <message>
        <source>Muudatuste logi</source>
        <translation>Журнал изменений</translation>
    </message>
    <message>
        <source>%1

Andmebaas avatakse ainult lugemiseks: muudatusi salvestada ei saa.</source>
        <translation>%1

База данных открывается только для чтения: изменения сохранить нельзя.</translation>
    </message>
    <message>
        <source>Andmebaas on programmi vanema versiooni struktuuriga (versioon %1). Struktuuri uuendab andmebaasi omanik (roll „%2“): palu tal andmebaas Palvikuga avada.</source>
        <translation>База данных имеет структуру более старой версии программы (версия %1). Структуру обновляет владелец базы данных (роль «%2»): попросите его открыть базу данных в Palvik.</translation>
    </message>
    <message>
        <source>Andmebaasist koopia tegemine...</source>
        <translation>Создание копии базы данных...</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri ei uuendatud: andmebaasist ei õnnestunud koopiat teha.</source>
        <translation>Структура базы данных не обновлена: не удалось создать копию базы данных.</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri uuendamine...</source>
        <translation>Обновление структуры базы данных...</translation>
    </message>
    <message>
        <source>Andmebaasi struktuur uuendati programmi praegusele versioonile (versioon %1 → %2).</source>
        <translation>Структура базы данных обновлена до текущей версии программы (версия %1 → %2).</translation>
    </message>
    <message>
        <source>Andmebaasi struktuur uuendati programmi praegusele versioonile (versioon %1 → %2).

Enne uuendamist tehti andmebaasist koopia:
%3</source>
        <translation>Структура базы данных обновлена до текущей версии программы (версия %1 → %2).

Перед обновлением была создана копия базы данных:
%3</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri ei uuendatud: andmebaas on hõivatud.</source>
        <translation>Структура базы данных не обновлена: база данных занята.</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri uuendamine ebaõnnestus:
%1</source>
        <translation>Не удалось обновить структуру базы данных:
%1</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri ei uuendatud: andmebaasist ei õnnestunud koopiat teha.
%1</source>
        <translation>Структура базы данных не обновлена: не удалось создать копию базы данных.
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
    <name>palvik::db::Database</name>
    <message>
        <source>Andmebaas on hõivatud: seda kasutab praegu teine programm.</source>
        <translation>База данных занята: сейчас ее использует другая программа.</translation>
    </message>
    <message>
        <source>Andmebaas on avatud ainult lugemiseks: muudatusi salvestada ei saa.</source>
        <translation>База данных открыта только для чтения: изменения сохранить нельзя.</translation>
    </message>
    <message>
        <source>Ühendus andmebaasiserveriga katkes. Pooleliolevat muudatust ei salvestatud; järgmine käsk ühendub uuesti.</source>
        <translation>Соединение с сервером базы данных прервано. Незавершенное изменение не сохранено; следующая команда подключится заново.</translation>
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
    <name>palvik::db::Maintenance</name>
    <message>
        <source>Vali kataloog!</source>
        <translation>Выберите папку!</translation>
    </message>
    <message>
        <source>Sisesta andmebaasi faili nimi!</source>
        <translation>Введите имя файла базы данных!</translation>
    </message>
    <message>
        <source>Ettevõtte nimi on liiga lühike!</source>
        <translation>Название организации слишком короткое!</translation>
    </message>
    <message>
        <source>Kataloogi ei eksisteeri!</source>
        <translation>Папка не существует!</translation>
    </message>
    <message>
        <source>Fail juba eksisteerib!
Vali failile teine nimi.</source>
        <translation>Файл уже существует!
Выберите для файла другое имя.</translation>
    </message>
    <message>
        <source>Faili nimi pole korrektne!</source>
        <translation>Недопустимое имя файла!</translation>
    </message>
    <message>
        <source>Varukoopia taastatakse failist serveri andmebaasi.</source>
        <translation>Резервная копия восстанавливается из файла в базу данных на сервере.</translation>
    </message>
    <message>
        <source>Fail %1 juba eksisteerib!</source>
        <translation>Файл %1 уже существует!</translation>
    </message>
    <message>
        <source>Ei leia programmifaile Uus??.set!</source>
        <translation>Не найдены файлы программы Uus??.set!</translation>
    </message>
    <message>
        <source>Andmebaasi loomine ebaõnnestus!</source>
        <translation>Не удалось создать базу данных!</translation>
    </message>
    <message>
        <source>Faili %1 ei saa avada: %2</source>
        <translation>Не удается открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa lugeda.</source>
        <translation>Не удается прочитать файл %1.</translation>
    </message>
    <message>
        <source>Faili %1 ei saa luua: %2</source>
        <translation>Не удается создать файл %1: %2</translation>
    </message>
    <message>
        <source>Varukoopia kontroll ebaõnnestus: %1</source>
        <translation>Проверка резервной копии не пройдена: %1</translation>
    </message>
</context>
<context>
    <name>palvik::db::RegisterCopy</name>
    <message>
        <source>Andmebaasi ei saa avada: %1
%2</source>
        <translation>Не удается открыть базу данных: %1
%2</translation>
    </message>
    <message>
        <source>Tabeli %1 ridade arv ei klapi: allikas %2, koopia %3.</source>
        <translation>Число строк таблицы %1 не совпадает: источник %2, копия %3.</translation>
    </message>
    <message>
        <source>Allikas ei ole Palviku andmebaas: %1</source>
        <translation>Источник не является базой данных Palvik: %1</translation>
    </message>
    <message>
        <source>Andmebaas on loodud programmi uuema versiooniga!</source>
        <translation>База данных создана более новой версией программы!</translation>
    </message>
    <message>
        <source>Allikas on väärtusi, mis on pikemad kui veerule lubatud: %1</source>
        <translation>В источнике есть значения длиннее, чем допускает столбец: %1</translation>
    </message>
    <message>
        <source>Allikas ja sihtkoht on sama fail.</source>
        <translation>Источник и место назначения — один и тот же файл.</translation>
    </message>
    <message>
        <source>Fail on juba olemas: %1</source>
        <translation>Файл уже существует: %1</translation>
    </message>
    <message>
        <source>Sihtkohas on juba andmebaas: %1</source>
        <translation>В месте назначения уже есть база данных: %1</translation>
    </message>
    <message>
        <source>Faili ei saa kirjutada: %1</source>
        <translation>Не удается записать файл: %1</translation>
    </message>
</context>
<context>
    <name>palvik::db::Schema</name>
    <message>
        <source>Andmebaasis on juba registri tabelid.</source>
        <translation>В базе данных уже есть таблицы реестра.</translation>
    </message>
    <message>
        <source>Registrit ei saa asendada: sellest sõltuvad teised andmebaasi objektid, mis kustuksid koos sellega:
%1</source>
        <translation>Реестр нельзя заменить: от него зависят другие объекты базы данных, которые были бы удалены вместе с ним:
%1</translation>
    </message>
    <message>
        <source>Fail on juba olemas: %1</source>
        <translation>Файл уже существует: %1</translation>
    </message>
    <message>
        <source>Asutuse nimi on liiga pikk (lubatud on %1 märki).</source>
        <translation>Название организации слишком длинное (допускается %1 символов).</translation>
    </message>
</context>
<context>
    <name>palvik::db::ServerBackend</name>
    <message>
        <source>Andmebaasiserver katkestas käsu enne, kui see valmis sai.</source>
        <translation>Сервер базы данных прервал команду до ее завершения.</translation>
    </message>
</context>
<context>
    <name>palvik::db::StructureUpgrade</name>
    <message>
        <source>Andmebaas on loodud programmi uuema versiooniga!</source>
        <translation>База данных создана более новой версией программы!</translation>
    </message>
    <message>
        <source>Vigane andmebaasi struktuur!</source>
        <translation>Неверная структура базы данных!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::AssetSave</name>
    <message>
        <source>Klass „%1“ ei ole enam andmebaasis!</source>
        <translation>Класса «%1» больше нет в базе данных!</translation>
    </message>
    <message>
        <source>Real %1 olevat asukohta või kasutajat ei ole enam andmebaasis!</source>
        <translation>Местоположения или пользователя из строки %1 больше нет в базе данных!</translation>
    </message>
    <message>
        <source>Tarkvara „%1“ ei ole enam andmebaasis!</source>
        <translation>Программного обеспечения «%1» больше нет в базе данных!</translation>
    </message>
    <message>
        <source>Vali toote klass!</source>
        <translation>Выберите класс изделия!</translation>
    </message>
    <message>
        <source>Sisesta tootja!</source>
        <translation>Введите производителя!</translation>
    </message>
    <message>
        <source>Sisesta asukoht!</source>
        <translation>Введите местоположение!</translation>
    </message>
    <message>
        <source>Ostukuupäev ei saa olla hilisem tänasest!</source>
        <translation>Дата покупки не может быть позже сегодняшней!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::ClassEditor</name>
    <message>
        <source>Sisesta nimetus!</source>
        <translation>Введите название!</translation>
    </message>
    <message>
        <source>Selline nimetus on juba kasutusel!</source>
        <translation>Такое название уже используется!</translation>
    </message>
    <message>
        <source>Selle klassi juures on tarkvara juba kasutatud!</source>
        <translation>В этом классе уже используется программное обеспечение!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::Deletion</name>
    <message>
        <source>Kas soovid valitud vara kustutada?</source>
        <translation>Удалить выбранный актив?</translation>
    </message>
    <message>
        <source>Asukoht on vara juures kasutusel!</source>
        <translation>Местоположение используется в активе!</translation>
    </message>
    <message>
        <source>Kas soovid valitud asukohta kustutada?</source>
        <translation>Удалить выбранное местоположение?</translation>
    </message>
    <message>
        <source>Klass on vara juures kasutusel!</source>
        <translation>Класс используется в активе!</translation>
    </message>
    <message>
        <source>Kas soovid valitud vara klassi kustutada?</source>
        <translation>Удалить выбранный класс активов?</translation>
    </message>
    <message>
        <source>Tarkvara on vara juures kasutusel!</source>
        <translation>Программное обеспечение используется в активе!</translation>
    </message>
    <message>
        <source>Kas soovid valitud tarkvara kustutada?</source>
        <translation>Удалить выбранное программное обеспечение?</translation>
    </message>
    <message>
        <source>Kasutaja on vara juures kasutusel!</source>
        <translation>Пользователь указан в активе!</translation>
    </message>
    <message>
        <source>Kas soovid valitud kasutajat kustutada?</source>
        <translation>Удалить выбранного пользователя?</translation>
    </message>
    <message>
        <source>Osakond on kasutajate juures kasutusel!</source>
        <translation>Отдел указан у пользователей!</translation>
    </message>
    <message>
        <source>Kas soovid valitud osakonda kustutada?</source>
        <translation>Удалить выбранный отдел?</translation>
    </message>
    <message>
        <source>Kas soovid valitud inventuuri kustutada?</source>
        <translation>Удалить выбранную инвентаризацию?</translation>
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
    <name>palvik::editors::LocationEditor</name>
    <message>
        <source>Asukoht on liiga pikk (lubatud on %1 märki)!</source>
        <translation>Местоположение слишком длинное (допустимо символов: %1)!</translation>
    </message>
    <message>
        <source>Sisesta asukoht!</source>
        <translation>Введите местоположение!</translation>
    </message>
    <message>
        <source>Asukoht ei või sisaldada &quot;&gt;&quot; sümbolit!</source>
        <translation>Местоположение не может содержать символ &quot;&gt;&quot;!</translation>
    </message>
    <message>
        <source>Selline asukoht on juba olemas!</source>
        <translation>Такое местоположение уже существует!</translation>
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
    <name>palvik::editors::SoftwareTitleEditor</name>
    <message numerus="yes">
        <source>%n üle</source>
        <translation>
            <numerusform>%n лишняя</numerusform>
            <numerusform>%n лишние</numerusform>
            <numerusform>%n лишних</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puudu</source>
        <translation>
            <numerusform>не хватает %n</numerusform>
            <numerusform>не хватает %n</numerusform>
            <numerusform>не хватает %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Sisesta nimi!</source>
        <translation>Введите имя!</translation>
    </message>
    <message>
        <source>Selline nimi on juba kasutusel!</source>
        <translation>Такое имя уже используется!</translation>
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
    <name>palvik::editors::UserEditor</name>
    <message>
        <source>Selline nimi on juba kasutusel!</source>
        <translation>Такое имя уже используется!</translation>
    </message>
    <message>
        <source>Vali osakond!</source>
        <translation>Выберите отдел!</translation>
    </message>
    <message>
        <source>Sisesta nimi!</source>
        <translation>Введите имя!</translation>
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
    <name>palvik::import::AssetImport</name>
    <message>
        <source>%1: nimi on liiga pikk (lubatud on %2 märki)</source>
        <translation>%1: имя слишком длинное (допустимо символов: %2)</translation>
    </message>
    <message>
        <source>Kasutaja „%1“ on osakonnas „%2“, failis on osakond „%3“</source>
        <translation>Пользователь «%1» в отделе «%2», а в файле указан отдел «%3»</translation>
    </message>
    <message>
        <source>Sisesta kasutaja!</source>
        <translation>Введите пользователя!</translation>
    </message>
    <message>
        <source>Klassi „%1“ varal tarkvara ei arvestata: tarkvara ei saa lisada</source>
        <translation>Для активов класса «%1» программное обеспечение не учитывается: его нельзя добавить</translation>
    </message>
    <message>
        <source>Klassi „%1“ varal tarkvara ei arvestata, aga sellel varal on tarkvara: eemalda see enne klassi muutmist</source>
        <translation>Для активов класса «%1» программное обеспечение не учитывается, а у этого актива оно есть: удалите его, прежде чем менять класс</translation>
    </message>
    <message>
        <source>Utiliseerida saab ainult maha kantud vara</source>
        <translation>Утилизировать можно только списанный актив</translation>
    </message>
    <message>
        <source>Mahakandmise andmed on antud, aga vara ei ole maha kantud</source>
        <translation>Указаны данные списания, но актив не списан</translation>
    </message>
    <message>
        <source>Utiliseerimise andmed on antud, aga vara ei ole utiliseeritud</source>
        <translation>Указаны данные утилизации, но актив не утилизирован</translation>
    </message>
    <message>
        <source>%1 „%2“ kordub failis (read %3): kumba neist võtta, ei tea</source>
        <translation>%1 «%2» повторяется в файле (строки %3): неизвестно, какую из них взять</translation>
    </message>
    <message>
        <source>%1 on tühi. Tühja võtmega read lisatakse uute varadena ainult siis, kui see on lubatud.</source>
        <translation>Поле «%1» пустое. Строки с пустым ключом добавляются как новые активы, только если это разрешено.</translation>
    </message>
    <message numerus="yes">
        <source>Registris on %n vara, mille %1 on „%2“: millist neist muuta, ei tea</source>
        <translation>
            <numerusform>В реестре %n актив, у которых %1 — «%2»: неизвестно, какой из них изменить</numerusform>
            <numerusform>В реестре %n актива, у которых %1 — «%2»: неизвестно, какой из них изменить</numerusform>
            <numerusform>В реестре %n активов, у которых %1 — «%2»: неизвестно, какой из них изменить</numerusform>
        </translation>
    </message>
    <message>
        <source>on registris juba olemas (lisatakse ainult uusi)</source>
        <translation>уже есть в реестре (добавляются только новые)</translation>
    </message>
    <message>
        <source>Real %1: %2 Midagi ei imporditud; kontrolli faili uuesti.</source>
        <translation>Строка %1: %2 Ничего не импортировано; проверьте файл снова.</translation>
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
    <name>palvik::import::MasterImport</name>
    <message>
        <source>Sisesta asukoht!</source>
        <translation>Введите местоположение!</translation>
    </message>
    <message>
        <source>Sisesta nimetus!</source>
        <translation>Введите название!</translation>
    </message>
    <message>
        <source>Sisesta nimi!</source>
        <translation>Введите имя!</translation>
    </message>
    <message>
        <source>Selle klassi juures on tarkvara juba kasutatud!</source>
        <translation>В этом классе уже используется программное обеспечение!</translation>
    </message>
    <message>
        <source>Vali osakond!</source>
        <translation>Выберите отдел!</translation>
    </message>
    <message>
        <source>„%1“: litsentse on 0 või rohkem, piiramata on -1</source>
        <translation>«%1»: лицензий 0 или больше, без ограничения — -1</translation>
    </message>
    <message>
        <source>Litsentse: tarkvaral on piiramata litsentsid; nende arvu muuda tarkvara lehel</source>
        <translation>Лицензии: у программного обеспечения неограниченные лицензии; меняйте их число на странице ПО</translation>
    </message>
    <message>
        <source>Litsentse: import saab litsentse ainult lisada (praegu %1, failis %2); vähenda nende arvu tarkvara lehel</source>
        <translation>Лицензии: импорт может только добавлять лицензии (сейчас %1, в файле %2); уменьшайте их число на странице ПО</translation>
    </message>
    <message>
        <source>„%1“ kordub failis (read %2): kumba neist võtta, ei tea</source>
        <translation>«%1» повторяется в файле (строки %2): неизвестно, какую из них взять</translation>
    </message>
    <message>
        <source>on registris juba olemas (lisatakse ainult uusi)</source>
        <translation>уже есть в реестре (добавляются только новые)</translation>
    </message>
    <message>
        <source>Real %1: %2 Midagi ei imporditud; kontrolli faili uuesti.</source>
        <translation>Строка %1: %2 Ничего не импортировано; проверьте файл снова.</translation>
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
    <message>
        <source>Vali iga veeru jaoks väli, kuhu see imporditakse. Nimekirja veerupealkirjad leiavad oma välja ise (suur- ja väiketähed ning tühikud ei loe).</source>
        <translation>Выберите для каждого столбца поле, в которое он импортируется. Заголовки столбцов списка находят свое поле сами (регистр букв и пробелы не учитываются).</translation>
    </message>
    <message>
        <source>Faili veerg</source>
        <translation>Столбец файла</translation>
    </message>
    <message>
        <source>Esimene väärtus</source>
        <translation>Первое значение</translation>
    </message>
    <message>
        <source>Väli</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Väli, mille järgi faili rida registri varaga kokku viiakse</source>
        <translation>Поле, по которому строка файла сопоставляется с активом реестра</translation>
    </message>
    <message>
        <source>Võti</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Lisa ainult uued (registris olemasolevad jäetakse vahele)</source>
        <translation>Добавить только новые (уже имеющиеся в реестре пропускаются)</translation>
    </message>
    <message>
        <source>Lisa uued ja muuda olemasolevaid (muutuvad ainult faili veergude väljad)</source>
        <translation>Добавить новые и изменить имеющиеся (меняются только поля столбцов файла)</translation>
    </message>
    <message>
        <source>Lisa tühja võtmega read uute varadena</source>
        <translation>Добавить строки с пустым ключом как новые активы</translation>
    </message>
    <message>
        <source>Ilma selleta lükatakse tühja võtmega read tagasi; neid ei liideta kunagi ühte</source>
        <translation>Без этого строки с пустым ключом отклоняются; они никогда не объединяются в одну</translation>
    </message>
    <message>
        <source>Kontrolli tulemus (registrisse pole veel midagi kirjutatud):</source>
        <translation>Результат проверки (в реестр еще ничего не записано):</translation>
    </message>
    <message>
        <source>— jäta välja —</source>
        <translation>— пропустить —</translation>
    </message>
    <message>
        <source>Tuletatud veerud loetakse, kuid neid ei kirjutata: need arvutab programm ise. Uus vara saab liikumise tänase kuupäevaga, alusega „Import“ (kui veerg „Alus“ ei anna muud), ja tühja kasutajaga vara antakse kasutajale „%1“. Parameetri veeru tühi lahter jätab parameetri, nagu see on.</source>
        <translation>Производные столбцы читаются, но не записываются: программа вычисляет их сама. Новый актив получает перемещение с сегодняшней датой и основанием «Import» (если столбец «Основание» не дает другого), а актив с пустым пользователем передается пользователю «%1». Пустая ячейка столбца параметра оставляет параметр как есть.</translation>
    </message>
    <message>
        <source>Tuletatud veerud loetakse, kuid neid ei kirjutata: need arvutab programm ise.</source>
        <translation>Производные столбцы читаются, но не записываются: программа вычисляет их сама.</translation>
    </message>
    <message>
        <source>Võti seob faili rea registri varaga; kui see kordub failis, lükatakse kõik selle read tagasi.</source>
        <translation>Ключ связывает строку файла с активом реестра; если он повторяется в файле, все его строки отклоняются.</translation>
    </message>
    <message>
        <source>Võti on „%1“: sama nimega kirje on registris sama kirje.</source>
        <translation>Ключ — «%1»: запись с тем же именем — та же запись в реестре.</translation>
    </message>
    <message>
        <source>Ridade kontroll...</source>
        <translation>Проверка строк...</translation>
    </message>
    <message>
        <source>Kõik read saab võtta.</source>
        <translation>Все строки можно принять.</translation>
    </message>
    <message>
        <source>Read, mida ei võeta (%1):</source>
        <translation>Строки, которые не принимаются (%1):</translation>
    </message>
    <message>
        <source>Kas importida?

%1

Kõik kirjutatakse korraga: viga jätab registri muutmata.</source>
        <translation>Импортировать?

%1

Все записывается сразу: ошибка оставляет реестр без изменений.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelCommand</name>
    <message>
        <source>Kleebiseid tühjast päringust koostada ei saa!</source>
        <translation>Нельзя подготовить наклейки по пустому запросу!</translation>
    </message>
    <message>
        <source>Kleebiste koostamine...</source>
        <translation>Подготовка наклеек...</translation>
    </message>
    <message>
        <source>Kirje on juba kustutatud!</source>
        <translation>Запись уже удалена!</translation>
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
    <name>palvik::registers::ColumnCatalogue</name>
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
        <source>Inventari number</source>
        <translation>Инвентарный номер</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Серийный номер</translation>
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
        <source>Tarkvara arv</source>
        <translation>Количество ПО</translation>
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
        <source>Valuuta</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Ostukuupäev</source>
        <translation>Дата покупки</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Гарантия до</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Сетевое имя</translation>
    </message>
    <message>
        <source>Maha kantud</source>
        <translation>Списан</translation>
    </message>
    <message>
        <source>Mahakandmise kuupäev</source>
        <translation>Дата списания</translation>
    </message>
    <message>
        <source>Mahakandmise põhjus</source>
        <translation>Причина списания</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Утилизирован</translation>
    </message>
    <message>
        <source>Utiliseerimise kuupäev</source>
        <translation>Дата утилизации</translation>
    </message>
    <message>
        <source>Utiliseerimise dokument</source>
        <translation>Документ утилизации</translation>
    </message>
    <message>
        <source>Märkmed</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Inventuure</source>
        <translation>Инвентаризаций</translation>
    </message>
    <message>
        <source>Viimane inventuur</source>
        <translation>Последняя инвентаризация</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Tarkvara arvestus</source>
        <translation>Учет ПО</translation>
    </message>
    <message>
        <source>Omadusi</source>
        <translation>Свойств</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Litsentse</source>
        <translation>Лицензий</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Kasut, mitte OEM</source>
        <translation>Использ., не OEM</translation>
    </message>
    <message>
        <source>Kasut, OEM</source>
        <translation>Использ., OEM</translation>
    </message>
    <message>
        <source>Kasut, kokku</source>
        <translation>Использ., всего</translation>
    </message>
    <message>
        <source>M-OEM lit. jääk</source>
        <translation>Остаток лиц. не OEM</translation>
    </message>
    <message>
        <source>Isikukood</source>
        <translation>Личный код</translation>
    </message>
    <message>
        <source>Amet</source>
        <translation>Должность</translation>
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
        <source>Olemas</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <source>Puudu</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Kell</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Arvuti</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Kirje liik</source>
        <translation>Тип записи</translation>
    </message>
    <message>
        <source>Kirje ID</source>
        <translation>ID записи</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Действие</translation>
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
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Müüja: </source>
        <translation>Продавец: </translation>
    </message>
    <message>
        <source>Vali müüja nimekirjast</source>
        <translation>Выберите поставщика из списка</translation>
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
        <translation>Гарантия до</translation>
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
        <translation>Утилизирован</translation>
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
    <message>
        <source>Aktiivne</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Aktiivne: </source>
        <translation>Активен: </translation>
    </message>
    <message>
        <source>Aktiivne (valitav)</source>
        <translation>Активен (можно выбрать)</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Nimi: </source>
        <translation>Название: </translation>
    </message>
    <message>
        <source>Isikukood</source>
        <translation>Личный код</translation>
    </message>
    <message>
        <source>Isikukood: </source>
        <translation>Личный код: </translation>
    </message>
    <message>
        <source>Amet</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Amet: </source>
        <translation>Должность: </translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Nimetus: </source>
        <translation>Название: </translation>
    </message>
    <message>
        <source>Omadusi</source>
        <translation>Свойств</translation>
    </message>
    <message>
        <source>Omadusi </source>
        <translation>Свойств </translation>
    </message>
    <message>
        <source>Tarkv.arv.</source>
        <translation>Учет ПО</translation>
    </message>
    <message>
        <source>Tarkvara arvestus: </source>
        <translation>Учет ПО: </translation>
    </message>
    <message>
        <source>Tarkvara arvestus</source>
        <translation>Учет ПО</translation>
    </message>
    <message>
        <source>Komment.</source>
        <translation>Коммент.</translation>
    </message>
    <message>
        <source>Litsentse</source>
        <translation>Лицензий</translation>
    </message>
    <message>
        <source>Litsentse </source>
        <translation>Лицензий </translation>
    </message>
    <message>
        <source>K.M-OEM</source>
        <translation>Исп. не OEM</translation>
    </message>
    <message>
        <source>Mitte-OEM kasutusel </source>
        <translation>Не OEM используется </translation>
    </message>
    <message>
        <source>K.OEM</source>
        <translation>Исп. OEM</translation>
    </message>
    <message>
        <source>OEM kasutusel </source>
        <translation>OEM используется </translation>
    </message>
    <message>
        <source>K.Kokku</source>
        <translation>Исп. всего</translation>
    </message>
    <message>
        <source>Kokku kasutusel </source>
        <translation>Всего используется </translation>
    </message>
    <message>
        <source>M-OEM.j</source>
        <translation>Ост. не OEM</translation>
    </message>
    <message>
        <source>Mitte OEM litsentside jääk </source>
        <translation>Остаток лицензий не OEM </translation>
    </message>
    <message>
        <source>Alguskuup.</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Alguskuupäev</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Lõppkuup.</source>
        <translation>Дата оконч.</translation>
    </message>
    <message>
        <source>Lõppkuupäev</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Teostaja: </source>
        <translation>Исполнитель: </translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <source>Puudu</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>lõpetamata</source>
        <translation>не завершена</translation>
    </message>
    <message>
        <source>Lõpetamata: </source>
        <translation>Не завершена: </translation>
    </message>
    <message>
        <source>Arvuti</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Arvuti: </source>
        <translation>Компьютер: </translation>
    </message>
    <message>
        <source>Kirje liik</source>
        <translation>Тип записи</translation>
    </message>
    <message>
        <source>Kirje liik: </source>
        <translation>Тип записи: </translation>
    </message>
    <message>
        <source>Tegevus: </source>
        <translation>Действие: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne summa</source>
        <translation>&apos;%1&apos; не является правильной суммой</translation>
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
    <message>
        <source>Muudatused</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Kirje muudatuste logi</source>
        <translation>Журнал изменений записи</translation>
    </message>
    <message>
        <source>Uuel kirjel pole veel muudatusi.</source>
        <translation>У новой записи еще нет изменений.</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TframeSeade</name>
    <message>
        <source>Nimekirja lugemine...</source>
        <translation>Чтение списка...</translation>
    </message>
    <message>
        <source>Vaata</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Kopeeri</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Lisa uus</source>
        <translation>Добавить новую запись</translation>
    </message>
    <message>
        <source>Kustuta</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Kustuta rida</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Koosta nimekirjast aruanne</source>
        <translation>Составить отчет по списку</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>Salvesta nimekiri CSV faili</source>
        <translation>Сохранить список в CSV-файл</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Impordi nimekirja CSV failist</source>
        <translation>Импортировать в список из CSV-файла</translation>
    </message>
    <message>
        <source>Veerud</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Vali nimekirjas kuvatavad veerud</source>
        <translation>Выбрать столбцы, показываемые в списке</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Nimekirja statistika</source>
        <translation>Статистика по списку</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Отправить в инвентаризацию</translation>
    </message>
    <message>
        <source>Käsiskän.</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Работа с ручным сканером</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kleebised</source>
        <translation>Наклейки</translation>
    </message>
    <message>
        <source>Prindi varade kleebised</source>
        <translation>Печать наклеек активов</translation>
    </message>
    <message>
        <source>Reastamine</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Värskenda</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Maha kantud: 0</source>
        <translation>Списан: 0</translation>
    </message>
    <message>
        <source>Nimekirja koostamine...</source>
        <translation>Подготовка списка...</translation>
    </message>
    <message>
        <source>Ridade arv: %1</source>
        <translation>Строк: %1</translation>
    </message>
    <message>
        <source>Vali eelnevalt rida, mida avada!</source>
        <translation>Сначала выберите строку, которую нужно открыть!</translation>
    </message>
    <message>
        <source>Selle rea kirjet avada ei saa.</source>
        <translation>Запись этой строки открыть невозможно.</translation>
    </message>
    <message>
        <source>Vali eelnevalt rida, mida kopeerida!</source>
        <translation>Сначала выберите строку, которую нужно копировать!</translation>
    </message>
    <message>
        <source>Aruannet tühjast päringust koostada ei saa!</source>
        <translation>Невозможно составить отчет по пустому списку!</translation>
    </message>
    <message>
        <source>Statistikat tühjast päringust koostada ei saa!</source>
        <translation>Невозможно составить статистику по пустому списку!</translation>
    </message>
    <message>
        <source>CSV faili tühjast päringust koostada ei saa!</source>
        <translation>Невозможно создать CSV-файл по пустому списку!</translation>
    </message>
    <message>
        <source>CSV faili kirjutamine...</source>
        <translation>Запись CSV-файла...</translation>
    </message>
    <message>
        <source>Selle veeru järgi resatada ei saa!</source>
        <translation>Сортировка по этому столбцу невозможна!</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TframeStatistika</name>
    <message>
        <source>Grupeerimine</source>
        <translation>Группировка</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>Statistika koostamine...</source>
        <translation>Подготовка статистики...</translation>
    </message>
    <message>
        <source>CSV faili kirjutamine...</source>
        <translation>Запись CSV-файла...</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmMuudatused</name>
    <message>
        <source>Muudatused: %1</source>
        <translation>Изменения: %1</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Kell</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Arvuti</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Selle kirje kohta pole muudatusi kirjas.</source>
        <translation>Изменения этой записи не зарегистрированы.</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Закрыть</translation>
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
    <name>palvik::registers::ValuePickers</name>
    <message>
        <source>Käesolev päev</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Eelmine päev</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Käesolev nädal</source>
        <translation>Текущая неделя</translation>
    </message>
    <message>
        <source>Eelmine nädal</source>
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>Käesolev kuu</source>
        <translation>Текущий месяц</translation>
    </message>
    <message>
        <source>Eelmine kuu</source>
        <translation>Прошлый месяц</translation>
    </message>
    <message>
        <source>Käesolev aasta</source>
        <translation>Текущий год</translation>
    </message>
    <message>
        <source>Eelmine aasta</source>
        <translation>Прошлый год</translation>
    </message>
</context>
<context>
    <name>palvik::registers::csv::CsvExport</name>
    <message>
        <source>Jrk</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>В наличии</translation>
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
        <translation>Инв. номер</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Серийный номер</translation>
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
        <source>Asukoht</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Параметры</translation>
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
    <name>palvik::registers::stats::Statistics</name>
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
        <source>Tootja + mudel</source>
        <translation>Производитель + модель</translation>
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
        <source>Müüja</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Ostu kuupäev</source>
        <translation>Дата покупки</translation>
    </message>
    <message>
        <source>Ostu aasta</source>
        <translation>Год покупки</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Гарантия до</translation>
    </message>
    <message>
        <source>Garantii aasta</source>
        <translation>Год окончания гарантии</translation>
    </message>
    <message>
        <source>Maha kantud</source>
        <translation>Списан</translation>
    </message>
    <message>
        <source>Mahakandmise kuupäev</source>
        <translation>Дата списания</translation>
    </message>
    <message>
        <source>Mahakandmise aasta</source>
        <translation>Год списания</translation>
    </message>
    <message>
        <source>Mahakandmise põhjus</source>
        <translation>Причина списания</translation>
    </message>
    <message>
        <source>Mahakandmise dokument</source>
        <translation>Документ списания</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Утилизирован</translation>
    </message>
    <message>
        <source>Utiliseerimise kuupäev</source>
        <translation>Дата утилизации</translation>
    </message>
    <message>
        <source>Utiliseerimise aasta</source>
        <translation>Год утилизации</translation>
    </message>
    <message>
        <source>Utiliseerimise dokument</source>
        <translation>Документ утилизации</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>%1 kokku</source>
        <translation>%1, итого</translation>
    </message>
    <message>
        <source>Kõik kokku</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>muud</source>
        <translation>прочие</translation>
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
        <translation>В наличии</translation>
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
    <name>palvik::reports::ReportLayout</name>
    <message>
        <source>Lk %1 / %2</source>
        <translation>Стр. %1 / %2</translation>
    </message>
</context>
<context>
    <name>palvik::reports::TframeAruanne</name>
    <message>
        <source>Üldandmed</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>lühidalt</source>
        <translation>кратко</translation>
    </message>
    <message>
        <source>Parameetrid lühidalt</source>
        <translation>Параметры кратко</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>erista OEM</source>
        <translation>отметить OEM</translation>
    </message>
    <message>
        <source>Erista OEM tarkvara</source>
        <translation>Отметить OEM ПО</translation>
    </message>
    <message>
        <source>Hooldus / remont</source>
        <translation>Обслуживание / ремонт</translation>
    </message>
    <message>
        <source>Ainult viimane hooldus/remont</source>
        <translation>Только последнее обслуживание/ремонт</translation>
    </message>
    <message>
        <source>Asukoht / kasutaja</source>
        <translation>Местоположение / пользователь</translation>
    </message>
    <message>
        <source>ainult kehtiv</source>
        <translation>только текущие</translation>
    </message>
    <message>
        <source>Ainult kehtiv asukoht/kasutaja</source>
        <translation>Только текущие местоположение/пользователь</translation>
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
    <message>
        <source>Ainult viimane inventuur</source>
        <translation>Только последняя инвентаризация</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Kuva aruanne</source>
        <translation>Показать отчет</translation>
    </message>
    <message>
        <source>Aruande nimi</source>
        <translation>Название отчета</translation>
    </message>
    <message>
        <source>Selgitus</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Aruande selgitus</source>
        <translation>Пояснение к отчету</translation>
    </message>
    <message>
        <source>Koostaja</source>
        <translation>Составил</translation>
    </message>
    <message>
        <source>Aruande koostaja nimi</source>
        <translation>Имя составителя отчета</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Aruande kuupäev</source>
        <translation>Дата отчета</translation>
    </message>
    <message>
        <source>Päringutingimused</source>
        <translation>Условия запроса</translation>
    </message>
    <message>
        <source>Näita päringutingimusi</source>
        <translation>Показывать условия запроса</translation>
    </message>
    <message>
        <source>Tabeli raam</source>
        <translation>Рамка таблицы</translation>
    </message>
    <message>
        <source>Näita raami</source>
        <translation>Показывать рамку</translation>
    </message>
    <message>
        <source>Nummerda read</source>
        <translation>Нумеровать строки</translation>
    </message>
    <message>
        <source>Lehekülje number</source>
        <translation>Номер страницы</translation>
    </message>
    <message>
        <source>Näita lehekülje numbrit</source>
        <translation>Показывать номер страницы</translation>
    </message>
    <message>
        <source> Andmeväljad </source>
        <translation> Поля данных </translation>
    </message>
    <message>
        <source>Aruande koostamine...</source>
        <translation>Подготовка отчета...</translation>
    </message>
    <message>
        <source>Kirje on juba kustutatud!</source>
        <translation>Запись уже удалена!</translation>
    </message>
    <message>
        <source>ainult viimane</source>
        <comment>maintenance</comment>
        <translation>только последнее</translation>
    </message>
    <message>
        <source>ainult viimane</source>
        <comment>stocktaking</comment>
        <translation>только последняя</translation>
    </message>
</context>
<context>
    <name>palvik::reports::TfrmAruanne</name>
    <message>
        <source>Aruande koostamine...</source>
        <translation>Подготовка отчета...</translation>
    </message>
    <message>
        <source>Printimine ebaõnnestus!</source>
        <translation>Не удалось напечатать!</translation>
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
        <translation>Инв. номер</translation>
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
    <name>palvik::stocktaking::Scanner</name>
    <message>
        <source>%1 ei leitud!</source>
        <translation>%1 не найден!</translation>
    </message>
    <message numerus="yes">
        <source>%1 esineb %n korda!</source>
        <translation>
            <numerusform>%1 встречается %n раз!</numerusform>
            <numerusform>%1 встречается %n раза!</numerusform>
            <numerusform>%1 встречается %n раз!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 OK.</source>
        <translation>%1 OK.</translation>
    </message>
    <message>
        <source>%1 on juba loetud!</source>
        <translation>%1 уже считан!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::SendAssets</name>
    <message>
        <source>Inventuur on juba lõpetatud!</source>
        <translation>Инвентаризация уже завершена!</translation>
    </message>
    <message numerus="yes">
        <source>Inventuuri lisatud %n vara.
Ülejäänud juba on selles inventuuris.</source>
        <translation>
            <numerusform>В инвентаризацию добавлен %n актив.
Остальные в ней уже есть.</numerusform>
            <numerusform>В инвентаризацию добавлено %n актива.
Остальные в ней уже есть.</numerusform>
            <numerusform>В инвентаризацию добавлено %n активов.
Остальные в ней уже есть.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inventuuri lisatud %n vara.</source>
        <translation>
            <numerusform>В инвентаризацию добавлен %n актив.</numerusform>
            <numerusform>В инвентаризацию добавлено %n актива.</numerusform>
            <numerusform>В инвентаризацию добавлено %n активов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::StocktakingSave</name>
    <message>
        <source>Sisesta alguskuupäev!</source>
        <translation>Введите дату начала!</translation>
    </message>
    <message>
        <source>Sisesta inventuuri nimetus!</source>
        <translation>Введите название инвентаризации!</translation>
    </message>
    <message>
        <source>Sisesta teostaja nimi!</source>
        <translation>Введите имя исполнителя!</translation>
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
        <translation>Инв. номер</translation>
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
    <name>palvik::stocktaking::TframeInventuur</name>
    <message>
        <source>Märgi</source>
        <translation>Отметить</translation>
    </message>
    <message>
        <source>Vaata andmeid</source>
        <translation>Просмотр данных</translation>
    </message>
    <message>
        <source>Kustuta inventuurist</source>
        <translation>Удалить из инвентаризации</translation>
    </message>
    <message>
        <source>Märgi kõik</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Reastamine</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Inventeeri käsiskänneriga</source>
        <translation>Инвентаризация ручным сканером</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>Otsi...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Otsi edaspidi</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Otsi tagurpidi</source>
        <translation>Найти назад</translation>
    </message>
    <message>
        <source>Kas eemaldada valitud vara inventuurist?</source>
        <translation>Убрать выбранный актив из инвентаризации?</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Inventuuri nimetus</source>
        <translation>Название инвентаризации</translation>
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
        <source> Kokkuvõte </source>
        <translation> Итоги </translation>
    </message>
    <message>
        <source>Inventuuri kokkuvõte</source>
        <translation>Итоги инвентаризации</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <source>Puudu</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Olemas / ei ole olemas</source>
        <translation>В наличии / нет в наличии</translation>
    </message>
    <message>
        <source>Vaata</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Vaata/muuda riistvara andmeid</source>
        <translation>Просмотр/изменение данных актива</translation>
    </message>
    <message>
        <source>Eemalda</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Eemalda valitud vara inventuurist</source>
        <translation>Убрать выбранный актив из инвентаризации</translation>
    </message>
    <message>
        <source>Märgi kõik varad olemas / mitteolemasolevaks</source>
        <translation>Отметить все активы как имеющиеся / отсутствующие</translation>
    </message>
    <message>
        <source>Käsiskänner</source>
        <translation>Ручной сканер</translation>
    </message>
    <message>
        <source>Otsi nimekirjast...</source>
        <translation>Найти в списке...</translation>
    </message>
    <message>
        <source>Uuenda</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Inventuuri uuendamine...</source>
        <translation>Обновление инвентаризации...</translation>
    </message>
    <message>
        <source>Inventuuri avamine...</source>
        <translation>Открытие инвентаризации...</translation>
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
    <name>palvik::stocktaking::TfrmSaadaInventuuri</name>
    <message>
        <source>Ühtegi pooleliolevat inventuuri ei leitud!</source>
        <translation>Незавершенных инвентаризаций не найдено!</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Отправить в инвентаризацию</translation>
    </message>
    <message>
        <source>Inventuuride nimekiri</source>
        <translation>Список инвентаризаций</translation>
    </message>
    <message>
        <source>Kõik kirjed</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Valitud kirje</source>
        <translation>Выбранная запись</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kas saata nimekirjas olev vara inventuuri?</source>
        <translation>Отправить активы из списка в инвентаризацию?</translation>
    </message>
    <message>
        <source>Kas saata väljavalitud vara inventuuri?</source>
        <translation>Отправить выбранный актив в инвентаризацию?</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Vara lisamine inventuuri...</source>
        <translation>Добавление активов в инвентаризацию...</translation>
    </message>
    <message>
        <source>Vali enne vara mida inventuuri saata!</source>
        <translation>Сначала выберите актив для отправки в инвентаризацию!</translation>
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
