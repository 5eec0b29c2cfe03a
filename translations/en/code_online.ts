<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
