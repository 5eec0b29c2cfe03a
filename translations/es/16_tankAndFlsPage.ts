<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Баки ТС</source>
            <translation>Depósitos del vehículo</translation>
        </message>
        <message>
            <source>БАК 1    Объем бака, л:</source>
            <translation>DEP. 1    Volumen, l:</translation>
        </message>
        <message>
            <source>БАК 2    Объем бака, л:</source>
            <translation>DEP. 2    Volumen, l:</translation>
        </message>
        <message>
            <source>Назад</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Начать тарировку</source>
            <translation>Iniciar calibración</translation>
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
            <source>Тип баков:</source>
            <translation>Depósitos:</translation>
        </message>
        <message>
            <source>Независимые</source>
            <translation>Separados</translation>
        </message>
        <message>
            <source>Сообщающиеся</source>
            <translation>Comunicados</translation>
        </message>
        <message>
            <source>Настройка тарировочной таблицы</source>
            <translation>Ajuste de la tabla de calibración</translation>
        </message>
        <message>
            <source>Объем пролива бака 1, л:</source>
            <translation>Llenado por paso dep. 1, l:</translation>
        </message>
        <message>
            <source>Кол-во проливов бака 1, шт:</source>
            <translation>Pasos de llenado dep. 1:</translation>
        </message>
        <message>
            <source>Объем пролива бака 2, л:</source>
            <translation>Llenado por paso dep. 2, l:</translation>
        </message>
        <message>
            <source>Кол-во проливов бака 2, шт:</source>
            <translation>Pasos de llenado dep. 2:</translation>
        </message>
        <message>
            <source>Тип алгоритма расчета тарировки:</source>
            <translation>Algoritmo de calibración:</translation>
        </message>
        <message>
            <source>"Сумма"</source>
            <translation>"Suma"</translation>
        </message>
        <message>
            <source>"Среднее"</source>
            <translation>"Media"</translation>
        </message>
        <message>
            <source>Для продолжения необходимо заполнить все активные поля </source>
            <translation>Para continuar, rellene todos los campos activos </translation>
        </message>
        <message>
            <source>Автопродолжение тарировки</source>
            <translation>Continuación automática</translation>
        </message>
        <message>
            <source>Включить:</source>
            <translation>Activar:</translation>
        </message>
        <message>
            <source>Автопродолжение через, мин:</source>
            <translation>Continuar tras, min:</translation>
        </message>
    </context>
</TS>
