<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>База CAN</source>
        <translation>Base CAN</translation>
    </message>
    <message>
        <source>Профили ТС:</source>
        <translation>Perfiles:</translation>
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
        <source>Полное время работы двигателя, ч :</source>
        <translation>Horas totales del motor, h :</translation>
    </message>
    <message>
        <source>Пробег ТС, км:</source>
        <translation>Distancia del vehículo, km:</translation>
    </message>
    <message>
        <source>Общепотреблённое топливо в л:</source>
        <translation>Combustible total consumido, l:</translation>
    </message>
    <message>
        <source>Мгновенный расход л/ч:</source>
        <translation>Consumo instantáneo, l/h:</translation>
    </message>
    <message>
        <source>Уровень топлива в баке, % или л:</source>
        <translation>Nivel de combustible en el depósito, % o l:</translation>
    </message>
    <message>
        <source>Обороты двигателя, об/мин:</source>
        <translation>Régimen del motor, rpm:</translation>
    </message>
    <message>
        <source>Температура ОЖ в °С:</source>
        <translation>Temperatura del refrigerante, °C:</translation>
    </message>
    <message>
        <source>Скорость ТС, км/ч:</source>
        <translation>Velocidad del vehículo, km/h:</translation>
    </message>
    <message>
        <source>Состояние техники:</source>
        <translation>Estado del vehículo:</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить настройки CAN базы до рабочей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restablecer los ajustes de la base CAN a la configuración de trabajo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detectar vehículo</translation>
    </message>
    <message>
        <source>Список схем</source>
        <translation>Lista de esquemas</translation>
    </message>
    <message>
        <source>Поддерживаемые ТС</source>
        <translation>Vehículos compatibles</translation>
    </message>
    <message>
        <source>Расширенный режим</source>
        <translation>Modo ampliado</translation>
    </message>
</context>
</TS>
