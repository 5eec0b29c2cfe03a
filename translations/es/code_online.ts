<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FirmwareUpdateController</name>
    <message>
        <source>Обновление прошивки</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление.</source>
        <translation>Error al actualizar el firmware. Reinicie el terminal y repita la actualización.</translation>
    </message>
    <message>
        <source>Обновление прошивки...</source>
        <translation>Actualizando el firmware...</translation>
    </message>
</context>
</TS>
