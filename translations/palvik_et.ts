<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="et">
<context>
    <name>palvik::editors::SoftwareTitleEditor</name>
    <message numerus="yes">
        <source>%n üle</source>
        <translation>
            <numerusform>%n üle</numerusform>
            <numerusform>%n üle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puudu</source>
        <translation>
            <numerusform>%n puudu</numerusform>
            <numerusform>%n puudu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::import::AssetImport</name>
    <message numerus="yes">
        <source>Registris on %n vara, mille %1 on „%2“: millist neist muuta, ei tea</source>
        <translation>
            <numerusform>Registris on %n vara, mille %1 on „%2“: millist neist muuta, ei tea</numerusform>
            <numerusform>Registris on %n vara, mille %1 on „%2“: millist neist muuta, ei tea</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::import::ImportPlan</name>
    <message numerus="yes">
        <source>%n klassi</source>
        <translation>
            <numerusform>%n klass</numerusform>
            <numerusform>%n klassi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n asukohta</source>
        <translation>
            <numerusform>%n asukoht</numerusform>
            <numerusform>%n asukohta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n osakonda</source>
        <translation>
            <numerusform>%n osakond</numerusform>
            <numerusform>%n osakonda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kasutajat</source>
        <translation>
            <numerusform>%n kasutaja</numerusform>
            <numerusform>%n kasutajat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tarkvara</source>
        <translation>
            <numerusform>%n tarkvara</numerusform>
            <numerusform>%n tarkvara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisatakse %n vara.</source>
        <translation>
            <numerusform>Lisatakse %n vara.</numerusform>
            <numerusform>Lisatakse %n vara.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisatakse %n kirjet.</source>
        <translation>
            <numerusform>Lisatakse %n kirje.</numerusform>
            <numerusform>Lisatakse %n kirjet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisati %n vara.</source>
        <translation>
            <numerusform>Lisati %n vara.</numerusform>
            <numerusform>Lisati %n vara.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lisati %n kirjet.</source>
        <translation>
            <numerusform>Lisati %n kirje.</numerusform>
            <numerusform>Lisati %n kirjet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudetakse %n vara (ainult valitud väljad).</source>
        <translation>
            <numerusform>Muudetakse %n vara (ainult valitud väljad).</numerusform>
            <numerusform>Muudetakse %n vara (ainult valitud väljad).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudetakse %n kirjet (ainult valitud väljad).</source>
        <translation>
            <numerusform>Muudetakse %n kirje (ainult valitud väljad).</numerusform>
            <numerusform>Muudetakse %n kirjet (ainult valitud väljad).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudeti %n vara.</source>
        <translation>
            <numerusform>Muudeti %n vara.</numerusform>
            <numerusform>Muudeti %n vara.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muudeti %n kirjet.</source>
        <translation>
            <numerusform>Muudeti %n kirje.</numerusform>
            <numerusform>Muudeti %n kirjet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jääb %n vara: failis on need samad.</source>
        <translation>
            <numerusform>Muutmata jääb %n vara: failis on need samad.</numerusform>
            <numerusform>Muutmata jääb %n vara: failis on need samad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jääb %n kirjet: failis on need samad.</source>
        <translation>
            <numerusform>Muutmata jääb %n kirje: failis on need samad.</numerusform>
            <numerusform>Muutmata jääb %n kirjet: failis on need samad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jäi %n vara.</source>
        <translation>
            <numerusform>Muutmata jäi %n vara.</numerusform>
            <numerusform>Muutmata jäi %n vara.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Muutmata jäi %n kirjet.</source>
        <translation>
            <numerusform>Muutmata jäi %n kirje.</numerusform>
            <numerusform>Muutmata jäi %n kirjet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vahele jäetakse %n rida: need on registris juba olemas.</source>
        <translation>
            <numerusform>Vahele jäetakse %n rida: need on registris juba olemas.</numerusform>
            <numerusform>Vahele jäetakse %n rida: need on registris juba olemas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vahele jäeti %n rida: need olid registris juba olemas.</source>
        <translation>
            <numerusform>Vahele jäeti %n rida: need olid registris juba olemas.</numerusform>
            <numerusform>Vahele jäeti %n rida: need olid registris juba olemas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rida ei saa võtta (põhjus on tabelis): need jäävad välja.</source>
        <translation>
            <numerusform>%n rida ei saa võtta (põhjus on tabelis): need jäävad välja.</numerusform>
            <numerusform>%n rida ei saa võtta (põhjus on tabelis): need jäävad välja.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis).</source>
        <translation>
            <numerusform>Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis).</numerusform>
            <numerusform>Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::labels::LabelJob</name>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: seerianumber puudub</source>
        <translation>
            <numerusform>Kleebiseta jäi %n vara: seerianumber puudub</numerusform>
            <numerusform>Kleebiseta jäi %n vara: seerianumber puudub</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: inventari number puudub</source>
        <translation>
            <numerusform>Kleebiseta jäi %n vara: inventari number puudub</numerusform>
            <numerusform>Kleebiseta jäi %n vara: inventari number puudub</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: numbris on märke, mida valitud vöötkood ei esita</source>
        <translation>
            <numerusform>Kleebiseta jäi %n vara: numbris on märke, mida valitud vöötkood ei esita</numerusform>
            <numerusform>Kleebiseta jäi %n vara: numbris on märke, mida valitud vöötkood ei esita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kleebiseta jäi %n vara: vöötkood ei mahu kleebisele</source>
        <translation>
            <numerusform>Kleebiseta jäi %n vara: vöötkood ei mahu kleebisele</numerusform>
            <numerusform>Kleebiseta jäi %n vara: vöötkood ei mahu kleebisele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Käsiskänner loeb praeguste seadetega %n koodi teiseks numbriks (näiteks %1 → %2): inventuuris neid varasid ei leita!</source>
        <translation>
            <numerusform>Käsiskänner loeb praeguste seadetega %n koodi teiseks numbriks (näiteks %1 → %2): inventuuris neid varasid ei leita!</numerusform>
            <numerusform>Käsiskänner loeb praeguste seadetega %n koodi teiseks numbriks (näiteks %1 → %2): inventuuris neid varasid ei leita!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::Scanner</name>
    <message numerus="yes">
        <source>%1 esineb %n korda!</source>
        <translation>
            <numerusform>%1 esineb %n kord!</numerusform>
            <numerusform>%1 esineb %n korda!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>palvik::stocktaking::SendAssets</name>
    <message numerus="yes">
        <source>Inventuuri lisatud %n vara.
Ülejäänud juba on selles inventuuris.</source>
        <translation>
            <numerusform>Inventuuri lisatud %n vara.
Ülejäänud juba on selles inventuuris.</numerusform>
            <numerusform>Inventuuri lisatud %n vara.
Ülejäänud juba on selles inventuuris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inventuuri lisatud %n vara.</source>
        <translation>
            <numerusform>Inventuuri lisatud %n vara.</numerusform>
            <numerusform>Inventuuri lisatud %n vara.</numerusform>
        </translation>
    </message>
</context>
</TS>
