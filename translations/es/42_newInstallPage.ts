<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Добавление нового объекта</source>
        <translation>Añadir un vehículo nuevo</translation>
    </message>
    <message>
        <source>Установщик 1*:</source>
        <translation>Instalador 1*:</translation>
    </message>
    <message>
        <source>Гос. номер*:</source>
        <translation>Matrícula*:</translation>
    </message>
    <message>
        <source>Модель ТС*:</source>
        <translation>Modelo*:</translation>
    </message>
    <message>
        <source>Описание, что установлено*:</source>
        <translation>Qué se instaló*:</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>Para continuar, rellene todos los campos obligatorios marcados con *</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Установщик 2:</source>
        <translation>Instalador 2:</translation>
    </message>
    <message>
        <source>Комментарии статусов (опционально)</source>
        <translation>Comentarios de estado (opcional)</translation>
    </message>
    <message>
        <source>Проверен:</source>
        <translation>Comprobado:</translation>
    </message>
    <message>
        <source>Активен:</source>
        <translation>Activo:</translation>
    </message>
    <message>
        <source>Клиент*:</source>
        <translation>Cliente*:</translation>
    </message>
</context>
</TS>
