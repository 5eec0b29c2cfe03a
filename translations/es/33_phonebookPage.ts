<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Список телефонов для оповещения</source>
        <translation>Teléfonos para notificaciones</translation>
    </message>
    <message>
        <source>№1:</source>
        <translation>N.º 1:</translation>
    </message>
    <message>
        <source>№2:</source>
        <translation>N.º 2:</translation>
    </message>
    <message>
        <source>№3:</source>
        <translation>N.º 3:</translation>
    </message>
    <message>
        <source>№4:</source>
        <translation>N.º 4:</translation>
    </message>
    <message>
        <source>№5:</source>
        <translation>N.º 5:</translation>
    </message>
</context>
</TS>
