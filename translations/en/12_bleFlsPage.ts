<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Настройка датчиков BLE</source>
            <translation>BLE sensors</translation>
        </message>
        <message>
            <source>№</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Тип</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>MAC-адрес</source>
            <translation>MAC address</translation>
        </message>
        <message>
            <source>Уровень</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>Темп-ра</source>
            <translation>Temp.</translation>
        </message>
        <message>
            <source>Парам.0</source>
            <translation>Param.0</translation>
        </message>
        <message>
            <source>Парам.1</source>
            <translation>Param.1</translation>
        </message>
        <message>
            <source>Парам.2</source>
            <translation>Param.2</translation>
        </message>
        <message>
            <source>Парам.3</source>
            <translation>Param.3</translation>
        </message>
        <message>
            <source>Парам.4</source>
            <translation>Param.4</translation>
        </message>
        <message>
            <source>Парам.5</source>
            <translation>Param.5</translation>
        </message>
        <message>
            <source>Парам.6</source>
            <translation>Param.6</translation>
        </message>
        <message>
            <source>Парам.7</source>
            <translation>Param.7</translation>
        </message>
    </context>
</TS>
