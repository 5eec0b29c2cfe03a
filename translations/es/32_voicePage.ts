<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Параметры тангенты</source>
        <translation>Ajustes del microteléfono</translation>
    </message>
    <message>
        <source>Громкость динамика, %:</source>
        <translation>Volumen del altavoz, %:</translation>
    </message>
    <message>
        <source>Усиление микрофона, dB:</source>
        <translation>Ganancia micro, dB:</translation>
    </message>
    <message>
        <source>Параметры вызова</source>
        <translation>Ajustes de llamada</translation>
    </message>
    <message>
        <source>Автоподъем трубки после:</source>
        <translation>Respuesta automática tras:</translation>
    </message>
    <message>
        <source>Громкость звонка, %:</source>
        <translation>Volumen del timbre, %:</translation>
    </message>
    <message>
        <source>Мелодия звонка:</source>
        <translation>Melodía del timbre:</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Телефоны для приёма вызова</source>
        <translation>Números para llamadas entrantes</translation>
    </message>
    <message>
        <source>Принимать с любых номеров</source>
        <translation>Aceptar de cualquier número</translation>
    </message>
    <message>
        <source>№1:</source>
        <translation>N.º 1:</translation>
    </message>
    <message>
        <source>№2:</source>
        <translation>N.º 2:</translation>
    </message>
    <message>
        <source>№3:</source>
        <translation>N.º 3:</translation>
    </message>
    <message>
        <source>№4:</source>
        <translation>N.º 4:</translation>
    </message>
    <message>
        <source>№5:</source>
        <translation>N.º 5:</translation>
    </message>
    <message>
        <source>Телефоны для исходящего вызова</source>
        <translation>Números para llamadas salientes</translation>
    </message>
    <message>
        <source>Разрешить исходящие вызовы</source>
        <translation>Permitir llamadas salientes</translation>
    </message>
</context>
</TS>
