<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Настройка датчиков BLE</source>
            <translation>Sensores BLE</translation>
        </message>
        <message>
            <source>№</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Тип</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>MAC-адрес</source>
            <translation>Dirección MAC</translation>
        </message>
        <message>
            <source>Уровень</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>Темп-ра</source>
            <translation>Temp.</translation>
        </message>
        <message>
            <source>Парам.0</source>
            <translation>Parám.0</translation>
        </message>
        <message>
            <source>Парам.1</source>
            <translation>Parám.1</translation>
        </message>
        <message>
            <source>Парам.2</source>
            <translation>Parám.2</translation>
        </message>
        <message>
            <source>Парам.3</source>
            <translation>Parám.3</translation>
        </message>
        <message>
            <source>Парам.4</source>
            <translation>Parám.4</translation>
        </message>
        <message>
            <source>Парам.5</source>
            <translation>Parám.5</translation>
        </message>
        <message>
            <source>Парам.6</source>
            <translation>Parám.6</translation>
        </message>
        <message>
            <source>Парам.7</source>
            <translation>Parám.7</translation>
        </message>
    </context>
</TS>
