<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>SIM 0</source>
        <translation>SIM 0</translation>
    </message>
    <message>
        <source>Профили:</source>
        <translation>Perfiles:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Логин:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Использовать PIN код:</source>
        <translation>Usar código PIN:</translation>
    </message>
    <message>
        <source>Разрешить роуминг на SIM карте:</source>
        <translation>Permitir itinerancia en la SIM:</translation>
    </message>
    <message>
        <source>Предпочтительный список сетей</source>
        <translation>Lista de redes preferidas</translation>
    </message>
    <message>
        <source>Чёрный список сетей</source>
        <translation>Lista negra de redes</translation>
    </message>
    <message>
        <source>SIM 1</source>
        <translation>SIM 1</translation>
    </message>
    <message>
        <source>Переключение SIM карт</source>
        <translation>Cambio de tarjetas SIM</translation>
    </message>
    <message>
        <source>Интервал:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Параметры регистрации в сети</source>
        <translation>Registro en la red</translation>
    </message>
    <message>
        <source>Пауза между сериями попыток, сек:</source>
        <translation>Pausa entre series de intentos, s:</translation>
    </message>
    <message>
        <source>Переключаться в 2G при ограничениях 3G/4G:</source>
        <translation>Pasar a 2G con restricciones de 3G/4G:</translation>
    </message>
</context>
</TS>
