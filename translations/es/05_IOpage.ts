<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка входов</source>
        <translation>Ajustes de entradas</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Режим входа</source>
        <translation>Modo de entrada</translation>
    </message>
    <message>
        <source>Логический 0</source>
        <translation>Lógico 0</translation>
    </message>
    <message>
        <source>Логическая 1</source>
        <translation>Lógico 1</translation>
    </message>
    <message>
        <source>Дребезг, мс</source>
        <translation>Rebote, ms</translation>
    </message>
    <message>
        <source>Сигнал ДУТ мин</source>
        <translation>Señal SNC mín</translation>
    </message>
    <message>
        <source>Сигнал ДУТ макс</source>
        <translation>Señal SNC máx</translation>
    </message>
    <message>
        <source>Выходы терминала</source>
        <translation>Salidas del terminal</translation>
    </message>
    <message>
        <source>Управление выходом</source>
        <translation>Control de salida</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Параметр условия</source>
        <translation>Parámetro de condición</translation>
    </message>
    <message>
        <source>Включить OUT0 (замкнуть)</source>
        <translation>Activar OUT0 (cerrar)</translation>
    </message>
    <message>
        <source>Включить OUT1 (замкнуть)</source>
        <translation>Activar OUT1 (cerrar)</translation>
    </message>
    <message>
        <source>Включить OUT2 (замкнуть)</source>
        <translation>Activar OUT2 (cerrar)</translation>
    </message>
    <message>
        <source>Включить OUT3 (замкнуть)</source>
        <translation>Activar OUT3 (cerrar)</translation>
    </message>
    <message>
        <source>Эмуляция кнопки SOS</source>
        <translation>Emulación del botón SOS</translation>
    </message>
    <message>
        <source>Вход:</source>
        <translation>Entrada:</translation>
    </message>
</context>
</TS>
