<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Параметры тангенты</source>
        <translation>Handset settings</translation>
    </message>
    <message>
        <source>Громкость динамика, %:</source>
        <translation>Speaker volume, %:</translation>
    </message>
    <message>
        <source>Усиление микрофона, dB:</source>
        <translation>Microphone gain, dB:</translation>
    </message>
    <message>
        <source>Параметры вызова</source>
        <translation>Call settings</translation>
    </message>
    <message>
        <source>Автоподъем трубки после:</source>
        <translation>Auto answer after:</translation>
    </message>
    <message>
        <source>Громкость звонка, %:</source>
        <translation>Ring volume, %:</translation>
    </message>
    <message>
        <source>Мелодия звонка:</source>
        <translation>Ring melody:</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Телефоны для приёма вызова</source>
        <translation>Numbers allowed to call in</translation>
    </message>
    <message>
        <source>Принимать с любых номеров</source>
        <translation>Accept from any number</translation>
    </message>
    <message>
        <source>№1:</source>
        <translation>#1:</translation>
    </message>
    <message>
        <source>№2:</source>
        <translation>#2:</translation>
    </message>
    <message>
        <source>№3:</source>
        <translation>#3:</translation>
    </message>
    <message>
        <source>№4:</source>
        <translation>#4:</translation>
    </message>
    <message>
        <source>№5:</source>
        <translation>#5:</translation>
    </message>
    <message>
        <source>Телефоны для исходящего вызова</source>
        <translation>Numbers for outgoing calls</translation>
    </message>
    <message>
        <source>Разрешить исходящие вызовы</source>
        <translation>Allow outgoing calls</translation>
    </message>
</context>
</TS>
