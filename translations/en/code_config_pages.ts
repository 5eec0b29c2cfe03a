<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>InterfacePageHooks</name>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Внимание! Данный режим на некоторых транспортных средствах может привести к ошибкам работы CAN шины.</source>
        <translation>Attention! On some vehicles this mode can cause CAN bus errors.</translation>
    </message>
    <message>
        <source>Включите данный режим если уверены, что он вам нужен.</source>
        <translation>Turn this mode on only if you are sure you need it.</translation>
    </message>
</context>
<context>
    <name>SensorPageHooks</name>
    <message>
        <source>LLS</source>
        <translation>LLS</translation>
    </message>
    <message>
        <source> (адр: </source>
        <translation> (addr: </translation>
    </message>
    <message>
        <source>ДУТ </source>
        <translation>FLS </translation>
    </message>
</context>
</TS>
