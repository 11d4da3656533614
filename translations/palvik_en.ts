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
    <name>palvik::app::BusyWaitWindow</name>
    <message>
        <source>Andmebaas on hõivatud, ootan…</source>
        <translation>The database is busy, waiting…</translation>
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
    <name>palvik::app::SettingsSave</name>
    <message>
        <source>Ettevõtte nimi on liiga lühike!</source>
        <translation>The organization name is too short!</translation>
    </message>
    <message>
        <source>Seadeid ei õnnestunud salvestada.

%1</source>
        <translation>The settings could not be saved.

%1</translation>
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
        <translation>Search the web</translation>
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
    <name>palvik::app::TfrmMain</name>
    <message>
        <source>Ava andmebaas</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Ava andmebaas serverist</source>
        <translation>Open database from server</translation>
    </message>
    <message>
        <source>Impordi CSV fail...</source>
        <translation>Import CSV file...</translation>
    </message>
    <message>
        <source>Välju programmist</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Vaata</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Kopeeri</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kustuta</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Kleebised</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Reastamine</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Veerud</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Send to stocktaking</translation>
    </message>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Work with the handheld scanner</translation>
    </message>
    <message>
        <source>Värskenda</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Salvesta</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Vara klassid</source>
        <translation>Asset classes</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Stocktakings</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Asukohad</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Osakonnad</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Programmi seaded</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Vaheta andmebaasi parooli</source>
        <translation>Change the database password</translation>
    </message>
    <message>
        <source>Uus andmebaas</source>
        <translation>New database</translation>
    </message>
    <message>
        <source>Andmebaasi varukoopia</source>
        <translation>Database backup</translation>
    </message>
    <message>
        <source>Taasta varukoopialt</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>Kontrolli uuendusi</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Eemalda programm arvutist</source>
        <translation>Remove the program from the computer</translation>
    </message>
    <message>
        <source>Kalkulaator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Valuutakursid</source>
        <translation>Exchange rates</translation>
    </message>
    <message>
        <source>Testi käsiskännerit</source>
        <translation>Test the handheld scanner</translation>
    </message>
    <message>
        <source>Abi</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Programmist</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1

Kas proovida uuesti?</source>
        <translation>%1

Try again?</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Tegevused</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Registrid</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>Seaded</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tööriistad</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Andmebaasi seaded</source>
        <translation>Database settings</translation>
    </message>
    <message>
        <source>Eesti Panga valuutakursid</source>
        <translation>Exchange rates of the Bank of Estonia</translation>
    </message>
    <message>
        <source>Prindi varade kleebised</source>
        <translation>Print asset labels</translation>
    </message>
    <message>
        <source>Andmekandjal pole piisavalt ruumi!

Viga: #112</source>
        <translation>There is not enough space on the medium!

Error: #112</translation>
    </message>
    <message>
        <source>Faili kirjutamine katkes vea tõttu!

Viga: #%1</source>
        <translation>Writing the file stopped because of an error!

Error: #%1</translation>
    </message>
    <message>
        <source>Avamine ebaõnnestus!</source>
        <translation>Opening failed!</translation>
    </message>
    <message>
        <source>Salvesta CSV fail</source>
        <translation>Save CSV file</translation>
    </message>
    <message>
        <source>Fail %1 eksisteerib!
Kas kirjutada fail üle?</source>
        <translation>File %1 exists!
Overwrite the file?</translation>
    </message>
    <message>
        <source>Tarkvara indeksi uuendamine...</source>
        <translation>Updating the software index...</translation>
    </message>
    <message>
        <source>Alamaknaid on avatud.
Kas sulgeda programm?</source>
        <translation>Subwindows are open.
Close the program?</translation>
    </message>
    <message>
        <source>Programmist väljumine</source>
        <translation>Exiting the program</translation>
    </message>
    <message>
        <source>Sulge eelnevat registri alamaknad!</source>
        <translation>Close the register&apos;s subwindows first!</translation>
    </message>
    <message>
        <source>Andmebaasist tehakse varukoopia.
Kas jätkata?</source>
        <translation>A backup of the database will be made.
Continue?</translation>
    </message>
    <message>
        <source>Kinnita</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Salvesta varukoopia</source>
        <translation>Save backup</translation>
    </message>
    <message>
        <source>Fail %1 juba eksisteerib!</source>
        <translation>The file %1 already exists!</translation>
    </message>
    <message>
        <source>Olemasolev andmebaas kopeeritakse programmi kataloogi.
Kas jätkata?</source>
        <translation>The existing database will be copied into the program&apos;s folder.
Continue?</translation>
    </message>
    <message>
        <source>Andmebaasi varukoopia taastamine</source>
        <translation>Restoring a database backup</translation>
    </message>
    <message>
        <source>Fail %1 juba eksisteerib!
Taastamine katkestatud.</source>
        <translation>File %1 already exists!
Restoring cancelled.</translation>
    </message>
    <message>
        <source>Vali andmebaasi fail</source>
        <translation>Choose the database file</translation>
    </message>
    <message>
        <source>Serveris oleva andmebaasi andmed asendatakse varukoopia andmetega.
Kas jätkata?</source>
        <translation>The data of the database on the server will be replaced with the backup&apos;s data.
Continue?</translation>
    </message>
    <message>
        <source>Uuenduste kontrollimiseks avage eelnevalt andmebaas!</source>
        <translation>Open a database first to check for updates!</translation>
    </message>
    <message>
        <source>Programmi kustutamine</source>
        <translation>Removing the program</translation>
    </message>
    <message>
        <source>Kas soovid Tormiko Palviktarkvara arvutist eemaldada?</source>
        <translation>Do you want to remove the Tormiko Palvik software from the computer?</translation>
    </message>
    <message>
        <source>Kustutades programmi arvutist, ei ole seda võimalik enam kasutada.
Kas oled kindel, et soovid programmi arvutist eemaldada?</source>
        <translation>Once the program is removed from the computer, it can no longer be used.
Are you sure you want to remove the program from the computer?</translation>
    </message>
    <message>
        <source>Tormiko Palvik on paigaldatud paketihalduriga ja eemaldatakse samuti paketihalduriga. Käivita terminalis käsk

sudo apt remove %1

Sinu töölaua- ja menüüotseteed eemaldatakse kohe; andmebaasid ja seaded jäävad alles.</source>
        <translation>Tormiko Palvik was installed with the package manager and is removed with it too. Run this command in a terminal:

sudo apt remove %1

Your desktop and menu shortcuts are removed now; the databases and settings are kept.</translation>
    </message>
    <message>
        <source>Programmi kataloogi %1 ei saa muuta.

Eemaldatakse otseteed ja failitüübi seos; programmi failid eemaldab arvuti haldur.</source>
        <translation>The program folder %1 cannot be changed.

The shortcuts and the file type association are removed; the computer&apos;s administrator removes the program&apos;s files.</translation>
    </message>
    <message>
        <source>Kataloogis %1 ei ole programmi faile, sealt ei kustutata midagi.

Eemaldatakse otseteed ja failitüübi seos.</source>
        <translation>The folder %1 holds no program files; nothing is deleted from it.

The shortcuts and the file type association are removed.</translation>
    </message>
    <message>
        <source>Eemaldamist ei õnnestunud alustada.

%1</source>
        <translation>The removal could not be started.

%1</translation>
    </message>
    <message>
        <source>Eemaldamist ei õnnestunud alustada.</source>
        <translation>The removal could not be started.</translation>
    </message>
    <message>
        <source>Vigane andmebaasi struktuur!</source>
        <translation>The database structure is invalid!</translation>
    </message>
    <message>
        <source>Andmebaasi avamine</source>
        <translation>Opening a database</translation>
    </message>
    <message>
        <source>Sisselogimine</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Andmebaasiserveri parool
%1</source>
        <translation>Database server password
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Andmebaasi avamine...</source>
        <translation>Opening the database...</translation>
    </message>
    <message>
        <source>Andmebaasiga ühendumine ei õnnestunud, kuna arvutisse
pole installeeritud Microsoft JET andmebaasimootorit.

ADO: #%1

Vajaliku uuenduse saad paigaldada programmi kodulehelt.
Kas soovid täiendust arvutisse paigaldada?</source>
        <translation>Connecting to the database failed because the Microsoft JET
database engine is not installed on this computer.

ADO: #%1

You can install the update you need from the program&apos;s home page.
Do you want to install the update on this computer?</translation>
    </message>
    <message>
        <source>Tähelepanu</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Kas avada järgmine andmebaas: 
%1
(%2)</source>
        <translation>Open the following database: 
%1
(%2)</translation>
    </message>
    <message>
        <source>Andmebaasi faili ei saa muuta (kirjutuskaitse või ainult lugemiseks andmekandja).

Andmebaas avatakse ainult lugemiseks: muudatusi salvestada ei saa.</source>
        <translation>The database file cannot be changed (write-protected, or on a read-only medium).

