<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>CAN-LOG</source>
        <translation>CAN-LOG</translation>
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
        <source>Расшифровать состояние техники</source>
        <translation>Decode vehicle state</translation>
    </message>
    <message>
        <source>Полный расход топлива, л</source>
        <translation>Total fuel used, l</translation>
    </message>
    <message>
        <source>Обороты двигателя, об/мин</source>
        <translation>Engine speed, rpm</translation>
    </message>
    <message>
        <source>Температура двигателя</source>
        <translation>Engine temperature</translation>
    </message>
    <message>
        <source>Полное время работы двигателя, ч </source>
        <translation>Total engine hours, h </translation>
    </message>
    <message>
        <source>Полный пробег ТС, км</source>
        <translation>Total vehicle distance, km</translation>
    </message>
    <message>
        <source>Скорость ТС, км/ч</source>
        <translation>Vehicle speed, km/h</translation>
    </message>
    <message>
        <source>Уровень топлива в баке, % или л</source>
        <translation>Fuel level in tank, % or l</translation>
    </message>
    <message>
        <source>Нагрузка на ось 1, кг</source>
        <translation>Axle 1 load, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 2, кг</source>
        <translation>Axle 2 load, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 3, кг</source>
        <translation>Axle 3 load, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 4, кг</source>
        <translation>Axle 4 load, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 5, кг</source>
        <translation>Axle 5 load, kg</translation>
    </message>
    <message>
        <source>Время жатки, ч</source>
        <translation>Header operating time, h</translation>
    </message>
    <message>
        <source>Убранная площадь, га</source>
        <translation>Harvested area, ha</translation>
    </message>
    <message>
        <source>Количество собранного урожая, т</source>
        <translation>Harvested crop, t</translation>
    </message>
    <message>
        <source>Влажность зерна, %</source>
        <translation>Grain moisture, %</translation>
    </message>
    <message>
        <source>Нагрузка на двигатель, %</source>
        <translation>Engine load, %</translation>
    </message>
    <message>
        <source>Уровень жидкости AdBLUE, л</source>
        <translation>AdBLUE level, l</translation>
    </message>
    <message>
        <source>Охранная система</source>
        <translation>Security system</translation>
    </message>
    <message>
        <source>Контроллеры аварий</source>
        <translation>Alarm controllers</translation>
    </message>
    <message>
        <source>Состояние сельхозтехники</source>
        <translation>Farm machinery state</translation>
    </message>
</context>
</TS>
