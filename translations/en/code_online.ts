<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AppUpdateController</name>
    <message>
        <source>Запрос обновлений конфигуратора</source>
        <translation>Checking for configurator updates</translation>
    </message>
    <message>
        <source>Ожидание подключения терминала</source>
        <translation>Waiting for a tracker</translation>
    </message>
    <message>
        <source>Не удалось загрузить обновление конфигуратора. Повторите попытку позже.</source>
        <translation>The configurator update could not be downloaded. Try again later.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateController</name>
    <message>
        <source>Обновление прошивки</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление.</source>
        <translation>Firmware update failed. Restart the tracker and update again.</translation>
    </message>
    <message>
        <source>Обновление прошивки...</source>
        <translation>Updating firmware...</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Для обновления прошивки необходимо отправить на терминал команду
UPDATE VER=</source>
        <translation>To update the firmware, send the tracker the command
UPDATE VER=</translation>
    </message>
    <message>
        <source>
и отключить USB кабель. Обновление начнется в течении 5 минут</source>
        <translation>
and unplug the USB cable. The update starts within 5 minutes</translation>
    </message>
    <message>
        <source>Обновить прошивку терминала до версии </source>
        <translation>Update the tracker firmware to version </translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Change list</translation>
    </message>
</context>
<context>
    <name>HostingApi</name>
    <message>
        <source>Неизвестная ошибка или ошибка подключения</source>
        <translation>Unknown error or connection error</translation>
    </message>
    <message>
        <source>Время формирования данных</source>
        <translation>Data generation time</translation>
    </message>
    <message>
        <source>Время получения данных</source>
        <translation>Data reception time</translation>
    </message>
    <message>
        <source>Широта</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Напряжение бортовой сети</source>
        <translation>On-board voltage</translation>
    </message>
    <message>
        <source>Спутники</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Не указан гос. номер</source>
        <translation>Registration number is missing</translation>
    </message>
    <message>
        <source>Некорректный IMEI</source>
        <translation>Invalid IMEI</translation>
    </message>
    <message>
        <source>Не указана модель ТС</source>
        <translation>Vehicle model is missing</translation>
    </message>
    <message>
        <source>Слишком короткое описание, что установлено</source>
        <translation>The description of what was installed is too short</translation>
    </message>
    <message>
        <source>Не заполнено поле клиент</source>
        <translation>The client field is empty</translation>
    </message>
</context>
<context>
    <name>HostingController</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Установлено</source>
        <translation>Established</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Подключение к хостингу</source>
        <translation>Hosting connection</translation>
    </message>
    <message>
        <source>Пользователь (e-mail):</source>
        <translation>User (e-mail):</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Объект успешно добавлен</source>
        <translation>The vehicle has been added</translation>
    </message>
</context>
<context>
    <name>UpdateReports</name>
    <message>
        <source>Вы используете актуальную версию конфигуратора</source>
        <translation>You are using the latest version of the configurator</translation>
    </message>
    <message>
        <source>Сервер обновлений недоступен</source>
        <translation>The update server is unavailable</translation>
    </message>
    <message>
        <source>Ошибка обмена данными с сервером</source>
        <translation>Error exchanging data with the server</translation>
    </message>
    <message>
        <source>Доступно обновление конфигуратора v</source>
        <translation>A configurator update is available: v</translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Change list</translation>
    </message>
    <message>
        <source>Загрузить обновление? (</source>
        <translation>Download the update? (</translation>
    </message>
    <message>
        <source>Проверка обновлений</source>
        <translation>Update check</translation>
    </message>
    <message>
        <source>Обновление конфигуратора</source>
        <translation>Configurator update</translation>
    </message>
</context>
<context>
    <name>ViewChangelogForm</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>    Список изменений</source>
        <translation>    Change list</translation>
    </message>
    <message>
        <source>Ой что-то пошло не так(</source>
        <translation>Oops, something went wrong(</translation>
    </message>
</context>
</TS>
