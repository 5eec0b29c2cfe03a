<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка параметров считывателей RFID</source>
        <translation>Ajustes de los lectores RFID</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Modo</translation>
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
