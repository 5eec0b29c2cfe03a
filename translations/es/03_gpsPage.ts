<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Качество прорисовки маршрута</source>
        <translation>Calidad del trazado de la ruta</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Por defecto</translation>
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
        <source>Использовать:</source>
        <translation>Usar:</translation>
    </message>
    <message>
        <source>Угол в градусах:</source>
        <translation>Ángulo, grados:</translation>
    </message>
    <message>
        <source>Расстояние, м:</source>
        <translation>Distancia, m:</translation>
    </message>
    <message>
        <source>Изменение скорости, км/ч:</source>
        <translation>Cambio de velocidad, km/h:</translation>
    </message>
    <message>
        <source>Период в движении, сек:</source>
        <translation>Periodo en movimiento, s:</translation>
    </message>
    <message>
        <source>Период на стоянке, сек:</source>
        <translation>Periodo detenido, s:</translation>
    </message>
    <message>
        <source>Минимальная скорость, км/ч:</source>
        <translation>Velocidad mínima, km/h:</translation>
    </message>
    <message>
        <source>Минимум между точками, м:</source>
        <translation>Mínimo entre puntos, m:</translation>
    </message>
    <message>
        <source>Динамический угол:</source>
        <translation>Ángulo dinámico:</translation>
    </message>
    <message>
        <source>Фиксация остановок:</source>
        <translation>Registrar paradas:</translation>
    </message>
    <message>
        <source>Сглаживание трека:</source>
        <translation>Suavizado del recorrido:</translation>
    </message>
    <message>
        <source>Режим статической навигации</source>
        <translation>Modo de navegación estática</translation>
    </message>
    <message>
        <source>Фиксация по акселерометру:</source>
        <translation>Detección por acelerómetro:</translation>
    </message>
    <message>
        <source>Порог срабатывания:</source>
        <translation>Umbral de activación:</translation>
    </message>
    <message>
        <source>Время перехода в режим, сек:</source>
        <translation>Tiempo para entrar al modo, s:</translation>
    </message>
    <message>
        <source>Срабатываний для выхода:</source>
        <translation>Activaciones para salir:</translation>
    </message>
    <message>
        <source>Вход:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Логический уровень входа:</source>
        <translation>Nivel lógico de la entrada:</translation>
    </message>
    <message>
        <source>Лог. 0</source>
        <translation>Lóg. 0</translation>
    </message>
    <message>
        <source>Лог. 1</source>
        <translation>Lóg. 1</translation>
    </message>
    <message>
        <source>Валидность координат</source>
        <translation>Validez de las coordenadas</translation>
    </message>
    <message>
        <source>Максимальный HDOP:</source>
        <translation>HDOP máximo:</translation>
    </message>
    <message>
        <source>Макс. HDOP при мин. спутников:</source>
        <translation>HDOP máx. con mín. de satélites:</translation>
    </message>
    <message>
        <source>Минимальное кол-во спутников:</source>
        <translation>Mínimo de satélites:</translation>
    </message>
    <message>
        <source>Максимальная скорость, км/ч:</source>
        <translation>Velocidad máxima, km/h:</translation>
    </message>
    <message>
        <source>Минимальная высота:</source>
        <translation>Altitud mínima:</translation>
    </message>
    <message>
        <source>Максимальная высота:</source>
        <translation>Altitud máxima:</translation>
    </message>
    <message>
        <source>Кол-во отбраковываемых точек:</source>
        <translation>Puntos a descartar:</translation>
    </message>
    <message>
        <source>Макс. ускорение за 1 сек, км/ч:</source>
        <translation>Aceleración máx. en 1 s, km/h:</translation>
    </message>
    <message>
        <source>Макс. перемещение за 2 сек, м:</source>
        <translation>Desplazamiento máx. en 2 s, m:</translation>
    </message>
    <message>
        <source>Настройки приёмника</source>
        <translation>Ajustes del receptor</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Использовать AGNSS:</source>
        <translation>Usar AGNSS:</translation>
    </message>
</context>
</TS>
