<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Установка уровня пустой/полный ДУТа 1</source>
        <translation>Niveles vacío/lleno del sensor 1</translation>
    </message>
    <message>
        <source>Установить полный</source>
        <translation>Fijar lleno</translation>
    </message>
    <message>
        <source>Текущий уровень полного:</source>
        <translation>Nivel lleno actual:</translation>
    </message>
    <message>
        <source>Установить пустой</source>
        <translation>Fijar vacío</translation>
    </message>
    <message>
        <source>Текущий уровень:</source>
        <translation>Nivel actual:</translation>
    </message>
    <message>
        <source>Текущий уровень пустого:</source>
        <translation>Nivel vacío actual:</translation>
    </message>
    <message>
        <source>Установка уровня пустой/полный ДУТа 2</source>
        <translation>Niveles vacío/lleno del sensor 2</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Начать пролив</source>
        <translation>Iniciar vertido</translation>
    </message>
</context>
</TS>
