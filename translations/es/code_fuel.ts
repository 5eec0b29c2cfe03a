<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FuelSensorController</name>
    <message>
        <source>Без сглаживания</source>
        <translation>Sin suavizado</translation>
    </message>
    <message>
        <source>Бак до 200л</source>
        <translation>Depósito de hasta 200 l</translation>
    </message>
    <message>
        <source>Бак от 200 до 1000л</source>
        <translation>Depósito de 200 a 1000 l</translation>
    </message>
    <message>
        <source>Бак более 1000л</source>
        <translation>Depósito de más de 1000 l</translation>
    </message>
    <message>
        <source>Тяжелые условия</source>
        <translation>Condiciones severas</translation>
    </message>
    <message>
        <source>Обновление прошивки ДУТ</source>
        <translation>Actualización del firmware del sensor de combustible</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки ДУТ</source>
        <translation>Error al actualizar el firmware del sensor de combustible</translation>
    </message>
    <message>
        <source>Ошибка загрузки прошивки ДУТ</source>
        <translation>Error al cargar el firmware del sensor de combustible</translation>
    </message>
</context>
<context>
    <name>TankCalibrationController</name>
    <message>
        <source>Тарирование</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Имеется не завершенная тарировка. Для продолжения тарировки нажмите "Да", для начала новой тарировки "Сбросить", покинуть мастер - "Отмена"</source>
        <translation>Hay una calibración sin terminar. Para continuarla pulse "Sí"; para empezar una nueva, "Restablecer"; para salir del asistente, "Cancelar"</translation>
    </message>
</context>
</TS>
