<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Установка PIN</source>
        <translation>Setting the PIN</translation>
    </message>
    <message>
        <source>PIN на SIM</source>
        <translation>PIN on SIM</translation>
    </message>
    <message>
        <source> успешно установлен</source>
        <translation> has been set</translation>
    </message>
    <message>
        <source> не установлен</source>
        <translation> was not set</translation>
    </message>
    <message>
        <source> успешно отключен</source>
        <translation> has been turned off</translation>
    </message>
    <message>
        <source>Ошибка отключения PIN на SIM</source>
        <translation>Failed to turn off the PIN on SIM</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Записать изменения в терминал?</source>
        <translation>There are changes not yet written to the tracker.
Write the changes to the tracker?</translation>
    </message>
</context>
</TS>
