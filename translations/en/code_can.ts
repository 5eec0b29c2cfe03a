<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CanBaseFlagsForm</name>
    <message>
        <source>    Состояние техники</source>
        <translation>    Vehicle state</translation>
    </message>
    <message>
        <source>Заводская сигнализация</source>
        <translation>Factory alarm</translation>
    </message>
    <message>
        <source>Дверь водителя</source>
        <translation>Driver's door</translation>
    </message>
    <message>
        <source>Дверь штурмана</source>
        <translation>Front passenger's door</translation>
    </message>
    <message>
        <source>Задняя левая дверь</source>
        <translation>Rear left door</translation>
    </message>
    <message>
        <source>Задняя правая дверь</source>
        <translation>Rear right door</translation>
    </message>
    <message>
        <source>Багажник</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Капот</source>
        <translation>Bonnet</translation>
    </message>
    <message>
        <source>Индикатор подушек безопасности</source>
        <translation>Airbag warning lamp</translation>
    </message>
    <message>
        <source>Ремень безопасности водителя</source>
        <translation>Driver's seat belt</translation>
    </message>
    <message>
        <source>Ремень безопасности пассажира</source>
        <translation>Passenger's seat belt</translation>
    </message>
    <message>
        <source>Ручной тормоз</source>
        <translation>Hand brake</translation>
    </message>
    <message>
        <source>Ножной тормоз</source>
        <translation>Foot brake</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Рычаг КПП в режиме «Нейтраль»</source>
        <translation>Gear lever in neutral</translation>
    </message>
    <message>
        <source>Рычаг КПП в режиме «Движение»</source>
        <translation>Gear lever in drive</translation>
    </message>
    <message>
        <source>Индикатор «Check engine»</source>
        <translation>Check engine lamp</translation>
    </message>
    <message>
        <source>Низкое давление масла</source>
        <translation>Low oil pressure</translation>
    </message>
    <message>
        <source>Высокая температура двигателя</source>
        <translation>High engine temperature</translation>
    </message>
    <message>
        <source>Индикатор свечей накаливания</source>
        <translation>Glow plug lamp</translation>
    </message>
    <message>
        <source>Индикатор ABS</source>
        <translation>ABS lamp</translation>
    </message>
    <message>
        <source>Индикатор ESP</source>
        <translation>ESP lamp</translation>
    </message>
    <message>
        <source>Аварийка</source>
        <translation>Hazard lights</translation>
    </message>
    <message>
        <source>Неисправность световых приборов</source>
        <translation>Lamp failure</translation>
    </message>
    <message>
        <source>Низкий уровень охлаж. жидкости</source>
        <translation>Low coolant level</translation>
    </message>
    <message>
        <source>Противотуманные фары передние</source>
        <translation>Front fog lights</translation>
    </message>
    <message>
        <source>Парковочные огни</source>
        <translation>Parking lights</translation>
    </message>
    <message>
        <source>Ближний свет</source>
        <translation>Dipped beam</translation>
    </message>
    <message>
        <source>Дальний свет</source>
        <translation>Main beam</translation>
    </message>
    <message>
        <source>Противотуманные фары задние</source>
        <translation>Rear fog lights</translation>
    </message>
</context>
<context>
    <name>CanBaseReplacer</name>
    <message>
        <source>база повреждена</source>
        <translation>the base is damaged</translation>
    </message>
    <message>
        <source>в базе нет версии</source>
        <translation>the base names no version</translation>
    </message>
    <message>
        <source>нет папки %1</source>
        <translation>there is no folder %1</translation>
    </message>
</context>
<context>
    <name>CanBaseUpdatedBox</name>
    <message>
        <source>Обновление базы CAN</source>
        <translation>CAN base update</translation>
    </message>
    <message>
        <source>База CAN успешно обновлена</source>
        <translation>The CAN base has been updated</translation>
    </message>
    <message>
        <source>Bерсия </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Change list</translation>
    </message>
</context>
<context>
    <name>CanProfile</name>
    <message>
        <source>Файл не является профилем ТС (JSON объект)</source>
        <translation>The file is not a vehicle profile (JSON object)</translation>
    </message>
    <message>
        <source>Недопустимое значение в строке %1</source>
        <translation>Invalid value in row %1</translation>
    </message>
</context>
<context>
    <name>WaitCanBusLogsForm</name>
    <message>
        <source>Чтение данных с CAN шины...</source>
        <translation>Reading the CAN bus...</translation>
    </message>
    <message>
        <source>Сообщений получено:</source>
        <translation>Messages received:</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CanBaseController</name>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detect vehicle</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС, остановить?</source>
        <translation>Vehicle detection is running. Stop it?</translation>
    </message>
</context>
<context>
    <name>CanFilterController</name>
    <message>
        <source>Добавить в CAN фильтр</source>
        <translation>Add to CAN filter</translation>
    </message>
</context>
<context>
    <name>CanScanController</name>
    <message>
        <source>Запустить опрос</source>
        <translation>Start polling</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ExtCanBaseController</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка программы базы CAN</source>
        <translation>CAN base program error</translation>
    </message>
</context>
</TS>
