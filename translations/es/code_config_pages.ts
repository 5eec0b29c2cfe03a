<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>InterfacePageHooks</name>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Внимание! Данный режим на некоторых транспортных средствах может привести к ошибкам работы CAN шины.</source>
        <translation>¡Atención! En algunos vehículos este modo puede provocar errores en el bus CAN.</translation>
    </message>
    <message>
        <source>Включите данный режим если уверены, что он вам нужен.</source>
        <translation>Active este modo solo si está seguro de que lo necesita.</translation>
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
        <translation> (dir: </translation>
    </message>
    <message>
        <source>ДУТ </source>
        <translation>SNC </translation>
    </message>
</context>
</TS>
