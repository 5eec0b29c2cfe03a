<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Терминал не ответил на команды: %1.
Эти настройки не прочитаны.</source>
        <translation>El terminal no respondió a los comandos: %1.
Estos ajustes no se han leído.</translation>
    </message>
    <message>
        <source>Ответы терминала на команды %1 не распознаны.
Эти настройки не прочитаны.</source>
        <translation>No se reconocieron las respuestas del terminal a los comandos %1.
Estos ajustes no se han leído.</translation>
    </message>
</context>
<context>
    <name>ChangedSetCheck</name>
    <message>
        <source>&lt;li&gt;настройка &lt;strong&gt;%1&lt;/strong&gt;: нет команды записи&lt;/li&gt;</source>
        <translation>&lt;li&gt;ajuste &lt;strong&gt;%1&lt;/strong&gt;: sin comando de escritura&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;настройка &lt;strong&gt;%1&lt;/strong&gt;, поле &lt;strong&gt;%2&lt;/strong&gt;: недопустимый символ ("|", "," или перевод строки)&lt;/li&gt;</source>
        <translation>&lt;li&gt;ajuste &lt;strong&gt;%1&lt;/strong&gt;, campo &lt;strong&gt;%2&lt;/strong&gt;: un carácter no permitido ("|", "," o salto de línea)&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Эти изменения нельзя записать в терминал:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;Ничего не записано, изменения сохранены.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Estos cambios no se pueden escribir en el terminal:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;&lt;p&gt;No se escribió nada; los cambios se conservan.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
