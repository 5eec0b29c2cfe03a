<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Запись конфигурации в терминал ждёт окончания обмена с ним.
Да - закрыть программу после записи, Нет - закрыть без записи, Отмена - не закрывать.</source>
        <translation>A configuration write to the tracker waits for the exchange with it to end.
Yes - close the program after the write, No - close without writing, Cancel - do not close.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Команда не выполнена: %1.</source>
        <translation>The command was not carried out: %1.</translation>
    </message>
    <message>
        <source>идёт запись конфигурации в терминал</source>
        <translation>the configuration is being written to the tracker</translation>
    </message>
    <message>
        <source>идёт чтение конфигурации терминала</source>
        <translation>the tracker's configuration is being read</translation>
    </message>
    <message>
        <source>идёт чтение истории</source>
        <translation>the history is being read</translation>
    </message>
    <message>
        <source>идёт чтение файла из терминала</source>
        <translation>a file is being read from the tracker</translation>
    </message>
    <message>
        <source>идёт запись файла в терминал</source>
        <translation>a file is being written to the tracker</translation>
    </message>
    <message>
        <source>терминал перезагружается</source>
        <translation>the tracker is restarting</translation>
    </message>
    <message>
        <source>идёт запись лога CAN шины</source>
        <translation>the CAN bus log is being recorded</translation>
    </message>
    <message>
        <source>идёт обновление конфигуратора</source>
        <translation>the configurator is being updated</translation>
    </message>
    <message>
        <source>идёт обмен с терминалом</source>
        <translation>an exchange with the tracker is running</translation>
    </message>
</context>
</TS>
