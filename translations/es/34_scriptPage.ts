<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source> Управление</source>
        <translation> Control</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Состояние:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Имя скрипта:</source>
        <translation>Script:</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Автозапуск:</source>
        <translation>Autoinicio:</translation>
    </message>
    <message>
        <source>Ошибка:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
    <message>
        <source>Редактор</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Аргументы</source>
        <translation>Argumentos</translation>
    </message>
</context>
</TS>
