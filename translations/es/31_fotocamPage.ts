<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройки цифровых фотокамер</source>
        <translation>Ajustes de cámaras digitales</translation>
    </message>
    <message>
        <source>Адрес камеры:</source>
        <translation>Dir. cámara:</translation>
    </message>
    <message>
        <source>Разрешение:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Степень сжатия:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>Передача снимка</source>
        <translation>Envío de la foto</translation>
    </message>
    <message>
        <source>Канал камеры:</source>
        <translation>Canal cámara:</translation>
    </message>
    <message>
        <source>Передать или сохранить</source>
        <translation>Enviar o guardar</translation>
    </message>
    <message>
        <source>Получатель:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <source>Передача времени UTC последнего снимка:</source>
        <translation>Enviar la hora UTC de la última foto:</translation>
    </message>
    <message>
        <source>Получить снимок</source>
        <translation>Obtener foto</translation>
    </message>
    <message>
        <source>Настройки аналоговых фотокамер</source>
        <translation>Ajustes de cámaras analógicas</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Камера 0</source>
        <translation>Cámara 0</translation>
    </message>
    <message>
        <source>Камера 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Наложение времени</source>
        <translation>Superponer la hora</translation>
    </message>
    <message>
        <source>Наложение координат</source>
        <translation>Superponer coordenadas</translation>
    </message>
    <message>
        <source>Коэффициент сжатия</source>
        <translation>Factor de compresión</translation>
    </message>
    <message>
        <source>Питание аналоговых фотокамер</source>
        <translation>Alimentación de cámaras analógicas</translation>
    </message>
    <message>
        <source>Постоянное питание камер:</source>
        <translation>Alimentación permanente de las cámaras:</translation>
    </message>
    <message>
        <source>Время до фотоснимка после включения питания, сек:</source>
        <translation>Retardo entre encendido y foto, s:</translation>
    </message>
    <message>
        <source>Выключение питания после фотоснимка через, сек:</source>
        <translation>Apagado tras la foto en, s:</translation>
    </message>
</context>
</TS>
