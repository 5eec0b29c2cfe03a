<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Атрибуты</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Отправить &gt;</source>
        <translation>Send &gt;</translation>
    </message>
    <message>
        <source>&lt; Получить</source>
        <translation>&lt; Receive</translation>
    </message>
    <message>
        <source>Прервать операцию</source>
        <translation>Abort</translation>
    </message>
</context>
</TS>
