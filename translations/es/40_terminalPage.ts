<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Отправить</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Depuración</translation>
    </message>
</context>
</TS>
