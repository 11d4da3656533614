<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="et">
<context>
    <name>CalcApplication</name>
    <message>
        <source>Programmis tekkis ootamatu viga.</source>
        <translation>В программе произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>CalcDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Programmist</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kalkulaator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Versioon %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Koma</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Liitmine</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Lahutamine</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Korrutamine</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Jagamine</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Protsendi võtmine</source>
        <translation>Вычисление процента</translation>
    </message>
    <message>
        <source>Tagasi</source>
        <translation>Удаление символа</translation>
    </message>
    <message>
        <source>Vastuse arvutamine</source>
        <translation>Вычисление результата</translation>
    </message>
    <message>
        <source>Ekraani puhastamine</source>
        <translation>Очистка экрана</translation>
    </message>
    <message>
        <source>Vastuse kopeerimine mällu</source>
        <translation>Копирование результата в буфер обмена</translation>
    </message>
    <message>
        <source>Vastuse lõikamine mällu</source>
        <translation>Вырезание результата в буфер обмена</translation>
    </message>
    <message>
        <source>Klahvikombinatsioonid</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Kalkulaatori programmist</source>
        <translation>О калькуляторе</translation>
    </message>
    <message>
        <source>Väljumine programmist</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Kalkulaator - abi</source>
        <translation>Калькулятор - справка</translation>
    </message>
    <message>
        <source>Klahvid</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Numbrid 0-9</source>
        <translation>Цифры 0-9</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Mälu kustutamine</source>
        <translation>Очистка памяти</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Цифра %1</translation>
    </message>
    <message>
        <source>Jagamine</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Protsendi võtmine</source>
        <translation>Вычисление процента</translation>
    </message>
    <message>
        <source>Mälus oleva numbri esitamine</source>
        <translation>Вызов числа из памяти</translation>
    </message>
    <message>
        <source>Korrutamine</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Vastuse arvutamine</source>
        <translation>Вычисление результата</translation>
    </message>
    <message>
        <source>Lahuta mälu väärtusest hetkeväärtus</source>
        <translation>Вычесть значение из памяти</translation>
    </message>
    <message>
        <source>Lahutamine</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Lisa mälu väärtusesele hetkeväärtus</source>
        <translation>Прибавить значение к памяти</translation>
    </message>
    <message>
        <source>Pluss / miinus</source>
        <translation>Плюс / минус</translation>
    </message>
    <message>
        <source>Koma</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Liitmine</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Kustutamine</source>
        <translation>Удаление символа</translation>
    </message>
    <message>
        <source>Viimase tehte tühistamine</source>
        <translation>Очистка ввода</translation>
    </message>
    <message>
        <source>Ekraani puhastamine</source>
        <translation>Очистка экрана</translation>
    </message>
    <message>
        <source>Kalkulaator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Vastuseaken</source>
        <translation>Окно результата</translation>
    </message>
    <message>
        <source>Mälu olek</source>
        <translation>Состояние памяти</translation>
    </message>
    <message>
        <source>&amp;Fail</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Välju</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Välju programmist</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>&amp;Tulemus</source>
        <translation>&amp;Результат</translation>
    </message>
    <message>
        <source>Arvuta</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Arvuta tulemus</source>
        <translation>Вычислить результат</translation>
    </message>
    <message>
        <source>Puhasta</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Puhasta tulemus</source>
        <translation>Очистить результат</translation>
    </message>
    <message>
        <source>&amp;Lõika</source>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <source>Lõika arvuti mällu</source>
        <translation>Вырезать в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Kopeeri</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Kopeeri arvuti mällu</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Abi</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Abi</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Programmist</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Programmist</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Viga</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Nulliga ei saa jagada</source>
        <translation>Деление на ноль невозможно</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ei ole sobiv arv</source>
        <translation>«%1» не является допустимым числом</translation>
    </message>
</context>
</TS>
