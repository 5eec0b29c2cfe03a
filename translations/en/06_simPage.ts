<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>SIM 0</source>
        <translation>SIM 0</translation>
    </message>
    <message>
        <source>Профили:</source>
        <translation>Profiles:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Логин:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Использовать PIN код:</source>
        <translation>Use PIN code:</translation>
    </message>
    <message>
        <source>Разрешить роуминг на SIM карте:</source>
        <translation>Allow roaming on the SIM card:</translation>
    </message>
    <message>
        <source>Предпочтительный список сетей</source>
        <translation>Preferred network list</translation>
    </message>
    <message>
        <source>Чёрный список сетей</source>
        <translation>Network black list</translation>
    </message>
    <message>
        <source>SIM 1</source>
        <translation>SIM 1</translation>
    </message>
    <message>
        <source>Переключение SIM карт</source>
        <translation>SIM card switching</translation>
    </message>
    <message>
        <source>Интервал:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Параметры регистрации в сети</source>
        <translation>Network registration</translation>
    </message>
    <message>
        <source>Пауза между сериями попыток, сек:</source>
        <translation>Pause between attempt series, s:</translation>
    </message>
    <message>
        <source>Переключаться в 2G при ограничениях 3G/4G:</source>
        <translation>Fall back to 2G when 3G/4G is limited:</translation>
    </message>
</context>
</TS>
