<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Информация по спутникам</source>
        <translation>Información de satélites</translation>
    </message>
    <message>
        <source>Активные спутники:</source>
        <translation>Satélites activos:</translation>
    </message>
    <message>
        <source>Видимые спутники:</source>
        <translation>Satélites visibles:</translation>
    </message>
    <message>
        <source>Не отслеживаемые спутники:</source>
        <translation>Satélites no seguidos:</translation>
    </message>
</context>
</TS>
