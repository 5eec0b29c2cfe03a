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
</TS>
