<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ChangedSetCheck</name>
    <message>
        <source>&lt;li&gt;настройка &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: значение, которое это поле не принимает&lt;/li&gt;</source>
        <translation>&lt;li&gt;setting &lt;strong&gt;%1&lt;/strong&gt;, field &lt;strong&gt;%2&lt;/strong&gt;: a value this field does not take&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Remote configuration</translation>
    </message>
    <message>
        <source>Для включения удаленного конфигурирования необходимо
установить пароль отличный от пароля по умолчанию!</source>
        <translation>To turn remote configuration on,
set a password other than the default one!</translation>
    </message>
    <message>
        <source>Отключить удаленное конфигурирование?</source>
        <translation>Turn remote configuration off?</translation>
    </message>
</context>
</TS>
