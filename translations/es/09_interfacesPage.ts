<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>RS-485</source>
            <translation>RS-485</translation>
        </message>
        <message>
            <source>Режим:</source>
            <translation>Modo:</translation>
        </message>
        <message>
            <source>Скорость:</source>
            <translation>Velocidad:</translation>
        </message>
        <message>
            <source>Чётность:</source>
            <translation>Paridad:</translation>
        </message>
        <message>
            <source>RS-232</source>
            <translation>RS-232</translation>
        </message>
        <message>
            <source>Прозрачный режим</source>
            <translation>Modo transparente</translation>
        </message>
        <message>
            <source>Источник:</source>
            <translation>Origen:</translation>
        </message>
        <message>
            <source>Включить</source>
            <translation>Activar</translation>
        </message>
        <message>
            <source>CAN0</source>
            <translation>CAN0</translation>
        </message>
        <message>
            <source>Активный режим:</source>
            <translation>Modo activo:</translation>
        </message>
        <message>
            <source>Определить</source>
            <translation>Detectar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки интерфейса CAN0&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aplicar los ajustes de la interfaz CAN0&lt;/p&gt;&lt;p&gt;Los ajustes actuales entran en vigor de inmediato, sin reiniciar&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Los cambios aplicados con este botón se descartan al reiniciar el terminal&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Para conservar los cambios use el botón &amp;quot;Escribir la configuración en el terminal&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Применить</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить настройки интерфейса CAN0 до текущей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restablecer los ajustes de la interfaz CAN0 a la configuración actual&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Сбросить</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>CAN1</source>
            <translation>CAN1</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки интерфейса CAN1&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aplicar los ajustes de la interfaz CAN1&lt;/p&gt;&lt;p&gt;Los ajustes actuales entran en vigor de inmediato, sin reiniciar&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Los cambios aplicados con este botón se descartan al reiniciar el terminal&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Para conservar los cambios use el botón &amp;quot;Escribir la configuración en el terminal&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить настройки интерфейса CAN1 до текущей конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restablecer los ajustes de la interfaz CAN1 a la configuración actual&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
</TS>
