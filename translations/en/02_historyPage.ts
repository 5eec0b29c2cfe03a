<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Считать диапазон</source>
        <translation>Read range</translation>
    </message>
    <message>
        <source>Считать всю историю</source>
        <translation>Read all history</translation>
    </message>
    <message>
        <source>Экспортировать</source>
        <translation>Export</translation>
    </message>
</context>
</TS>
