<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BleScanController</name>
    <message>
        <source>Копировать MAC</source>
        <translation>Copy MAC</translation>
    </message>
    <message>
        <source>Задать MAC для BLE датчика </source>
        <translation>Set MAC of BLE sensor </translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Поиск BLE устройств</source>
        <translation>Find BLE devices</translation>
    </message>
    <message>
        <source>Сканирование BLE устройств</source>
        <translation>BLE device scan</translation>
    </message>
    <message>
        <source>Включен режим сканирования BLE устройств.
Остановить сканирование?</source>
        <translation>BLE device scanning is on.
Stop scanning?</translation>
    </message>
</context>
</TS>
