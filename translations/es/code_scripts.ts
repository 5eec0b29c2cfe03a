<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ScriptController</name>
    <message>
        <source>Выполняется</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Остановлен</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Ejecutar</translation>
    </message>
</context>
</TS>
