<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="et">
<context>
    <name>CalcApplication</name>
    <message>
        <source>Programmis tekkis ootamatu viga.</source>
        <translation>An unexpected error occurred in the program.</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>Kalkulaator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Versioon %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Koma</source>
        <translation>Decimal comma</translation>
    </message>
    <message>
        <source>Liitmine</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Lahutamine</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Korrutamine</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Jagamine</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Protsendi võtmine</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Tagasi</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Vastuse arvutamine</source>
        <translation>Calculate the result</translation>
    </message>
    <message>
        <source>Ekraani puhastamine</source>
        <translation>Clear the display</translation>
    </message>
    <message>
        <source>Vastuse kopeerimine mällu</source>
        <translation>Copy the result to the clipboard</translation>
    </message>
    <message>
        <source>Vastuse lõikamine mällu</source>
        <translation>Cut the result to the clipboard</translation>
    </message>
    <message>
        <source>Klahvikombinatsioonid</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Kalkulaatori programmist</source>
        <translation>About the calculator</translation>
    </message>
    <message>
        <source>Väljumine programmist</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Kalkulaator - abi</source>
        <translation>Calculator - Help</translation>
    </message>
    <message>
        <source>Klahvid</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Numbrid 0-9</source>
        <translation>Digits 0-9</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Mälu kustutamine</source>
        <translation>Clear memory</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>Jagamine</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Protsendi võtmine</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Mälus oleva numbri esitamine</source>
        <translation>Recall the number from memory</translation>
    </message>
    <message>
        <source>Korrutamine</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Vastuse arvutamine</source>
        <translation>Calculate the result</translation>
    </message>
    <message>
        <source>Lahuta mälu väärtusest hetkeväärtus</source>
        <translation>Subtract the value from memory</translation>
    </message>
    <message>
        <source>Lahutamine</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Lisa mälu väärtusesele hetkeväärtus</source>
        <translation>Add the value to memory</translation>
    </message>
    <message>
        <source>Pluss / miinus</source>
        <translation>Plus / minus</translation>
    </message>
    <message>
        <source>Koma</source>
        <translation>Decimal comma</translation>
    </message>
    <message>
        <source>Liitmine</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Kustutamine</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Viimase tehte tühistamine</source>
        <translation>Clear the entry</translation>
    </message>
    <message>
        <source>Ekraani puhastamine</source>
        <translation>Clear the display</translation>
    </message>
    <message>
        <source>Kalkulaator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Vastuseaken</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Mälu olek</source>
        <translation>Memory state</translation>
    </message>
    <message>
        <source>&amp;Fail</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Välju</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Välju programmist</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Tulemus</source>
        <translation>&amp;Result</translation>
    </message>
    <message>
        <source>Arvuta</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Arvuta tulemus</source>
        <translation>Calculate the result</translation>
    </message>
    <message>
        <source>Puhasta</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Puhasta tulemus</source>
        <translation>Clear the result</translation>
    </message>
    <message>
        <source>&amp;Lõika</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Lõika arvuti mällu</source>
        <translation>Cut to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Kopeeri</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopeeri arvuti mällu</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Abi</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Abi</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Programmist</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Programmist</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Viga</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nulliga ei saa jagada</source>
        <translation>Cannot divide by zero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ei ole sobiv arv</source>
        <translation>&quot;%1&quot; is not a valid number</translation>
    </message>
</context>
</TS>
