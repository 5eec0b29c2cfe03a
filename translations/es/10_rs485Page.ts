<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Настройка адресов ДУТ LLS</source>
            <translation>Direcciones de los sensores de combustible LLS</translation>
        </message>
        <message>
            <source>Датчик 0:</source>
            <translation>Sensor 0:</translation>
        </message>
        <message>
            <source>Датчик 1:</source>
            <translation>Sensor 1:</translation>
        </message>
        <message>
            <source>Датчик 2:</source>
            <translation>Sensor 2:</translation>
        </message>
        <message>
            <source>Датчик 3:</source>
            <translation>Sensor 3:</translation>
        </message>
        <message>
            <source>Датчик 4:</source>
            <translation>Sensor 4:</translation>
        </message>
        <message>
            <source>Датчик 5:</source>
            <translation>Sensor 5:</translation>
        </message>
        <message>
            <source>Датчик 6:</source>
            <translation>Sensor 6:</translation>
        </message>
        <message>
            <source>Запросить информацию</source>
            <translation>Solicitar información</translation>
        </message>
        <message>
            <source>Обновить FW ДУТa</source>
            <translation>Actualizar FW</translation>
        </message>
        <message>
            <source>Информация ДУТов ZERIZA</source>
            <translation>Información de los sensores ZERIZA</translation>
        </message>
        <message>
            <source>ДУТ №</source>
            <translation>Sensor n.º</translation>
        </message>
        <message>
            <source>Адрес</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Модель</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Версия FW</source>
            <translation>Versión FW</translation>
        </message>
        <message>
            <source>Режим сглаживания</source>
            <translation>Modo de suavizado</translation>
        </message>
        <message>
            <source>Уровень сглаживания</source>
            <translation>Nivel de suavizado</translation>
        </message>
        <message>
            <source>Уровень пустого</source>
            <translation>Nivel vacío</translation>
        </message>
        <message>
            <source>Уровень полного</source>
            <translation>Nivel lleno</translation>
        </message>
        <message>
            <source>Установка режима ДУТов</source>
            <translation>Modo de los sensores de combustible</translation>
        </message>
        <message>
            <source>ДУТ:</source>
            <translation>FLS:</translation>
        </message>
        <message>
            <source>Тип сглаживания:</source>
            <translation>Suavizado:</translation>
        </message>
        <message>
            <source>Интеллектуалльный</source>
            <translation>Inteligente</translation>
        </message>
        <message>
            <source>Медианный</source>
            <translation>Mediana</translation>
        </message>
        <message>
            <source>Уровень сглаживания:</source>
            <translation>Nivel de suavizado:</translation>
        </message>
        <message>
            <source>Установить режим</source>
            <translation>Fijar modo</translation>
        </message>
        <message>
            <source>Откл. Термокомпенсацию:</source>
            <translation>Sin compensación térmica:</translation>
        </message>
        <message>
            <source>Макс. значение ДУТ:</source>
            <translation>Valor máx. del sensor:</translation>
        </message>
        <message>
            <source>Тип:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Zeriza</source>
            <translation>Zeriza</translation>
        </message>
        <message>
            <source>Italon</source>
            <translation>Italon</translation>
        </message>
        <message>
            <source>Усреднение:</source>
            <translation>Promedio:</translation>
        </message>
        <message>
            <source>Установка уровня пустой/полный ДУТов</source>
            <translation>Niveles vacío/lleno de los sensores</translation>
        </message>
        <message>
            <source>Установить полный</source>
            <translation>Fijar lleno</translation>
        </message>
        <message>
            <source>Текущий уровень полного:</source>
            <translation>Nivel lleno actual:</translation>
        </message>
        <message>
            <source>Установить пустой</source>
            <translation>Fijar vacío</translation>
        </message>
        <message>
            <source>Текущий уровень (не обновляется):</source>
            <translation>Nivel actual (sin actualizar):</translation>
        </message>
        <message>
            <source>Текущий уровень пустого:</source>
            <translation>Nivel vacío actual:</translation>
        </message>
    </context>
</TS>
