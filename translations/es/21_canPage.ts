<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>J1939 (FMS)</source>
        <translation>J1939 (FMS)</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Полный расход топлива, л:</source>
        <translation>Consumo total de combustible, l:</translation>
    </message>
    <message>
        <source>Полный расход топлива высокоточный, л:</source>
        <translation>Consumo total de combustible (alta resolución), l:</translation>
    </message>
    <message>
        <source>Уровень топлива в баке, % или л:</source>
        <translation>Nivel de combustible en el depósito, % o l:</translation>
    </message>
    <message>
        <source>Уровень топлива во втором баке, % или л:</source>
        <translation>Nivel de combustible en el segundo depósito, % o l:</translation>
    </message>
    <message>
        <source>Температура двигателя, ℃:</source>
        <translation>Temperatura del motor, ℃:</translation>
    </message>
    <message>
        <source>Обороты двигателя, об/мин:</source>
        <translation>Régimen del motor, rpm:</translation>
    </message>
    <message>
        <source>Полное время работы двигателя, ч :</source>
        <translation>Horas totales del motor, h :</translation>
    </message>
    <message>
        <source>Полный пробег ТС, км:</source>
        <translation>Distancia total del vehículo, km:</translation>
    </message>
    <message>
        <source>Скорость ТС, км/ч:</source>
        <translation>Velocidad del vehículo, km/h:</translation>
    </message>
    <message>
        <source>Нагрузка на двигатель, %:</source>
        <translation>Carga del motor, %:</translation>
    </message>
    <message>
        <source>Положение педали акселератора, %:</source>
        <translation>Posición del pedal del acelerador, %:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 1, кг:</source>
        <translation>Carga del eje 1, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 2, кг:</source>
        <translation>Carga del eje 2, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 3, кг:</source>
        <translation>Carga del eje 3, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 4, кг:</source>
        <translation>Carga del eje 4, kg:</translation>
    </message>
    <message>
        <source>Нагрузка на ось 5, кг:</source>
        <translation>Carga del eje 5, kg:</translation>
    </message>
    <message>
        <source>Давление масла, кПа:</source>
        <translation>Presión del aceite, kPa:</translation>
    </message>
    <message>
        <source>Температура масла, ℃: </source>
        <translation>Temperatura del aceite, ℃: </translation>
    </message>
    <message>
        <source>Уровень масла, %:</source>
        <translation>Nivel de aceite, %:</translation>
    </message>
    <message>
        <source>Положение педали тормоза, %:</source>
        <translation>Posición del pedal de freno, %:</translation>
    </message>
    <message>
        <source>Тормозной момент, %: </source>
        <translation>Par de frenado, %: </translation>
    </message>
    <message>
        <source>Крутящий момент, %: </source>
        <translation>Par motor, %: </translation>
    </message>
    <message>
        <source>Текущая передача:</source>
        <translation>Marcha actual:</translation>
    </message>
    <message>
        <source>Общий вес, кг:</source>
        <translation>Peso total, kg:</translation>
    </message>
    <message>
        <source>Давление тормоза 1, кПа:</source>
        <translation>Presión de freno 1, kPa:</translation>
    </message>
    <message>
        <source>Давление тормоза 2, кПа:</source>
        <translation>Presión de freno 2, kPa:</translation>
    </message>
    <message>
        <source>Расход в час, л:</source>
        <translation>Consumo por hora, l:</translation>
    </message>
    <message>
        <source>Уровень AdBlue, %:</source>
        <translation>Nivel de AdBlue, %:</translation>
    </message>
</context>
</TS>
