<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Общие параметры</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Имя прибора:</source>
        <translation>Device name:</translation>
    </message>
    <message>
        <source>Изменить пароль</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Новый пароль:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Датчик вскрытия</source>
        <translation>Tamper sensor</translation>
    </message>
    <message>
        <source>Сброс состояния датчика</source>
        <translation>Reset sensor state</translation>
    </message>
    <message>
        <source>Черный ящик</source>
        <translation>Black box</translation>
    </message>
    <message>
        <source>Место хранения:</source>
        <translation>Storage:</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Remote configuration</translation>
    </message>
    <message>
        <source>Постоянное соединение:</source>
        <translation>Permanent connection:</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Привязка терминала</source>
        <translation>Tracker binding</translation>
    </message>
    <message>
        <source>ID пользователя:</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Энергосбережение в статике</source>
        <translation>Power saving when parked</translation>
    </message>
    <message>
        <source>Дни</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Режим ожидания, через:</source>
        <translation>Standby after:</translation>
    </message>
    <message>
        <source>Режим бездействия, через:</source>
        <translation>Idle after:</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Энергосбережение от аккумулятора</source>
        <translation>Power saving on battery</translation>
    </message>
    <message>
        <source>Отключение, через:</source>
        <translation>Shutdown after:</translation>
    </message>
    <message>
        <source>Энергосбережение по напряжению</source>
        <translation>Power saving by voltage</translation>
    </message>
    <message>
        <source>Контролируемый вход:</source>
        <translation>Monitored input:</translation>
    </message>
    <message>
        <source>Нижний порог ожидания, мВ:</source>
        <translation>Standby threshold, mV:</translation>
    </message>
    <message>
        <source>Нижний порог бездействия, мВ:</source>
        <translation>Idle threshold, mV:</translation>
    </message>
    <message>
        <source>Окно активности</source>
        <translation>Activity window</translation>
    </message>
    <message>
        <source>Начало окна, UTC:</source>
        <translation>Window start, UTC:</translation>
    </message>
    <message>
        <source>Продолжительность:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Телефоны для управления</source>
        <translation>Control phones</translation>
    </message>
    <message>
        <source>№1:</source>
        <translation>#1:</translation>
    </message>
    <message>
        <source>№2:</source>
        <translation>#2:</translation>
    </message>
    <message>
        <source>№3:</source>
        <translation>#3:</translation>
    </message>
    <message>
        <source>№4:</source>
        <translation>#4:</translation>
    </message>
    <message>
        <source>№5:</source>
        <translation>#5:</translation>
    </message>
    <message>
        <source>Индикация терминала:</source>
        <translation>Tracker LEDs:</translation>
    </message>
    <message>
        <source>Быстрый заряд АКБ:</source>
        <translation>Battery fast charge:</translation>
    </message>
    <message>
        <source>Ёмкость АКБ, мА·ч:</source>
        <translation>Battery, mAh:</translation>
    </message>
</context>
</TS>
