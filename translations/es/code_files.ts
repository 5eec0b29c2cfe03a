<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FileDialogForm</name>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectFileForm</name>
    <message>
        <source>Выбрать</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>    Выбор скрипта</source>
        <translation>    Elegir un archivo</translation>
    </message>
</context>
<context>
    <name>SnapshotViewer</name>
    <message>
        <source>    Просмотр снимка</source>
        <translation>    Instantánea</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ViewFileForm</name>
    <message>
        <source>Просмотр файла</source>
        <translation>Ver archivo</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
