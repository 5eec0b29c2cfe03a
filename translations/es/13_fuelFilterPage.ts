<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Фильтры ДУТ</source>
            <translation>Filtros de sensores</translation>
        </message>
        <message>
            <source>ДУТ</source>
            <translation>SNC</translation>
        </message>
        <message>
            <source>Режим фильтрации</source>
            <translation>Modo de filtro</translation>
        </message>
        <message>
            <source>Уровень</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>Шаг события</source>
            <translation>Paso de evento</translation>
        </message>
        <message>
            <source>Время заправки</source>
            <translation>Tiempo carga</translation>
        </message>
        <message>
            <source>Время слива</source>
            <translation>Tiempo descarga</translation>
        </message>
    </context>
</TS>
