<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileDialogForm</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SelectFileForm</name>
    <message>
        <source>Выбрать</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>    Выбор скрипта</source>
        <translation>    Choose a file</translation>
    </message>
</context>
<context>
    <name>SnapshotViewer</name>
    <message>
        <source>    Просмотр снимка</source>
        <translation>    Snapshot</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ViewFileForm</name>
    <message>
        <source>Просмотр файла</source>
        <translation>File view</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FsBrowserController</name>
    <message>
        <source>Запись файла прервана: файл в терминале неполный.</source>
        <translation>Writing the file was stopped: the file on the tracker is incomplete.</translation>
    </message>
    <message>
        <source>Создать каталог</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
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
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Новый каталог</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Введите имя каталога</source>
        <translation>Enter the folder name</translation>
    </message>
    <message>
        <source>Новый файл</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>Введите имя файла</source>
        <translation>Enter the file name</translation>
    </message>
    <message>
        <source>Переименовать "</source>
        <translation>Rename "</translation>
    </message>
    <message>
        <source>" в:</source>
        <translation>" to:</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Имя не может содержать символы "/", ",", ";", "|" и переводы строк.</source>
        <translation>A name cannot contain "/", ",", ";", "|" or line breaks.</translation>
    </message>
    <message>
        <source>Удаление файла</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Удалить файл </source>
        <translation>Delete the file </translation>
    </message>
    <message>
        <source>Перемещение файла</source>
        <translation>Move file</translation>
    </message>
    <message>
        <source>Переместить файл из</source>
        <translation>Move the file from </translation>
    </message>
    <message>
        <source> в </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Не удалось создать временный каталог </source>
        <translation>Could not create the temporary folder </translation>
    </message>
    <message>
        <source>Ошибка ФС</source>
        <translation>File system error</translation>
    </message>
    <message>
        <source>Нельзя записывать в рут!</source>
        <translation>Files cannot be written to the root!</translation>
    </message>
    <message>
        <source>Запись файла</source>
        <translation>Writing file</translation>
    </message>
    <message>
        <source>Файл существует, ДА - перезаписать, НЕТ - дописать?</source>
        <translation>The file exists. YES: overwrite, NO: append?</translation>
    </message>
    <message>
        <source>Не возможно скопировать в выбранный каталог</source>
        <translation>Cannot copy into the chosen folder</translation>
    </message>
    <message>
        <source>Чтение файла</source>
        <translation>Reading file</translation>
    </message>
    <message>
        <source>Введите код разработчика</source>
        <translation>Enter the developer code</translation>
    </message>
    <message>
        <source>Серийный номер терминала неизвестен: войти в его файловую систему нельзя.</source>
        <translation>The tracker's serial number is unknown: its file system cannot be logged into.</translation>
    </message>
    <message>
        <source>Ошибка файловой системы</source>
        <translation>File system error</translation>
    </message>
    <message>
        <source>Терминал не открыл свою файловую систему с кодом, построенным из его серийного номера.</source>
        <translation>The tracker did not open its file system with the code made from its serial number.</translation>
    </message>
    <message>
        <source>Код разработчика открывает файловую систему терминала: его выдаёт производитель терминала. Без кода файлы терминала не показываются.</source>
        <translation>The developer code opens the tracker's file system: the tracker's maker issues it. Without the code the tracker's files are not shown.</translation>
    </message>
    <message>
        <source>Терминал не принял введённый код.</source>
        <translation>The tracker did not accept the code entered.</translation>
    </message>
    <message>
        <source>Код разработчика не введён: файлы терминала не показаны.</source>
        <translation>No developer code was entered: the tracker's files are not shown.</translation>
    </message>
    <message>
        <source>Серийный номер терминала неизвестен: код для входа в его файловую систему из него не построить.</source>
        <translation>The tracker's serial number is unknown: the code for its file system cannot be made from it.</translation>
    </message>
</context>
<context>
    <name>TachoDddController</name>
    <message>
        <source>Чтение DDD файла из тахографа...</source>
        <translation>Reading the DDD file from the tachograph...</translation>
    </message>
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
    <message>
        <source>Чтение DDD файла из терминала...</source>
        <translation>Reading the DDD file from the tracker...</translation>
    </message>
    <message>
        <source>Сохранить DDD файл</source>
        <translation>Save DDD file</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не удалось сохранить DDD файл </source>
        <translation>Could not save the DDD file </translation>
    </message>
    <message>
        <source>. Файл оставлен в терминале.</source>
        <translation>. The file stays on the tracker.</translation>
    </message>
</context>
<context>
    <name>SnapshotController</name>
    <message>
        <source>Получить снимок</source>
        <translation>Get snapshot</translation>
    </message>
    <message>
        <source>Сохранение фотографии в терминале</source>
        <translation>Saving the photo on the tracker</translation>
    </message>
    <message>
        <source>Отправка фотографии на сервер</source>
        <translation>Sending the photo to the server</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Получение фотографии с камеры</source>
        <translation>Taking a photo with the camera</translation>
    </message>
    <message>
        <source>Чтение списка фотографий...</source>
        <translation>Reading the list of photos...</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Фотография успешно отправлена</source>
        <translation>The photo has been sent</translation>
    </message>
    <message>
        <source>Чтение фотографии из терминала...</source>
        <translation>Reading the photo from the tracker...</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Снимок </source>
        <translation>The snapshot </translation>
    </message>
    <message>
        <source> не читается как JPEG; он оставлен в терминале.</source>
        <translation> cannot be read as a JPEG; it stays on the tracker.</translation>
    </message>
    <message>
        <source>Сохранить JPEG файл</source>
        <translation>Save JPEG file</translation>
    </message>
    <message>
        <source>Не удалось сохранить снимок в </source>
        <translation>Could not save the snapshot to </translation>
    </message>
</context>
<context>
    <name>FsEntries</name>
    <message>
        <source> Мб</source>
        <translation> Mb</translation>
    </message>
    <message>
        <source> Кб</source>
        <translation> Kb</translation>
    </message>
    <message>
        <source> байт</source>
        <translation> bytes</translation>
    </message>
</context>
</TS>
