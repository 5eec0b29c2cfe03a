<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Параметры пролива</source>
        <translation>Parámetros del vertido</translation>
    </message>
    <message>
        <source>Объем пролива, л:</source>
        <translation>Volumen por vertido, l:</translation>
    </message>
    <message>
        <source>Кол-во проливов, шт:</source>
        <translation>Número de vertidos:</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Сливаем</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Заливаем</source>
        <translation>Llenar</translation>
    </message>
    <message>
        <source>Объем бака, л:</source>
        <translation>Volumen del tanque, l:</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>ДУТ 1</source>
        <translation>Sensor 1</translation>
    </message>
    <message>
        <source>Источник данных:</source>
        <translation>Fuente de datos:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Серийный номер:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Тип ДУТа:</source>
        <translation>Tipo de sensor:</translation>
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
        <source>ДУТ 2</source>
        <translation>Sensor 2</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Бак с медленным перетеканием:</source>
        <translation>Tanque de trasvase lento:</translation>
    </message>
    <message>
        <source>Задать уровни ДУТ перед проливом:</source>
        <translation>Fijar niveles antes del vertido:</translation>
    </message>
</context>
</TS>
