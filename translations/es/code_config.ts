<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>AuthenticationForm</name>
    <message>
        <source>Авторизация</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>    Авторизация</source>
        <translation>    Autorización</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Введите код разработчика</source>
        <translation>Introduzca el código de desarrollador</translation>
    </message>
</context>
</TS>
