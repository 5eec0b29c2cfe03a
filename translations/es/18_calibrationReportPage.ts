<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>ОТЧЕТ О ТАРИРОВКЕ</source>
            <translation>INFORME DE CALIBRACIÓN</translation>
        </message>
        <message>
            <source>Выгрузить паспорт (PDF)</source>
            <translation>Exportar pasaporte (PDF)</translation>
        </message>
        <message>
            <source>Поздравляем! Процедура тарировки успешно завершена.</source>
            <translation>¡Enhorabuena! La calibración ha terminado correctamente.</translation>
        </message>
        <message>
            <source>Выгрузить в CSV (для 1С)</source>
            <translation>Exportar a CSV (para 1C)</translation>
        </message>
        <message>
            <source>Сбросить тарировку</source>
            <translation>Restablecer calibración</translation>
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
