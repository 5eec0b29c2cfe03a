<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>История</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Считать диапазон</source>
        <translation>Leer rango</translation>
    </message>
    <message>
        <source>Считать всю историю</source>
        <translation>Leer todo el historial</translation>
    </message>
    <message>
        <source>Экспортировать</source>
        <translation>Exportar</translation>
    </message>
</context>
</TS>
