<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>TankCalibrationController</name>
    <message>
        <source>Объём пролива %1 л не принят: бак тарируется не меньше чем за %2 проливов. Объём пролива: %3 л.</source>
        <translation>No se acepta un vertido de %1 L: el tanque se calibra en no menos de %2 vertidos. Volumen de vertido: %3 L.</translation>
    </message>
</context>
<context>
    <name>FuelSensorController</name>
    <message>
        <source>ДУТ %1 (адрес %2)</source>
        <translation>Sensor %1 (dirección %2)</translation>
    </message>
    <message>
        <source>ДУТ (адрес %1)</source>
        <translation>Sensor (dirección %1)</translation>
    </message>
    <message>
        <source>ДУТ не ответил</source>
        <translation>El sensor no respondió</translation>
    </message>
    <message>
        <source>Запрос не отправлен: ещё нет ответа на установку уровня, %1</source>
        <translation>Solicitud no enviada: aún no hay respuesta al ajuste de nivel de %1</translation>
    </message>
    <message>
        <source>Запрос не отправлен: предыдущий запрос к ДУТу ещё не ушёл</source>
        <translation>Solicitud no enviada: la solicitud anterior al sensor aún no ha salido</translation>
    </message>
</context>
</TS>
