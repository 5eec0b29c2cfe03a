<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ChangedSetCheck</name>
    <message>
        <source>&lt;li&gt;страница &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: значение, которое это поле не принимает&lt;/li&gt;</source>
        <translation>&lt;li&gt;página &lt;strong&gt;%1&lt;/strong&gt;, campo &lt;strong&gt;%2&lt;/strong&gt;: un valor que este campo no admite&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;страница &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: недопустимый символ ("|", "," или перевод строки)&lt;/li&gt;</source>
        <translation>&lt;li&gt;página &lt;strong&gt;%1&lt;/strong&gt;, campo &lt;strong&gt;%2&lt;/strong&gt;: un carácter no permitido ("|", "," o salto de línea)&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>FieldPlaces</name>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>Пароль терминала</source>
        <translation>Contraseña del terminal</translation>
    </message>
</context>
</TS>
