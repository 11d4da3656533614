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
</TS>
