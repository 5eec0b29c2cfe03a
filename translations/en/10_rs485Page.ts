<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Настройка адресов ДУТ LLS</source>
            <translation>LLS fuel level sensor addresses</translation>
        </message>
        <message>
            <source>Датчик 0:</source>
            <translation>Sensor 0:</translation>
        </message>
        <message>
            <source>Датчик 1:</source>
            <translation>Sensor 1:</translation>
        </message>
        <message>
            <source>Датчик 2:</source>
            <translation>Sensor 2:</translation>
        </message>
        <message>
            <source>Датчик 3:</source>
            <translation>Sensor 3:</translation>
        </message>
        <message>
            <source>Датчик 4:</source>
            <translation>Sensor 4:</translation>
        </message>
        <message>
            <source>Датчик 5:</source>
            <translation>Sensor 5:</translation>
        </message>
        <message>
            <source>Датчик 6:</source>
            <translation>Sensor 6:</translation>
        </message>
        <message>
            <source>Запросить информацию</source>
            <translation>Request information</translation>
        </message>
        <message>
            <source>Обновить FW ДУТa</source>
            <translation>Update FLS firmware</translation>
        </message>
        <message>
            <source>Информация ДУТов ZERIZA</source>
            <translation>ZERIZA fuel sensor information</translation>
        </message>
        <message>
            <source>ДУТ №</source>
            <translation>FLS No.</translation>
        </message>
        <message>
            <source>Адрес</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Модель</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Версия FW</source>
            <translation>FW version</translation>
        </message>
        <message>
            <source>Режим сглаживания</source>
            <translation>Smoothing mode</translation>
        </message>
        <message>
            <source>Уровень сглаживания</source>
            <translation>Smoothing level</translation>
        </message>
        <message>
            <source>Уровень пустого</source>
            <translation>Empty level</translation>
        </message>
        <message>
            <source>Уровень полного</source>
            <translation>Full level</translation>
        </message>
        <message>
            <source>Установка режима ДУТов</source>
            <translation>Fuel sensor mode</translation>
        </message>
        <message>
            <source>ДУТ:</source>
            <translation>FLS:</translation>
        </message>
        <message>
            <source>Тип сглаживания:</source>
            <translation>Smoothing type:</translation>
        </message>
        <message>
            <source>Интеллектуалльный</source>
            <translation>Intelligent</translation>
        </message>
        <message>
            <source>Медианный</source>
            <translation>Median</translation>
        </message>
        <message>
            <source>Уровень сглаживания:</source>
            <translation>Smoothing level:</translation>
        </message>
        <message>
            <source>Установить режим</source>
            <translation>Set mode</translation>
        </message>
        <message>
            <source>Откл. Термокомпенсацию:</source>
            <translation>Thermal compensation off:</translation>
        </message>
        <message>
            <source>Макс. значение ДУТ:</source>
            <translation>FLS max. value:</translation>
        </message>
        <message>
            <source>Тип:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Zeriza</source>
            <translation>Zeriza</translation>
        </message>
        <message>
            <source>Italon</source>
            <translation>Italon</translation>
        </message>
        <message>
            <source>Усреднение:</source>
            <translation>Averaging:</translation>
        </message>
        <message>
            <source>Установка уровня пустой/полный ДУТов</source>
            <translation>Fuel sensor empty/full levels</translation>
        </message>
        <message>
            <source>Установить полный</source>
            <translation>Set full</translation>
        </message>
        <message>
            <source>Текущий уровень полного:</source>
            <translation>Current full level:</translation>
        </message>
        <message>
            <source>Установить пустой</source>
            <translation>Set empty</translation>
        </message>
        <message>
            <source>Текущий уровень (не обновляется):</source>
            <translation>Current level (not refreshed):</translation>
        </message>
        <message>
            <source>Текущий уровень пустого:</source>
            <translation>Current empty level:</translation>
        </message>
    </context>
</TS>
