<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Фильтры ДУТ</source>
            <translation>Fuel sensor filters</translation>
        </message>
        <message>
            <source>ДУТ</source>
            <translation>FLS</translation>
        </message>
        <message>
            <source>Режим фильтрации</source>
            <translation>Filter mode</translation>
        </message>
        <message>
            <source>Уровень</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>Шаг события</source>
            <translation>Event step</translation>
        </message>
        <message>
            <source>Время заправки</source>
            <translation>Refuel time</translation>
        </message>
        <message>
            <source>Время слива</source>
            <translation>Drain time</translation>
        </message>
    </context>
</TS>
