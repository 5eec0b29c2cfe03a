<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>ПРОЛИВ</source>
        <translation>VERTIDO</translation>
    </message>
    <message>
        <source>Объём порции</source>
        <translation>Volumen de porción</translation>
    </message>
    <message>
        <source>Значение
ДУТ1</source>
        <translation>Valor
sensor 1</translation>
    </message>
    <message>
        <source>Значение
ДУТ2</source>
        <translation>Valor
sensor 2</translation>
    </message>
    <message>
        <source>Значение
сервера, л</source>
        <translation>Valor del
servidor, l</translation>
    </message>
    <message>
        <source>Ожидаемое
значение, л</source>
        <translation>Valor
esperado, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, л</source>
        <translation>Desviación 
del vertido, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, %</source>
        <translation>Desviación 
del vertido, %</translation>
    </message>
    <message>
        <source>Завершить пролив</source>
        <translation>Terminar vertido</translation>
    </message>
    <message>
        <source>Продолжить пролив</source>
        <translation>Continuar vertido</translation>
    </message>
</context>
</TS>
