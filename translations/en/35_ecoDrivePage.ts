<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Экодрайвинг</source>
        <translation>Eco-driving</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Allow sending parameters:</translation>
    </message>
    <message>
        <source>Режим и калибровки</source>
        <translation>Mode and calibration</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Калибровка положения</source>
        <translation>Position calibration</translation>
    </message>
    <message>
        <source>Калибровка инклинометра</source>
        <translation>Inclinometer calibration</translation>
    </message>
    <message>
        <source>Текущие масимальные значения</source>
        <translation>Current peak values</translation>
    </message>
    <message>
        <source>Ускорение ТС, g:</source>
        <translation>Acceleration, g:</translation>
    </message>
    <message>
        <source>Замедление ТС, g:</source>
        <translation>Braking, g:</translation>
    </message>
    <message>
        <source>Центробежная сила, g:</source>
        <translation>Cornering force, g:</translation>
    </message>
    <message>
        <source>Вертикальное ускорение ТС, g:</source>
        <translation>Vertical acceleration, g:</translation>
    </message>
</context>
</TS>
