<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ScriptController</name>
    <message>
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановлен</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Run</translation>
    </message>
</context>
</TS>
