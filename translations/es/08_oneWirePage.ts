<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Настройка адресов термодатчиков 1-Wire</source>
            <translation>Direcciones de los sensores de temperatura 1-Wire</translation>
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
            <translation>Envío al servidor</translation>
        </message>
        <message>
            <source>1-wire iButton:</source>
            <translation>iButton 1-Wire:</translation>
        </message>
        <message>
            <source>1-wire температура:</source>
            <translation>Temperatura 1-Wire:</translation>
        </message>
        <message>
            <source>Передавать 0:</source>
            <translation>Enviar 0:</translation>
        </message>
    </context>
</TS>