The database is opened read-only: changes cannot be saved.</translation>
    </message>
    <message>
        <source>Sisselogimine...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Andmebaas on loodud programmi uuema versiooniga!</source>
        <translation>The database was created by a newer version of the program!</translation>
    </message>
    <message>
        <source>Tormiko Palvik. %1. (ainult lugemiseks)</source>
        <translation>Tormiko Palvik. %1. (read-only)</translation>
    </message>
    <message>
        <source>Tormiko Palvik. %1.</source>
        <translation>Tormiko Palvik. %1.</translation>
    </message>
    <message>
        <source>Avatud andmebaas:
%1</source>
        <translation>Database opened:
%1</translation>
    </message>
    <message>
        <source>Kas vahetada andmebaas?</source>
        <translation>Switch to another database?</translation>
    </message>
    <message>
        <source>Uus vara</source>
        <translation>New asset</translation>
    </message>
    <message>
        <source>Uus asukoht</source>
        <translation>New location</translation>
    </message>
    <message>
        <source>Uus klass</source>
        <translation>New class</translation>
    </message>
    <message>
        <source>Uus tarkvara</source>
        <translation>New software</translation>
    </message>
    <message>
        <source>Uus kasutaja</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>Uus osakond</source>
        <translation>New department</translation>
    </message>
    <message>
        <source>Uus inventuur</source>
        <translation>New stocktaking</translation>
    </message>
    <message>
        <source>Seadme andmed</source>
        <translation>Asset details</translation>
    </message>
    <message>
        <source>Klassid</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Stocktaking</translation>
    </message>
    <message>
        <source>Komponenti %1 ei leitud.</source>
        <translation>Component %1 was not found.</translation>
    </message>
    <message>
        <source>Muudatuste logi</source>
        <translation>Change log</translation>
    </message>
    <message>
        <source>%1

Andmebaas avatakse ainult lugemiseks: muudatusi salvestada ei saa.</source>
        <translation>%1

The database is opened read-only: changes cannot be saved.</translation>
    </message>
    <message>
        <source>Andmebaas on programmi vanema versiooni struktuuriga (versioon %1). Struktuuri uuendab andmebaasi omanik (roll „%2“): palu tal andmebaas Palvikuga avada.</source>
        <translation>The database has the structure of an older version of the program (version %1). The structure is upgraded by the database&apos;s owner (role “%2”): ask them to open the database with Palvik.</translation>
    </message>
    <message>
        <source>Andmebaasist koopia tegemine...</source>
        <translation>Making a copy of the database...</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri ei uuendatud: andmebaasist ei õnnestunud koopiat teha.</source>
        <translation>The database structure was not upgraded: a copy of the database could not be made.</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri uuendamine...</source>
        <translation>Upgrading the database structure...</translation>
    </message>
    <message>
        <source>Andmebaasi struktuur uuendati programmi praegusele versioonile (versioon %1 → %2).</source>
        <translation>The database structure was upgraded to the current version of the program (version %1 → %2).</translation>
    </message>
    <message>
        <source>Andmebaasi struktuur uuendati programmi praegusele versioonile (versioon %1 → %2).

Enne uuendamist tehti andmebaasist koopia:
%3</source>
        <translation>The database structure was upgraded to the current version of the program (version %1 → %2).

A copy of the database was made before the upgrade:
%3</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri ei uuendatud: andmebaas on hõivatud.</source>
        <translation>The database structure was not upgraded: the database is busy.</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri uuendamine ebaõnnestus:
%1</source>
        <translation>Upgrading the database structure failed:
%1</translation>
    </message>
    <message>
        <source>Andmebaasi struktuuri ei uuendatud: andmebaasist ei õnnestunud koopiat teha.
%1</source>
        <translation>The database structure was not upgraded: a copy of the database could not be made.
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
    <name>palvik::db::Database</name>
    <message>
        <source>Andmebaas on hõivatud: seda kasutab praegu teine programm.</source>
        <translation>The database is busy: another program is using it right now.</translation>
    </message>
    <message>
        <source>Andmebaas on avatud ainult lugemiseks: muudatusi salvestada ei saa.</source>
        <translation>The database is open read-only: changes cannot be saved.</translation>
    </message>
    <message>
        <source>Ühendus andmebaasiserveriga katkes. Pooleliolevat muudatust ei salvestatud; järgmine käsk ühendub uuesti.</source>
        <translation>The connection to the database server was lost. The change in progress was not saved; the next command connects again.</translation>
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
    <name>palvik::db::Maintenance</name>
    <message>
        <source>Vali kataloog!</source>
        <translation>Choose a folder!</translation>
    </message>
    <message>
        <source>Sisesta andmebaasi faili nimi!</source>
        <translation>Enter the database file name!</translation>
    </message>
    <message>
        <source>Ettevõtte nimi on liiga lühike!</source>
        <translation>The organization name is too short!</translation>
    </message>
    <message>
        <source>Kataloogi ei eksisteeri!</source>
        <translation>The folder does not exist!</translation>
    </message>
    <message>
        <source>Fail juba eksisteerib!
Vali failile teine nimi.</source>
        <translation>The file already exists!
Choose another name for the file.</translation>
    </message>
    <message>
        <source>Faili nimi pole korrektne!</source>
        <translation>The file name is not valid!</translation>
    </message>
    <message>
        <source>Varukoopia taastatakse failist serveri andmebaasi.</source>
        <translation>A backup is restored from a file into a server database.</translation>
    </message>
    <message>
        <source>Fail %1 juba eksisteerib!</source>
        <translation>The file %1 already exists!</translation>
    </message>
    <message>
        <source>Ei leia programmifaile Uus??.set!</source>
        <translation>The program files Uus??.set cannot be found!</translation>
    </message>
    <message>
        <source>Andmebaasi loomine ebaõnnestus!</source>
        <translation>Creating the database failed!</translation>
    </message>
    <message>
        <source>Faili %1 ei saa avada: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa lugeda.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Faili %1 ei saa luua: %2</source>
        <translation>The file %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Varukoopia kontroll ebaõnnestus: %1</source>
        <translation>The check of the backup failed: %1</translation>
    </message>
</context>
<context>
    <name>palvik::db::RegisterCopy</name>
    <message>
        <source>Andmebaasi ei saa avada: %1
%2</source>
        <translation>The database cannot be opened: %1
%2</translation>
    </message>
    <message>
        <source>Tabeli %1 ridade arv ei klapi: allikas %2, koopia %3.</source>
        <translation>The row counts of the table %1 do not match: source %2, copy %3.</translation>
    </message>
    <message>
        <source>Allikas ei ole Palviku andmebaas: %1</source>
        <translation>The source is not a Palvik database: %1</translation>
    </message>
    <message>
        <source>Andmebaas on loodud programmi uuema versiooniga!</source>
        <translation>The database was created by a newer version of the program!</translation>
    </message>
    <message>
        <source>Allikas on väärtusi, mis on pikemad kui veerule lubatud: %1</source>
        <translation>The source holds values longer than their column allows: %1</translation>
    </message>
    <message>
        <source>Allikas ja sihtkoht on sama fail.</source>
        <translation>The source and the destination are the same file.</translation>
    </message>
    <message>
        <source>Fail on juba olemas: %1</source>
        <translation>The file already exists: %1</translation>
    </message>
    <message>
        <source>Sihtkohas on juba andmebaas: %1</source>
        <translation>The destination already holds a database: %1</translation>
    </message>
    <message>
        <source>Faili ei saa kirjutada: %1</source>
        <translation>The file cannot be written: %1</translation>
    </message>
</context>
<context>
    <name>palvik::db::Schema</name>
    <message>
        <source>Andmebaasis on juba registri tabelid.</source>
        <translation>The database already holds register tables.</translation>
    </message>
    <message>
        <source>Registrit ei saa asendada: sellest sõltuvad teised andmebaasi objektid, mis kustuksid koos sellega:
%1</source>
        <translation>The register cannot be replaced: other database objects depend on it and would be deleted with it:
%1</translation>
    </message>
    <message>
        <source>Fail on juba olemas: %1</source>
        <translation>The file already exists: %1</translation>
    </message>
    <message>
        <source>Asutuse nimi on liiga pikk (lubatud on %1 märki).</source>
        <translation>The organization name is too long (%1 characters are allowed).</translation>
    </message>
</context>
<context>
    <name>palvik::db::ServerBackend</name>
    <message>
        <source>Andmebaasiserver katkestas käsu enne, kui see valmis sai.</source>
        <translation>The database server cancelled the command before it was finished.</translation>
    </message>
