<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Авто</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Установка PIN</source>
        <translation>Configuración del PIN</translation>
    </message>
    <message>
        <source>PIN на SIM</source>
        <translation>PIN en la SIM</translation>
    </message>
    <message>
        <source> успешно установлен</source>
        <translation> establecido correctamente</translation>
    </message>
    <message>
        <source> не установлен</source>
        <translation> no establecido</translation>
    </message>
    <message>
        <source> успешно отключен</source>
        <translation> desactivado correctamente</translation>
    </message>
    <message>
        <source>Ошибка отключения PIN на SIM</source>
        <translation>Error al desactivar el PIN en la SIM</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Записать изменения в терминал?</source>
        <translation>Hay cambios que no se han escrito en el terminal.
¿Escribir los cambios en el terminal?</translation>
    </message>
</context>
</TS>
