<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Очистка памяти</source>
        <translation>Memory erase</translation>
    </message>
    <message>
        <source>Терминал не очистил память.</source>
        <translation>The tracker did not erase its memory.</translation>
    </message>
</context>
<context>
    <name>ControlSpillController</name>
    <message>
        <source>Объём %1 л получен с сервера хостинга; введите объём бака целым числом литров.</source>
        <translation>The volume of %1 l came from the hosting server; enter the tank volume as a whole number of litres.</translation>
    </message>
</context>
</TS>
