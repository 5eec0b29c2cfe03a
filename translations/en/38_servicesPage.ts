<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Синхронизация времени</source>
        <translation>Time synchronisation</translation>
    </message>
    <message>
        <source>Синхронизация по NITZ:</source>
        <translation>Sync by NITZ:</translation>
    </message>
    <message>
        <source>Синхронизация по NTP:</source>
        <translation>Sync by NTP:</translation>
    </message>
    <message>
        <source>Сервер NTP 1:</source>
        <translation>NTP server 1:</translation>
    </message>
    <message>
        <source>Сервер NTP 2:</source>
        <translation>NTP server 2:</translation>
    </message>
    <message>
        <source>Сервер NTP 3:</source>
        <translation>NTP server 3:</translation>
    </message>
    <message>
        <source>Сервер NTP 4:</source>
        <translation>NTP server 4:</translation>
    </message>
    <message>
        <source>Обновление прошивки </source>
        <translation>Firmware update </translation>
    </message>
    <message>
        <source>Запретить обновление в роуминге:</source>
        <translation>No update while roaming:</translation>
    </message>
    <message>
        <source>Подключение к DRC</source>
        <translation>DRC connection</translation>
    </message>
</context>
</TS>
