<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Датчики уровня топлива</source>
        <translation>Fuel level sensors</translation>
    </message>
    <message>
        <source>ДУТ</source>
        <translation>FLS</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Сигнал/RSSI</source>
        <translation>Signal/RSSI</translation>
    </message>
    <message>
        <source>Батарея</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Входы/Выходы</source>
        <translation>Inputs/Outputs</translation>
    </message>
    <message>
        <source>Выход OUT0:</source>
        <translation>Output OUT0:</translation>
    </message>
    <message>
        <source>Выход OUT1:</source>
        <translation>Output OUT1:</translation>
    </message>
    <message>
        <source>Выход OUT2:</source>
        <translation>Output OUT2:</translation>
    </message>
    <message>
        <source>Выход OUT3:</source>
        <translation>Output OUT3:</translation>
    </message>
    <message>
        <source>Внутренние датчики</source>
        <translation>Internal sensors</translation>
    </message>
    <message>
        <source>Акселерометр:</source>
        <translation>Accelerometer:</translation>
    </message>
    <message>
        <source>X, Y, Z</source>
        <translation>X, Y, Z</translation>
    </message>
    <message>
        <source>Ур. вибрации:</source>
        <translation>Vibration level:</translation>
    </message>
    <message>
        <source>Питание:</source>
        <translation>Supply:</translation>
    </message>
    <message>
        <source>Аккумулятор:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>Температура:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Одометр:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Статус модема:</source>
        <translation>Modem state:</translation>
    </message>
    <message>
        <source>Статус WiFi:</source>
        <translation>WiFi state:</translation>
    </message>
    <message>
        <source>1-wire</source>
        <translation>1-wire</translation>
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
        <source>Считыватели RFID</source>
        <translation>RFID readers</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Метка</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>iBeacon</source>
        <translation>iBeacon</translation>
    </message>
    <message>
        <source>Расстояние</source>
        <translation>Distance</translation>
    </message>
</context>
</TS>
