<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DddFilesController</name>
    <message>
        <source>Чтение списка DDD файлов...</source>
        <translation>Reading the list of DDD files...</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>DDD файл успешно отправлен</source>
        <translation>The DDD file has been sent</translation>
    </message>
</context>
<context>
    <name>FileSystemController</name>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Создать каталог</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Создать файл</source>
        <translation>Create file</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Запись файла</source>
        <translation>Writing file</translation>
    </message>
    <message>
        <source>Ошибка файловой системы</source>
        <translation>File system error</translation>
    </message>
</context>
<context>
    <name>SnapshotController</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Фотография успешно отправлена</source>
        <translation>The photo has been sent</translation>
    </message>
</context>
</TS>
