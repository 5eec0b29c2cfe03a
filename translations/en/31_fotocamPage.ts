<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройки цифровых фотокамер</source>
        <translation>Digital camera settings</translation>
    </message>
    <message>
        <source>Адрес камеры:</source>
        <translation>Camera address:</translation>
    </message>
    <message>
        <source>Разрешение:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Степень сжатия:</source>
        <translation>Compression:</translation>
    </message>
    <message>
        <source>Передача снимка</source>
        <translation>Snapshot sending</translation>
    </message>
    <message>
        <source>Канал камеры:</source>
        <translation>Camera channel:</translation>
    </message>
    <message>
        <source>Передать или сохранить</source>
        <translation>Send or save</translation>
    </message>
    <message>
        <source>Получатель:</source>
        <translation>Recipient:</translation>
    </message>
    <message>
        <source>Передача времени UTC последнего снимка:</source>
        <translation>Send UTC time of last snapshot:</translation>
    </message>
    <message>
        <source>Получить снимок</source>
        <translation>Take snapshot</translation>
    </message>
    <message>
        <source>Настройки аналоговых фотокамер</source>
        <translation>Analogue camera settings</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Камера 0</source>
        <translation>Camera 0</translation>
    </message>
    <message>
        <source>Камера 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Наложение времени</source>
        <translation>Time overlay</translation>
    </message>
    <message>
        <source>Наложение координат</source>
        <translation>Coordinates overlay</translation>
    </message>
    <message>
        <source>Коэффициент сжатия</source>
        <translation>Compression ratio</translation>
    </message>
    <message>
        <source>Питание аналоговых фотокамер</source>
        <translation>Analogue camera power</translation>
    </message>
    <message>
        <source>Постоянное питание камер:</source>
        <translation>Cameras always powered:</translation>
    </message>
    <message>
        <source>Время до фотоснимка после включения питания, сек:</source>
        <translation>Delay from power-on to snapshot, s:</translation>
    </message>
    <message>
        <source>Выключение питания после фотоснимка через, сек:</source>
        <translation>Power off after snapshot in, s:</translation>
    </message>
</context>
</TS>