</context>
<context>
    <name>palvik::db::StructureUpgrade</name>
    <message>
        <source>Andmebaas on loodud programmi uuema versiooniga!</source>
        <translation>The database was created by a newer version of the program!</translation>
    </message>
    <message>
        <source>Vigane andmebaasi struktuur!</source>
        <translation>The database structure is invalid!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::AssetSave</name>
    <message>
        <source>Klass „%1“ ei ole enam andmebaasis!</source>
        <translation>The class “%1” is no longer in the database!</translation>
    </message>
    <message>
        <source>Real %1 olevat asukohta või kasutajat ei ole enam andmebaasis!</source>
        <translation>The location or user on row %1 is no longer in the database!</translation>
    </message>
    <message>
        <source>Tarkvara „%1“ ei ole enam andmebaasis!</source>
        <translation>The software “%1” is no longer in the database!</translation>
    </message>
    <message>
        <source>Vali toote klass!</source>
        <translation>Choose the product&apos;s class!</translation>
    </message>
    <message>
        <source>Sisesta tootja!</source>
        <translation>Enter the manufacturer!</translation>
    </message>
    <message>
        <source>Sisesta asukoht!</source>
        <translation>Enter the location!</translation>
    </message>
    <message>
        <source>Ostukuupäev ei saa olla hilisem tänasest!</source>
        <translation>The purchase date cannot be later than today!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::ClassEditor</name>
    <message>
        <source>Sisesta nimetus!</source>
        <translation>Enter the name!</translation>
    </message>
    <message>
        <source>Selline nimetus on juba kasutusel!</source>
        <translation>This name is already in use!</translation>
    </message>
    <message>
        <source>Selle klassi juures on tarkvara juba kasutatud!</source>
        <translation>Software has already been used with this class!</translation>
    </message>
</context>
<context>
    <name>palvik::editors::Deletion</name>
    <message>
        <source>Kas soovid valitud vara kustutada?</source>
        <translation>Do you want to delete the selected asset?</translation>
    </message>
    <message>
        <source>Asukoht on vara juures kasutusel!</source>
        <translation>The location is in use by an asset!</translation>
    </message>
    <message>
        <source>Kas soovid valitud asukohta kustutada?</source>
        <translation>Do you want to delete the selected location?</translation>
    </message>
    <message>
        <source>Klass on vara juures kasutusel!</source>
        <translation>The class is in use by an asset!</translation>
    </message>
    <message>
        <source>Kas soovid valitud vara klassi kustutada?</source>
        <translation>Do you want to delete the selected asset class?</translation>
    </message>
    <message>
        <source>Tarkvara on vara juures kasutusel!</source>
        <translation>The software is in use by an asset!</translation>
    </message>
    <message>
        <source>Kas soovid valitud tarkvara kustutada?</source>
        <translation>Do you want to delete the selected software?</translation>
    </message>
    <message>
        <source>Kasutaja on vara juures kasutusel!</source>
        <translation>The user is in use by an asset!</translation>
    </message>
    <message>
        <source>Kas soovid valitud kasutajat kustutada?</source>
        <translation>Do you want to delete the selected user?</translation>
    </message>
    <message>
        <source>Osakond on kasutajate juures kasutusel!</source>
        <translation>The department is in use by users!</translation>
    </message>
    <message>
        <source>Kas soovid valitud osakonda kustutada?</source>
        <translation>Do you want to delete the selected department?</translation>
    </message>
    <message>
        <source>Kas soovid valitud inventuuri kustutada?</source>
        <translation>Do you want to delete the selected stocktaking?</translation>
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
    <name>palvik::editors::LocationEditor</name>
    <message>
        <source>Asukoht on liiga pikk (lubatud on %1 märki)!</source>
        <translation>The location is too long (%1 characters are allowed)!</translation>
    </message>
    <message>
        <source>Sisesta asukoht!</source>
        <translation>Enter the location!</translation>
    </message>
    <message>
        <source>Asukoht ei või sisaldada &quot;&gt;&quot; sümbolit!</source>
        <translation>A location cannot contain the &quot;&gt;&quot; character!</translation>
    </message>
    <message>
        <source>Selline asukoht on juba olemas!</source>
        <translation>This location already exists!</translation>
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
    <name>palvik::editors::SoftwareTitleEditor</name>
    <message numerus="yes">
        <source>%n üle</source>
        <translation>
            <numerusform>%n spare</numerusform>
            <numerusform>%n spare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puudu</source>
        <translation>
            <numerusform>%n short</numerusform>
            <numerusform>%n short</numerusform>
        </translation>
    </message>
    <message>
        <source>Sisesta nimi!</source>
        <translation>Enter the name!</translation>
    </message>
    <message>
        <source>Selline nimi on juba kasutusel!</source>
        <translation>This name is already in use!</translation>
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
        <translation>Choose a class from the list</translation>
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
        <translation>Choose a manufacturer from the list</translation>
    </message>
    <message>
        <source>Tootja nimi</source>
        <translation>Manufacturer&apos;s name</translation>
    </message>
    <message>
        <source>Vali mudel nimekirjast</source>
        <translation>Choose a model from the list</translation>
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
        <translation>Choose a purchase document from the list</translation>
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
        <translation>Due date</translation>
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
        <translation>Choose a type from the list</translation>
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
        <translation>Choose a reason from the list</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Action</translation>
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
        <translation>Choose a location from the list</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Vali kasutaja nimekirjast</source>
        <translation>Choose a user from the list</translation>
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
        <translation>Choose a basis from the list</translation>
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
    <name>palvik::editors::UserEditor</name>
    <message>
        <source>Selline nimi on juba kasutusel!</source>
        <translation>This name is already in use!</translation>
    </message>
    <message>
        <source>Vali osakond!</source>
        <translation>Choose the department!</translation>
    </message>
    <message>
        <source>Sisesta nimi!</source>
        <translation>Enter the name!</translation>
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
    <name>palvik::import::AssetImport</name>
    <message>
        <source>%1: nimi on liiga pikk (lubatud on %2 märki)</source>
        <translation>%1: the name is too long (%2 characters are allowed)</translation>
    </message>
    <message>
        <source>Kasutaja „%1“ on osakonnas „%2“, failis on osakond „%3“</source>
        <translation>The user “%1” is in the department “%2”, the file gives the department “%3”</translation>
    </message>
    <message>
        <source>Sisesta kasutaja!</source>
        <translation>Enter the user!</translation>
    </message>
    <message>
        <source>Klassi „%1“ varal tarkvara ei arvestata: tarkvara ei saa lisada</source>
        <translation>Assets of the class “%1” keep no software: software cannot be added</translation>
    </message>
    <message>
        <source>Klassi „%1“ varal tarkvara ei arvestata, aga sellel varal on tarkvara: eemalda see enne klassi muutmist</source>
        <translation>Assets of the class “%1” keep no software, but this asset has software: remove it before changing the class</translation>
    </message>
    <message>
        <source>Utiliseerida saab ainult maha kantud vara</source>
        <translation>Only a written-off asset can be disposed of</translation>
    </message>
    <message>
        <source>Mahakandmise andmed on antud, aga vara ei ole maha kantud</source>
        <translation>Write-off details are given, but the asset is not written off</translation>
    </message>
    <message>
        <source>Utiliseerimise andmed on antud, aga vara ei ole utiliseeritud</source>
        <translation>Disposal details are given, but the asset is not disposed of</translation>
    </message>
    <message>
        <source>%1 „%2“ kordub failis (read %3): kumba neist võtta, ei tea</source>
        <translation>%1 “%2” occurs more than once in the file (lines %3): it is not known which of them to take</translation>
    </message>
    <message>
        <source>%1 on tühi. Tühja võtmega read lisatakse uute varadena ainult siis, kui see on lubatud.</source>
        <translation>%1 is empty. Rows with an empty key are added as new assets only when that is allowed.</translation>
    </message>
    <message numerus="yes">
        <source>Registris on %n vara, mille %1 on „%2“: millist neist muuta, ei tea</source>
        <translation>
            <numerusform>The register has %n asset whose %1 is “%2”: it is not known which of them to change</numerusform>
            <numerusform>The register has %n assets whose %1 is “%2”: it is not known which of them to change</numerusform>
        </translation>
    </message>
    <message>
        <source>on registris juba olemas (lisatakse ainult uusi)</source>
        <translation>is already in the register (only new ones are added)</translation>
    </message>
    <message>
        <source>Real %1: %2 Midagi ei imporditud; kontrolli faili uuesti.</source>
        <translation>Line %1: %2 Nothing was imported; check the file again.</translation>
    </message>
