<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>База CAN (Расширенная)</source>
        <translation>CAN base (extended)</translation>
    </message>
    <message>
        <source>Профили ТС:</source>
        <translation>Vehicle profiles:</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Allow sending parameters:</translation>
    </message>
    <message>
        <source>Версия базы CAN:</source>
        <translation>CAN base version:</translation>
    </message>
    <message>
        <source>Обычный режим</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>Применить профиль</source>
        <translation>Apply profile</translation>
    </message>
</context>
</TS>
