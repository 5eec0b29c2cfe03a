<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FuelSensorController</name>
    <message>
        <source>Без сглаживания</source>
        <translation>No smoothing</translation>
    </message>
    <message>
        <source>Бак до 200л</source>
        <translation>Tank up to 200 l</translation>
    </message>
    <message>
        <source>Бак от 200 до 1000л</source>
        <translation>Tank from 200 to 1000 l</translation>
    </message>
    <message>
        <source>Бак более 1000л</source>
        <translation>Tank over 1000 l</translation>
    </message>
    <message>
        <source>Тяжелые условия</source>
        <translation>Harsh conditions</translation>
    </message>
    <message>
        <source>Обновление прошивки ДУТ</source>
        <translation>Fuel level sensor firmware update</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки ДУТ</source>
        <translation>Fuel level sensor firmware update failed</translation>
    </message>
    <message>
        <source>Ошибка загрузки прошивки ДУТ</source>
        <translation>Failed to upload the fuel level sensor firmware</translation>
    </message>
</context>
<context>
    <name>TankCalibrationController</name>
    <message>
        <source>Тарирование</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Имеется не завершенная тарировка. Для продолжения тарировки нажмите "Да", для начала новой тарировки "Сбросить", покинуть мастер - "Отмена"</source>
        <translation>There is an unfinished calibration. To continue it press "Yes", to start a new calibration "Reset", to leave the wizard "Cancel"</translation>
    </message>
</context>
</TS>