</context>
<context>
    <name>palvik::import::CsvReader</name>
    <message>
        <source>Real %1 on NUL-märk (bait 0): see ei ole CSV-tekstifail.</source>
        <translation>Line %1 has a NUL character (byte 0): this is not a CSV text file.</translation>
    </message>
    <message>
        <source>Real %1 on juhtmärk %2: see ei ole CSV-tekstifail.</source>
        <translation>Line %1 has the control character %2: this is not a CSV text file.</translation>
    </message>
    <message>
        <source>Real %1 algav jutumärkides väli ei lõpe: lõpetav jutumärk puudub.</source>
        <translation>The quoted field that starts on line %1 does not end: its closing quote is missing.</translation>
    </message>
    <message>
        <source>Tabulaator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Real %1 on %2 välja, päisereal aga %3: igal real peab olema sama palju välju.</source>
        <translation>Line %1 has %2 fields but the header row has %3: every line must have the same number of fields.</translation>
    </message>
    <message>
        <source>Real %1: failis on üle %2 andmerea. Jaga fail osadeks ja impordi need ükshaaval.</source>
        <translation>Line %1: the file has more than %2 data rows. Split the file into parts and import them one by one.</translation>
    </message>
    <message>
        <source>Real %1 on bait, mida kodeeringus %2 ei ole: vali faili lehel teine kodeering.</source>
        <translation>Line %1 has a byte that the encoding %2 does not have: choose another encoding on the file page.</translation>
    </message>
    <message>
        <source>Fail on tühi: real 1 ei ole päiserida ega andmeid.</source>
        <translation>The file is empty: line 1 holds neither a header row nor data.</translation>
    </message>
    <message>
        <source>Failis on ainult päiserida (real %1), andmeridu pole.</source>
        <translation>The file has only the header row (line %1) and no data rows.</translation>
    </message>
    <message>
        <source>„%1“ on arvutustabel (ODS, XLSX või XLS), mitte CSV-fail. Ava see LibreOffice Calcis ja vali „Fail“ › „Salvesta kui“, failitüübiks „Tekst CSV (.csv)“, märgistikuks „Unicode (UTF-8)“ ja väljade eraldajaks „;“. Siis impordi saadud CSV-fail.</source>
        <translation>“%1” is a spreadsheet (ODS, XLSX or XLS), not a CSV file. Open it in LibreOffice Calc and choose “File” › “Save As”, the file type “Text CSV (.csv)”, the character set “Unicode (UTF-8)” and the field delimiter “;”. Then import the CSV file you get.</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportFields</name>
    <message>
        <source>Mahakandmise dokument</source>
        <translation>Write-off document</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Parameeter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Asukohad</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Vara klassid</source>
        <translation>Asset classes</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Kasutajad</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Osakonnad</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Parameeter: </source>
        <translation>Parameter: </translation>
    </message>
    <message>
        <source>%1 („%2“)</source>
        <translation>%1 (“%2”)</translation>
    </message>
    <message>
        <source>Väli „%1“ on valitud kahele veerule: %2 ja %3. Jäta üks neist välja.</source>
        <translation>The field “%1” is chosen for two columns: %2 and %3. Leave one of them out.</translation>
    </message>
    <message>
        <source>%1 (tuletatud: loetakse, ei kirjutata)</source>
        <translation>%1 (derived: read, not written)</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportPlan</name>
    <message>
        <source>Registrisse ei kirjutata midagi.</source>
        <translation>Nothing is written into the register.</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Inventari number</source>
        <translation>Inventory number</translation>
    </message>
    <message>
        <source>lisatud</source>
        <translation>added</translation>
    </message>
    <message>
        <source>lisatakse</source>
        <translation>to be added</translation>
    </message>
    <message>
        <source>muudetud</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>muudetakse</source>
        <translation>to be changed</translation>
    </message>
    <message>
        <source>muutmata</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>vahele jäetud</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>tagasi lükatud</source>
        <translation>refused</translation>
    </message>
    <message numerus="yes">
        <source>%n klassi</source>
        <translation>
            <numerusform>%n class</numerusform>
            <numerusform>%n classes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n asukohta</source>
        <translation>
            <numerusform>%n location</numerusform>
            <numerusform>%n locations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n osakonda</source>
        <translation>
            <numerusform>%n department</numerusform>
            <numerusform>%n departments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kasutajat</source>
        <translation>
            <numerusform>%n user</numerusform>
            <numerusform>%n users</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tarkvara</source>
        <translation>
            <numerusform>%n software title</numerusform>
            <numerusform>%n software titles</numerusform>
        </translation>
    </message>
    <message>
        <source>Luuakse uusi: %1.</source>
        <translation>To be created: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Lisatakse %n vara.</source>
        <translation>
            <numerusform>%n asset will be added.</numerusform>
            <numerusform>%n assets will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisatakse %n kirjet.</source>
        <translation>
            <numerusform>%n record will be added.</numerusform>
            <numerusform>%n records will be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisati %n vara.</source>
        <translation>
            <numerusform>%n asset was added.</numerusform>
            <numerusform>%n assets were added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisati %n kirjet.</source>
        <translation>
            <numerusform>%n record was added.</numerusform>
            <numerusform>%n records were added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudetakse %n vara (ainult valitud väljad).</source>
        <translation>
            <numerusform>%n asset will be changed (the chosen fields only).</numerusform>
            <numerusform>%n assets will be changed (the chosen fields only).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudetakse %n kirjet (ainult valitud väljad).</source>
        <translation>
            <numerusform>%n record will be changed (the chosen fields only).</numerusform>
            <numerusform>%n records will be changed (the chosen fields only).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudeti %n vara.</source>
        <translation>
            <numerusform>%n asset was changed.</numerusform>
            <numerusform>%n assets were changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudeti %n kirjet.</source>
        <translation>
            <numerusform>%n record was changed.</numerusform>
            <numerusform>%n records were changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jääb %n vara: failis on need samad.</source>
        <translation>
            <numerusform>%n asset stays unchanged: the file has it as it is.</numerusform>
            <numerusform>%n assets stay unchanged: the file has them as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jääb %n kirjet: failis on need samad.</source>
        <translation>
            <numerusform>%n record stays unchanged: the file has it as it is.</numerusform>
            <numerusform>%n records stay unchanged: the file has them as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jäi %n vara.</source>
        <translation>
            <numerusform>%n asset stayed unchanged.</numerusform>
            <numerusform>%n assets stayed unchanged.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jäi %n kirjet.</source>
        <translation>
            <numerusform>%n record stayed unchanged.</numerusform>
            <numerusform>%n records stayed unchanged.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vahele jäetakse %n rida: need on registris juba olemas.</source>
        <translation>
            <numerusform>%n row will be skipped: the register has it already.</numerusform>
            <numerusform>%n rows will be skipped: the register has them already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vahele jäeti %n rida: need olid registris juba olemas.</source>
        <translation>
            <numerusform>%n row was skipped: the register had it already.</numerusform>
            <numerusform>%n rows were skipped: the register had them already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rida ei saa võtta (põhjus on tabelis): need jäävad välja.</source>
        <translation>
            <numerusform>%n row cannot be taken (the table tells why): it is left out.</numerusform>
            <numerusform>%n rows cannot be taken (the table tells why): they are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis).</source>
        <translation>
            <numerusform>%n row that could not be taken was left out (the table tells why).</numerusform>
            <numerusform>%n rows that could not be taken were left out (the table tells why).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tühje ridu: %1 (neid ei loeta).</source>
        <translation>Empty rows: %1 (they are not read).</translation>
    </message>
    <message>
        <source>Uued klassid (%1): %2</source>
        <translation>New classes (%1): %2</translation>
    </message>
    <message>
        <source>Loodi klassid (%1): %2</source>
        <translation>Created classes (%1): %2</translation>
    </message>
    <message>
        <source>Uued asukohad (%1): %2</source>
        <translation>New locations (%1): %2</translation>
    </message>
    <message>
        <source>Loodi asukohad (%1): %2</source>
        <translation>Created locations (%1): %2</translation>
    </message>
    <message>
        <source>Uued osakonnad (%1): %2</source>
        <translation>New departments (%1): %2</translation>
    </message>
    <message>
        <source>Loodi osakonnad (%1): %2</source>
        <translation>Created departments (%1): %2</translation>
    </message>
    <message>
        <source>Uued kasutajad (%1): %2</source>
        <translation>New users (%1): %2</translation>
    </message>
    <message>
        <source>Loodi kasutajad (%1): %2</source>
        <translation>Created users (%1): %2</translation>
    </message>
    <message>
        <source>Uued tarkvarad (%1): %2</source>
        <translation>New software titles (%1): %2</translation>
    </message>
    <message>
        <source>Loodi tarkvarad (%1): %2</source>
        <translation>Created software titles (%1): %2</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportRun</name>
    <message>
        <source>Faili „%1“ ei saa avada: %2</source>
        <translation>The file “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>See on inventuuri vara nimekirja CSV-fail (veerud „Jrk“, „Olemas“, „Klass“, …), mitte varade nimekiri: seda importida ei saa. Impordi vara nimekirja CSV-fail („Registrid“ › „Vara“ › „CSV fail“).</source>
        <translation>This is the CSV file of a stocktaking’s asset list (columns “No.”, “Present”, “Class”, …), not a list of assets: it cannot be imported. Import the CSV file of the asset list (“Registers” › “Assets” › “CSV file”).</translation>
    </message>
    <message>
        <source>Real %1 ei ole päiserida: selles on väärtused, mitte veergude nimed. Lisa failile esimeseks reaks veergude nimed (näiteks „Klass“, „Tootja“, „Inventari number“).</source>
        <translation>Line %1 is not a header row: it holds values, not column names. Add the column names as the first line of the file (for example “Class”, “Manufacturer”, “Inventory number”).</translation>
    </message>
    <message>
        <source>Real %1 ükski veerg ei ole välja nimi, mida importida (näiteks „%2“): vali veergudele väljad.</source>
        <translation>On line %1 no column is the name of a field to import (for example “%2”): choose fields for the columns.</translation>
    </message>
    <message>
        <source>Võtmeks on valitud „%1“, aga ükski veerg ei ole see väli. Vali veerg või luba tühja võtmega read lisada uute varadena.</source>
        <translation>“%1” is chosen as the key, but no column is that field. Choose a column or allow rows with an empty key to be added as new assets.</translation>
    </message>
    <message>
        <source>Ükski veerg ei ole „%1“: nimekirja igal real peab see olema.</source>
        <translation>No column is “%1”: every row of the list must have it.</translation>
    </message>
    <message>
        <source>Rida</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Tulemus</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Selgitus</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>loodud</source>
        <translation>created</translation>
    </message>
    <message>
        <source>luuakse</source>
        <translation>to be created</translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportValues</name>
    <message>
        <source>pp/kk/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>aaaa-kk-pp</source>
        <translation>yyyy-mm-dd</translation>
    </message>
    <message>
        <source>pp.kk.aaaa</source>
        <translation>dd.mm.yyyy</translation>
    </message>
    <message>
        <source>„%1“ ei ole kuupäev (oodatud kujul %2)</source>
        <translation>“%1” is not a date (expected as %2)</translation>
    </message>
    <message>
        <source>„%1“ ei ole kuupäev (oodatud kujul %2 või %3)</source>
        <translation>“%1” is not a date (expected as %2 or %3)</translation>
    </message>
    <message>
        <source>„%1“ ei ole summa (oodatud näiteks 1234,50 või 1234.50)</source>
        <translation>“%1” is not an amount (expected for example 1234,50 or 1234.50)</translation>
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
        <source>„%1“ ei ole jah/ei väärtus (oodatud jah, ei, 1, 0 või x)</source>
        <translation>“%1” is not a yes/no value (expected yes, no, 1, 0 or x)</translation>
    </message>
    <message>
        <source>„%1“ ei ole täisarv</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>tekst on liiga pikk: %1 märki, lubatud on %2</source>
        <translation>the text is too long: %1 characters, %2 are allowed</translation>
    </message>
