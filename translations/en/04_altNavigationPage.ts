<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Позиционирование по сервисам</source>
        <translation>Positioning by services</translation>
    </message>
    <message>
        <source>Сервис:</source>
        <translation>Service:</translation>
    </message>
    <message>
        <source>Период запросов к сервису, сек:</source>
        <translation>Service request period, s:</translation>
    </message>
    <message>
        <source>Токен:</source>
        <translation>Token:</translation>
    </message>
    <message>
        <source>Стратегия:</source>
        <translation>Strategy:</translation>
    </message>
</context>
</TS>
