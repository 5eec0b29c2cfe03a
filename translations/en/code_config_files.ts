<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Открыть конфигурационный файл</source>
        <translation>Open configuration file</translation>
    </message>
    <message>
        <source>Ошибка открытия файла</source>
        <translation>File open error</translation>
    </message>
    <message>
        <source>Файл не является файлом конфигурации или поврежден</source>
        <translation>The file is not a configuration file or is damaged</translation>
    </message>
    <message>
        <source>Внимание, попытка загрузки конфигурации от </source>
        <translation>Warning: loading a configuration of </translation>
    </message>
    <message>
        <source> в терминал </source>
        <translation> into the terminal </translation>
    </message>
    <message>
        <source> может привести к некорректной работе.
Продолжить загрузку конфигурации?</source>
        <translation> may lead to incorrect operation.
Continue loading the configuration?</translation>
    </message>
    <message>
        <source>В загруженной конфигурации имеется пароль отличающийся от текущего пароля терминала, обновить пароль в терминале?</source>
        <translation>The loaded configuration holds a password that differs from the terminal's current password. Update the password in the terminal?</translation>
    </message>
    <message>
        <source>В загруженной конфигурации имеется активированный параметр "Постоянное соединение" для удалённого конфигурирования,но так как пароль терминала имеет значение по умолчанию в целях безопасности параметр не будет активирован</source>
        <translation>The loaded configuration has "Permanent connection" for remote configuration switched on, but since the terminal password is the default one, for security the parameter will not be switched on</translation>
    </message>
    <message>
        <source>Удалённое конфигурирование</source>
        <translation>Remote configuration</translation>
    </message>
    <message>
        <source>В загруженной конфигурации имеется активированный параметр "Постоянное соединение" для удалённого конфигурирования, активировать его в терминале?</source>
        <translation>The loaded configuration has "Permanent connection" for remote configuration switched on. Switch it on in the terminal?</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>Файл с именем </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> существует, перезаписать?</source>
        <translation> exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Сохранение конфигурации</source>
        <translation>Saving the configuration</translation>
    </message>
    <message>
        <source>Ошибка сохранения конфигурации</source>
        <translation>Error saving the configuration</translation>
    </message>
    <message>
        <source>нет конфигурации: прочитайте её из терминала или откройте файл</source>
        <translation>there is no configuration: read it from the tracker or open a file</translation>
    </message>
</context>
</TS>
