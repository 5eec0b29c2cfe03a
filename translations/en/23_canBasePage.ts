<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>База CAN</source>
        <translation>CAN base</translation>
    </message>
    <message>
        <source>Профили ТС:</source>
        <translation>Vehicle profiles:</translation>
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
        <source>Полное время работы двигателя, ч :</source>
        <translation>Total engine hours, h :</translation>
    </message>
    <message>
        <source>Пробег ТС, км:</source>
        <translation>Vehicle distance, km:</translation>
    </message>
    <message>
        <source>Общепотреблённое топливо в л:</source>
        <translation>Total fuel used, l:</translation>
    </message>
    <message>
        <source>Мгновенный расход л/ч:</source>
        <translation>Instant fuel rate, l/h:</translation>
    </message>
    <message>
        <source>Уровень топлива в баке, % или л:</source>
        <translation>Fuel level in tank, % or l:</translation>
    </message>
    <message>
        <source>Обороты двигателя, об/мин:</source>
        <translation>Engine speed, rpm:</translation>
    </message>
    <message>
        <source>Температура ОЖ в °С:</source>
        <translation>Coolant temperature, °C:</translation>
    </message>
    <message>
        <source>Скорость ТС, км/ч:</source>
        <translation>Vehicle speed, km/h:</translation>
    </message>
    <message>
        <source>Состояние техники:</source>
        <translation>Vehicle state:</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Allow sending parameters:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить настройки CAN базы до рабочей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reset the CAN base settings to the working configuration&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detect vehicle</translation>
    </message>
    <message>
        <source>Список схем</source>
        <translation>Wiring diagrams</translation>
    </message>
    <message>
        <source>Поддерживаемые ТС</source>
        <translation>Supported vehicles</translation>
    </message>
    <message>
        <source>Расширенный режим</source>
        <translation>Extended mode</translation>
    </message>
</context>
</TS>
