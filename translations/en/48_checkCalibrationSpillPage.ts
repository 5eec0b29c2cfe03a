<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>ПРОЛИВ</source>
        <translation>SPILL</translation>
    </message>
    <message>
        <source>Объём порции</source>
        <translation>Portion volume</translation>
    </message>
    <message>
        <source>Значение
ДУТ1</source>
        <translation>Value
FLS1</translation>
    </message>
    <message>
        <source>Значение
ДУТ2</source>
        <translation>Value
FLS2</translation>
    </message>
    <message>
        <source>Значение
сервера, л</source>
        <translation>Server
value, l</translation>
    </message>
    <message>
        <source>Ожидаемое
значение, л</source>
        <translation>Expected
value, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, л</source>
        <translation>Deviation 
from spill, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, %</source>
        <translation>Deviation 
from spill, %</translation>
    </message>
    <message>
        <source>Завершить пролив</source>
        <translation>Finish spill</translation>
    </message>
    <message>
        <source>Продолжить пролив</source>
        <translation>Continue spill</translation>
    </message>
</context>
</TS>
