<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Позиционирование по сервисам</source>
        <translation>Posicionamiento por servicios</translation>
    </message>
    <message>
        <source>Сервис:</source>
        <translation>Servicio:</translation>
    </message>
    <message>
        <source>Период запросов к сервису, сек:</source>
        <translation>Periodo de consultas, s:</translation>
    </message>
    <message>
        <source>Токен:</source>
        <translation>Token:</translation>
    </message>
    <message>
        <source>Стратегия:</source>
        <translation>Estrategia:</translation>
    </message>
</context>
</TS>
