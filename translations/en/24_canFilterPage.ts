<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Пользовательский CAN фильтр</source>
        <translation>User CAN filter</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Передача</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Смещение</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Разрешить передачу:</source>
        <translation>Allow sending:</translation>
    </message>
    <message>
        <source>Название ТС:</source>
        <translation>Vehicle name:</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки CAN фильтра&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apply the CAN filter settings&lt;/p&gt;&lt;p&gt;When pressed, the current settings take effect at once, without a restart&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Changes applied with this button are lost when the tracker restarts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;To keep the changes, use the &amp;quot;Write configuration to tracker&amp;quot; button&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить&amp;nbsp;настройки&amp;nbsp;CAN&amp;nbsp;фильтра&amp;nbsp;до&amp;nbsp;текущей&amp;nbsp;конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reset&amp;nbsp;the&amp;nbsp;CAN&amp;nbsp;filter&amp;nbsp;settings&amp;nbsp;to&amp;nbsp;the&amp;nbsp;current&amp;nbsp;configuration&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
