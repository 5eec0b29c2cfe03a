<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CanBaseController</name>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detectar vehículo</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС, остановить?</source>
        <translation>La detección del vehículo está en marcha. ¿Detenerla?</translation>
    </message>
</context>
<context>
    <name>CanFilterController</name>
    <message>
        <source>Добавить в CAN фильтр</source>
        <translation>Añadir al filtro CAN</translation>
    </message>
</context>
<context>
    <name>CanScanController</name>
    <message>
        <source>Запустить опрос</source>
        <translation>Iniciar sondeo</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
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
        <translation>Error del programa de la base CAN</translation>
    </message>
</context>
</TS>
