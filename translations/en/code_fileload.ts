<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Терминал занят: идёт обмен с терминалом (чтение или запись конфигурации, передача файла). Файл конфигурации не открыт: откройте его, когда обмен закончится.</source>
        <translation>The tracker is busy: an exchange with the tracker is under way (a configuration read or write, a file transfer). The configuration file was not opened: open it when the exchange has ended.</translation>
    </message>
    <message>
        <source>Терминал занят: пароль терминала не изменён.</source>
        <translation>The tracker is busy: the tracker password was not changed.</translation>
    </message>
    <message>
        <source>Терминал занят: удалённое конфигурирование не включено.</source>
        <translation>The tracker is busy: remote configuration was not switched on.</translation>
    </message>
</context>
</TS>
