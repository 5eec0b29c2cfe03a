<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Установка уровня пустой/полный ДУТа 1</source>
        <translation>FLS 1 empty/full levels</translation>
    </message>
    <message>
        <source>Установить полный</source>
        <translation>Set full</translation>
    </message>
    <message>
        <source>Текущий уровень полного:</source>
        <translation>Current full level:</translation>
    </message>
    <message>
        <source>Установить пустой</source>
        <translation>Set empty</translation>
    </message>
    <message>
        <source>Текущий уровень:</source>
        <translation>Current level:</translation>
    </message>
    <message>
        <source>Текущий уровень пустого:</source>
        <translation>Current empty level:</translation>
    </message>
    <message>
        <source>Установка уровня пустой/полный ДУТа 2</source>
        <translation>FLS 2 empty/full levels</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Начать пролив</source>
        <translation>Start spill</translation>
    </message>
</context>
</TS>
