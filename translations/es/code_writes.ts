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
<context>
    <name>UpdateUnpacker</name>
    <message>
        <source>в архиве путь вне папки обновления: %1</source>
        <translation>el archivo contiene una ruta fuera de la carpeta de actualización: %1</translation>
    </message>
    <message>
        <source>в архиве символическая ссылка: %1</source>
        <translation>el archivo contiene un enlace simbólico: %1</translation>
    </message>
    <message>
        <source>в архиве специальный файл: %1</source>
        <translation>el archivo contiene un archivo especial: %1</translation>
    </message>
    <message>
        <source>архив распаковывается больше чем в %1 МБ</source>
        <translation>el archivo se descomprime en más de %1 MB</translation>
    </message>
    <message>
        <source>в архиве нет сценария установки %1</source>
        <translation>el archivo no tiene el script de instalación %1</translation>
    </message>
    <message>
        <source>архив повреждён или не читается</source>
        <translation>el archivo está dañado o no se puede leer</translation>
    </message>
    <message>
        <source>папка %1 не создаётся</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>папка %1 не переносится</source>
        <translation>no se puede mover la carpeta %1</translation>
    </message>
    <message>
        <source>загруженного архива нет</source>
        <translation>falta el archivo descargado</translation>
    </message>
    <message>
        <source>папка для распаковки в %1 не создаётся</source>
        <translation>no se puede crear una carpeta para descomprimir en %1</translation>
    </message>
    <message>
        <source>архив не переносится в папку обновления</source>
        <translation>no se puede mover el archivo a la carpeta de actualización</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>предложение обновления не называет файл</source>
        <translation>la oferta de actualización no indica ningún archivo</translation>
    </message>
    <message>
        <source>подпись архива: %1</source>
        <translation>la firma del archivo: %1</translation>
    </message>
    <message>
        <source>подпись архива не подтверждается ключом обновлений</source>
        <translation>la firma del archivo no se verifica con la clave de actualizaciones</translation>
    </message>
    <message>
        <source>архив не переносится в папку обновления: %1</source>
        <translation>no se puede mover el archivo a la carpeta de actualización: %1</translation>
    </message>
</context>
<context>
    <name>AppUpdateController</name>
    <message>
        <source>Распаковка обновления конфигуратора</source>
        <translation>Descomprimiendo la actualización del configurador</translation>
    </message>
    <message>
        <source>Обновление конфигуратора не установлено в %1: %2.</source>
        <translation>La actualización del configurador no se instaló en %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось загрузить обновление конфигуратора: %1. Повторите попытку позже.</source>
        <translation>No se pudo descargar la actualización del configurador: %1. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Обновление конфигуратора отклонено: %1. Повторная загрузка не поможет, пока сервер предлагает этот архив.</source>
        <translation>La actualización del configurador se rechazó: %1. Descargarla de nuevo no servirá mientras el servidor ofrezca este archivo.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>ошибка сети: %1</source>
        <translation>error de red: %1</translation>
    </message>
    <message>
        <source>ответ сервера больше допустимых %1 КБ</source>
        <translation>la respuesta del servidor supera los %1 KB permitidos</translation>
    </message>
    <message>
        <source>сервер прислал файл не того размера, что объявил</source>
        <translation>el servidor envió un archivo de otro tamaño que el anunciado</translation>
    </message>
    <message>
        <source>сервер не присылает данных %1 с</source>
        <translation>el servidor no ha enviado datos durante %1 s</translation>
    </message>
    <message>
        <source>загрузка не закончилась за %1 с</source>
        <translation>la descarga no terminó en %1 s</translation>
    </message>
    <message>
        <source>файл не записывается: %1</source>
        <translation>no se puede escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
</TS>
