<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>J1939 (FMS)</source>
        <translation>J1939 (FMS)</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Allow sending parameters:</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Полный расход топлива, л:</source>
        <translation>Total fuel used, l:</translation>
    </message>
    <message>
        <source>Полный расход топлива высокоточный, л:</source>
        <translation>Total fuel used (high resolution), l:</translation>
    </message>
    <message>
        <source>Уровень топлива в баке, % или л:</source>
        <translation>Fuel level in tank, % or l:</translation>
    </message>
    <message>
        <source>Уровень топлива во втором баке, % или л:</source>
        <translation>Fuel level in second tank, % or l:</translation>
    </message>
    <message>
        <source>Температура двигателя, ℃:</source>
        <translation>Engine temperature, ℃:</translation>
    </message>
    <message>
        <source>Обороты двигателя, об/мин:</source>
        <translation>Engine speed, rpm:</translation>
    </message>
    <message>
        <source>Полное время работы двигателя, ч :</source>
        <translation>Total engine hours, h :</translation>
    </message>
    <message>
        <source>Полный пробег ТС, км:</source>
        <translation>Total vehicle distance, km:</translation>
    </message>
    <message>
        <source>Скорость ТС, км/ч:</source>
        <translation>Vehicle speed, km/h:</translation>
    </message>
    <message>
        <source>Нагрузка на двигатель, %:</source>
        <translation>Engine load, %:</translation>
    </message>
    <message>
        <source>Положение педали акселератора, %:</source>
        <translation>Accelerator pedal position, %:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 1, кг:</source>
        <translation>Axle 1 load, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 2, кг:</source>
        <translation>Axle 2 load, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 3, кг:</source>
        <translation>Axle 3 load, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 4, кг:</source>
        <translation>Axle 4 load, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 5, кг:</source>
        <translation>Axle 5 load, kg:</translation>
    </message>
    <message>
        <source>Давление масла, кПа:</source>
        <translation>Oil pressure, kPa:</translation>
    </message>
    <message>
        <source>Температура масла, ℃: </source>
        <translation>Oil temperature, ℃: </translation>
    </message>
    <message>
        <source>Уровень масла, %:</source>
        <translation>Oil level, %:</translation>
    </message>
    <message>
        <source>Положение педали тормоза, %:</source>
        <translation>Brake pedal position, %:</translation>
    </message>
    <message>
        <source>Тормозной момент, %: </source>
        <translation>Retarder torque, %: </translation>
    </message>
    <message>
        <source>Крутящий момент, %: </source>
        <translation>Engine torque, %: </translation>
    </message>
    <message>
        <source>Текущая передача:</source>
        <translation>Current gear:</translation>
    </message>
    <message>
        <source>Общий вес, кг:</source>
        <translation>Gross weight, kg:</translation>
    </message>
    <message>
        <source>Давление тормоза 1, кПа:</source>
        <translation>Brake pressure 1, kPa:</translation>
    </message>
    <message>
        <source>Давление тормоза 2, кПа:</source>
        <translation>Brake pressure 2, kPa:</translation>
    </message>
    <message>
        <source>Расход в час, л:</source>
        <translation>Fuel rate per hour, l:</translation>
    </message>
    <message>
        <source>Уровень AdBlue, %:</source>
        <translation>AdBlue level, %:</translation>
    </message>
</context>
</TS>
