<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CanBaseController</name>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detect vehicle</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС, остановить?</source>
        <translation>Vehicle detection is running. Stop it?</translation>
    </message>
</context>
<context>
    <name>CanFilterController</name>
    <message>
        <source>Добавить в CAN фильтр</source>
        <translation>Add to CAN filter</translation>
    </message>
</context>
<context>
    <name>CanScanController</name>
    <message>
        <source>Запустить опрос</source>
        <translation>Start polling</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ExtCanBaseController</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка программы базы CAN</source>
        <translation>CAN base program error</translation>
    </message>
</context>
</TS>
