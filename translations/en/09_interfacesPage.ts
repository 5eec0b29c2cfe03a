<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>RS-485</source>
            <translation>RS-485</translation>
        </message>
        <message>
            <source>Режим:</source>
            <translation>Mode:</translation>
        </message>
        <message>
            <source>Скорость:</source>
            <translation>Speed:</translation>
        </message>
        <message>
            <source>Чётность:</source>
            <translation>Parity:</translation>
        </message>
        <message>
            <source>RS-232</source>
            <translation>RS-232</translation>
        </message>
        <message>
            <source>Прозрачный режим</source>
            <translation>Transparent mode</translation>
        </message>
        <message>
            <source>Источник:</source>
            <translation>Source:</translation>
        </message>
        <message>
            <source>Включить</source>
            <translation>Turn on</translation>
        </message>
        <message>
            <source>CAN0</source>
            <translation>CAN0</translation>
        </message>
        <message>
            <source>Активный режим:</source>
            <translation>Active mode:</translation>
        </message>
        <message>
            <source>Определить</source>
            <translation>Detect</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки интерфейса CAN0&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apply the settings of interface CAN0&lt;/p&gt;&lt;p&gt;The current settings take effect at once, without a restart&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Changes applied with this button are discarded when the tracker restarts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;To keep the changes use the button &amp;quot;Write configuration to tracker&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Применить</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить настройки интерфейса CAN0 до текущей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reset the settings of interface CAN0 to the current configuration&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Сбросить</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>CAN1</source>
            <translation>CAN1</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки интерфейса CAN1&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apply the settings of interface CAN1&lt;/p&gt;&lt;p&gt;The current settings take effect at once, without a restart&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Changes applied with this button are discarded when the tracker restarts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;To keep the changes use the button &amp;quot;Write configuration to tracker&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить настройки интерфейса CAN1 до текущей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reset the settings of interface CAN1 to the current configuration&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
</TS>
