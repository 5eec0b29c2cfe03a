<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FileLimits</name>
    <message>
        <source>В элементе больше %1 атрибутов.</source>
        <translation>Un elemento tiene más de %1 atributos.</translation>
    </message>
    <message>
        <source>В элементах файла слишком много атрибутов.</source>
        <translation>Los elementos del archivo tienen demasiados atributos.</translation>
    </message>
    <message>
        <source>В файле больше %1 групп.</source>
        <translation>El archivo tiene más de %1 grupos.</translation>
    </message>
    <message>
        <source>В группе больше %1 полей.</source>
        <translation>Un grupo tiene más de %1 campos.</translation>
    </message>
</context>
<context>
    <name>FsBrowserController</name>
    <message>
        <source>Файл записан в терминал: %1</source>
        <translation>Archivo escrito en el terminal: %1</translation>
    </message>
</context>
</TS>
