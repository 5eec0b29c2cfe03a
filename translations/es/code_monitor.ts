<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>BleScanController</name>
    <message>
        <source>Копировать MAC</source>
        <translation>Copiar MAC</translation>
    </message>
    <message>
        <source>Задать MAC для BLE датчика </source>
        <translation>Asignar MAC al sensor BLE </translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Поиск BLE устройств</source>
        <translation>Buscar dispositivos BLE</translation>
    </message>
    <message>
        <source>Сканирование BLE устройств</source>
        <translation>Escaneo de dispositivos BLE</translation>
    </message>
    <message>
        <source>Включен режим сканирования BLE устройств.
Остановить сканирование?</source>
        <translation>El escaneo de dispositivos BLE está activado.
¿Detener el escaneo?</translation>
    </message>
</context>
<context>
    <name>LiveStatusController</name>
    <message>
        <source>неизвестно</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Для определения IMEI необходимо вставить SIM карту в терминал
и подать на него питание.</source>
        <translation>Para determinar el IMEI, inserte una tarjeta SIM en el terminal
y aliméntelo.</translation>
    </message>
    <message>
        <source>не определён</source>
        <translation>no determinado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Терминал занят: команда не отправлена</source>
        <translation>Terminal ocupado: comando no enviado</translation>
    </message>
</context>
<context>
    <name>StatusCalc</name>
    <message>
        <source>    Калькулятор статуса</source>
        <translation>    Calculadora de estado</translation>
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
        <translation>Valor decimal</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Калькулятор статуса</source>
        <translation>Calculadora de estado</translation>
    </message>
    <message>
        <source>Код статуса:</source>
        <translation>Código de estado:</translation>
    </message>
    <message>
        <source>Модем</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Расшифровать</source>
        <translation>Decodificar</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Текущее состояние</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Терминал</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Шеснадцатиричное значение</source>
        <translation>Valor hexadecimal</translation>
    </message>
</context>
<context>
    <name>StatusCode</name>
    <message>
        <source>Не задано</source>
        <translation>No configurado</translation>
    </message>
    <message>
        <source>Не установлено</source>
        <translation>No establecido</translation>
    </message>
</context>
<context>
    <name>StatusIcons</name>
    <message>
        <source>АКБ заряжен</source>
        <translation>Batería cargada</translation>
    </message>
    <message>
        <source>АКБ разряжен</source>
        <translation>Batería descargada</translation>
    </message>
    <message>
        <source>Количество точек в очереди: </source>
        <translation>Puntos en cola: </translation>
    </message>
    <message>
        <source>Координаты: </source>
        <translation>Coordenadas: </translation>
    </message>
    <message>
        <source>Напряжение питания: </source>
        <translation>Tensión de alimentación: </translation>
    </message>
    <message>
        <source>Не задано</source>
        <translation>No configurado</translation>
    </message>
    <message>
        <source>Низкое</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Очень низкое</source>
        <translation>Muy baja</translation>
    </message>
</context>
<context>
    <name>StatusPageText</name>
    <message>
        <source>Не поддерживается</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Время UTC</source>
        <translation>Hora UTC</translation>
    </message>
    <message>
        <source>Дата UTC</source>
        <translation>Fecha UTC</translation>
    </message>
    <message>
        <source>Замкнут</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Разомкнут</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Сеть </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>Сеть:</source>
        <translation>Red:</translation>
    </message>
</context>
<context>
    <name>StatusViewForm</name>
    <message>
        <source>    Калькулятор статуса</source>
        <translation>    Calculadora de estado</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Статус WiFi</source>
        <translation>Estado WiFi</translation>
    </message>
    <message>
        <source>Статус модема</source>
        <translation>Estado del módem</translation>
    </message>
    <message>
        <source>Статус терминала</source>
        <translation>Estado del terminal</translation>
    </message>
    <message>
        <source>Текущее состояние</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>Текущий код статуса:</source>
        <translation>Código de estado actual:</translation>
    </message>
</context>
</TS>