</context>
<context>
    <name>palvik::import::MasterImport</name>
    <message>
        <source>Sisesta asukoht!</source>
        <translation>Enter the location!</translation>
    </message>
    <message>
        <source>Sisesta nimetus!</source>
        <translation>Enter the name!</translation>
    </message>
    <message>
        <source>Sisesta nimi!</source>
        <translation>Enter the name!</translation>
    </message>
    <message>
        <source>Selle klassi juures on tarkvara juba kasutatud!</source>
        <translation>Software has already been used with this class!</translation>
    </message>
    <message>
        <source>Vali osakond!</source>
        <translation>Choose the department!</translation>
    </message>
    <message>
        <source>„%1“: litsentse on 0 või rohkem, piiramata on -1</source>
        <translation>“%1”: licenses are 0 or more, unlimited is -1</translation>
    </message>
    <message>
        <source>Litsentse: tarkvaral on piiramata litsentsid; nende arvu muuda tarkvara lehel</source>
        <translation>Licenses: the software has unlimited licenses; change their number on the software page</translation>
    </message>
    <message>
        <source>Litsentse: import saab litsentse ainult lisada (praegu %1, failis %2); vähenda nende arvu tarkvara lehel</source>
        <translation>Licenses: an import can only add licenses (now %1, in the file %2); reduce their number on the software page</translation>
    </message>
    <message>
        <source>„%1“ kordub failis (read %2): kumba neist võtta, ei tea</source>
        <translation>“%1” occurs more than once in the file (lines %2): it is not known which of them to take</translation>
    </message>
    <message>
        <source>on registris juba olemas (lisatakse ainult uusi)</source>
        <translation>is already in the register (only new ones are added)</translation>
    </message>
    <message>
        <source>Real %1: %2 Midagi ei imporditud; kontrolli faili uuesti.</source>
        <translation>Line %1: %2 Nothing was imported; check the file again.</translation>
    </message>
</context>
<context>
    <name>palvik::import::MasterIndex</name>
    <message>
        <source>asukohas „%1“ on tühi tase</source>
        <translation>the location “%1” has an empty level</translation>
    </message>
    <message>
        <source>asukoht „%1“ on liiga pikk (lubatud on %2 märki)</source>
        <translation>the location “%1” is too long (%2 characters are allowed)</translation>
    </message>
    <message>
        <source>tarkvara nimi „%1“ on liiga pikk (lubatud on %2 märki)</source>
        <translation>the software name “%1” is too long (%2 characters are allowed)</translation>
    </message>
    <message>
        <source>tarkvara „%1“ on loendis kaks korda</source>
        <translation>the software “%1” is in the list twice</translation>
    </message>
    <message>
        <source>Osakond „%1“: %2</source>
        <translation>Department “%1”: %2</translation>
    </message>
    <message>
        <source>Klass „%1“: %2</source>
        <translation>Class “%1”: %2</translation>
    </message>
    <message>
        <source>Asukoht „%1“: %2</source>
        <translation>Location “%1”: %2</translation>
    </message>
    <message>
        <source>Kasutaja „%1“: %2</source>
        <translation>User “%1”: %2</translation>
    </message>
    <message>
        <source>Tarkvara „%1“: %2</source>
        <translation>Software “%1”: %2</translation>
    </message>
</context>
<context>
    <name>palvik::import::TextDecoding</name>
    <message>
        <source>Windows-1257 (Balti)</source>
        <translation>Windows-1257 (Baltic)</translation>
    </message>
