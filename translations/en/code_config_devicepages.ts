<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Установка пароля</source>
        <translation>Setting the password</translation>
    </message>
    <message>
        <source>Пароль не может быть пустым!</source>
        <translation>The password cannot be empty!</translation>
    </message>
    <message>
        <source>Включено удаленное конфигурирование, установка пароля по умолчанию не возможна!</source>
        <translation>Remote configuration is on: the default password cannot be set!</translation>
    </message>
    <message>
        <source>Изменение пароля</source>
        <translation>Changing the password</translation>
    </message>
    <message>
        <source>Изменить пароль терминала на </source>
        <translation>Change the tracker password to </translation>
    </message>
</context>
<context>
    <name>DevicePageHooks</name>
    <message>
        <source>Автозапуск скрипта</source>
        <translation>Script autostart</translation>
    </message>
    <message>
        <source>Не выбран скрипт для автозапуска!</source>
        <translation>No script is chosen to start automatically!</translation>
    </message>
</context>
<context>
    <name>ModbusTable</name>
    <message>
        <source>Точность
float</source>
        <translation>Float
precision</translation>
    </message>
    <message>
        <source>Функция Тип регистра Порядок байт</source>
        <translation>Function Register type Byte order</translation>
    </message>
</context>
</TS>
