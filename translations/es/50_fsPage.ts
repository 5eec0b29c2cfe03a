<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Атрибуты</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Отправить &gt;</source>
        <translation>Enviar &gt;</translation>
    </message>
    <message>
        <source>&lt; Получить</source>
        <translation>&lt; Recibir</translation>
    </message>
    <message>
        <source>Прервать операцию</source>
        <translation>Cancelar operación</translation>
    </message>
</context>
</TS>
