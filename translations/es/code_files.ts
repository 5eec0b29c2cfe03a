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
<context>
    <name>FsBrowserController</name>
    <message>
        <source>Запись файла прервана: файл в терминале неполный.</source>
        <translation>Se detuvo la escritura del archivo: el archivo en el terminal está incompleto.</translation>
    </message>
    <message>
        <source>Создать каталог</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Eliminar</translation>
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
        <source>Файлы</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Новый каталог</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Введите имя каталога</source>
        <translation>Introduzca el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Новый файл</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>Введите имя файла</source>
        <translation>Introduzca el nombre del archivo</translation>
    </message>
    <message>
        <source>Переименовать "</source>
        <translation>Cambiar el nombre de "</translation>
    </message>
    <message>
        <source>" в:</source>
        <translation>" a:</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Имя не может содержать символы "/", ",", ";", "|" и переводы строк.</source>
        <translation>Un nombre no puede contener "/", ",", ";", "|" ni saltos de línea.</translation>
    </message>
    <message>
        <source>Удаление файла</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Удалить файл </source>
        <translation>¿Eliminar el archivo </translation>
    </message>
    <message>
        <source>Перемещение файла</source>
        <translation>Mover archivo</translation>
    </message>
    <message>
        <source>Переместить файл из</source>
        <translation>Mover el archivo de </translation>
    </message>
    <message>
        <source> в </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Не удалось создать временный каталог </source>
        <translation>No se pudo crear la carpeta temporal </translation>
    </message>
    <message>
        <source>Ошибка ФС</source>
        <translation>Error del sistema de archivos</translation>
    </message>
    <message>
        <source>Нельзя записывать в рут!</source>
        <translation>¡No se puede escribir en la raíz!</translation>
    </message>
    <message>
        <source>Запись файла</source>
        <translation>Escritura de archivo</translation>
    </message>
    <message>
        <source>Файл существует, ДА - перезаписать, НЕТ - дописать?</source>
        <translation>El archivo existe. SÍ: sobrescribir, NO: añadir al final?</translation>
    </message>
    <message>
        <source>Не возможно скопировать в выбранный каталог</source>
        <translation>No se puede copiar en la carpeta elegida</translation>
    </message>
    <message>
        <source>Чтение файла</source>
        <translation>Lectura de archivo</translation>
    </message>
    <message>
        <source>Введите код разработчика</source>
        <translation>Introduzca el código de desarrollador</translation>
    </message>
    <message>
        <source>Серийный номер терминала неизвестен: войти в его файловую систему нельзя.</source>
        <translation>Se desconoce el número de serie del terminal: no se puede acceder a su sistema de archivos.</translation>
    </message>
    <message>
        <source>Ошибка файловой системы</source>
        <translation>Error del sistema de archivos</translation>
    </message>
    <message>
        <source>Терминал не открыл свою файловую систему с кодом, построенным из его серийного номера.</source>
        <translation>El terminal no abrió su sistema de archivos con el código derivado de su número de serie.</translation>
    </message>
    <message>
        <source>Код разработчика открывает файловую систему терминала: его выдаёт производитель терминала. Без кода файлы терминала не показываются.</source>
        <translation>El código de desarrollador abre el sistema de archivos del terminal: lo entrega el fabricante del terminal. Sin el código no se muestran los archivos del terminal.</translation>
    </message>
    <message>
        <source>Терминал не принял введённый код.</source>
        <translation>El terminal no aceptó el código introducido.</translation>
    </message>
    <message>
        <source>Код разработчика не введён: файлы терминала не показаны.</source>
        <translation>No se introdujo el código de desarrollador: no se muestran los archivos del terminal.</translation>
    </message>
    <message>
        <source>Серийный номер терминала неизвестен: код для входа в его файловую систему из него не построить.</source>
        <translation>Se desconoce el número de serie del terminal: no se puede derivar de él el código de su sistema de archivos.</translation>
    </message>
</context>
<context>
    <name>TachoDddController</name>
    <message>
        <source>Чтение DDD файла из тахографа...</source>
        <translation>Leyendo el archivo DDD del tacógrafo...</translation>
    </message>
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
        <translation>El archivo DDD se ha enviado</translation>
    </message>
    <message>
        <source>Чтение DDD файла из терминала...</source>
        <translation>Leyendo el archivo DDD del terminal...</translation>
    </message>
    <message>
        <source>Сохранить DDD файл</source>
        <translation>Guardar archivo DDD</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не удалось сохранить DDD файл </source>
        <translation>No se pudo guardar el archivo DDD </translation>
    </message>
    <message>
        <source>. Файл оставлен в терминале.</source>
        <translation>. El archivo se queda en el terminal.</translation>
    </message>
</context>
<context>
    <name>SnapshotController</name>
    <message>
        <source>Получить снимок</source>
        <translation>Obtener instantánea</translation>
    </message>
    <message>
        <source>Сохранение фотографии в терминале</source>
        <translation>Guardando la foto en el terminal</translation>
    </message>
    <message>
        <source>Отправка фотографии на сервер</source>
        <translation>Enviando la foto al servidor</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Получение фотографии с камеры</source>
        <translation>Tomando una foto con la cámara</translation>
    </message>
    <message>
        <source>Чтение списка фотографий...</source>
        <translation>Leyendo la lista de fotos...</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Фотография успешно отправлена</source>
        <translation>La foto se ha enviado</translation>
    </message>
    <message>
        <source>Чтение фотографии из терминала...</source>
        <translation>Leyendo la foto del terminal...</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Снимок </source>
        <translation>La instantánea </translation>
    </message>
    <message>
        <source> не читается как JPEG; он оставлен в терминале.</source>
        <translation> no se puede leer como JPEG; se queda en el terminal.</translation>
    </message>
    <message>
        <source>Сохранить JPEG файл</source>
        <translation>Guardar archivo JPEG</translation>
    </message>
    <message>
        <source>Не удалось сохранить снимок в </source>
        <translation>No se pudo guardar la instantánea en </translation>
    </message>
</context>
<context>
    <name>FsEntries</name>
    <message>
        <source> Мб</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> Кб</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> байт</source>
        <translation> bytes</translation>
    </message>
</context>
</TS>
