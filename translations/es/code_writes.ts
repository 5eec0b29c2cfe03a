<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FileWrite</name>
    <message>
        <source>на диске нет места</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>se agotó la cuota de disco</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>sin permiso de escritura</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>файл больше, чем позволяет система</source>
        <translation>el archivo es más grande de lo que permite el sistema</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>папки нет</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода диска</source>
        <translation>error de entrada/salida del disco</translation>
    </message>
    <message>
        <source>система не назвала причину</source>
        <translation>el sistema no indicó el motivo</translation>
    </message>
</context>
<context>
    <name>FileNotice</name>
    <message>
        <source>Журнал не записывается: %1</source>
        <translation>El registro no se está escribiendo: %1</translation>
    </message>
    <message>
        <source>Журнал программы %1 не записывается: %2</source>
        <translation>El registro del programa %1 no se está escribiendo: %2</translation>
    </message>
</context>
<context>
    <name>Requester</name>
    <message>
        <source>Хостинг не ответил за %1 с: запрос прерван.</source>
        <translation>El hosting no ha respondido en %1 s: la solicitud se ha interrumpido.</translation>
    </message>
</context>
</TS>
