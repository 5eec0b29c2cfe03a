<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ChangedSetCheck</name>
    <message>
        <source>&lt;li&gt;настройка &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: значение, которое это поле не принимает&lt;/li&gt;</source>
        <translation>&lt;li&gt;ajuste &lt;strong&gt;%1&lt;/strong&gt;, campo &lt;strong&gt;%2&lt;/strong&gt;: un valor que este campo no admite&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Configuración remota</translation>
    </message>
    <message>
        <source>Для включения удаленного конфигурирования необходимо
установить пароль отличный от пароля по умолчанию!</source>
        <translation>Para activar la configuración remota,
establezca una contraseña distinta de la predeterminada.</translation>
    </message>
    <message>
        <source>Отключить удаленное конфигурирование?</source>
        <translation>¿Desactivar la configuración remota?</translation>
    </message>
</context>
</TS>
