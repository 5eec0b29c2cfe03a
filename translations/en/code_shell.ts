<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConsoleController</name>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Писать лог в файл</source>
        <translation>Write log to file</translation>
    </message>
    <message>
        <source>Писать лог в файл (без вывода)</source>
        <translation>Write log to file (without showing it)</translation>
    </message>
    <message>
        <source>Очистить лог</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Перенос по словам</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>Раскрасить сообщения</source>
        <translation>Colour messages</translation>
    </message>
    <message>
        <source>Отправить список команд</source>
        <translation>Send command list</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Debug mode</translation>
    </message>
    <message>
        <source>Включен режим вывода отладочной информации.
В этом режиме функции конфигуратора не доступны.
Выключить режим отладки?</source>
        <translation>Debug output mode is on.
The configurator's functions are not available in this mode.
Turn debug mode off?</translation>
    </message>
</context>
</TS>
