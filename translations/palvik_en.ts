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
        <translation>Seller</translation>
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
    <name>palvik::reports::TfrmAruanne</name>
    <message>
        <source>Aruande koostamine...</source>
        <translation>Preparing the report...</translation>
    </message>
</context>
</TS>
