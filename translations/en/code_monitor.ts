<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BleScanController</name>
    <message>
        <source>Копировать MAC</source>
        <translation>Copy MAC</translation>
    </message>
    <message>
        <source>Задать MAC для BLE датчика </source>
        <translation>Set MAC of BLE sensor </translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Поиск BLE устройств</source>
        <translation>Find BLE devices</translation>
    </message>
    <message>
        <source>Сканирование BLE устройств</source>
        <translation>BLE device scan</translation>
    </message>
    <message>
        <source>Включен режим сканирования BLE устройств.
Остановить сканирование?</source>
        <translation>BLE device scanning is on.
Stop scanning?</translation>
    </message>
</context>
<context>
    <name>LiveStatusController</name>
    <message>
        <source>неизвестно</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Для определения IMEI необходимо вставить SIM карту в терминал
и подать на него питание.</source>
        <translation>To determine the IMEI, insert a SIM card into the tracker
and power it.</translation>
    </message>
    <message>
        <source>не определён</source>
        <translation>not determined</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Терминал занят: команда не отправлена</source>
        <translation>Tracker busy: command not sent</translation>
    </message>
</context>
<context>
    <name>StatusCalc</name>
    <message>
        <source>    Калькулятор статуса</source>
        <translation>    Status calculator</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Десятичное значение</source>
        <translation>Decimal value</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Калькулятор статуса</source>
        <translation>Status calculator</translation>
    </message>
    <message>
        <source>Код статуса:</source>
        <translation>Status code:</translation>
    </message>
    <message>
        <source>Модем</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Расшифровать</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Текущее состояние</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>Терминал</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Шеснадцатиричное значение</source>
        <translation>Hexadecimal value</translation>
    </message>
</context>
<context>
    <name>StatusCode</name>
    <message>
        <source>Не задано</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Не установлено</source>
        <translation>Not established</translation>
    </message>
</context>
<context>
    <name>StatusIcons</name>
    <message>
        <source>АКБ заряжен</source>
        <translation>Battery charged</translation>
    </message>
    <message>
        <source>АКБ разряжен</source>
        <translation>Battery discharged</translation>
    </message>
    <message>
        <source>Количество точек в очереди: </source>
        <translation>Points in the queue: </translation>
    </message>
    <message>
        <source>Координаты: </source>
        <translation>Coordinates: </translation>
    </message>
    <message>
        <source>Напряжение питания: </source>
        <translation>Supply voltage: </translation>
    </message>
    <message>
        <source>Не задано</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Низкое</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Очень низкое</source>
        <translation>Very low</translation>
    </message>
</context>
<context>
    <name>StatusPageText</name>
    <message>
        <source>Не поддерживается</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>Время UTC</source>
        <translation>UTC time</translation>
    </message>
    <message>
        <source>Дата UTC</source>
        <translation>UTC date</translation>
    </message>
    <message>
        <source>Замкнут</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Разомкнут</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сеть </source>
        <translation>Network </translation>
    </message>
    <message>
        <source>Сеть:</source>
        <translation>Network:</translation>
    </message>
</context>
<context>
    <name>StatusViewForm</name>
    <message>
        <source>    Калькулятор статуса</source>
        <translation>    Status calculator</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Статус WiFi</source>
        <translation>WiFi status</translation>
    </message>
    <message>
        <source>Статус модема</source>
        <translation>Modem status</translation>
    </message>
    <message>
        <source>Статус терминала</source>
        <translation>Tracker status</translation>
    </message>
    <message>
        <source>Текущее состояние</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>Текущий код статуса:</source>
        <translation>Current status code:</translation>
    </message>
</context>
</TS>
