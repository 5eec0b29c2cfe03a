<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileWrite</name>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>файл больше, чем позволяет система</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>папки нет</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода диска</source>
        <translation>disk input/output error</translation>
    </message>
    <message>
        <source>система не назвала причину</source>
        <translation>the system gave no reason</translation>
    </message>
</context>
<context>
    <name>FileNotice</name>
    <message>
        <source>Журнал не записывается: %1</source>
        <translation>The log is not being written: %1</translation>
    </message>
    <message>
        <source>Журнал программы %1 не записывается: %2</source>
        <translation>The program log %1 is not being written: %2</translation>
    </message>
</context>
<context>
    <name>Requester</name>
    <message>
        <source>Хостинг не ответил за %1 с: запрос прерван.</source>
        <translation>The hosting service did not answer within %1 s: the request was stopped.</translation>
    </message>
</context>
</TS>
