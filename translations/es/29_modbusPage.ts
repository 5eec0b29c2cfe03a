<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Передача</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Запрос</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Точность float</source>
        <translation>Precisión float</translation>
    </message>
    <message>
        <source>Регистр</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
</context>
</TS>