</context>
<context>
    <name>palvik::import::TfrmImport</name>
    <message>
        <source>1. Fail</source>
        <translation>1. File</translation>
    </message>
    <message>
        <source>2. Veerud</source>
        <translation>2. Columns</translation>
    </message>
    <message>
        <source>3. Võti ja viis</source>
        <translation>3. Key and mode</translation>
    </message>
    <message>
        <source>4. Kontroll</source>
        <translation>4. Check</translation>
    </message>
    <message>
        <source>5. Aruanne</source>
        <translation>5. Report</translation>
    </message>
    <message>
        <source>Impordi CSV fail</source>
        <translation>Import CSV File</translation>
    </message>
    <message>
        <source>Salvesta CSV...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>Salvesta impordi aruanne CSV faili</source>
        <translation>Save the import report to a CSV file</translation>
    </message>
    <message>
        <source>&lt; Tagasi</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Edasi &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Kirjuta kontrollitud read registrisse</source>
        <translation>Write the checked rows into the register</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vali CSV fail: vara nimekirja eksport, LibreOffice või Exceli CSV</source>
        <translation>Choose a CSV file: an export of the asset list, a LibreOffice or Excel CSV</translation>
    </message>
    <message>
        <source>Vali fail...</source>
        <translation>Choose File...</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Mida importida</source>
        <translation>What to import</translation>
    </message>
    <message>
        <source>Kodeering</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Väljade eraldaja</source>
        <translation>Field delimiter</translation>
    </message>
    <message>
        <source>Faili esimesed read nii, nagu neid loetakse:</source>
        <translation>The first rows of the file as they will be read:</translation>
    </message>
    <message>
        <source>Vali imporditav fail</source>
        <translation>Choose the File to Import</translation>
    </message>
    <message>
        <source>CSV failid (*.csv *.txt);;Kõik failid (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Faili lugemine...</source>
        <translation>Reading the file...</translation>
    </message>
    <message>
        <source>Vali iga veeru jaoks väli, kuhu see imporditakse. Nimekirja veerupealkirjad leiavad oma välja ise (suur- ja väiketähed ning tühikud ei loe).</source>
        <translation>Choose for each column the field it is imported into. The list&apos;s column titles find their field by themselves (upper and lower case and blanks do not count).</translation>
    </message>
    <message>
        <source>Faili veerg</source>
        <translation>File column</translation>
    </message>
    <message>
        <source>Esimene väärtus</source>
        <translation>First value</translation>
    </message>
    <message>
        <source>Väli</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Väli, mille järgi faili rida registri varaga kokku viiakse</source>
        <translation>The field by which a row of the file is matched with an asset of the register</translation>
    </message>
    <message>
        <source>Võti</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Lisa ainult uued (registris olemasolevad jäetakse vahele)</source>
        <translation>Add only new ones (those already in the register are skipped)</translation>
    </message>
    <message>
        <source>Lisa uued ja muuda olemasolevaid (muutuvad ainult faili veergude väljad)</source>
        <translation>Add new ones and change existing ones (only the fields of the file&apos;s columns change)</translation>
    </message>
    <message>
        <source>Lisa tühja võtmega read uute varadena</source>
        <translation>Add rows with an empty key as new assets</translation>
    </message>
    <message>
        <source>Ilma selleta lükatakse tühja võtmega read tagasi; neid ei liideta kunagi ühte</source>
        <translation>Without it, rows with an empty key are refused; they are never merged into one</translation>
    </message>
    <message>
        <source>Kontrolli tulemus (registrisse pole veel midagi kirjutatud):</source>
        <translation>Result of the check (nothing has been written to the register yet):</translation>
    </message>
    <message>
        <source>— jäta välja —</source>
        <translation>— leave out —</translation>
    </message>
    <message>
        <source>Tuletatud veerud loetakse, kuid neid ei kirjutata: need arvutab programm ise. Uus vara saab liikumise tänase kuupäevaga, alusega „Import“ (kui veerg „Alus“ ei anna muud), ja tühja kasutajaga vara antakse kasutajale „%1“. Parameetri veeru tühi lahter jätab parameetri, nagu see on.</source>
        <translation>Derived columns are read but not written: the program computes them itself. A new asset gets a movement with today&apos;s date and the basis “Import” (unless the “Basis” column gives another), and an asset with an empty user is given to the user “%1”. An empty cell of a parameter column leaves the parameter as it is.</translation>
    </message>
    <message>
        <source>Tuletatud veerud loetakse, kuid neid ei kirjutata: need arvutab programm ise.</source>
        <translation>Derived columns are read but not written: the program computes them itself.</translation>
    </message>
    <message>
        <source>Võti seob faili rea registri varaga; kui see kordub failis, lükatakse kõik selle read tagasi.</source>
        <translation>The key links a row of the file with an asset of the register; if it occurs more than once in the file, all of its rows are refused.</translation>
    </message>
    <message>
        <source>Võti on „%1“: sama nimega kirje on registris sama kirje.</source>
        <translation>The key is “%1”: a record of the same name is the same record in the register.</translation>
    </message>
    <message>
        <source>Ridade kontroll...</source>
        <translation>Checking rows...</translation>
    </message>
    <message>
        <source>Kõik read saab võtta.</source>
        <translation>All rows can be taken.</translation>
    </message>
    <message>
        <source>Read, mida ei võeta (%1):</source>
        <translation>Rows that are not taken (%1):</translation>
    </message>
    <message>
        <source>Kas importida?

%1

Kõik kirjutatakse korraga: viga jätab registri muutmata.</source>
        <translation>Import?

%1

Everything is written at once: an error leaves the register unchanged.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importing...</translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelCommand</name>
    <message>
        <source>Kleebiseid tühjast päringust koostada ei saa!</source>
        <translation>Labels cannot be made from an empty query!</translation>
    </message>
    <message>
        <source>Kleebiste koostamine...</source>
        <translation>Making the labels...</translation>
    </message>
    <message>
        <source>Kirje on juba kustutatud!</source>
        <translation>The record has already been deleted!</translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelContent</name>
    <message>
        <source>(tühi)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Asutuse nimi</source>
        <translation>Organization name</translation>
    </message>
    <message>
        <source>Klass</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tootja ja mudel</source>
        <translation>Manufacturer and model</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelJob</name>
    <message>
        <source>Kleebiseid: %1, lehti: %2</source>
        <translation>Labels: %1, sheets: %2</translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: seerianumber puudub</source>
        <translation>
            <numerusform>%n asset got no label: no serial number</numerusform>
            <numerusform>%n assets got no label: no serial number</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: inventari number puudub</source>
        <translation>
            <numerusform>%n asset got no label: no inventory number</numerusform>
            <numerusform>%n assets got no label: no inventory number</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: numbris on märke, mida valitud vöötkood ei esita</source>
        <translation>
            <numerusform>%n asset got no label: its number has characters that the chosen barcode cannot hold</numerusform>
            <numerusform>%n assets got no label: their numbers have characters that the chosen barcode cannot hold</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: vöötkood ei mahu kleebisele</source>
        <translation>
            <numerusform>%n asset got no label: the barcode does not fit on the label</numerusform>
            <numerusform>%n assets got no label: the barcode does not fit on the label</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Käsiskänner loeb praeguste seadetega %n koodi teiseks numbriks (näiteks %1 → %2): inventuuris neid varasid ei leita!</source>
        <translation>
            <numerusform>With the current settings the handheld scanner reads %n code as another number (for example %1 → %2): the stocktaking will not find that asset!</numerusform>
            <numerusform>With the current settings the handheld scanner reads %n codes as other numbers (for example %1 → %2): the stocktaking will not find those assets!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelSheet</name>
    <message>
        <source>A4, 3 × 8 kleebist 70 × 37 mm</source>
        <translation>A4, 3 × 8 labels of 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 4 × 10 kleebist 48,5 × 25,4 mm</source>
        <translation>A4, 4 × 10 labels of 48.5 × 25.4 mm</translation>
    </message>
    <message>
        <source>A4, 2 × 7 kleebist 99,1 × 38,1 mm</source>
        <translation>A4, 2 × 7 labels of 99.1 × 38.1 mm</translation>
    </message>
    <message>
        <source>Kleebiseprinter, rull 62 × 29 mm</source>
        <translation>Label printer, roll of 62 × 29 mm</translation>
    </message>
    <message>
        <source>Kleebise mõõdud ja veergude ning ridade arv peavad olema nullist suuremad!</source>
        <translation>The label size and the numbers of columns and rows must be greater than zero!</translation>
    </message>
    <message>
        <source>Kleebised ei mahu lehele!</source>
        <translation>The labels do not fit on the sheet!</translation>
    </message>
</context>
<context>
    <name>palvik::labels::TfrmKleebised</name>
    <message>
        <source>Kleebised</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source> Kleebiseleht </source>
        <translation> Label Sheet </translation>
    </message>
    <message>
        <source>Kohandatud</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Kleebiselehe või kleebiseprinteri rulli mõõdud</source>
        <translation>The measures of the label sheet or of the label printer’s roll</translation>
    </message>
    <message>
        <source>Leht</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Kleebise laius, mm</source>
        <translation>Label width, mm</translation>
    </message>
    <message>
        <source>Kleebise kõrgus, mm</source>
        <translation>Label height, mm</translation>
    </message>
    <message>
        <source>Veerge</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Ridu</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Vasak veeris, mm</source>
        <translation>Left margin, mm</translation>
    </message>
    <message>
        <source>Ülemine veeris, mm</source>
        <translation>Top margin, mm</translation>
    </message>
    <message>
        <source>Vahe veergude vahel, mm</source>
        <translation>Gap between columns, mm</translation>
    </message>
    <message>
        <source>Vahe ridade vahel, mm</source>
        <translation>Gap between rows, mm</translation>
    </message>
    <message>
        <source>Esimese lehe esimene vaba kleebis, loetuna ridade kaupa</source>
        <translation>The first free label of the first sheet, counted row by row</translation>
    </message>
    <message>
        <source>Alusta kleebisest</source>
        <translation>Start at label</translation>
    </message>
    <message>
        <source> Sisu </source>
        <translation> Content </translation>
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
        <source>Number, mis kantakse vöötkoodi</source>
        <translation>The number that goes into the barcode</translation>
    </message>
    <message>
        <source>QR-kood</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Käsiskännerid loevad Code 128 koodi</source>
        <translation>Handheld scanners read Code 128</translation>
    </message>
    <message>
        <source>Kood</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vöötkood</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>1. rida</source>
        <translation>Line 1</translation>
    </message>
    <message>
        <source>2. rida</source>
        <translation>Line 2</translation>
    </message>
    <message>
        <source>Eelvaade</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Kleebiste eelvaade ja printimine (Ctrl+P)</source>
        <translation>Preview and print the labels (Ctrl+P)</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kleebiste koostamine...</source>
        <translation>Making the labels...</translation>
    </message>
</context>
<context>
    <name>palvik::registers::ColumnCatalogue</name>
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
        <source>Inventari number</source>
        <translation>Inventory number</translation>
    </message>
    <message>
        <source>Seerianumber</source>
        <translation>Serial number</translation>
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
        <source>Tarkvara arv</source>
        <translation>Software count</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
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
        <source>Valuuta</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Ostukuupäev</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Warranty until</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>Maha kantud</source>
        <translation>Written off</translation>
    </message>
    <message>
        <source>Mahakandmise kuupäev</source>
        <translation>Write-off date</translation>
    </message>
    <message>
        <source>Mahakandmise põhjus</source>
        <translation>Write-off reason</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Disposed of</translation>
    </message>
    <message>
        <source>Utiliseerimise kuupäev</source>
        <translation>Disposal date</translation>
    </message>
    <message>
        <source>Utiliseerimise dokument</source>
        <translation>Disposal document</translation>
    </message>
    <message>
        <source>Märkmed</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Inventuure</source>
        <translation>Stocktakings</translation>
    </message>
    <message>
        <source>Viimane inventuur</source>
        <translation>Last stocktaking</translation>
    </message>
    <message>
        <source>Aktiivne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tarkvara arvestus</source>
        <translation>Software accounting</translation>
    </message>
    <message>
        <source>Omadusi</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Litsentse</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Kasut, mitte OEM</source>
        <translation>In use, non-OEM</translation>
    </message>
    <message>
        <source>Kasut, OEM</source>
        <translation>In use, OEM</translation>
    </message>
    <message>
        <source>Kasut, kokku</source>
        <translation>In use, total</translation>
    </message>
    <message>
        <source>M-OEM lit. jääk</source>
        <translation>Non-OEM lic. left</translation>
    </message>
    <message>
        <source>Isikukood</source>
        <translation>Personal ID code</translation>
    </message>
    <message>
        <source>Amet</source>
        <translation>Job title</translation>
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
        <source>Teostaja</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Puudu</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kell</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Arvuti</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Kirje liik</source>
        <translation>Record type</translation>
    </message>
    <message>
        <source>Kirje ID</source>
        <translation>Record ID</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Action</translation>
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
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Müüja: </source>
        <translation>Seller: </translation>
    </message>
    <message>
        <source>Vali müüja nimekirjast</source>
        <translation>Choose the vendor from the list</translation>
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
        <translation>Warranty until</translation>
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
    <message>
        <source>Aktiivne</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktiivne: </source>
        <translation>Active: </translation>
    </message>
    <message>
        <source>Aktiivne (valitav)</source>
        <translation>Active (can be chosen)</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nimi: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Isikukood</source>
        <translation>Personal ID code</translation>
    </message>
    <message>
        <source>Isikukood: </source>
        <translation>Personal ID code: </translation>
    </message>
    <message>
        <source>Amet</source>
        <translation>Job title</translation>
    </message>
    <message>
        <source>Amet: </source>
        <translation>Job title: </translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nimetus: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Omadusi</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Omadusi </source>
        <translation>Properties </translation>
    </message>
    <message>
        <source>Tarkv.arv.</source>
        <translation>Software acc.</translation>
    </message>
    <message>
        <source>Tarkvara arvestus: </source>
        <translation>Software accounting: </translation>
    </message>
    <message>
        <source>Tarkvara arvestus</source>
        <translation>Software accounting</translation>
    </message>
    <message>
        <source>Komment.</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Litsentse</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>Litsentse </source>
        <translation>Licenses </translation>
    </message>
    <message>
        <source>K.M-OEM</source>
        <translation>Used non-OEM</translation>
    </message>
    <message>
        <source>Mitte-OEM kasutusel </source>
        <translation>Non-OEM in use </translation>
    </message>
    <message>
        <source>K.OEM</source>
        <translation>Used OEM</translation>
    </message>
    <message>
        <source>OEM kasutusel </source>
        <translation>OEM in use </translation>
    </message>
    <message>
        <source>K.Kokku</source>
        <translation>Used total</translation>
    </message>
    <message>
        <source>Kokku kasutusel </source>
        <translation>In use in total </translation>
    </message>
    <message>
        <source>M-OEM.j</source>
        <translation>Non-OEM left</translation>
    </message>
    <message>
        <source>Mitte OEM litsentside jääk </source>
        <translation>Non-OEM licenses left </translation>
    </message>
    <message>
        <source>Alguskuup.</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Alguskuupäev</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Lõppkuup.</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Lõppkuupäev</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Teostaja: </source>
        <translation>Performed by: </translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Puudu</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>lõpetamata</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>Lõpetamata: </source>
        <translation>Unfinished: </translation>
    </message>
    <message>
        <source>Arvuti</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Arvuti: </source>
        <translation>Computer: </translation>
    </message>
    <message>
        <source>Kirje liik</source>
        <translation>Record type</translation>
    </message>
    <message>
        <source>Kirje liik: </source>
        <translation>Record type: </translation>
    </message>
    <message>
        <source>Tegevus: </source>
        <translation>Action: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; ei ole korrektne summa</source>
        <translation>&apos;%1&apos; is not a valid amount</translation>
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
    <message>
        <source>Muudatused</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Kirje muudatuste logi</source>
        <translation>The record’s change log</translation>
    </message>
    <message>
        <source>Uuel kirjel pole veel muudatusi.</source>
        <translation>A new record has no changes yet.</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TframeSeade</name>
    <message>
        <source>Nimekirja lugemine...</source>
        <translation>Reading the list...</translation>
    </message>
    <message>
        <source>Vaata</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Kopeeri</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Lisa uus</source>
        <translation>Add new</translation>
    </message>
    <message>
        <source>Kustuta</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kustuta rida</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Koosta nimekirjast aruanne</source>
        <translation>Make a report of the list</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Salvesta nimekiri CSV faili</source>
        <translation>Save the list to a CSV file</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Impordi nimekirja CSV failist</source>
        <translation>Import into the list from a CSV file</translation>
    </message>
    <message>
        <source>Veerud</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Vali nimekirjas kuvatavad veerud</source>
        <translation>Choose the columns shown in the list</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Nimekirja statistika</source>
        <translation>Statistics of the list</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Stocktaking</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Send to stocktaking</translation>
    </message>
    <message>
        <source>Käsiskän.</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Work with the handheld scanner</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kleebised</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Prindi varade kleebised</source>
        <translation>Print asset labels</translation>
    </message>
    <message>
        <source>Reastamine</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Värskenda</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Maha kantud: 0</source>
        <translation>Written off: 0</translation>
    </message>
    <message>
        <source>Nimekirja koostamine...</source>
        <translation>Preparing the list...</translation>
    </message>
    <message>
        <source>Ridade arv: %1</source>
        <translation>Rows: %1</translation>
    </message>
    <message>
        <source>Vali eelnevalt rida, mida avada!</source>
        <translation>First choose the row to open!</translation>
    </message>
    <message>
        <source>Selle rea kirjet avada ei saa.</source>
        <translation>The record of this row cannot be opened.</translation>
    </message>
    <message>
        <source>Vali eelnevalt rida, mida kopeerida!</source>
        <translation>First choose the row to copy!</translation>
    </message>
    <message>
        <source>Aruannet tühjast päringust koostada ei saa!</source>
        <translation>A report cannot be made of an empty list!</translation>
    </message>
    <message>
        <source>Statistikat tühjast päringust koostada ei saa!</source>
        <translation>Statistics cannot be made of an empty list!</translation>
    </message>
    <message>
        <source>CSV faili tühjast päringust koostada ei saa!</source>
        <translation>A CSV file cannot be made of an empty list!</translation>
    </message>
    <message>
        <source>CSV faili kirjutamine...</source>
        <translation>Writing the CSV file...</translation>
    </message>
    <message>
        <source>Selle veeru järgi resatada ei saa!</source>
        <translation>The list cannot be sorted by this column!</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TframeStatistika</name>
    <message>
        <source>Grupeerimine</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Statistika koostamine...</source>
        <translation>Preparing the statistics...</translation>
    </message>
    <message>
        <source>CSV faili kirjutamine...</source>
        <translation>Writing the CSV file...</translation>
    </message>
</context>
<context>
    <name>palvik::registers::TfrmMuudatused</name>
    <message>
        <source>Muudatused: %1</source>
        <translation>Changes: %1</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kell</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Arvuti</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Selle kirje kohta pole muudatusi kirjas.</source>
        <translation>No changes to this record have been logged.</translation>
    </message>
    <message>
        <source>Sulge</source>
        <translation>Close</translation>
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
    <name>palvik::registers::ValuePickers</name>
    <message>
        <source>Käesolev päev</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Eelmine päev</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Käesolev nädal</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Eelmine nädal</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>Käesolev kuu</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Eelmine kuu</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>Käesolev aasta</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Eelmine aasta</source>
        <translation>Last year</translation>
    </message>
</context>
<context>
    <name>palvik::registers::csv::CsvExport</name>
    <message>
        <source>Jrk</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>Present</translation>
    </message>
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
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>palvik::registers::stats::Statistics</name>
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
        <source>Tootja + mudel</source>
        <translation>Manufacturer + model</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Müüja</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Ostu kuupäev</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Ostu aasta</source>
        <translation>Purchase year</translation>
    </message>
    <message>
        <source>Garantiiaeg</source>
        <translation>Warranty until</translation>
    </message>
    <message>
        <source>Garantii aasta</source>
        <translation>Warranty year</translation>
    </message>
    <message>
        <source>Maha kantud</source>
        <translation>Written off</translation>
    </message>
    <message>
        <source>Mahakandmise kuupäev</source>
        <translation>Write-off date</translation>
    </message>
    <message>
        <source>Mahakandmise aasta</source>
        <translation>Write-off year</translation>
    </message>
    <message>
        <source>Mahakandmise põhjus</source>
        <translation>Write-off reason</translation>
    </message>
    <message>
        <source>Mahakandmise dokument</source>
        <translation>Write-off document</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Disposed of</translation>
    </message>
    <message>
        <source>Utiliseerimise kuupäev</source>
        <translation>Disposal date</translation>
    </message>
    <message>
        <source>Utiliseerimise aasta</source>
        <translation>Disposal year</translation>
    </message>
    <message>
        <source>Utiliseerimise dokument</source>
        <translation>Disposal document</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 kokku</source>
        <translation>%1 total</translation>
    </message>
    <message>
        <source>Kõik kokku</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>muud</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>palvik::reports::AssetReport</name>
    <message>
        <source>Üldandmed</source>
        <translation>General</translation>
    </message>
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
        <source>Parameetrid</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Nimi võrgus</source>
        <translation>Network name</translation>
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
        <source>Alates</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Tahtaeg</source>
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
        <source>Põhjus</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Tegevus</source>
        <translation>Work done</translation>
    </message>
    <message>
        <source>Teostaja</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Korraline</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Asukoht / kasutaja</source>
        <translation>Location / user</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Asukoht</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Kasutaja</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Osakond</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Alus</source>
        <translation>Basis</translation>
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
        <source>Maha kantud</source>
        <translation>Written off</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Utiliseeritud</source>
        <translation>Disposed of</translation>
    </message>
    <message>
        <source>Inventuurid</source>
        <translation>Stocktakings</translation>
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
</context>
<context>
    <name>palvik::reports::ReportBuilder</name>
    <message>
        <source>Päringutingimused</source>
        <translation>Query conditions</translation>
    </message>
    <message>
        <source>Kõik kirjed</source>
        <translation>All records</translation>
    </message>
    <message>
        <source>Koostaja</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Jrk nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Name</translation>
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
        <source>Teostaja</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>jah</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ei</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>palvik::reports::ReportLayout</name>
    <message>
        <source>Lk %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
</context>
<context>
    <name>palvik::reports::TframeAruanne</name>
    <message>
        <source>Üldandmed</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Parameetrid</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>lühidalt</source>
        <translation>briefly</translation>
    </message>
    <message>
        <source>Parameetrid lühidalt</source>
        <translation>Parameters briefly</translation>
    </message>
    <message>
        <source>Tarkvara</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>erista OEM</source>
        <translation>mark OEM</translation>
    </message>
    <message>
        <source>Erista OEM tarkvara</source>
        <translation>Mark OEM software</translation>
    </message>
    <message>
        <source>Hooldus / remont</source>
        <translation>Maintenance / repair</translation>
    </message>
    <message>
        <source>Ainult viimane hooldus/remont</source>
        <translation>Only the last maintenance/repair</translation>
    </message>
    <message>
        <source>Asukoht / kasutaja</source>
        <translation>Location / user</translation>
    </message>
    <message>
        <source>ainult kehtiv</source>
        <translation>only the current</translation>
    </message>
    <message>
        <source>Ainult kehtiv asukoht/kasutaja</source>
        <translation>Only the current location/user</translation>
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
    <message>
        <source>Ainult viimane inventuur</source>
        <translation>Only the last stocktaking</translation>
    </message>
    <message>
        <source>Aruanne</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Kuva aruanne</source>
        <translation>Show the report</translation>
    </message>
    <message>
        <source>Aruande nimi</source>
        <translation>Name of the report</translation>
    </message>
    <message>
        <source>Selgitus</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Aruande selgitus</source>
        <translation>Explanation of the report</translation>
    </message>
    <message>
        <source>Koostaja</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Aruande koostaja nimi</source>
        <translation>Name of the report&apos;s author</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Aruande kuupäev</source>
        <translation>Date of the report</translation>
    </message>
    <message>
        <source>Päringutingimused</source>
        <translation>Query conditions</translation>
    </message>
    <message>
        <source>Näita päringutingimusi</source>
        <translation>Show the query conditions</translation>
    </message>
    <message>
        <source>Tabeli raam</source>
        <translation>Table border</translation>
    </message>
    <message>
        <source>Näita raami</source>
        <translation>Show the border</translation>
    </message>
    <message>
        <source>Nummerda read</source>
        <translation>Number the rows</translation>
    </message>
    <message>
        <source>Lehekülje number</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Näita lehekülje numbrit</source>
        <translation>Show the page number</translation>
    </message>
    <message>
        <source> Andmeväljad </source>
        <translation> Data fields </translation>
    </message>
    <message>
        <source>Aruande koostamine...</source>
        <translation>Preparing the report...</translation>
    </message>
    <message>
        <source>Kirje on juba kustutatud!</source>
        <translation>The record has already been deleted!</translation>
    </message>
    <message>
        <source>ainult viimane</source>
        <comment>maintenance</comment>
        <translation>only the last</translation>
    </message>
    <message>
        <source>ainult viimane</source>
        <comment>stocktaking</comment>
        <translation>only the last</translation>
    </message>
</context>
<context>
    <name>palvik::reports::TfrmAruanne</name>
    <message>
        <source>Aruande koostamine...</source>
        <translation>Preparing the report...</translation>
    </message>
    <message>
        <source>Printimine ebaõnnestus!</source>
        <translation>Printing failed!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::ListScanPanel</name>
    <message>
        <source>Tööta käsiskänneriga</source>
        <translation>Work with the handheld scanner</translation>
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
    <name>palvik::stocktaking::Scanner</name>
    <message>
        <source>%1 ei leitud!</source>
        <translation>%1 not found!</translation>
    </message>
    <message numerus="yes">
        <source>%1 esineb %n korda!</source>
        <translation>
            <numerusform>%1 occurs %n time!</numerusform>
            <numerusform>%1 occurs %n times!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 OK.</source>
        <translation>%1 OK.</translation>
    </message>
    <message>
        <source>%1 on juba loetud!</source>
        <translation>%1 has already been read!</translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::SendAssets</name>
    <message>
        <source>Inventuur on juba lõpetatud!</source>
        <translation>The stocktaking has already been finished!</translation>
    </message>
    <message numerus="yes">
        <source>Inventuuri lisatud %n vara.
Ülejäänud juba on selles inventuuris.</source>
        <translation>
            <numerusform>%n asset added to the stocktaking.
The others are in it already.</numerusform>
            <numerusform>%n assets added to the stocktaking.
The others are in it already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inventuuri lisatud %n vara.</source>
        <translation>
            <numerusform>%n asset added to the stocktaking.</numerusform>
            <numerusform>%n assets added to the stocktaking.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::StocktakingSave</name>
    <message>
        <source>Sisesta alguskuupäev!</source>
        <translation>Enter the start date!</translation>
    </message>
    <message>
        <source>Sisesta inventuuri nimetus!</source>
        <translation>Enter the name of the stocktaking!</translation>
    </message>
    <message>
        <source>Sisesta teostaja nimi!</source>
        <translation>Enter who performs the stocktaking!</translation>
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
    <name>palvik::stocktaking::TframeInventuur</name>
    <message>
        <source>Märgi</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Vaata andmeid</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>Kustuta inventuurist</source>
        <translation>Delete from the stocktaking</translation>
    </message>
    <message>
        <source>Märgi kõik</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <source>Reastamine</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Inventeeri käsiskänneriga</source>
        <translation>Stocktaking with a handheld scanner</translation>
    </message>
    <message>
        <source>CSV fail</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Otsi...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Otsi edaspidi</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Otsi tagurpidi</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Kas eemaldada valitud vara inventuurist?</source>
        <translation>Remove the selected asset from the stocktaking?</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Stocktaking</translation>
    </message>
    <message>
        <source>Inventuuri nimetus</source>
        <translation>The name of the stocktaking</translation>
    </message>
    <message>
        <source>Nimetus</source>
        <translation>Name</translation>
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
        <source>Teostaja</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Kommentaar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source> Kokkuvõte </source>
        <translation> Summary </translation>
    </message>
    <message>
        <source>Inventuuri kokkuvõte</source>
        <translation>Summary of the stocktaking</translation>
    </message>
    <message>
        <source>Olemas</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Puudu</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Kokku</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Olemas / ei ole olemas</source>
        <translation>Present / not present</translation>
    </message>
    <message>
        <source>Vaata</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Vaata/muuda riistvara andmeid</source>
        <translation>View/change the asset’s details</translation>
    </message>
    <message>
        <source>Eemalda</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Eemalda valitud vara inventuurist</source>
        <translation>Remove the selected asset from the stocktaking</translation>
    </message>
    <message>
        <source>Märgi kõik varad olemas / mitteolemasolevaks</source>
        <translation>Mark all assets present / not present</translation>
    </message>
    <message>
        <source>Käsiskänner</source>
        <translation>Handheld scanner</translation>
    </message>
    <message>
        <source>Otsi nimekirjast...</source>
        <translation>Find in the list...</translation>
    </message>
    <message>
        <source>Uuenda</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Inventuuri uuendamine...</source>
        <translation>Updating the stocktaking...</translation>
    </message>
    <message>
        <source>Inventuuri avamine...</source>
        <translation>Opening the stocktaking...</translation>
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
    <name>palvik::stocktaking::TfrmSaadaInventuuri</name>
    <message>
        <source>Ühtegi pooleliolevat inventuuri ei leitud!</source>
        <translation>No unfinished stocktaking was found!</translation>
    </message>
    <message>
        <source>Saada inventuuri</source>
        <translation>Send to stocktaking</translation>
    </message>
    <message>
        <source>Inventuuride nimekiri</source>
        <translation>The list of stocktakings</translation>
    </message>
    <message>
        <source>Kõik kirjed</source>
        <translation>All records</translation>
    </message>
    <message>
        <source>Valitud kirje</source>
        <translation>Selected record</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loobu</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kas saata nimekirjas olev vara inventuuri?</source>
        <translation>Send the assets of the list to the stocktaking?</translation>
    </message>
    <message>
        <source>Kas saata väljavalitud vara inventuuri?</source>
        <translation>Send the selected asset to the stocktaking?</translation>
    </message>
    <message>
        <source>Inventuur</source>
        <translation>Stocktaking</translation>
    </message>
    <message>
        <source>Vara lisamine inventuuri...</source>
        <translation>Adding assets to the stocktaking...</translation>
    </message>
    <message>
        <source>Vali enne vara mida inventuuri saata!</source>
        <translation>First choose the asset to send to the stocktaking!</translation>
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
