<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Запись конфигурации в терминал ждёт окончания обмена с ним.
Да - закрыть программу после записи, Нет - закрыть без записи, Отмена - не закрывать.</source>
        <translation>La escritura de la configuración en el terminal espera a que termine el intercambio con él.
Sí - cerrar el programa después de la escritura, No - cerrar sin escribir, Cancelar - no cerrar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Команда не выполнена: %1.</source>
        <translation>La orden no se ejecutó: %1.</translation>
    </message>
    <message>
        <source>идёт запись конфигурации в терминал</source>
        <translation>se está escribiendo la configuración en el terminal</translation>
    </message>
    <message>
        <source>идёт чтение конфигурации терминала</source>
        <translation>se está leyendo la configuración del terminal</translation>
    </message>
    <message>
        <source>идёт чтение истории</source>
        <translation>se está leyendo el historial</translation>
    </message>
    <message>
        <source>идёт чтение файла из терминала</source>
        <translation>se está leyendo un archivo del terminal</translation>
    </message>
    <message>
        <source>идёт запись файла в терминал</source>
        <translation>se está escribiendo un archivo en el terminal</translation>
    </message>
    <message>
        <source>терминал перезагружается</source>
        <translation>el terminal se está reiniciando</translation>
    </message>
    <message>
        <source>идёт запись лога CAN шины</source>
        <translation>se está grabando el registro del bus CAN</translation>
    </message>
    <message>
        <source>идёт обновление конфигуратора</source>
        <translation>se está actualizando el configurador</translation>
    </message>
    <message>
        <source>идёт обмен с терминалом</source>
        <translation>hay un intercambio con el terminal en curso</translation>
    </message>
</context>
</TS>
