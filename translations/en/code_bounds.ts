<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileLimits</name>
    <message>
        <source>В элементе больше %1 атрибутов.</source>
        <translation>An element has more than %1 attributes.</translation>
    </message>
    <message>
        <source>В элементах файла слишком много атрибутов.</source>
        <translation>The elements of the file have too many attributes.</translation>
    </message>
    <message>
        <source>В файле больше %1 групп.</source>
        <translation>The file has more than %1 groups.</translation>
    </message>
    <message>
        <source>В группе больше %1 полей.</source>
        <translation>A group has more than %1 fields.</translation>
    </message>
</context>
<context>
    <name>FsBrowserController</name>
    <message>
        <source>Файл записан в терминал: %1</source>
        <translation>The file is written to the tracker: %1</translation>
    </message>
</context>
</TS>
