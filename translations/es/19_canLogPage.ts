<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>CAN-LOG</source>
        <translation>CAN-LOG</translation>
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
        <source>Расшифровать состояние техники</source>
        <translation>Descifrar el estado del vehículo</translation>
    </message>
    <message>
        <source>Полный расход топлива, л</source>
        <translation>Consumo total de combustible, l</translation>
    </message>
    <message>
        <source>Обороты двигателя, об/мин</source>
        <translation>Régimen del motor, rpm</translation>
    </message>
    <message>
        <source>Температура двигателя</source>
        <translation>Temperatura del motor</translation>
    </message>
    <message>
        <source>Полное время работы двигателя, ч </source>
        <translation>Horas totales del motor, h </translation>
    </message>
    <message>
        <source>Полный пробег ТС, км</source>
        <translation>Distancia total del vehículo, km</translation>
    </message>
    <message>
        <source>Скорость ТС, км/ч</source>
        <translation>Velocidad del vehículo, km/h</translation>
    </message>
    <message>
        <source>Уровень топлива в баке, % или л</source>
        <translation>Nivel de combustible, % o l</translation>
    </message>
    <message>
        <source>Нагрузка на ось 1, кг</source>
        <translation>Carga del eje 1, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 2, кг</source>
        <translation>Carga del eje 2, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 3, кг</source>
        <translation>Carga del eje 3, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 4, кг</source>
        <translation>Carga del eje 4, kg</translation>
    </message>
    <message>
        <source>Нагрузка на ось 5, кг</source>
        <translation>Carga del eje 5, kg</translation>
    </message>
    <message>
        <source>Время жатки, ч</source>
        <translation>Tiempo de trabajo del cabezal, h</translation>
    </message>
    <message>
        <source>Убранная площадь, га</source>
        <translation>Superficie cosechada, ha</translation>
    </message>
    <message>
        <source>Количество собранного урожая, т</source>
        <translation>Cosecha recogida, t</translation>
    </message>
    <message>
        <source>Влажность зерна, %</source>
        <translation>Humedad del grano, %</translation>
    </message>
    <message>
        <source>Нагрузка на двигатель, %</source>
        <translation>Carga del motor, %</translation>
    </message>
    <message>
        <source>Уровень жидкости AdBLUE, л</source>
        <translation>Nivel de AdBLUE, l</translation>
    </message>
    <message>
        <source>Охранная система</source>
        <translation>Sistema de seguridad</translation>
    </message>
    <message>
        <source>Контроллеры аварий</source>
        <translation>Controladores de averías</translation>
    </message>
    <message>
        <source>Состояние сельхозтехники</source>
        <translation>Estado de la maquinaria agrícola</translation>
    </message>
</context>
</TS>
