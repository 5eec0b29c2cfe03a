<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Идёт запись конфигурации в терминал.
Закрыть программу после её окончания?</source>
        <translation>The configuration is being written to the tracker.
Close the program when it is done?</translation>
    </message>
    <message>
        <source>Изменения, не записанные в терминал, сохранены до его подключения</source>
        <translation>The changes not written to the tracker are kept until it is connected again</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения, идёт чтение конфигурации терминала.
Закрыть программу без записи?</source>
        <translation>There are changes not yet written to the tracker, and its configuration is being read.
Close the program without writing them?</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Оставить их как изменения поверх прочитанной конфигурации?
Да - оставить, Нет - отказаться от них, Отмена - не читать конфигурацию.</source>
        <translation>There are changes not yet written to the tracker.
Keep them as changes over the configuration read?
Yes - keep them, No - discard them, Cancel - do not read the configuration.</translation>
    </message>
    <message>
        <source>Чтение конфигурации</source>
        <translation>Reading the configuration</translation>
    </message>
</context>
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Терминал не отвечает на команду.
Продолжить работу с терминалом?</source>
        <translation>The tracker does not answer the command.
Go on working with the tracker?</translation>
    </message>
</context>
</TS>
