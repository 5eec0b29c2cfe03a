<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Список телефонов для оповещения</source>
        <translation>Notification phone numbers</translation>
    </message>
    <message>
        <source>№1:</source>
        <translation>#1:</translation>
    </message>
    <message>
        <source>№2:</source>
        <translation>#2:</translation>
    </message>
    <message>
        <source>№3:</source>
        <translation>#3:</translation>
    </message>
    <message>
        <source>№4:</source>
        <translation>#4:</translation>
    </message>
    <message>
        <source>№5:</source>
        <translation>#5:</translation>
    </message>
</context>
</TS>
