<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Параметры пролива</source>
        <translation>Spill parameters</translation>
    </message>
    <message>
        <source>Объем пролива, л:</source>
        <translation>Portion volume, l:</translation>
    </message>
    <message>
        <source>Кол-во проливов, шт:</source>
        <translation>Number of portions:</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Сливаем</source>
        <translation>Drain</translation>
    </message>
    <message>
        <source>Заливаем</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Объем бака, л:</source>
        <translation>Tank volume, l:</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ДУТ 1</source>
        <translation>FLS 1</translation>
    </message>
    <message>
        <source>Источник данных:</source>
        <translation>Data source:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Серийный номер:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Тип ДУТа:</source>
        <translation>FLS type:</translation>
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
        <translation>FLS 2</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Бак с медленным перетеканием:</source>
        <translation>Tank with slow overflow:</translation>
    </message>
    <message>
        <source>Задать уровни ДУТ перед проливом:</source>
        <translation>Set FLS levels before spill:</translation>
    </message>
</context>
</TS>
