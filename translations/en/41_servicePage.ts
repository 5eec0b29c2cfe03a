<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Новая установка</source>
        <translation>New installation</translation>
    </message>
    <message>
        <source>Проверка объекта</source>
        <translation>Vehicle check</translation>
    </message>
    <message>
        <source>Подключиться к хостингу</source>
        <translation>Connect to hosting</translation>
    </message>
    <message>
        <source>Подключение к хостингу:</source>
        <translation>Hosting connection:</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Пролив бака</source>
        <translation>Tank spill check</translation>
    </message>
</context>
</TS>
