<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Очистка памяти</source>
        <translation>Borrado de memoria</translation>
    </message>
    <message>
        <source>Терминал не очистил память.</source>
        <translation>El terminal no borró la memoria.</translation>
    </message>
</context>
<context>
    <name>ControlSpillController</name>
    <message>
        <source>Объём %1 л получен с сервера хостинга; введите объём бака целым числом литров.</source>
        <translation>El volumen de %1 l se recibió del servidor de hosting; introduzca el volumen del tanque en litros enteros.</translation>
    </message>
</context>
</TS>
