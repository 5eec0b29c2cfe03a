<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка входов</source>
        <translation>Input settings</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Режим входа</source>
        <translation>Input mode</translation>
    </message>
    <message>
        <source>Логический 0</source>
        <translation>Logic 0</translation>
    </message>
    <message>
        <source>Логическая 1</source>
        <translation>Logic 1</translation>
    </message>
    <message>
        <source>Дребезг, мс</source>
        <translation>Debounce, ms</translation>
    </message>
    <message>
        <source>Сигнал ДУТ мин</source>
        <translation>FLS signal min</translation>
    </message>
    <message>
        <source>Сигнал ДУТ макс</source>
        <translation>FLS signal max</translation>
    </message>
    <message>
        <source>Выходы терминала</source>
        <translation>Terminal outputs</translation>
    </message>
    <message>
        <source>Управление выходом</source>
        <translation>Output control</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Параметр условия</source>
        <translation>Condition parameter</translation>
    </message>
    <message>
        <source>Включить OUT0 (замкнуть)</source>
        <translation>Turn on OUT0 (close)</translation>
    </message>
    <message>
        <source>Включить OUT1 (замкнуть)</source>
        <translation>Turn on OUT1 (close)</translation>
    </message>
    <message>
        <source>Включить OUT2 (замкнуть)</source>
        <translation>Turn on OUT2 (close)</translation>
    </message>
    <message>
        <source>Включить OUT3 (замкнуть)</source>
        <translation>Turn on OUT3 (close)</translation>
    </message>
    <message>
        <source>Эмуляция кнопки SOS</source>
        <translation>SOS button emulation</translation>
    </message>
    <message>
        <source>Вход:</source>
        <translation>Input:</translation>
    </message>
</context>
</TS>
