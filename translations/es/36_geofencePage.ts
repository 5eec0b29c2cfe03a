<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Геозоны</source>
        <translation>Geocercas</translation>
    </message>
    <message>
        <source>Открыть KML файл</source>
        <translation>Abrir archivo KML</translation>
    </message>
    <message>
        <source>Место хранения:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Записать в терминал</source>
        <translation>Escribir al terminal</translation>
    </message>
    <message>
        <source>Текущая геозона</source>
        <translation>Geocerca actual</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Параметры передачи</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Разрешить передачу:</source>
        <translation>Permitir envío:</translation>
    </message>
    <message>
        <source>Высокий приоритет:</source>
        <translation>Alta prioridad:</translation>
    </message>
    <message>
        <source>Внеочередные точки:</source>
        <translation>Puntos extra:</translation>
    </message>
    <message>
        <source>Считать из терминала</source>
        <translation>Leer del terminal</translation>
    </message>
    <message>
        <source>Сохранить KML файл</source>
        <translation>Guardar archivo KML</translation>
    </message>
    <message>
        <source>Имя геозоны:</source>
        <translation>Nombre de geocerca:</translation>
    </message>
</context>
</TS>
