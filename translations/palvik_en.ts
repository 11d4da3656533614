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
