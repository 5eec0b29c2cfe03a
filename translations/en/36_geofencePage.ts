<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Геозоны</source>
        <translation>Geofences</translation>
    </message>
    <message>
        <source>Открыть KML файл</source>
        <translation>Open KML file</translation>
    </message>
    <message>
        <source>Место хранения:</source>
        <translation>Storage:</translation>
    </message>
    <message>
        <source>Записать в терминал</source>
        <translation>Write to tracker</translation>
    </message>
    <message>
        <source>Текущая геозона</source>
        <translation>Current geofence</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Параметры передачи</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Разрешить передачу:</source>
        <translation>Allow sending:</translation>
    </message>
    <message>
        <source>Высокий приоритет:</source>
        <translation>High priority:</translation>
    </message>
    <message>
        <source>Внеочередные точки:</source>
        <translation>Extra points:</translation>
    </message>
    <message>
        <source>Считать из терминала</source>
        <translation>Read from tracker</translation>
    </message>
    <message>
        <source>Сохранить KML файл</source>
        <translation>Save KML file</translation>
    </message>
    <message>
        <source>Имя геозоны:</source>
        <translation>Geofence name:</translation>
    </message>
</context>
</TS>
