<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Добавление нового объекта</source>
        <translation>Add a new vehicle</translation>
    </message>
    <message>
        <source>Установщик 1*:</source>
        <translation>Installer 1*:</translation>
    </message>
    <message>
        <source>Гос. номер*:</source>
        <translation>Plate*:</translation>
    </message>
    <message>
        <source>Модель ТС*:</source>
        <translation>Model*:</translation>
    </message>
    <message>
        <source>Описание, что установлено*:</source>
        <translation>What was installed*:</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>To continue, fill in all required fields marked with *</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Установщик 2:</source>
        <translation>Installer 2:</translation>
    </message>
    <message>
        <source>Комментарии статусов (опционально)</source>
        <translation>Status comments (optional)</translation>
    </message>
    <message>
        <source>Проверен:</source>
        <translation>Tested:</translation>
    </message>
    <message>
        <source>Активен:</source>
        <translation>Active:</translation>
    </message>
    <message>
        <source>Клиент*:</source>
        <translation>Client*:</translation>
    </message>
</context>
</TS>
