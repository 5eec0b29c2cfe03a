<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>BLE сканер</source>
            <translation>Escáner BLE</translation>
        </message>
        <message>
            <source>№</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>MAC-адрес</source>
            <translation>Dirección MAC</translation>
        </message>
        <message>
            <source>RSSI</source>
            <translation>RSSI</translation>
        </message>
        <message>
            <source>Имя</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Поиск BLE устройств</source>
            <translation>Buscar dispositivos BLE</translation>
        </message>
    </context>
</TS>
