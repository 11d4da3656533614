<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="et">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Programmist</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Versioon %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Eesti Panga ametlikud valuutakursid</source>
        <translation>Официальные курсы валют Банка Эстонии</translation>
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
        <translation>Информация</translation>
    </message>
    <message>
        <source>Programmist</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> Kuupäev</source>
        <translation> День</translation>
    </message>
    <message>
        <source> Kuu</source>
        <translation> Месяц</translation>
    </message>
    <message>
        <source> Aasta</source>
        <translation> Год</translation>
    </message>
    <message>
        <source> Prindi</source>
        <translation> Печать</translation>
    </message>
    <message>
        <source> Valuutad </source>
        <translation> Валюты </translation>
    </message>
    <message>
        <source>Sümbol</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kurss</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source> Konverdi </source>
        <translation> Конвертер </translation>
    </message>
    <message>
        <source>Valuutakursid %1</source>
        <translation>Курсы валют на %1</translation>
    </message>
    <message>
        <source>WEB</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Kas soovid külastada programmi kodulehte?</source>
        <translation>Хотите посетить домашнюю страницу программы?</translation>
    </message>
    <message>
        <source>Printimine ebaõnnestus!</source>
        <translation>Не удалось напечатать!</translation>
    </message>
    <message>
        <source>Andmed:
Eesti Panga veebileht</source>
        <translation>Данные:
веб-сайт Банка Эстонии</translation>
    </message>
</context>
<context>
    <name>ValuutaApplication</name>
    <message>
        <source>Programmis tekkis ootamatu viga.</source>
        <translation>В программе произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Valuutakursside teenuse aadress selleks korraks.</source>
        <translation>Адрес службы курсов валют для этого запуска.</translation>
    </message>
    <message>
        <source>Käivitatud Palvikust: lõpus ei küsita kodulehte.</source>
        <translation>Запущено из Palvik: при выходе не предлагать домашнюю страницу.</translation>
    </message>
</context>
<context>
    <name>rates::RatesUpdater</name>
    <message>
        <source>Eesti Panga valuutakursside teenus vastas veaga%1!</source>
        <translation>Служба курсов валют Банка Эстонии ответила ошибкой%1!</translation>
    </message>
    <message>
        <source>Eesti Panga valuutakursside teenus suunas päringu mujale%1!</source>
        <translation>Служба курсов валют Банка Эстонии перенаправила запрос на другой адрес%1!</translation>
    </message>
    <message>
        <source>Internetiühendus puudub!</source>
        <translation>Нет подключения к Интернету!</translation>
    </message>
    <message>
        <source>Faili ei õnnestu salvestada kõvakettale!</source>
        <translation>Не удаётся сохранить файл на диск!</translation>
    </message>
    <message>
        <source>Eesti Panga vastus ei ole loetav valuutakursside dokument!</source>
        <translation>Ответ Банка Эстонии не является читаемым документом курсов валют!</translation>
    </message>
    <message>
        <source>Valuutakursside teenuse aadress on vigane!</source>
        <translation>Неверный адрес службы курсов валют!</translation>
    </message>
</context>
<context>
    <name>ratesprinter</name>
    <message>
        <source>Valuutakursid</source>
        <translation>Курсы валют</translation>
    </message>
</context>
</TS>
