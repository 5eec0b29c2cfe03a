<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка параметров считывателей RFID</source>
        <translation>RFID reader settings</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>RFID 0:</source>
        <translation>RFID 0:</translation>
    </message>
    <message>
        <source>RFID 1:</source>
        <translation>RFID 1:</translation>
    </message>
    <message>
        <source>RFID 2:</source>
        <translation>RFID 2:</translation>
    </message>
    <message>
        <source>RFID 3:</source>
        <translation>RFID 3:</translation>
    </message>
</context>
</TS>
