<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Сведения о системе</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Рекомендации</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Сформировать отчет</source>
        <translation>Generar informe</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
</context>
</TS>
