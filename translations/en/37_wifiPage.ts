<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Позиционирование по WiFi</source>
        <translation>WiFi positioning</translation>
    </message>
    <message>
        <source>Макс. видимых WiFi точек:</source>
        <translation>Max. visible access points:</translation>
    </message>
    <message>
        <source>Запись новых WiFi точек:</source>
        <translation>Record new access points:</translation>
    </message>
    <message>
        <source>Передача локальных MAC:</source>
        <translation>Send local MACs:</translation>
    </message>
    <message>
        <source>Передача широковещательных MAC:</source>
        <translation>Send broadcast MACs:</translation>
    </message>
    <message>
        <source>Список видимых WiFi точек</source>
        <translation>Visible access points</translation>
    </message>
    <message>
        <source>Основные настройки WiFi</source>
        <translation>WiFi settings</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Режим WiFi станции</source>
        <translation>WiFi station mode</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Сканировать</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Подключаться к открытым сетям:</source>
        <translation>Join open networks:</translation>
    </message>
</context>
</TS>
