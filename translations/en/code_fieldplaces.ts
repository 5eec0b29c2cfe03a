<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ChangedSetCheck</name>
    <message>
        <source>&lt;li&gt;страница &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: значение, которое это поле не принимает&lt;/li&gt;</source>
        <translation>&lt;li&gt;page &lt;strong&gt;%1&lt;/strong&gt;, field &lt;strong&gt;%2&lt;/strong&gt;: a value this field does not take&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;страница &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: недопустимый символ ("|", "," или перевод строки)&lt;/li&gt;</source>
        <translation>&lt;li&gt;page &lt;strong&gt;%1&lt;/strong&gt;, field &lt;strong&gt;%2&lt;/strong&gt;: a character that is not allowed ("|", "," or a line break)&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>FieldPlaces</name>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>Пароль терминала</source>
        <translation>Tracker password</translation>
    </message>
</context>
</TS>
