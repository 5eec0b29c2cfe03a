<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AuthenticationForm</name>
    <message>
        <source>Авторизация</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>    Авторизация</source>
        <translation>    Authorization</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Введите код разработчика</source>
        <translation>Enter the developer code</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Установка PIN</source>
        <translation>Setting the PIN</translation>
    </message>
    <message>
        <source>PIN на SIM</source>
        <translation>PIN on SIM</translation>
    </message>
    <message>
        <source> успешно установлен</source>
        <translation> has been set</translation>
    </message>
    <message>
        <source> не установлен</source>
        <translation> was not set</translation>
    </message>
    <message>
        <source> успешно отключен</source>
        <translation> has been turned off</translation>
    </message>
    <message>
        <source>Ошибка отключения PIN на SIM</source>
        <translation>Failed to turn off the PIN on SIM</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Записать изменения в терминал?</source>
        <translation>There are changes not yet written to the tracker.
Write the changes to the tracker?</translation>
    </message>
    <message>
        <source>. Конфигурация не записана.</source>
        <translation>. The configuration has not been written.</translation>
    </message>
    <message>
        <source>Версия прошивки терминала не поддерживается конфигуратором</source>
        <translation>The configurator does not support the tracker's firmware version</translation>
    </message>
    <message>
        <source>Загрузка программы базы CAN не завершилась</source>
        <translation>The CAN base program upload did not finish</translation>
    </message>
    <message>
        <source>Записать конфигурацию в трекер?</source>
        <translation>Write the configuration to the tracker?</translation>
    </message>
    <message>
        <source>Записать конфигурацию в трекер?
Перед ней в трекер будет загружен скрипт «%1».</source>
        <translation>Write the configuration to the tracker?
The script “%1” will be uploaded to the tracker first.</translation>
    </message>
    <message>
        <source>Запись конфигурации</source>
        <translation>Writing the configuration</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Отсутствуют изменения для записи в терминал</source>
        <translation>There are no changes to write to the tracker</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка записи конфигурации</source>
        <translation>Configuration write error</translation>
    </message>
    <message>
        <source>Скрипт «%1» из файла конфигурации не может быть загружен в трекер. Конфигурация не записана.</source>
        <translation>The script “%1” of the configuration file cannot be uploaded to the tracker. The configuration has not been written.</translation>
    </message>
    <message>
        <source>Скрипт «%1» из файла конфигурации не удалось сохранить для загрузки в трекер. Конфигурация не записана.</source>
        <translation>The script “%1” of the configuration file could not be saved for the upload. The configuration has not been written.</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Ошибка ввода</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Укажите номер порта от 0 до 65535</source>
        <translation>Enter a port number from 0 to 65535</translation>
    </message>
    <message>
        <source>Задание одинаковых серверов ни к чему хорошему не приведет!</source>
        <translation>Setting the same server twice will do no good!</translation>
    </message>
    <message>
        <source>Необходимо задать настройки основного сервера, иначе настройки остальных записаны не будут!</source>
        <translation>Set up the main server, or the settings of the others will not be written!</translation>
    </message>
    <message>
        <source>Укажите адрес датчика от 0 до 254</source>
        <translation>Enter a sensor address from 0 to 254</translation>
    </message>
    <message>
        <source>Адреса ДУТ должны быть уникальны и не могут повторяться</source>
        <translation>Fuel sensor addresses must be unique and cannot repeat</translation>
    </message>
    <message>
        <source>Укажите адрес считывателя от 0 до 254</source>
        <translation>Enter a reader address from 0 to 254</translation>
    </message>
</context>
</TS>
