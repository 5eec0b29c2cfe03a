<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Баки ТС</source>
            <translation>Vehicle tanks</translation>
        </message>
        <message>
            <source>БАК 1    Объем бака, л:</source>
            <translation>TANK 1    Volume, l:</translation>
        </message>
        <message>
            <source>БАК 2    Объем бака, л:</source>
            <translation>TANK 2    Volume, l:</translation>
        </message>
        <message>
            <source>Назад</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Начать тарировку</source>
            <translation>Start calibration</translation>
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
            <source>Тип баков:</source>
            <translation>Tank type:</translation>
        </message>
        <message>
            <source>Независимые</source>
            <translation>Independent</translation>
        </message>
        <message>
            <source>Сообщающиеся</source>
            <translation>Connected</translation>
        </message>
        <message>
            <source>Настройка тарировочной таблицы</source>
            <translation>Calibration table set-up</translation>
        </message>
        <message>
            <source>Объем пролива бака 1, л:</source>
            <translation>Tank 1 fill step, l:</translation>
        </message>
        <message>
            <source>Кол-во проливов бака 1, шт:</source>
            <translation>Tank 1 fill steps:</translation>
        </message>
        <message>
            <source>Объем пролива бака 2, л:</source>
            <translation>Tank 2 fill step, l:</translation>
        </message>
        <message>
            <source>Кол-во проливов бака 2, шт:</source>
            <translation>Tank 2 fill steps:</translation>
        </message>
        <message>
            <source>Тип алгоритма расчета тарировки:</source>
            <translation>Calibration algorithm:</translation>
        </message>
        <message>
            <source>"Сумма"</source>
            <translation>"Sum"</translation>
        </message>
        <message>
            <source>"Среднее"</source>
            <translation>"Average"</translation>
        </message>
        <message>
            <source>Для продолжения необходимо заполнить все активные поля </source>
            <translation>To continue, fill in all active fields </translation>
        </message>
        <message>
            <source>Автопродолжение тарировки</source>
            <translation>Calibration auto-continue</translation>
        </message>
        <message>
            <source>Включить:</source>
            <translation>Enable:</translation>
        </message>
        <message>
            <source>Автопродолжение через, мин:</source>
            <translation>Continue after, min:</translation>
        </message>
    </context>
</TS>
