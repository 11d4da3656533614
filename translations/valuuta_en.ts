<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="et">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Programmist</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Versioon %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Eesti Panga ametlikud valuutakursid</source>
        <translation>Official exchange rates of the Bank of Estonia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmValuuta</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Programmist</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Kuupäev</source>
        <translation> Day</translation>
    </message>
    <message>
        <source> Kuu</source>
        <translation> Month</translation>
    </message>
    <message>
        <source> Aasta</source>
        <translation> Year</translation>
    </message>
    <message>
        <source> Prindi</source>
        <translation> Print</translation>
    </message>
    <message>
        <source> Valuutad </source>
        <translation> Currencies </translation>
    </message>
    <message>
        <source>Sümbol</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kurss</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source> Konverdi </source>
        <translation> Convert </translation>
    </message>
    <message>
        <source>Valuutakursid %1</source>
        <translation>Exchange rates %1</translation>
    </message>
    <message>
        <source>WEB</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Kas soovid külastada programmi kodulehte?</source>
        <translation>Would you like to visit the program&apos;s home page?</translation>
    </message>
    <message>
        <source>Printimine ebaõnnestus!</source>
        <translation>Printing failed!</translation>
    </message>
    <message>
        <source>Andmed:
Eesti Panga veebileht</source>
        <translation>Data:
The website of the Bank of Estonia</translation>
    </message>
</context>
<context>
    <name>ValuutaApplication</name>
    <message>
        <source>Programmis tekkis ootamatu viga.</source>
        <translation>An unexpected error occurred in the program.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Valuutakursside teenuse aadress selleks korraks.</source>
        <translation>The address of the exchange-rate service for this run.</translation>
    </message>
    <message>
        <source>Käivitatud Palvikust: lõpus ei küsita kodulehte.</source>
        <translation>Started from Palvik: no question about the home page at the end.</translation>
    </message>
</context>
<context>
    <name>rates::RatesUpdater</name>
    <message>
        <source>Eesti Panga valuutakursside teenus vastas veaga%1!</source>
        <translation>The Bank of Estonia&apos;s exchange-rate service answered with an error%1!</translation>
    </message>
    <message>
        <source>Eesti Panga valuutakursside teenus suunas päringu mujale%1!</source>
        <translation>The Bank of Estonia&apos;s exchange-rate service redirected the request elsewhere%1!</translation>
    </message>
    <message>
        <source>Internetiühendus puudub!</source>
        <translation>No internet connection!</translation>
    </message>
    <message>
        <source>Faili ei õnnestu salvestada kõvakettale!</source>
        <translation>The file cannot be saved to the disk!</translation>
    </message>
    <message>
        <source>Eesti Panga vastus ei ole loetav valuutakursside dokument!</source>
        <translation>The Bank of Estonia&apos;s reply is not a readable exchange-rate document!</translation>
    </message>
    <message>
        <source>Valuutakursside teenuse aadress on vigane!</source>
        <translation>The address of the exchange-rate service is invalid!</translation>
    </message>
</context>
<context>
    <name>ratesprinter</name>
    <message>
        <source>Valuutakursid</source>
        <translation>Exchange rates</translation>
    </message>
</context>
</TS>
