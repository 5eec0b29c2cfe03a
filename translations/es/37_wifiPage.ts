<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Позиционирование по WiFi</source>
        <translation>Posicionamiento por WiFi</translation>
    </message>
    <message>
        <source>Макс. видимых WiFi точек:</source>
        <translation>Máx. puntos WiFi visibles:</translation>
    </message>
    <message>
        <source>Запись новых WiFi точек:</source>
        <translation>Registrar nuevos puntos WiFi:</translation>
    </message>
    <message>
        <source>Передача локальных MAC:</source>
        <translation>Enviar MAC locales:</translation>
    </message>
    <message>
        <source>Передача широковещательных MAC:</source>
        <translation>Enviar MAC de difusión:</translation>
    </message>
    <message>
        <source>Список видимых WiFi точек</source>
        <translation>Puntos WiFi visibles</translation>
    </message>
    <message>
        <source>Основные настройки WiFi</source>
        <translation>Ajustes de WiFi</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Режим WiFi станции</source>
        <translation>Modo estación WiFi</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Сканировать</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Подключаться к открытым сетям:</source>
        <translation>Conectar a redes abiertas:</translation>
    </message>
</context>
</TS>
