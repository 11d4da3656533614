<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="et">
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
</TS>
