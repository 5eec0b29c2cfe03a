<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>iQFreeze</source>
        <translation>iQFreeze</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Allow sending parameters:</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Бинарные параметры</source>
        <translation>Binary parameters</translation>
    </message>
    <message>
        <source>Температура ХОУ, °C</source>
        <translation>Refrigeration unit temperature, °C</translation>
    </message>
    <message>
        <source>Темп. рефрижератора в секции 2, °C</source>
        <translation>Reefer temp. in compartment 2, °C</translation>
    </message>
    <message>
        <source>Темп. рефрижератора в секции 3, °C</source>
        <translation>Reefer temp. in compartment 3, °C</translation>
    </message>
    <message>
        <source>Температура установленная, °C</source>
        <translation>Set point temperature, °C</translation>
    </message>
    <message>
        <source>Температура установленная 2, °C</source>
        <translation>Set point temperature 2, °C</translation>
    </message>
    <message>
        <source>Температура установленная 3, °C</source>
        <translation>Set point temperature 3, °C</translation>
    </message>
    <message>
        <source>Температура окр. воздуха, C°</source>
        <translation>Ambient air temperature, °C</translation>
    </message>
    <message>
        <source>Температура ОЖ, °C</source>
        <translation>Coolant temperature, °C</translation>
    </message>
    <message>
        <source>Обороты двигателя</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>Конфигурация компрессора</source>
        <translation>Compressor configuration</translation>
    </message>
    <message>
        <source>Состояние системы</source>
        <translation>System state</translation>
    </message>
    <message>
        <source>Состояние системы в секции 2</source>
        <translation>System state in compartment 2</translation>
    </message>
    <message>
        <source>Состояние системы в секции 3</source>
        <translation>System state in compartment 3</translation>
    </message>
    <message>
        <source>Напряжение аккумулятора, В</source>
        <translation>Battery voltage, V</translation>
    </message>
    <message>
        <source>Сила тока аккумулятора, А</source>
        <translation>Battery current, A</translation>
    </message>
    <message>
        <source>Данные датчика температуры 1</source>
        <translation>Temperature sensor 1 data</translation>
    </message>
    <message>
        <source>Данные датчика температуры 2</source>
        <translation>Temperature sensor 2 data</translation>
    </message>
    <message>
        <source>Данные датчика температуры 3</source>
        <translation>Temperature sensor 3 data</translation>
    </message>
    <message>
        <source>Данные датчика температуры 4</source>
        <translation>Temperature sensor 4 data</translation>
    </message>
    <message>
        <source>Данные датчика температуры 5</source>
        <translation>Temperature sensor 5 data</translation>
    </message>
    <message>
        <source>Данные датчика температуры 6</source>
        <translation>Temperature sensor 6 data</translation>
    </message>
    <message>
        <source>Моточасы работы от двигателя, ч</source>
        <translation>Engine-driven running hours, h</translation>
    </message>
    <message>
        <source>Моточасы работы от сети, ч</source>
        <translation>Mains-powered running hours, h</translation>
    </message>
    <message>
        <source>Моточасы общие, ч</source>
        <translation>Total running hours, h</translation>
    </message>
    <message>
        <source>Кол-во секунд с начала работы</source>
        <translation>Seconds since start</translation>
    </message>
    <message>
        <source>Время по UTC</source>
        <translation>UTC time</translation>
    </message>
    <message>
        <source>Последняя запись (UTC)</source>
        <translation>Last record (UTC)</translation>
    </message>
    <message>
        <source>Количество ошибок</source>
        <translation>Error count</translation>
    </message>
</context>
</TS>
