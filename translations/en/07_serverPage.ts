<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Основной сервер</source>
        <translation>Main server</translation>
    </message>
    <message>
        <source>Адрес сервера:</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Cписок:</source>
        <translation>List:</translation>
    </message>
    <message>
        <source>Протокол:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Разрешения</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Роуминг</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Альтернативный сервер</source>
        <translation>Alternative server</translation>
    </message>
    <message>
        <source>Список:</source>
        <translation>List:</translation>
    </message>
    <message>
        <source>Дополнительные параметры</source>
        <translation>Additional parameters</translation>
    </message>
    <message>
        <source>Уровень вибрации:</source>
        <translation>Vibration level:</translation>
    </message>
    <message>
        <source>Акселерометр:</source>
        <translation>Accelerometer:</translation>
    </message>
    <message>
        <source>Уровень сигнала RSSI:</source>
        <translation>RSSI signal level:</translation>
    </message>
    <message>
        <source>Данные LBS:</source>
        <translation>LBS data:</translation>
    </message>
    <message>
        <source>Виртуальный одометр:</source>
        <translation>Virtual odometer:</translation>
    </message>
    <message>
        <source>Напряжение питания:</source>
        <translation>Supply voltage:</translation>
    </message>
    <message>
        <source>Температура:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Напряжение аккумулятора:</source>
        <translation>Battery voltage:</translation>
    </message>
    <message>
        <source>Режим on-line</source>
        <translation>On-line mode</translation>
    </message>
    <message>
        <source>Группировать записи по:</source>
        <translation>Group records by:</translation>
    </message>
    <message>
        <source>Отправка каждые, сек:</source>
        <translation>Send every, s:</translation>
    </message>
    <message>
        <source>Максимальный размер пакета:</source>
        <translation>Maximum packet size:</translation>
    </message>
    <message>
        <source>Порядок выгрузки:</source>
        <translation>Upload order:</translation>
    </message>
    <message>
        <source>Дополнительный сервер</source>
        <translation>Additional server</translation>
    </message>
</context>
</TS>
