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
<context>
    <name>UpdateUnpacker</name>
    <message>
        <source>в архиве путь вне папки обновления: %1</source>
        <translation>the archive holds a path outside the update folder: %1</translation>
    </message>
    <message>
        <source>в архиве символическая ссылка: %1</source>
        <translation>the archive holds a symbolic link: %1</translation>
    </message>
    <message>
        <source>в архиве специальный файл: %1</source>
        <translation>the archive holds a special file: %1</translation>
    </message>
    <message>
        <source>архив распаковывается больше чем в %1 МБ</source>
        <translation>the archive unpacks to more than %1 MB</translation>
    </message>
    <message>
        <source>в архиве нет сценария установки %1</source>
        <translation>the archive has no install script %1</translation>
    </message>
    <message>
        <source>архив повреждён или не читается</source>
        <translation>the archive is damaged or cannot be read</translation>
    </message>
    <message>
        <source>папка %1 не создаётся</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>папка %1 не переносится</source>
        <translation>the folder %1 cannot be moved</translation>
    </message>
    <message>
        <source>загруженного архива нет</source>
        <translation>the downloaded archive is missing</translation>
    </message>
    <message>
        <source>папка для распаковки в %1 не создаётся</source>
        <translation>no folder to unpack into can be created in %1</translation>
    </message>
    <message>
        <source>архив не переносится в папку обновления</source>
        <translation>the archive cannot be moved into the update folder</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>предложение обновления не называет файл</source>
        <translation>the update offer names no file</translation>
    </message>
    <message>
        <source>подпись архива: %1</source>
        <translation>the archive's signature: %1</translation>
    </message>
    <message>
        <source>подпись архива не подтверждается ключом обновлений</source>
        <translation>the archive's signature does not verify with the update key</translation>
    </message>
    <message>
        <source>архив не переносится в папку обновления: %1</source>
        <translation>the archive cannot be moved into the update folder: %1</translation>
    </message>
</context>
<context>
    <name>AppUpdateController</name>
    <message>
        <source>Распаковка обновления конфигуратора</source>
        <translation>Unpacking the configurator update</translation>
    </message>
    <message>
        <source>Обновление конфигуратора не установлено в %1: %2.</source>
        <translation>The configurator update was not installed in %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось загрузить обновление конфигуратора: %1. Повторите попытку позже.</source>
        <translation>The configurator update could not be downloaded: %1. Try again later.</translation>
    </message>
    <message>
        <source>Обновление конфигуратора отклонено: %1. Повторная загрузка не поможет, пока сервер предлагает этот архив.</source>
        <translation>The configurator update was refused: %1. Downloading it again will not help while the server offers this archive.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>ошибка сети: %1</source>
        <translation>network error: %1</translation>
    </message>
    <message>
        <source>ответ сервера больше допустимых %1 КБ</source>
        <translation>the server's answer is larger than the %1 KB allowed</translation>
    </message>
    <message>
        <source>сервер прислал файл не того размера, что объявил</source>
        <translation>the server sent a file of another size than it announced</translation>
    </message>
    <message>
        <source>сервер не присылает данных %1 с</source>
        <translation>the server sent no data for %1 s</translation>
    </message>
    <message>
        <source>загрузка не закончилась за %1 с</source>
        <translation>the download did not end within %1 s</translation>
    </message>
    <message>
        <source>файл не записывается: %1</source>
        <translation>the file cannot be written: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
</context>
</TS>
