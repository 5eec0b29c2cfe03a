<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Открыть конфигурационный файл</source>
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <source>Ошибка открытия файла</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Файл не является файлом конфигурации или поврежден</source>
        <translation>El archivo no es un archivo de configuración o está dañado</translation>
    </message>
    <message>
        <source>Внимание, попытка загрузки конфигурации от </source>
        <translation>Atención: cargar una configuración de </translation>
    </message>
    <message>
        <source> в терминал </source>
        <translation> en el terminal </translation>
    </message>
    <message>
        <source> может привести к некорректной работе.
Продолжить загрузку конфигурации?</source>
        <translation> puede provocar un funcionamiento incorrecto.
¿Continuar con la carga de la configuración?</translation>
    </message>
    <message>
        <source>В загруженной конфигурации имеется пароль отличающийся от текущего пароля терминала, обновить пароль в терминале?</source>
        <translation>La configuración cargada contiene una contraseña distinta de la contraseña actual del terminal. ¿Actualizar la contraseña en el terminal?</translation>
    </message>
    <message>
        <source>В загруженной конфигурации имеется активированный параметр "Постоянное соединение" для удалённого конфигурирования,но так как пароль терминала имеет значение по умолчанию в целях безопасности параметр не будет активирован</source>
        <translation>La configuración cargada tiene activado el parámetro "Conexión permanente" de la configuración remota, pero como la contraseña del terminal es la predeterminada, por seguridad el parámetro no se activará</translation>
    </message>
    <message>
        <source>Удалённое конфигурирование</source>
        <translation>Configuración remota</translation>
    </message>
    <message>
        <source>В загруженной конфигурации имеется активированный параметр "Постоянное соединение" для удалённого конфигурирования, активировать его в терминале?</source>
        <translation>La configuración cargada tiene activado el parámetro "Conexión permanente" de la configuración remota. ¿Activarlo en el terminal?</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Файл с именем </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> существует, перезаписать?</source>
        <translation> ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Сохранение конфигурации</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Ошибка сохранения конфигурации</source>
        <translation>Error al guardar la configuración</translation>
    </message>
    <message>
        <source>нет конфигурации: прочитайте её из терминала или откройте файл</source>
        <translation>no hay configuración: léala del terminal o abra un archivo</translation>
    </message>
</context>
</TS>
