<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>CAN пушер</source>
        <translation>Emisor CAN</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Размер ID</source>
        <translation>Tamaño de ID</translation>
    </message>
    <message>
        <source>RTR</source>
        <translation>RTR</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Longitud</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aplicar los ajustes del emisor CAN&lt;/p&gt;&lt;p&gt;Al pulsarlo, los ajustes actuales entran en vigor al instante, sin reiniciar&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Los cambios aplicados con este botón se perderán al reiniciar el terminal&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Para conservar los cambios, use el botón &amp;quot;Escribir la configuración en el terminal&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cбросить настройки CAN пушера до рабочей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restablecer los ajustes del emisor CAN a la configuración de trabajo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Restablecer</translation>
    </message>
</context>
</TS>
