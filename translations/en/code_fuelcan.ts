<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TankCalibrationController</name>
    <message>
        <source>Объём пролива %1 л не принят: бак тарируется не меньше чем за %2 проливов. Объём пролива: %3 л.</source>
        <translation>A pour of %1 L is not accepted: a tank is calibrated in no fewer than %2 pours. Pour volume: %3 L.</translation>
    </message>
</context>
<context>
    <name>FuelSensorController</name>
    <message>
        <source>ДУТ %1 (адрес %2)</source>
        <translation>Sensor %1 (address %2)</translation>
    </message>
    <message>
        <source>ДУТ (адрес %1)</source>
        <translation>Sensor (address %1)</translation>
    </message>
    <message>
        <source>ДУТ не ответил</source>
        <translation>The sensor did not answer</translation>
    </message>
    <message>
        <source>Запрос не отправлен: ещё нет ответа на установку уровня, %1</source>
        <translation>Request not sent: the level set of %1 has not been answered yet</translation>
    </message>
    <message>
        <source>Запрос не отправлен: предыдущий запрос к ДУТу ещё не ушёл</source>
        <translation>Request not sent: the previous sensor request has not gone out yet</translation>
    </message>
</context>
</TS>
