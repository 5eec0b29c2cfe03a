<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConsoleController</name>
    <message>
        <source>Сохранить в файл</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Писать лог в файл</source>
        <translation>Escribir el registro en un archivo</translation>
    </message>
    <message>
        <source>Писать лог в файл (без вывода)</source>
        <translation>Escribir el registro en un archivo (sin mostrarlo)</translation>
    </message>
    <message>
        <source>Очистить лог</source>
        <translation>Borrar el registro</translation>
    </message>
    <message>
        <source>Перенос по словам</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Раскрасить сообщения</source>
        <translation>Colorear mensajes</translation>
    </message>
    <message>
        <source>Отправить список команд</source>
        <translation>Enviar lista de comandos</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Включен режим вывода отладочной информации.
В этом режиме функции конфигуратора не доступны.
Выключить режим отладки?</source>
        <translation>El modo de salida de depuración está activado.
En este modo las funciones del configurador no están disponibles.
¿Desactivar el modo de depuración?</translation>
    </message>
</context>
</TS>
