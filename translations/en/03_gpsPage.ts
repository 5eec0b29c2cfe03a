<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Качество прорисовки маршрута</source>
        <translation>Track drawing quality</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default</translation>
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
        <source>Использовать:</source>
        <translation>Use:</translation>
    </message>
    <message>
        <source>Угол в градусах:</source>
        <translation>Angle, degrees:</translation>
    </message>
    <message>
        <source>Расстояние, м:</source>
        <translation>Distance, m:</translation>
    </message>
    <message>
        <source>Изменение скорости, км/ч:</source>
        <translation>Speed change, km/h:</translation>
    </message>
    <message>
        <source>Период в движении, сек:</source>
        <translation>Period in motion, s:</translation>
    </message>
    <message>
        <source>Период на стоянке, сек:</source>
        <translation>Period when parked, s:</translation>
    </message>
    <message>
        <source>Минимальная скорость, км/ч:</source>
        <translation>Minimum speed, km/h:</translation>
    </message>
    <message>
        <source>Минимум между точками, м:</source>
        <translation>Minimum between points, m:</translation>
    </message>
    <message>
        <source>Динамический угол:</source>
        <translation>Dynamic angle:</translation>
    </message>
    <message>
        <source>Фиксация остановок:</source>
        <translation>Record stops:</translation>
    </message>
    <message>
        <source>Сглаживание трека:</source>
        <translation>Track smoothing:</translation>
    </message>
    <message>
        <source>Режим статической навигации</source>
        <translation>Static navigation mode</translation>
    </message>
    <message>
        <source>Фиксация по акселерометру:</source>
        <translation>Detect by accelerometer:</translation>
    </message>
    <message>
        <source>Порог срабатывания:</source>
        <translation>Trigger threshold:</translation>
    </message>
    <message>
        <source>Время перехода в режим, сек:</source>
        <translation>Time to enter the mode, s:</translation>
    </message>
    <message>
        <source>Срабатываний для выхода:</source>
        <translation>Triggers to leave:</translation>
    </message>
    <message>
        <source>Вход:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>Логический уровень входа:</source>
        <translation>Input logic level:</translation>
    </message>
    <message>
        <source>Лог. 0</source>
        <translation>Logic 0</translation>
    </message>
    <message>
        <source>Лог. 1</source>
        <translation>Logic 1</translation>
    </message>
    <message>
        <source>Валидность координат</source>
        <translation>Coordinate validity</translation>
    </message>
    <message>
        <source>Максимальный HDOP:</source>
        <translation>Maximum HDOP:</translation>
    </message>
    <message>
        <source>Макс. HDOP при мин. спутников:</source>
        <translation>Max. HDOP at min. satellites:</translation>
    </message>
    <message>
        <source>Минимальное кол-во спутников:</source>
        <translation>Minimum satellites:</translation>
    </message>
    <message>
        <source>Максимальная скорость, км/ч:</source>
        <translation>Maximum speed, km/h:</translation>
    </message>
    <message>
        <source>Минимальная высота:</source>
        <translation>Minimum altitude:</translation>
    </message>
    <message>
        <source>Максимальная высота:</source>
        <translation>Maximum altitude:</translation>
    </message>
    <message>
        <source>Кол-во отбраковываемых точек:</source>
        <translation>Points to reject:</translation>
    </message>
    <message>
        <source>Макс. ускорение за 1 сек, км/ч:</source>
        <translation>Max. acceleration in 1 s, km/h:</translation>
    </message>
    <message>
        <source>Макс. перемещение за 2 сек, м:</source>
        <translation>Max. movement in 2 s, m:</translation>
    </message>
    <message>
        <source>Настройки приёмника</source>
        <translation>Receiver settings</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Использовать AGNSS:</source>
        <translation>Use AGNSS:</translation>
    </message>
</context>
</TS>
