<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Основной сервер</source>
        <translation>Servidor principal</translation>
    </message>
    <message>
        <source>Адрес сервера:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Cписок:</source>
        <translation>Lista:</translation>
    </message>
    <message>
        <source>Протокол:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Разрешения</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Роуминг</source>
        <translation>Itinerancia</translation>
    </message>
    <message>
        <source>Альтернативный сервер</source>
        <translation>Servidor alternativo</translation>
    </message>
    <message>
        <source>Список:</source>
        <translation>Lista:</translation>
    </message>
    <message>
        <source>Дополнительные параметры</source>
        <translation>Parámetros adicionales</translation>
    </message>
    <message>
        <source>Уровень вибрации:</source>
        <translation>Nivel de vibración:</translation>
    </message>
    <message>
        <source>Акселерометр:</source>
        <translation>Acelerómetro:</translation>
    </message>
    <message>
        <source>Уровень сигнала RSSI:</source>
        <translation>Nivel de señal RSSI:</translation>
    </message>
    <message>
        <source>Данные LBS:</source>
        <translation>Datos LBS:</translation>
    </message>
    <message>
        <source>Виртуальный одометр:</source>
        <translation>Odómetro virtual:</translation>
    </message>
    <message>
        <source>Напряжение питания:</source>
        <translation>Tensión de alimentación:</translation>
    </message>
    <message>
        <source>Температура:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Напряжение аккумулятора:</source>
        <translation>Tensión de la batería:</translation>
    </message>
    <message>
        <source>Режим on-line</source>
        <translation>Modo en línea</translation>
    </message>
    <message>
        <source>Группировать записи по:</source>
        <translation>Agrupar registros por:</translation>
    </message>
    <message>
        <source>Отправка каждые, сек:</source>
        <translation>Enviar cada, s:</translation>
    </message>
    <message>
        <source>Максимальный размер пакета:</source>
        <translation>Tamaño máximo del paquete:</translation>
    </message>
    <message>
        <source>Порядок выгрузки:</source>
        <translation>Orden de envío:</translation>
    </message>
    <message>
        <source>Дополнительный сервер</source>
        <translation>Servidor adicional</translation>
    </message>
</context>
</TS>
