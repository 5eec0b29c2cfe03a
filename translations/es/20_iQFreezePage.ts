<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>iQFreeze</source>
        <translation>iQFreeze</translation>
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
        <source>Бинарные параметры</source>
        <translation>Parámetros binarios</translation>
    </message>
    <message>
        <source>Температура ХОУ, °C</source>
        <translation>Temperatura del equipo de frío, °C</translation>
    </message>
    <message>
        <source>Темп. рефрижератора в секции 2, °C</source>
        <translation>Temp. refrigerador secc. 2, °C</translation>
    </message>
    <message>
        <source>Темп. рефрижератора в секции 3, °C</source>
        <translation>Temp. refrigerador secc. 3, °C</translation>
    </message>
    <message>
        <source>Температура установленная, °C</source>
        <translation>Temperatura de consigna, °C</translation>
    </message>
    <message>
        <source>Температура установленная 2, °C</source>
        <translation>Temperatura de consigna 2, °C</translation>
    </message>
    <message>
        <source>Температура установленная 3, °C</source>
        <translation>Temperatura de consigna 3, °C</translation>
    </message>
    <message>
        <source>Температура окр. воздуха, C°</source>
        <translation>Temperatura ambiente, °C</translation>
    </message>
    <message>
        <source>Температура ОЖ, °C</source>
        <translation>Temperatura del refrigerante, °C</translation>
    </message>
    <message>
        <source>Обороты двигателя</source>
        <translation>Régimen del motor</translation>
    </message>
    <message>
        <source>Конфигурация компрессора</source>
        <translation>Configuración del compresor</translation>
    </message>
    <message>
        <source>Состояние системы</source>
        <translation>Estado del sistema</translation>
    </message>
    <message>
        <source>Состояние системы в секции 2</source>
        <translation>Estado del sistema, secc. 2</translation>
    </message>
    <message>
        <source>Состояние системы в секции 3</source>
        <translation>Estado del sistema, secc. 3</translation>
    </message>
    <message>
        <source>Напряжение аккумулятора, В</source>
        <translation>Tensión de la batería, V</translation>
    </message>
    <message>
        <source>Сила тока аккумулятора, А</source>
        <translation>Corriente de la batería, A</translation>
    </message>
    <message>
        <source>Данные датчика температуры 1</source>
        <translation>Sensor de temperatura 1</translation>
    </message>
    <message>
        <source>Данные датчика температуры 2</source>
        <translation>Sensor de temperatura 2</translation>
    </message>
    <message>
        <source>Данные датчика температуры 3</source>
        <translation>Sensor de temperatura 3</translation>
    </message>
    <message>
        <source>Данные датчика температуры 4</source>
        <translation>Sensor de temperatura 4</translation>
    </message>
    <message>
        <source>Данные датчика температуры 5</source>
        <translation>Sensor de temperatura 5</translation>
    </message>
    <message>
        <source>Данные датчика температуры 6</source>
        <translation>Sensor de temperatura 6</translation>
    </message>
    <message>
        <source>Моточасы работы от двигателя, ч</source>
        <translation>Horas con motor, h</translation>
    </message>
    <message>
        <source>Моточасы работы от сети, ч</source>
        <translation>Horas con red eléctrica, h</translation>
    </message>
    <message>
        <source>Моточасы общие, ч</source>
        <translation>Horas totales, h</translation>
    </message>
    <message>
        <source>Кол-во секунд с начала работы</source>
        <translation>Segundos desde el arranque</translation>
    </message>
    <message>
        <source>Время по UTC</source>
        <translation>Hora UTC</translation>
    </message>
    <message>
        <source>Последняя запись (UTC)</source>
        <translation>Último registro (UTC)</translation>
    </message>
    <message>
        <source>Количество ошибок</source>
        <translation>Número de errores</translation>
    </message>
</context>
</TS>
