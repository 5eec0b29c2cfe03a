<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>CAN сканер</source>
        <translation>Escáner CAN</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Сбор логов</source>
        <translation>Recoger registros</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Отображать только изменяющиеся:</source>
        <translation>Mostrar solo los que cambian:</translation>
    </message>
    <message>
        <source>Запустить опрос</source>
        <translation>Iniciar sondeo</translation>
    </message>
</context>
</TS>
