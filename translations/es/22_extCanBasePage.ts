<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>База CAN (Расширенная)</source>
        <translation>Base CAN (ampliada)</translation>
    </message>
    <message>
        <source>Профили ТС:</source>
        <translation>Perfiles:</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
    <message>
        <source>Версия базы CAN:</source>
        <translation>Versión base CAN:</translation>
    </message>
    <message>
        <source>Обычный режим</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Применить профиль</source>
        <translation>Aplicar perfil</translation>
    </message>
</context>
</TS>
