<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Синхронизация времени</source>
        <translation>Sincronización horaria</translation>
    </message>
    <message>
        <source>Синхронизация по NITZ:</source>
        <translation>Sincronizar por NITZ:</translation>
    </message>
    <message>
        <source>Синхронизация по NTP:</source>
        <translation>Sincronizar por NTP:</translation>
    </message>
    <message>
        <source>Сервер NTP 1:</source>
        <translation>Servidor NTP 1:</translation>
    </message>
    <message>
        <source>Сервер NTP 2:</source>
        <translation>Servidor NTP 2:</translation>
    </message>
    <message>
        <source>Сервер NTP 3:</source>
        <translation>Servidor NTP 3:</translation>
    </message>
    <message>
        <source>Сервер NTP 4:</source>
        <translation>Servidor NTP 4:</translation>
    </message>
    <message>
        <source>Обновление прошивки </source>
        <translation>Actualización de firmware </translation>
    </message>
    <message>
        <source>Запретить обновление в роуминге:</source>
        <translation>Sin actualizar en roaming:</translation>
    </message>
    <message>
        <source>Подключение к DRC</source>
        <translation>Conexión a DRC</translation>
    </message>
</context>
</TS>
