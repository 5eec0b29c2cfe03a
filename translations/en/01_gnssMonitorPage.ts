<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Информация по спутникам</source>
        <translation>Satellite information</translation>
    </message>
    <message>
        <source>Активные спутники:</source>
        <translation>Active satellites:</translation>
    </message>
    <message>
        <source>Видимые спутники:</source>
        <translation>Visible satellites:</translation>
    </message>
    <message>
        <source>Не отслеживаемые спутники:</source>
        <translation>Untracked satellites:</translation>
    </message>
</context>
</TS>
