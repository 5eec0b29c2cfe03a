<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>DddFilesController</name>
    <message>
        <source>Чтение списка DDD файлов...</source>
        <translation>Leyendo la lista de archivos DDD...</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>DDD файл успешно отправлен</source>
        <translation>El archivo DDD se ha enviado correctamente</translation>
    </message>
</context>
<context>
    <name>FileSystemController</name>
    <message>
        <source>Удалить</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Создать каталог</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Создать файл</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Запись файла</source>
        <translation>Escritura del archivo</translation>
    </message>
    <message>
        <source>Ошибка файловой системы</source>
        <translation>Error del sistema de archivos</translation>
    </message>
</context>
<context>
    <name>SnapshotController</name>
    <message>
        <source>Информация</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Фотография успешно отправлена</source>
        <translation>La fotografía se ha enviado correctamente</translation>
    </message>
</context>
</TS>
