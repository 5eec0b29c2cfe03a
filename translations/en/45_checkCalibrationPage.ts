<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Общая информация</source>
        <translation>General information</translation>
    </message>
    <message>
        <source>Контрагент*:</source>
        <translation>Company*:</translation>
    </message>
    <message>
        <source>Представитель заказчика*:</source>
        <translation>Customer's representative*:</translation>
    </message>
    <message>
        <source>Должность*:</source>
        <translation>Position*:</translation>
    </message>
    <message>
        <source>Установщик 1*:</source>
        <translation>Installer 1*:</translation>
    </message>
    <message>
        <source>Установщик 2:</source>
        <translation>Installer 2:</translation>
    </message>
    <message>
        <source>Марка ТС*:</source>
        <translation>Make*:</translation>
    </message>
    <message>
        <source>Модель ТС*:</source>
        <translation>Model*:</translation>
    </message>
    <message>
        <source>Гос. номер*:</source>
        <translation>Plate*:</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>To continue, fill in all required fields marked with *</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
