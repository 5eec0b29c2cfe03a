<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Пользовательский CAN фильтр</source>
        <translation>Filtro CAN de usuario</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Передача</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Смещение</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Разрешить передачу:</source>
        <translation>Permitir envío:</translation>
    </message>
    <message>
        <source>Название ТС:</source>
        <translation>Vehículo:</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить настройки CAN фильтра&lt;/p&gt;&lt;p&gt;При нажатии текущие настройки вступят в силу сразу - без перезагрузки&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Для сохранения изменений воспользуйтесь кнопкой &amp;quot;Записать конфигурацию в терминал&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aplicar los ajustes del filtro CAN&lt;/p&gt;&lt;p&gt;Al pulsarlo, los ajustes actuales entran en vigor al instante, sin reiniciar&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Los cambios aplicados con este botón se perderán al reiniciar el terminal&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-style:italic;"&gt;Para conservar los cambios, use el botón &amp;quot;Escribir la configuración en el terminal&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сбросить&amp;nbsp;настройки&amp;nbsp;CAN&amp;nbsp;фильтра&amp;nbsp;до&amp;nbsp;текущей&amp;nbsp;конфигурации&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restablecer&amp;nbsp;los&amp;nbsp;ajustes&amp;nbsp;del&amp;nbsp;filtro&amp;nbsp;CAN&amp;nbsp;a&amp;nbsp;la&amp;nbsp;configuración&amp;nbsp;actual&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Restablecer</translation>
    </message>
</context>
</TS>
