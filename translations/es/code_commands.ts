<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Терминал не ответил на команды: %1.
Эти настройки не прочитаны.</source>
        <translation>El terminal no respondió a los comandos: %1.
Estos ajustes no se han leído.</translation>
    </message>
</context>
</TS>
