<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Общие параметры</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Имя прибора:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Изменить пароль</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Новый пароль:</source>
        <translation>Nueva clave:</translation>
    </message>
    <message>
        <source>Датчик вскрытия</source>
        <translation>Sensor de apertura</translation>
    </message>
    <message>
        <source>Сброс состояния датчика</source>
        <translation>Restablecer el sensor</translation>
    </message>
    <message>
        <source>Черный ящик</source>
        <translation>Caja negra</translation>
    </message>
    <message>
        <source>Место хранения:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Configuración remota</translation>
    </message>
    <message>
        <source>Постоянное соединение:</source>
        <translation>Conexión permanente:</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Привязка терминала</source>
        <translation>Vinculación del terminal</translation>
    </message>
    <message>
        <source>ID пользователя:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Энергосбережение в статике</source>
        <translation>Ahorro de energía en reposo</translation>
    </message>
    <message>
        <source>Дни</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Режим ожидания, через:</source>
        <translation>Espera tras:</translation>
    </message>
    <message>
        <source>Режим бездействия, через:</source>
        <translation>Inactividad tras:</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Энергосбережение от аккумулятора</source>
        <translation>Ahorro con batería</translation>
    </message>
    <message>
        <source>Отключение, через:</source>
        <translation>Apagado tras:</translation>
    </message>
    <message>
        <source>Энергосбережение по напряжению</source>
        <translation>Ahorro por tensión</translation>
    </message>
    <message>
        <source>Контролируемый вход:</source>
        <translation>Entrada vigilada:</translation>
    </message>
    <message>
        <source>Нижний порог ожидания, мВ:</source>
        <translation>Umbral de espera, mV:</translation>
    </message>
    <message>
        <source>Нижний порог бездействия, мВ:</source>
        <translation>Umbral de inactividad, mV:</translation>
    </message>
    <message>
        <source>Окно активности</source>
        <translation>Ventana de actividad</translation>
    </message>
    <message>
        <source>Начало окна, UTC:</source>
        <translation>Inicio, UTC:</translation>
    </message>
    <message>
        <source>Продолжительность:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Телефоны для управления</source>
        <translation>Teléfonos de control</translation>
    </message>
    <message>
        <source>№1:</source>
        <translation>N.º 1:</translation>
    </message>
    <message>
        <source>№2:</source>
        <translation>N.º 2:</translation>
    </message>
    <message>
        <source>№3:</source>
        <translation>N.º 3:</translation>
    </message>
    <message>
        <source>№4:</source>
        <translation>N.º 4:</translation>
    </message>
    <message>
        <source>№5:</source>
        <translation>N.º 5:</translation>
    </message>
    <message>
        <source>Индикация терминала:</source>
        <translation>Indicadores LED:</translation>
    </message>
    <message>
        <source>Быстрый заряд АКБ:</source>
        <translation>Carga rápida:</translation>
    </message>
    <message>
        <source>Ёмкость АКБ, мА·ч:</source>
        <translation>Batería, mAh:</translation>
    </message>
</context>
</TS>
