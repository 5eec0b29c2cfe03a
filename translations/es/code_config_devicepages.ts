<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Установка пароля</source>
        <translation>Establecer la contraseña</translation>
    </message>
    <message>
        <source>Пароль не может быть пустым!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>Включено удаленное конфигурирование, установка пароля по умолчанию не возможна!</source>
        <translation>La configuración remota está activada: no se puede establecer la contraseña por defecto.</translation>
    </message>
    <message>
        <source>Изменение пароля</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>Изменить пароль терминала на </source>
        <translation>¿Cambiar la contraseña del terminal a </translation>
    </message>
</context>
<context>
    <name>DevicePageHooks</name>
    <message>
        <source>Автозапуск скрипта</source>
        <translation>Autoinicio del script</translation>
    </message>
    <message>
        <source>Не выбран скрипт для автозапуска!</source>
        <translation>¡No se ha elegido ningún script para el autoinicio!</translation>
    </message>
</context>
<context>
    <name>ModbusTable</name>
    <message>
        <source>Точность
float</source>
        <translation>Precisión
float</translation>
    </message>
    <message>
        <source>Функция Тип регистра Порядок байт</source>
        <translation>Función Tipo de registro Orden de bytes</translation>
    </message>
</context>
</TS>
