<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Сервис</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Новая установка</source>
        <translation>Nueva instalación</translation>
    </message>
    <message>
        <source>Проверка объекта</source>
        <translation>Comprobar vehículo</translation>
    </message>
    <message>
        <source>Подключиться к хостингу</source>
        <translation>Conectar al hosting</translation>
    </message>
    <message>
        <source>Подключение к хостингу:</source>
        <translation>Conexión al hosting:</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Пролив бака</source>
        <translation>Prueba de vertido</translation>
    </message>
</context>
</TS>
