<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Терминал не ответил на команды: %1.
Эти настройки не прочитаны.</source>
        <translation>The tracker did not answer the commands: %1.
These settings have not been read.</translation>
    </message>
</context>
</TS>
