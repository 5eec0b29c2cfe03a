<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Терминал не ответил на команды: %1.
Эти настройки не прочитаны.</source>
        <translation>The tracker did not answer the commands: %1.
These settings have not been read.</translation>
    </message>
    <message>
        <source>Ответы терминала на команды %1 не распознаны.
Эти настройки не прочитаны.</source>
        <translation>The tracker's answers to the commands %1 were not recognised.
These settings have not been read.</translation>
    </message>
</context>
<context>
    <name>ChangedSetCheck</name>
    <message>
        <source>&lt;li&gt;настройка &lt;strong&gt;%1&lt;/strong&gt;: нет команды записи&lt;/li&gt;</source>
        <translation>&lt;li&gt;setting &lt;strong&gt;%1&lt;/strong&gt;: no write command&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;настройка &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: недопустимый символ ("|", "," или перевод строки)&lt;/li&gt;</source>
        <translation>&lt;li&gt;setting &lt;strong&gt;%1&lt;/strong&gt;, field &lt;strong&gt;%2&lt;/strong&gt;: a character that is not allowed ("|", "," or a line break)&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Эти изменения нельзя записать в терминал:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Ничего не записано, изменения сохранены.&lt;/p&gt;</source>
        <translation>&lt;p&gt;These changes cannot be written to the tracker:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Nothing was written; the changes are kept.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
