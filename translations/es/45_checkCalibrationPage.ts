<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Далее</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Общая информация</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>Контрагент*:</source>
        <translation>Contraparte*:</translation>
    </message>
    <message>
        <source>Представитель заказчика*:</source>
        <translation>Representante del cliente*:</translation>
    </message>
    <message>
        <source>Должность*:</source>
        <translation>Cargo*:</translation>
    </message>
    <message>
        <source>Установщик 1*:</source>
        <translation>Instalador 1*:</translation>
    </message>
    <message>
        <source>Установщик 2:</source>
        <translation>Instalador 2:</translation>
    </message>
    <message>
        <source>Марка ТС*:</source>
        <translation>Marca*:</translation>
    </message>
    <message>
        <source>Модель ТС*:</source>
        <translation>Modelo*:</translation>
    </message>
    <message>
        <source>Гос. номер*:</source>
        <translation>Matrícula*:</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>Para continuar, rellene todos los campos obligatorios marcados con *</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
