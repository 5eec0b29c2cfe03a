<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>ОТЧЕТ О ПРОЛИВЕ</source>
        <translation>INFORME DE VERTIDO</translation>
    </message>
    <message>
        <source>Выгрузить паспорт (PDF)</source>
        <translation>Exportar pasaporte (PDF)</translation>
    </message>
    <message>
        <source>Поздравляем! Процедура пролива успешно завершена.</source>
        <translation>¡Enhorabuena! La prueba de vertido ha terminado correctamente.</translation>
    </message>
    <message>
        <source>Выгрузить в CSV (для 1С)</source>
        <translation>Exportar a CSV (para 1C)</translation>
    </message>
    <message>
        <source>Сбросить пролив</source>
        <translation>Descartar vertido</translation>
    </message>
    <message>
        <source>Открыть после сохранения</source>
        <translation>Abrir al guardar</translation>
    </message>
    <message>
        <source>Закрыть мастер</source>
        <translation>Cerrar asistente</translation>
    </message>
</context>
</TS>
