<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Режим маяка</source>
        <translation>Beacon mode</translation>
    </message>
    <message>
        <source>Включить маяк:</source>
        <translation>Enable beacon:</translation>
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
        <translation>Generate UUID</translation>
    </message>
    <message>
        <source>Режим приёмника</source>
        <translation>Receiver mode</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Радиус</source>
        <translation>Radius</translation>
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
        <translation>Transmit 0</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
</context>
</TS>
