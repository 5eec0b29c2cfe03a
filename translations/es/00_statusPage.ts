<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Датчики уровня топлива</source>
        <translation>Sensores de nivel de combustible</translation>
    </message>
    <message>
        <source>ДУТ</source>
        <translation>SNC</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Сигнал/RSSI</source>
        <translation>Señal/RSSI</translation>
    </message>
    <message>
        <source>Батарея</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Входы/Выходы</source>
        <translation>Entradas/Salidas</translation>
    </message>
    <message>
        <source>Выход OUT0:</source>
        <translation>Salida OUT0:</translation>
    </message>
    <message>
        <source>Выход OUT1:</source>
        <translation>Salida OUT1:</translation>
    </message>
    <message>
        <source>Выход OUT2:</source>
        <translation>Salida OUT2:</translation>
    </message>
    <message>
        <source>Выход OUT3:</source>
        <translation>Salida OUT3:</translation>
    </message>
    <message>
        <source>Внутренние датчики</source>
        <translation>Sensores internos</translation>
    </message>
    <message>
        <source>Акселерометр:</source>
        <translation>Acelerómetro:</translation>
    </message>
    <message>
        <source>X, Y, Z</source>
        <translation>X, Y, Z</translation>
    </message>
    <message>
        <source>Ур. вибрации:</source>
        <translation>Nivel de vibración:</translation>
    </message>
    <message>
        <source>Питание:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Аккумулятор:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Температура:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Одометр:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Статус модема:</source>
        <translation>Estado del módem:</translation>
    </message>
    <message>
        <source>Статус WiFi:</source>
        <translation>Estado de WiFi:</translation>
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
        <translation>Lectores RFID</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Метка</source>
        <translation>Etiqueta</translation>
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
        <translation>Distancia</translation>
    </message>
</context>
</TS>
