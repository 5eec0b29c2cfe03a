<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>BleScanController</name>
    <message>
        <source>Копировать MAC</source>
        <translation>Copiar MAC</translation>
    </message>
    <message>
        <source>Задать MAC для BLE датчика </source>
        <translation>Asignar MAC al sensor BLE </translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Поиск BLE устройств</source>
        <translation>Buscar dispositivos BLE</translation>
    </message>
    <message>
        <source>Сканирование BLE устройств</source>
        <translation>Escaneo de dispositivos BLE</translation>
    </message>
    <message>
        <source>Включен режим сканирования BLE устройств.
Остановить сканирование?</source>
        <translation>El escaneo de dispositivos BLE está activado.
¿Detener el escaneo?</translation>
    </message>
</context>
</TS>
