<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>ТАРИРОВКА</source>
            <translation>CALIBRACIÓN</translation>
        </message>
        <message>
            <source>Бак 1</source>
            <translation>Depósito 1</translation>
        </message>
        <message>
            <source>Бак 2</source>
            <translation>Depósito 2</translation>
        </message>
        <message>
            <source>Завершить тарировку</source>
            <translation>Terminar calibración</translation>
        </message>
        <message>
            <source>Продолжить тарировку</source>
            <translation>Continuar calibración</translation>
        </message>
    </context>
</TS>
