<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Режим маяка</source>
        <translation>Modo baliza</translation>
    </message>
    <message>
        <source>Включить маяк:</source>
        <translation>Activar baliza:</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Major:</source>
        <translation>Major:</translation>
    </message>
    <message>
        <source>Minor:</source>
        <translation>Minor:</translation>
    </message>
    <message>
        <source>RSSI:</source>
        <translation>RSSI:</translation>
    </message>
    <message>
        <source>Сгенерировать UUID</source>
        <translation>Generar UUID</translation>
    </message>
    <message>
        <source>Режим приёмника</source>
        <translation>Modo receptor</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Радиус</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minor</translation>
    </message>
    <message>
        <source>Передавать 0</source>
        <translation>Transmitir 0</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Evento</translation>
    </message>
</context>
</TS>
