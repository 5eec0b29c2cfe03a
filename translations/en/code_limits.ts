<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CalibrationState</name>
    <message>
        <source>Номер шага вне допустимого диапазона: %1</source>
        <translation>The step number is out of range: %1</translation>
    </message>
    <message>
        <source>Число проливов вне допустимого диапазона: %1</source>
        <translation>The number of pours is out of range: %1</translation>
    </message>
</context>
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Каталог терминала слишком велик: показаны первые %1 записей.</source>
        <translation>The tracker folder is too large: only its first %1 entries are shown.</translation>
    </message>
    <message>
        <source>Терминал не отвечает на команду файловой системы.
Продолжить работу с терминалом?</source>
        <translation>The tracker does not answer the file system command.
Continue working with the tracker?</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Счётчик чёрного ящика вне допустимого диапазона: %1 = %2 (допустимо от %3 до %4).</source>
        <translation>A black box counter is out of range: %1 = %2 (allowed from %3 to %4).</translation>
    </message>
    <message>
        <source>первое число ответа BBOX (номер над последней записью)</source>
        <translation>the first number of the BBOX answer (the number above the newest record)</translation>
    </message>
    <message>
        <source>второе число ответа BBOX (число записей)</source>
        <translation>the second number of the BBOX answer (the number of records)</translation>
    </message>
</context>
<context>
    <name>Requester</name>
    <message>
        <source>Ответ хостинга больше %1 МБ: запрос прерван.</source>
        <translation>The hosting answer is larger than %1 MB: the request was stopped.</translation>
    </message>
    <message>
        <source>Хостинг не присылает данных %1 с: запрос прерван.</source>
        <translation>The hosting service sent no data for %1 s: the request was stopped.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>он больше 1 МБ</source>
        <translation>it is larger than 1 MB</translation>
    </message>
</context>
</TS>
