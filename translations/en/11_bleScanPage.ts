<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>BLE сканер</source>
            <translation>BLE scanner</translation>
        </message>
        <message>
            <source>№</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>MAC-адрес</source>
            <translation>MAC address</translation>
        </message>
        <message>
            <source>RSSI</source>
            <translation>RSSI</translation>
        </message>
        <message>
            <source>Имя</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Поиск BLE устройств</source>
            <translation>Find BLE devices</translation>
        </message>
    </context>
</TS>
