<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Проверка объекта</source>
        <translation>Comprobar vehículo</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Actualizar</translation>
    </message>
</context>
</TS>
