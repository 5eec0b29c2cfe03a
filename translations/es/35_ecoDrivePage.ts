<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Экодрайвинг</source>
        <translation>Conducción eficiente</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
    <message>
        <source>Режим и калибровки</source>
        <translation>Modo y calibración</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Калибровка положения</source>
        <translation>Calibración de posición</translation>
    </message>
    <message>
        <source>Калибровка инклинометра</source>
        <translation>Calibrar inclinómetro</translation>
    </message>
    <message>
        <source>Текущие масимальные значения</source>
        <translation>Valores máximos actuales</translation>
    </message>
    <message>
        <source>Ускорение ТС, g:</source>
        <translation>Aceleración, g:</translation>
    </message>
    <message>
        <source>Замедление ТС, g:</source>
        <translation>Frenado, g:</translation>
    </message>
    <message>
        <source>Центробежная сила, g:</source>
        <translation>Fuerza centrífuga, g:</translation>
    </message>
    <message>
        <source>Вертикальное ускорение ТС, g:</source>
        <translation>Aceleración vertical, g:</translation>
    </message>
</context>
</TS>
