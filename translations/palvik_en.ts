<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="et">
<context>
    <name>main</name>
    <message>
        <source>palvik: aken &quot;%1&quot; jäi avamata</source>
        <translation>palvik: the window &quot;%1&quot; was not opened</translation>
    </message>
</context>
<context>
    <name>palvik::app::CommandLine</name>
    <message>
        <source>tundmatu võti: %1</source>
        <translation>unknown option: %1</translation>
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
        <translation>Usage: palvik [--quit-after-open] [REGISTER.kvx | postgresql://… | uus]
  REGISTER.kvx       the register file to open
  postgresql://…     a register on a server (a libpq connection address)
  uus                program setup: shortcuts and a new database
  --quit-after-open  opens the database, writes its messages to standard error and ends
                     (exit code 0 when the database opened)
  --version          the program&apos;s version
  --help             this help text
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>palvik::app::IniStore</name>
    <message>
        <source>Seadete faili asukoht puudub.</source>
        <translation>The settings file has no location.</translation>
    </message>
    <message>
        <source>Väärtust %1 ei saa seadete faili kirjutada.</source>
        <translation>The value %1 cannot be written to the settings file.</translation>
    </message>
    <message>
        <source>Faili %1 ei saa lugeda.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>palvik::app::PalvikApplication</name>
    <message>
        <source>Tundmatu viga.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>palvik::app::TframeAbout</name>
    <message>
        <source>Ver. </source>
        <translation>Ver. </translation>
    </message>
    <message>
        <source>Programm:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Versioon:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>© Tormiko. Kõik õigused kaitstud.</source>
        <translation>© Tormiko. All rights reserved.</translation>
    </message>
    <message>
        <source>nimi:</source>
        <translation>name:</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>www:</source>
        <translation>www:</translation>
    </message>
    <message>
        <source>telefon:</source>
        <translation>phone:</translation>
    </message>
    <message>
        <source>faks:</source>
        <translation>fax:</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and international treaties. Unauthorised reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties.

The program is provided &quot;as is&quot;, without warranty of any kind. In no event shall the author be liable for any damages arising from the use of this program or of the data kept with it.</source>
        <translation>This program is protected by copyright law and international treaties. Unauthorised reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties.

The program is provided &quot;as is&quot;, without warranty of any kind. In no event shall the author be liable for any damages arising from the use of this program or of the data kept with it.</translation>
    </message>
</context>
<context>
    <name>palvik::app::TframeSeaded</name>
    <message>
        <source>Keel</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>süsteemi keel</source>
        <translation>system language</translation>
    </message>
    <message>
        <source>Muudatus jõustub programmi järgmisel käivitamisel.</source>
        <translation>The change takes effect when the program is started again.</translation>
    </message>
    <message>
        <source>Üldised seaded</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Abivahendid</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Käsiskänner</source>
        <translation>Handheld scanner</translation>
    </message>
    <message>
        <source>Ettevõtte nimi</source>
        <translation>Organization name</translation>
    </message>
    <message>
        <source>Kuupäeva formaat</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>päev.kuu.aasta</source>
        <translation>day.month.year</translation>
    </message>
    <message>
        <source>päev/kuu/aasta</source>
        <translation>day/month/year</translation>
    </message>
    <message>
        <source>aasta-kuu-päev</source>
        <translation>year-month-day</translation>
    </message>
    <message>
        <source>Failide asukoht</source>
        <translation>Location of files</translation>
    </message>
    <message>
        <source>Vali</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Ava kohe vara regist.</source>
        <translation>Open the asset register at start</translation>
    </message>
    <message>
        <source>Programmi käivitamisel ava vara register</source>
        <translation>Open the asset register when the program starts</translation>
    </message>
    <message>
        <source>Listide pikkus</source>
        <translation>Length of lists</translation>
    </message>
    <message>
        <source>rida</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>Valiklahtri pikkus</source>
        <translation>Length of drop-down lists</translation>
    </message>
    <message>
        <source>Nimek. komm. pikkus</source>
        <translation>Length of notes in lists</translation>
    </message>
    <message>
        <source>tähemärki</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Põhivaluuta</source>
        <translation>Base currency</translation>
    </message>
    <message>
        <source>Otsing veebist</source>
        <translation>Web search</translation>
    </message>
    <message>
        <source>Rakendus </source>
        <translation>Application </translation>
    </message>
    <message>
        <source>Parameeter </source>
        <translation>Parameter </translation>
    </message>
    <message>
        <source>IP, ping</source>
        <translation>IP, ping</translation>
    </message>
    <message>
        <source>IP, ava</source>
        <translation>IP, open</translation>
    </message>
    <message>
        <source>Nimi võrgus, ping</source>
        <translation>Network name, ping</translation>
    </message>
    <message>
        <source>Nimi võrgus, ava</source>
        <translation>Network name, open</translation>
    </message>
    <message>
        <source>(x) asendab lahtri väärtuse </source>
        <translation>(x) stands for the cell&apos;s value </translation>
    </message>
    <message>
        <source>Kirjastiil</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Kirjastiili suurus</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Näidis</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Eesliide</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Järelliide</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Asenda sümbol</source>
        <translation>Replace character</translation>
    </message>
    <message>
        <source>sümboliga</source>
        <translation>with</translation>
    </message>
    <message>
        <source>Suurtähelukk (a -&gt; A)</source>
        <translation>Caps Lock (a -&gt; A)</translation>
    </message>
    <message>
        <source>Inventari number</source>
        <translation>Inventory number</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Muu</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Kasuta sisestamisel</source>
        <translation>Use when entering</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Vali kataloog</source>
        <translation>Choose folder</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmKontrolli</name>
    <message>
        <source>Kontrolli uuendusi</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Uuenduste serveri aadress peab algama http:// või https://.</source>
        <translation>The update server&apos;s address must begin with http:// or https://.</translation>
    </message>
    <message>
        <source>Ühendun uuenduste serveriga %1...</source>
        <translation>Connecting to the update server %1...</translation>
    </message>
    <message>
        <source>Uuenduste serveri vastus on liiga suur (üle %1 MB), selle lugemine katkestati.</source>
        <translation>The update server&apos;s answer is too large (over %1 MB); reading it was stopped.</translation>
    </message>
    <message>
        <source>Uuenduste server ei vastanud %1 sekundi jooksul.</source>
        <translation>The update server did not answer within %1 s.</translation>
    </message>
    <message>
        <source>Uuenduste server vastas veaga %1.</source>
        <translation>The update server answered with error %1.</translation>
    </message>
    <message>
        <source>Uuenduste serveriga ei õnnestunud ühendust saada.

%1</source>
        <translation>Could not connect to the update server.

%1</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmOota</name>
    <message>
        <source>Palun oota...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmServer</name>
    <message>
        <source>Andmebaas serveris</source>
        <translation>Database on a server</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Andmebaas:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Kasutaja:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Parooli küsitakse, kui server seda nõuab.</source>
        <translation>The password is asked for when the server requires one.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmSetup</name>
    <message>
        <source>Programmi paigaldus</source>
        <translation>Program setup</translation>
    </message>
    <message>
        <source> Otseteede loomine </source>
        <translation> Creating shortcuts </translation>
    </message>
    <message>
        <source>Start -&gt; Programs</source>
        <translation>Start -&gt; Programs</translation>
    </message>
    <message>
        <source>Töölaud</source>
        <translation>Desktop</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmSisestaParool</name>
    <message>
        <source>Sisselogimine</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Parool</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Andmebaasi parool ei ole õige!</source>
        <translation>The database password is not correct!</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmUusAndmebaas</name>
    <message>
        <source>Uus andmebaas</source>
        <translation>New database</translation>
    </message>
    <message>
        <source>Vali kataloog</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Andmebaasi faili laiendit (.kvx) ei pea fili nimesse kirjutama</source>
        <translation>The database file&apos;s extension (.kvx) need not be typed in the file name</translation>
    </message>
    <message>
        <source>Andmebaasi asukoht (kataloog)</source>
        <translation>Database location (folder)</translation>
    </message>
    <message>
        <source>Andmebaasi faili nimi</source>
        <translation>Database file name</translation>
    </message>
    <message>
        <source>Ettevõtte nimi</source>
        <translation>Organization name</translation>
    </message>
    <message>
        <source>Andmebaas on loodud!</source>
        <translation>The database has been created!</translation>
    </message>
</context>
<context>
    <name>palvik::app::TfrmVahetaParooli</name>
    <message>
        <source>Vaheta andmebaasi parooli</source>
        <translation>Change the database password</translation>
    </message>
    <message>
        <source>Vana parool</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>Uus parool</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Uus parool uuesti</source>
        <translation>New password again</translation>
    </message>
    <message>
        <source>Uued paroolid ei ühti!</source>
        <translation>The new passwords do not match!</translation>
    </message>
    <message>
        <source>Vana andmebaasi parool ei ole õige!</source>
        <translation>The old database password is not correct!</translation>
    </message>
    <message>
        <source>Parooli ei õnnestu muuta!

Viga: #%1</source>
        <translation>The password cannot be changed!

Error: #%1</translation>
    </message>
    <message>
        <source>Andmebaasi parool vahetatud!</source>
        <translation>The database password has been changed!</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Ava</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Loobu</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Faili tüüp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Faili nimi:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Kataloog:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Tähelepanu</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Jah</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ei</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Proovi uuesti</source>
        <translation>&amp;Try again</translation>
    </message>
    <message>
        <source>&amp;Vali</source>
        <translation>&amp;Choose</translation>
    </message>
</context>
<context>
    <name>palvik::db::Encodings</name>
    <message>
        <source>&apos;%1&apos; ei ole korrektne kuupäev</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne kuupäev: aasta peab olema vahemikus 1000 kuni 9999</source>
        <translation>&apos;%1&apos; is not a valid date: the year must be from 1000 to 9999</translation>
    </message>
    <message>
        <source>Vigane kuupäev</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne summa</source>
        <translation>&apos;%1&apos; is not a valid amount</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne summa: suurim lubatud summa on 999 999 999 999,99</source>
        <translation>&apos;%1&apos; is not a valid amount: the largest amount allowed is 999 999 999 999,99</translation>
    </message>
</context>
<context>
    <name>palvik::db::FileCopy</name>
    <message>
        <source>Faili %1 ei saa avada: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa luua: %2</source>
        <translation>The file %1 cannot be created: %2</translation>
    </message>
</context>
<context>
    <name>palvik::editors::Kustuta</name>
    <message>
        <source>Kustutamine</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Kirje kustutamine</source>
        <translation>Deleting the record</translation>
    </message>
    <message>
        <source>Inventuuri kustutamine...</source>
        <translation>Deleting the stocktaking...</translation>
    </message>
    <message>
        <source>Vali eelnevalt rida mida kustutada!</source>
        <translation>Select the row to delete first!</translation>
    </message>
    <message>
        <source>Kirje kustutatud!</source>
        <translation>Record deleted!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::MasterData</name>
    <message>
        <source>Kirje on juba kustutatud!</source>
        <translation>The record has already been deleted!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::RowGrid</name>
    <message>
        <source>Kustuta rida</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Liiguta ülespoole</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Liiguta allapoole</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Jrk</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeAsukoht</name>
    <message>
        <source>Algasukoht</source>
        <translation>Parent location</translation>
    </message>
    <message>
        <source>Vali algasukoht nimekirjast</source>
        <translation>Choose the parent location from the list</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Lõplik asukoht</source>
        <translation>Full location</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktiivne (valitav asukoha määramisel)</source>
        <translation>Active (can be chosen when a location is assigned)</translation>
    </message>
    <message>
        <source>Vara asukohas</source>
        <translation>Assets at location</translation>
    </message>
    <message>
        <source>Näita vara, mis asub selles asukohas</source>
        <translation>Show the assets at this location</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Vaata kasutajat %1</source>
        <translation>View user %1</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeKasutaja</name>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kasutaja nimi</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Isikukood</source>
        <translation>Personal ID code</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Värskenda osakonna nimekirja</source>
        <translation>Refresh the department list</translation>
    </message>
    <message>
        <source>Amet</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>Ametinimetus</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktiivne (valitav kasutaja määramisel)</source>
        <translation>Active (can be chosen when a user is assigned)</translation>
    </message>
    <message>
        <source>Kasutaja vara</source>
        <translation>User&apos;s assets</translation>
    </message>
    <message>
        <source>Näita kasutaja valduses olevat vara</source>
        <translation>Show the assets held by the user</translation>
    </message>
    <message>
        <source>Asukohad</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Vaata asukohta %1</source>
        <translation>View location %1</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeKlass</name>
    <message>
        <source>Nimetus</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klassi nimetus</source>
        <translation>Class name</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktiivne (valitav)</source>
        <translation>Active (can be chosen)</translation>
    </message>
    <message>
        <source>Arvesta tarkvara</source>
        <translation>Track software</translation>
    </message>
    <message>
        <source>Vaata vara</source>
        <translation>View assets</translation>
    </message>
    <message>
        <source>Vaata selle klassi vara</source>
        <translation>View the assets of this class</translation>
    </message>
    <message>
        <source>Parameeter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Lisa juurde</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeOsakond</name>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Osakonna vara</source>
        <translation>Department&apos;s assets</translation>
    </message>
    <message>
        <source>Näita osakonna valduses olevat vara</source>
        <translation>Show the assets held by the department</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Näita osakonnas olevaid kasutajaid</source>
        <translation>Show the users of the department</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeSeade2</name>
    <message>
        <source>Klass</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tootja</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Mudel</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Inventari nr</source>
        <translation>Inventory no.</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Ostudokument</source>
        <translation>Purchase document</translation>
    </message>
    <message>
        <source>Müüja</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Soetusmaksumus</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Ostu kuupäev</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Warranty until</translation>
    </message>
    <message>
        <source>KORDUB!</source>
        <translation>DUPLICATE!</translation>
    </message>
    <message>
        <source>Selline number on juba kasutusel!</source>
        <translation>This number is already in use!</translation>
    </message>
    <message>
        <source>Vali klass nimekirjast</source>
        <translation>Choose the class from the list</translation>
    </message>
    <message>
        <source>Seadme klass</source>
        <translation>Device class</translation>
    </message>
    <message>
        <source>Värskenda klassi nimekirja</source>
        <translation>Refresh the class list</translation>
    </message>
    <message>
        <source>Vali tootja nimekirjast</source>
        <translation>Choose the manufacturer from the list</translation>
    </message>
    <message>
        <source>Tootja nimi</source>
        <translation>Manufacturer&apos;s name</translation>
    </message>
    <message>
        <source>Vali mudel nimekirjast</source>
        <translation>Choose the model from the list</translation>
    </message>
    <message>
        <source>Inventari number</source>
        <translation>Inventory number</translation>
    </message>
    <message>
        <source>käsiskänneriga</source>
        <translation>with hand scanner</translation>
    </message>
    <message>
        <source>Loe inventari number käsiskänneriga</source>
        <translation>Read the inventory number with a hand scanner</translation>
    </message>
    <message>
        <source>Loe seerianumber käsiskänneriga</source>
        <translation>Read the serial number with a hand scanner</translation>
    </message>
    <message>
        <source>Vali ostudokument nimekirjast</source>
        <translation>Choose the purchase document from the list</translation>
    </message>
    <message>
        <source>Vali müüja nimekirjast</source>
        <translation>Choose the vendor from the list</translation>
    </message>
    <message>
        <source>Müüja nimi</source>
        <translation>Vendor&apos;s name</translation>
    </message>
    <message>
        <source>Soetusmaksumuse valuuta</source>
        <translation>Currency of the purchase price</translation>
    </message>
    <message>
        <source>Vali ostu kuupäev</source>
        <translation>Choose the purchase date</translation>
    </message>
    <message>
        <source>Vali garantiiaeg</source>
        <translation>Choose the end of the warranty</translation>
    </message>
    <message>
        <source>Otsing veebist</source>
        <translation>Search the web</translation>
    </message>
    <message>
        <source>Lisa juurde</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kustuta rida</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Liiguta ülespoole</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Liiguta allapoole</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Jrk</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Tabelis pole rohkem vabu ridu!</source>
        <translation>The table has no more free rows!</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Ava</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Seadme IP aadress</source>
        <translation>The device&apos;s IP address</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>Seadme nimi võrgus</source>
        <translation>The device&apos;s network name</translation>
    </message>
    <message>
        <source>Parameeter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Omadus</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ping %1</source>
        <translation>ping %1</translation>
    </message>
    <message>
        <source>ava %1</source>
        <translation>open %1</translation>
    </message>
    <message>
        <source>Programmi ei käivitatud: väärtus &quot;%1&quot; algab märgiga &quot;-&quot; ja programm loeks selle oma lülitiks.</source>
        <translation>The program was not started: the value &quot;%1&quot; begins with &quot;-&quot; and the program would read it as an option of its own.</translation>
    </message>
    <message>
        <source>Vali kuupäev</source>
        <translation>Choose the date</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Tähtaeg</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vali tüüp nimekirjast</source>
        <translation>Choose the type from the list</translation>
    </message>
    <message>
        <source>Hoolduse/remondi tüüp</source>
        <translation>Type of maintenance/repair</translation>
    </message>
    <message>
        <source>Põhjus</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Vali põhjus nimekirjast</source>
        <translation>Choose the reason from the list</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Vali tegevus nimekirjast</source>
        <translation>Choose the action from the list</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Vali teostaja nimekirjast</source>
        <translation>Choose who performed it from the list</translation>
    </message>
    <message>
        <source>Korraline</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Korraline hooldus</source>
        <translation>Scheduled maintenance</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Muutmise kuupäev</source>
        <translation>Date of the change</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Vali asukoht nimekirjast</source>
        <translation>Choose the location from the list</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Vali kasutaja nimekirjast</source>
        <translation>Choose the user from the list</translation>
    </message>
    <message>
        <source>Värskenda asukohtade nimekirja</source>
        <translation>Refresh the location list</translation>
    </message>
    <message>
        <source>Lisa uus asukoht</source>
        <translation>Add a new location</translation>
    </message>
    <message>
        <source>Otsi kasutajat ja asukohta</source>
        <translation>Find a user and location</translation>
    </message>
    <message>
        <source>Näita vara, mis asub selles asukohas</source>
        <translation>Show the assets at this location</translation>
    </message>
    <message>
        <source>Värskenda kasutajate nimekirja</source>
        <translation>Refresh the user list</translation>
    </message>
    <message>
        <source>Lisa uus kasutaja</source>
        <translation>Add a new user</translation>
    </message>
    <message>
        <source>Näita kasutaja valduses olevat riistvara</source>
        <translation>Show the hardware held by the user</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Vali alus nimekirjast</source>
        <translation>Choose the basis from the list</translation>
    </message>
    <message>
        <source>Asukoha muutmise alus</source>
        <translation>Basis for the change of location</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Faili nimi</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Faili asukoht</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>Vali</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Vali faili asukoht</source>
        <translation>Choose where the file is</translation>
    </message>
    <message>
        <source>Ava fail</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vali fail</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Kataloogi ei õnnestu luua!
%1</source>
        <translation>The folder cannot be created!
%1</translation>
    </message>
    <message>
        <source>Faili &quot;%1&quot; ei avata: see ei ole manuste kaustas (%2).</source>
        <translation>The file &quot;%1&quot; is not opened: it is not in the attachments folder (%2).</translation>
    </message>
    <message>
        <source>Ei leia faili!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <source>Alguskuupäev</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Lõppkuupäev</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>Kasutusel, OEM</source>
        <translation>In use, OEM</translation>
    </message>
    <message>
        <source>Kasutusel</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Ei ole kasutusel</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>Kuna vara klass muutus, siis valitud tarkvara eemaldati!</source>
        <translation>The asset&apos;s class changed, so the selected software was removed!</translation>
    </message>
    <message>
        <source>Maha kantud</source>
        <translation>Written off</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Vali dokument nimekirjast</source>
        <translation>Choose the document from the list</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Disposed of</translation>
    </message>
    <message>
        <source>Vaata inventuuri</source>
        <translation>View stocktaking</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Send to stocktaking</translation>
    </message>
    <message>
        <source>Üldandmed</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hooldus/remont</source>
        <translation>Maintenance/repair</translation>
    </message>
    <message>
        <source>Failid</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Märkmed</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Mahakandmine</source>
        <translation>Write-off</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Stocktakings</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TframeTarkvara</name>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tarkvara nimi</source>
        <translation>Software name</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktiivne (valitav)</source>
        <translation>Active (can be chosen)</translation>
    </message>
    <message>
        <source> Kasutusel </source>
        <translation> In use </translation>
    </message>
    <message>
        <source>Tarkvara kokkuvõte</source>
        <translation>Software summary</translation>
    </message>
    <message>
        <source>mitte OEM</source>
        <translation>non-OEM</translation>
    </message>
    <message>
        <source>OEM</source>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mitte-OEM litsentse</source>
        <translation>Non-OEM licenses</translation>
    </message>
    <message>
        <source>Tarkvaraga vara</source>
        <translation>Assets with the software</translation>
    </message>
    <message>
        <source>Näita selle tarkvaraga riistvara</source>
        <translation>Show the hardware with this software</translation>
    </message>
    <message>
        <source>Omandamise aeg</source>
        <translation>Acquired</translation>
    </message>
    <message>
        <source>Arv (-1 = piiramata)</source>
        <translation>Count (-1 = unlimited)</translation>
    </message>
    <message>
        <source>Lisa rida juurde</source>
        <translation>Add a row</translation>
    </message>
</context>
<context>
    <name>palvik::editors::TfrmOtsiKasutajat</name>
    <message>
        <source>Kasutaja / asukoha otsing</source>
        <translation>Find user / location</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Tulemus</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>palvik::editors::UserLocationModel</name>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>palvik::registers::ConditionForm</name>
    <message>
        <source>Soetusmaksumus</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Vali kuupäev või periood</source>
        <translation>Choose a date or a period</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>no</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>kordub</source>
        <translation>duplicate</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Klass: </source>
        <translation>Class: </translation>
    </message>
    <message>
        <source>Vali klass nimekirjast</source>
        <translation>Choose a class from the list</translation>
    </message>
    <message>
        <source>Tootja</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Tootja: </source>
        <translation>Manufacturer: </translation>
    </message>
    <message>
        <source>Vali tootja nimekirjast</source>
        <translation>Choose a manufacturer from the list</translation>
    </message>
    <message>
        <source>Mudel</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Mudel: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Vali mudel nimekirjast</source>
        <translation>Choose a model from the list</translation>
    </message>
    <message>
        <source>Inv. nr.</source>
        <translation>Inv. no.</translation>
    </message>
    <message>
        <source>Inventari nr: </source>
        <translation>Inventory no.: </translation>
    </message>
    <message>
        <source>Seerianr.</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Seerianumber: </source>
        <translation>Serial number: </translation>
    </message>
    <message>
        <source>Ostudok.</source>
        <translation>Purch. doc.</translation>
    </message>
    <message>
        <source>Ostudokument: </source>
        <translation>Purchase document: </translation>
    </message>
    <message>
        <source>Vali ostudokument nimekirjast</source>
        <translation>Choose a purchase document from the list</translation>
    </message>
    <message>
        <source>Müüja</source>
        <translation>Seller</translation>
    </message>
    <message>
        <source>Müüja: </source>
        <translation>Seller: </translation>
    </message>
    <message>
        <source>Vali müüja nimekirjast</source>
        <translation>Choose a seller from the list</translation>
    </message>
    <message>
        <source>Maksumus</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Valuuta</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valuuta: </source>
        <translation>Currency: </translation>
    </message>
    <message>
        <source>Vali valuuta nimekirjast</source>
        <translation>Choose a currency from the list</translation>
    </message>
    <message>
        <source>Ostu kuup.</source>
        <translation>Purch. date</translation>
    </message>
    <message>
        <source>Ostukuupäev</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Warranty</translation>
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
        <translation>Choose an IP from the list</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>Nimi võrgus: </source>
        <translation>Network name: </translation>
    </message>
    <message>
        <source>Vali nimi võrgus nimekirjast</source>
        <translation>Choose a network name from the list</translation>
    </message>
    <message>
        <source>Parameetr.</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Parameeter: </source>
        <translation>Parameter: </translation>
    </message>
    <message>
        <source>Vali parameeter nimekirjast</source>
        <translation>Choose a parameter from the list</translation>
    </message>
    <message>
        <source>Tarkv.arv</source>
        <translation>Softw. count</translation>
    </message>
    <message>
        <source>Tarkvara arv</source>
        <translation>Software count</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Tarkvara: </source>
        <translation>Software: </translation>
    </message>
    <message>
        <source>Vali tarkvara nimekirjast</source>
        <translation>Choose software from the list</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Hooldus, alates</source>
        <translation>Maintenance, from</translation>
    </message>
    <message>
        <source>Tähtaeg</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Hooldus, tähtaeg</source>
        <translation>Maintenance, due date</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Hooldus, kuni</source>
        <translation>Maintenance, until</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hooldus, tüüp: </source>
        <translation>Maintenance, type: </translation>
    </message>
    <message>
        <source>Vali tüüp nimekirjast</source>
        <translation>Choose a type from the list</translation>
    </message>
    <message>
        <source>Põhjus</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Hooldus, põhjus: </source>
        <translation>Maintenance, reason: </translation>
    </message>
    <message>
        <source>Vali põhjus nimekirjast</source>
        <translation>Choose a reason from the list</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Hooldus, tegevus: </source>
        <translation>Maintenance, action: </translation>
    </message>
    <message>
        <source>Vali tegevus nimekirjast</source>
        <translation>Choose an action from the list</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Hooldus, teostaja: </source>
        <translation>Maintenance, performed by: </translation>
    </message>
    <message>
        <source>Vali teostaja nimekirjast</source>
        <translation>Choose who performed it from the list</translation>
    </message>
    <message>
        <source>Korraline</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Hooldus, korraline: </source>
        <translation>Maintenance, scheduled: </translation>
    </message>
    <message>
        <source>Viimane:</source>
        <translation>Latest:</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Asukoht: </source>
        <translation>Location: </translation>
    </message>
    <message>
        <source>Vali asukoht nimekirjast</source>
        <translation>Choose a location from the list</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Kasutaja: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Vali kasutaja nimekirjast</source>
        <translation>Choose a user from the list</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Osakond: </source>
        <translation>Department: </translation>
    </message>
    <message>
        <source>Vali osakond nimekirjast</source>
        <translation>Choose a department from the list</translation>
    </message>
    <message>
        <source>Kõikide hulgast:</source>
        <translation>Among all:</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Liikumine, kuupäev</source>
        <translation>Movement, date</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Liikumine, alus: </source>
        <translation>Movement, basis: </translation>
    </message>
    <message>
        <source>Vali alus nimekirjast</source>
        <translation>Choose a basis from the list</translation>
    </message>
    <message>
        <source>Liikumine, asukoht: </source>
        <translation>Movement, location: </translation>
    </message>
    <message>
        <source>Liikumine, kasutaja: </source>
        <translation>Movement, user: </translation>
    </message>
    <message>
        <source>Failide arv</source>
        <translation>File count</translation>
    </message>
    <message>
        <source>Failide arv: </source>
        <translation>Number of files: </translation>
    </message>
    <message>
        <source>Faili nimi</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Faili nimi: </source>
        <translation>File name: </translation>
    </message>
    <message>
        <source>Vali faili nimi nimekirjast</source>
        <translation>Choose a file name from the list</translation>
    </message>
    <message>
        <source>Märkmed</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Kommentaar: </source>
        <translation>Comment: </translation>
    </message>
    <message>
        <source>Vali märkmed nimekirjast</source>
        <translation>Choose notes from the list</translation>
    </message>
    <message>
        <source>Maha kant.</source>
        <translation>Written off</translation>
    </message>
    <message>
        <source>Maha kantud: </source>
        <translation>Written off: </translation>
    </message>
    <message>
        <source>Maha.kuup</source>
        <translation>Write-off date</translation>
    </message>
    <message>
        <source>Mahakandmise kuupäev</source>
        <translation>Write-off date</translation>
    </message>
    <message>
        <source>Maha.põhj</source>
        <translation>Write-off reason</translation>
    </message>
    <message>
        <source>Mahakandmise põhjus: </source>
        <translation>Write-off reason: </translation>
    </message>
    <message>
        <source>Vali mahakandmise põhjus nimekirjast</source>
        <translation>Choose a write-off reason from the list</translation>
    </message>
    <message>
        <source>Maha.dok</source>
        <translation>Write-off doc.</translation>
    </message>
    <message>
        <source>Mahakandmise dokument: </source>
        <translation>Write-off document: </translation>
    </message>
    <message>
        <source>Vali mahakandmise dokument nimekirjast</source>
        <translation>Choose a write-off document from the list</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Disposed of</translation>
    </message>
    <message>
        <source>Utiliseeritud: </source>
        <translation>Disposed of: </translation>
    </message>
    <message>
        <source>Util.kuup</source>
        <translation>Disposal date</translation>
    </message>
    <message>
        <source>Utiliseerimise kuupäev</source>
        <translation>Disposal date</translation>
    </message>
    <message>
        <source>Util.dok</source>
        <translation>Disposal doc.</translation>
    </message>
    <message>
        <source>Utiliseerimise dokument: </source>
        <translation>Disposal document: </translation>
    </message>
    <message>
        <source>Vali utiliseerimise dokument nimekirjast</source>
        <translation>Choose a disposal document from the list</translation>
    </message>
    <message>
        <source>Inv. arv</source>
        <translation>Stocktakings</translation>
    </message>
    <message>
        <source>Inventuuride arv</source>
        <translation>Number of stocktakings</translation>
    </message>
    <message>
        <source>Viim. kuup.</source>
        <translation>Last date</translation>
    </message>
    <message>
        <source>Viimane inventuur</source>
        <translation>Last stocktaking</translation>
    </message>
    <message>
        <source>Üldandmed</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Filtreerimine: üldandmed</source>
        <translation>Filter: general</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Filtreerimine: parameetrid</source>
        <translation>Filter: parameters</translation>
    </message>
    <message>
        <source>Filtreerimine: tarkvara</source>
        <translation>Filter: software</translation>
    </message>
    <message>
        <source>Hooldus / remont</source>
        <translation>Maintenance / repair</translation>
    </message>
    <message>
        <source>Filtreerimine: hooldus / remont</source>
        <translation>Filter: maintenance / repair</translation>
    </message>
    <message>
        <source>Asukoht / kasutaja</source>
        <translation>Location / user</translation>
    </message>
    <message>
        <source>Filtreerimine: asukoht / kasutaja</source>
        <translation>Filter: location / user</translation>
    </message>
    <message>
        <source>Failid</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Filtreerimine: failid</source>
        <translation>Filter: files</translation>
    </message>
    <message>
        <source>Filtreerimine: märkmed</source>
        <translation>Filter: notes</translation>
    </message>
    <message>
        <source>Mahakandmine</source>
        <translation>Write-off</translation>
    </message>
    <message>
        <source>Filtreerimine: mahakandmine ja utiliseerimine</source>
        <translation>Filter: write-off and disposal</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Stocktakings</translation>
    </message>
    <message>
        <source>Filtreerimine: inventuurid</source>
        <translation>Filter: stocktakings</translation>
    </message>
</context>
<context>
    <name>palvik::registers::ConditionFormWidget</name>
    <message>
        <source>Tühjenda</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Tühjenda päringutingimused</source>
        <translation>Clear the query conditions</translation>
    </message>
</context>
<context>
    <name>palvik::registers::CsvSave</name>
    <message>
        <source>Kas avada loodud CSV fail?</source>
        <translation>Open the CSV file just made?</translation>
    </message>
</context>
<context>
    <name>palvik::registers::StatisticsChart</name>
    <message>
        <source>Kokku</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>palvik::registers::StatisticsModel</name>
    <message>
        <source>Statistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>koostamine...</source>
        <translation>compiling...</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TframeNupud2</name>
    <message>
        <source>Aruanne</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Salvesta</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sulge ilma salvestamiseta</source>
        <translation>Close without saving</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vali</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Otsi</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Otsisõna</source>
        <translation>Search term</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmValik2</name>
    <message>
        <source>Vali</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmVeeruConf</name>
    <message>
        <source>Määra kuvatavad veerud</source>
        <translation>Choose the columns to show</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::ListScanPanel</name>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Work with a handheld scanner</translation>
    </message>
    <message>
        <source>Inventari nr</source>
        <translation>Inventory no.</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>tühjendatakse</source>
        <translation>clear first</translation>
    </message>
    <message>
        <source>Päringutingimused tühjendatakse</source>
        <translation>Clear the query conditions first</translation>
    </message>
    <message>
        <source>Otsisõna</source>
        <translation>Search term</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 OK.</source>
        <translation>%1 OK.</translation>
    </message>
    <message>
        <source>%1 ei leitud!</source>
        <translation>%1 not found!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::StocktakingScanPanel</name>
    <message>
        <source>Inventeeri käsiskänneriga</source>
        <translation>Stocktaking with a handheld scanner</translation>
    </message>
    <message>
        <source>Inventari nr</source>
        <translation>Inventory no.</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Märgi olemasolevaks</source>
        <translation>Mark as present</translation>
    </message>
    <message>
        <source>Teata kohe</source>
        <translation>Warn at once</translation>
    </message>
    <message>
        <source>Salvesta faili Log.txt</source>
        <translation>Save to the file Log.txt</translation>
    </message>
    <message>
        <source>Kood</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Ajalugu</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Ava</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arhiveeri</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Tühjenda</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ei leia faili Log.txt!</source>
        <translation>Cannot find the file Log.txt!</translation>
    </message>
    <message>
        <source>Kas arhiveerida fail Log.txt?</source>
        <translation>Archive the file Log.txt?</translation>
    </message>
    <message>
        <source>Arhiveerimine</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Arhiveerimine õnnestus!</source>
        <translation>The file is archived!</translation>
    </message>
    <message>
        <source>Arhiveerimisel tekkis viga!</source>
        <translation>Archiving failed!</translation>
    </message>
    <message>
        <source>Kas tühjendada fail Log.txt?</source>
        <translation>Clear the file Log.txt?</translation>
    </message>
    <message>
        <source>Kustutamine</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Fail Log.txt tühjendatud!</source>
        <translation>The file Log.txt is cleared!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::TfrmOtsiInventuurist</name>
    <message>
        <source>Otsi riistvara</source>
        <translation>Find an asset</translation>
    </message>
    <message>
        <source>Kõik</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Otsi hulgast</source>
        <translation>Search in</translation>
    </message>
    <message>
        <source>Otsisõna</source>
        <translation>Search term</translation>
    </message>
    <message>
        <source>Otsi</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Edasi</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Tagasi</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::TfrmScan3</name>
    <message>
        <source>Testi käsiskännerit</source>
        <translation>Test the handheld scanner</translation>
    </message>
    <message>
        <source>Kood</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Arvesta</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>seadete määranguid</source>
        <translation>the rules of the settings</translation>
    </message>
    <message>
        <source>Arvesta seadete määranguid (inventari number)</source>
        <translation>Apply the rules of the settings (inventory number)</translation>
    </message>
    <message>
        <source> Ajalugu </source>
        <translation> History </translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
