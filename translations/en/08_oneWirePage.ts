<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Настройка адресов термодатчиков 1-Wire</source>
            <translation>1-Wire temperature sensor addresses</translation>
        </message>
        <message>
            <source>Датчик 0:</source>
            <translation>Sensor 0:</translation>
        </message>
        <message>
            <source>Датчик 1:</source>
            <translation>Sensor 1:</translation>
        </message>
        <message>
            <source>Датчик 2:</source>
            <translation>Sensor 2:</translation>
        </message>
        <message>
            <source>Датчик 3:</source>
            <translation>Sensor 3:</translation>
        </message>
        <message>
            <source>Параметры передачи на сервер</source>
            <translation>Sending to the server</translation>
        </message>
        <message>
            <source>1-wire iButton:</source>
            <translation>1-Wire iButton:</translation>
        </message>
        <message>
            <source>1-wire температура:</source>
            <translation>1-Wire temperature:</translation>
        </message>
        <message>
            <source>Передавать 0:</source>
            <translation>Send 0:</translation>
        </message>
    </context>
</TS>
