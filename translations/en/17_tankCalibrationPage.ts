<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>ТАРИРОВКА</source>
            <translation>CALIBRATION</translation>
        </message>
        <message>
            <source>Бак 1</source>
            <translation>Tank 1</translation>
        </message>
        <message>
            <source>Бак 2</source>
            <translation>Tank 2</translation>
        </message>
        <message>
            <source>Завершить тарировку</source>
            <translation>Finish calibration</translation>
        </message>
        <message>
            <source>Продолжить тарировку</source>
            <translation>Continue calibration</translation>
        </message>
    </context>
</TS>
