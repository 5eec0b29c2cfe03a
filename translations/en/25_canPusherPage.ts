<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>CAN пушер</source>
        <translation>CAN pusher</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Размер ID</source>
        <translation>ID size</translation>
    </message>
    <message>
        <source>RTR</source>
        <translation>RTR</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Байт 0</source>
        <translation>Byte 0</translation>
    </message>
    <message>
        <source>Байт 1</source>
        <translation>Byte 1</translation>
    </message>
    <message>
        <source>Байт 2</source>
        <translation>Byte 2</translation>
    </message>
    <message>
        <source>Байт 3</source>
        <translation>Byte 3</translation>
    </message>
    <message>
        <source>Байт 4</source>
        <translation>Byte 4</translation>
    </message>
    <message>
        <source>Байт 5</source>
        <translation>Byte 5</translation>
    </message>
    <message>
        <source>Байт 6</source>
        <translation>Byte 6</translation>
    </message>
    <message>
        <source>Байт 7</source>
        <translation>Byte 7</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки CAN пушера&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apply the CAN pusher settings&lt;/p&gt;&lt;p&gt;When pressed, the current settings take effect at once, without a restart&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Changes applied with this button are lost when the tracker restarts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;To keep the changes, use the &amp;quot;Write configuration to tracker&amp;quot; button&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cбросить настройки CAN пушера до рабочей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reset the CAN pusher settings to the working configuration&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
