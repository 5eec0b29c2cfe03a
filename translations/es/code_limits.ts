<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CalibrationState</name>
    <message>
        <source>Номер шага вне допустимого диапазона: %1</source>
        <translation>El número de paso está fuera del rango permitido: %1</translation>
    </message>
    <message>
        <source>Число проливов вне допустимого диапазона: %1</source>
        <translation>El número de vertidos está fuera del rango permitido: %1</translation>
    </message>
</context>
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Файлы</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Каталог терминала слишком велик: показаны первые %1 записей.</source>
        <translation>La carpeta del terminal es demasiado grande: solo se muestran sus primeras %1 entradas.</translation>
    </message>
    <message>
        <source>Терминал не отвечает на команду файловой системы.
Продолжить работу с терминалом?</source>
        <translation>El terminal no responde al comando del sistema de archivos.
¿Continuar trabajando con el terminal?</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Счётчик чёрного ящика вне допустимого диапазона: %1 = %2 (допустимо от %3 до %4).</source>
        <translation>Un contador de la caja negra está fuera del rango permitido: %1 = %2 (se admite de %3 a %4).</translation>
    </message>
    <message>
        <source>первое число ответа BBOX (номер над последней записью)</source>
        <translation>el primer número de la respuesta BBOX (el número por encima del registro más reciente)</translation>
    </message>
    <message>
        <source>второе число ответа BBOX (число записей)</source>
        <translation>el segundo número de la respuesta BBOX (el número de registros)</translation>
    </message>
</context>
<context>
    <name>Requester</name>
    <message>
        <source>Ответ хостинга больше %1 МБ: запрос прерван.</source>
        <translation>La respuesta del hosting supera %1 MB: la solicitud se ha interrumpido.</translation>
    </message>
    <message>
        <source>Хостинг не присылает данных %1 с: запрос прерван.</source>
        <translation>El hosting no ha enviado datos durante %1 s: la solicitud se ha interrumpido.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>он больше 1 МБ</source>
        <translation>ocupa más de 1 MB</translation>
    </message>
</context>
</TS>
