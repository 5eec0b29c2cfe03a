<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Перезагрузка</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Ошибка перезапуска терминала</source>
        <translation>Failed to restart the tracker</translation>
    </message>
    <message>
        <source>Ошибка обмена</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Терминал не отвечает на команду.
Продолжить запись конфигурации?</source>
        <translation>The tracker does not answer the command.
Continue writing the configuration?</translation>
    </message>
    <message>
        <source>Терминал не отвечает на команду.
Продолжить чтение конфигурации?</source>
        <translation>The tracker does not answer the command.
Continue reading the configuration?</translation>
    </message>
    <message>
        <source>Ошибка записи конфигурации</source>
        <translation>Configuration write error</translation>
    </message>
    <message>
        <source>&lt;p&gt;Для настройки &lt;strong&gt;%1&lt;/strong&gt; нет команды записи.&lt;/p&gt;&lt;p&gt;Запись конфигурации остановлена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The setting &lt;strong&gt;%1&lt;/strong&gt; has no write command.&lt;/p&gt;&lt;p&gt;Writing the configuration has stopped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Значение &lt;strong&gt;%1&lt;/strong&gt; настройки &lt;strong&gt;%2&lt;/strong&gt; содержит недопустимый символ (&quot;|&quot;, &quot;,&quot; или перевод строки).&lt;/p&gt;&lt;p&gt;Запись конфигурации остановлена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The value &lt;strong&gt;%1&lt;/strong&gt; of the setting &lt;strong&gt;%2&lt;/strong&gt; contains a character that is not allowed (&quot;|&quot;, &quot;,&quot; or a line break).&lt;/p&gt;&lt;p&gt;Writing the configuration has stopped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Настройка: &lt;strong&gt;</source>
        <translation>&lt;p&gt;Setting: &lt;strong&gt;</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tbody&gt;&lt;tr&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Ожидаемый параметр	&lt;/td&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Параметр в терминале&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;table&gt;&lt;tbody&gt;&lt;tr&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Expected value	&lt;/td&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Value in the tracker&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Продолжить запись конфигурации?</source>
        <translation>Continue writing the configuration?</translation>
    </message>
    <message>
        <source>Запись конфигурации прервана из-за потери связи с устройством!</source>
        <translation>Writing the configuration was interrupted: the connection to the device was lost!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Терминал занят другой программой.
Закройте программу использующую терминал и повторите подключение.</source>
        <translation>The tracker is in use by another program.
Close the program that is using the tracker and connect again.</translation>
    </message>
    <message>
        <source>Ошибка обмена данными с терминалом:
терминал отключен от ПК</source>
        <translation>Error communicating with the tracker:
the tracker is disconnected from the PC</translation>
    </message>
    <message>
        <source>Чтение конфигурации</source>
        <translation>Reading the configuration</translation>
    </message>
    <message>
        <source>Конфигуратор подключен к серверу конфигурирования,
переключиться в режим локального конфигурирования?</source>
        <translation>The configurator is connected to the configuration server.
Switch to local configuration?</translation>
    </message>
</context>
<context>
    <name>InputFormDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Невозможно запустить конфигуратор, нарушена целосность файлов программы. Выполните переустановку конфигуратора.</source>
        <translation>The configurator cannot start: the program files are damaged. Reinstall the configurator.</translation>
    </message>
    <message>
        <source>Конфигуратор</source>
        <translation>Configurator</translation>
    </message>
    <message>
        <source>Орвик</source>
        <translation>Orvik</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Версия прошивки терминала не поддерживается конфигуратором</source>
        <translation>The configurator does not support the tracker's firmware version</translation>
    </message>
    <message>
        <source>Доступно обновление прошивки терминала версии</source>
        <translation>Tracker firmware update available: version</translation>
    </message>
    <message>
        <source>Обновить прошивку терминала до версии </source>
        <translation>Update the tracker firmware to version </translation>
    </message>
    <message>
        <source>ДУТ по LLS</source>
        <translation>LLS fuel sensor</translation>
    </message>
    <message>
        <source>Отключен</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>FLASH память</source>
        <translation>FLASH memory</translation>
    </message>
    <message>
        <source>EEPROM память</source>
        <translation>EEPROM memory</translation>
    </message>
    <message>
        <source>SD карта</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Терминал</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Отключён</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Remote configuration</translation>
    </message>
    <message>
        <source>Ожидание подключения терминала</source>
        <translation>Waiting for a tracker to connect</translation>
    </message>
    <message>
        <source>Терминал подключен</source>
        <translation>Tracker connected</translation>
    </message>
    <message>
        <source>Терминал подключен удаленно</source>
        <translation>Tracker connected remotely</translation>
    </message>
    <message>
        <source>Терминал подключен по Bluetooth</source>
        <translation>Tracker connected over Bluetooth</translation>
    </message>
    <message>
        <source>Считывание конфигурации</source>
        <translation>Reading the configuration</translation>
    </message>
    <message>
        <source>Удаленное считывание конфигурации</source>
        <translation>Reading the configuration remotely</translation>
    </message>
    <message>
        <source>Запись конфигурации</source>
        <translation>Writing the configuration</translation>
    </message>
    <message>
        <source>Удаленная запись конфигурации</source>
        <translation>Writing the configuration remotely</translation>
    </message>
    <message>
        <source>Ошибка чтения конфигурации</source>
        <translation>Configuration read error</translation>
    </message>
    <message>
        <source>Ошибка записи конфигурации</source>
        <translation>Configuration write error</translation>
    </message>
    <message>
        <source>Терминал не отвечает</source>
        <translation>Tracker not responding</translation>
    </message>
    <message>
        <source>Ошибка авторизации</source>
        <translation>Authorization error</translation>
    </message>
    <message>
        <source>Смена пароля</source>
        <translation>Password change</translation>
    </message>
    <message>
        <source>Пароль успешно измёнен</source>
        <translation>The password has been changed</translation>
    </message>
    <message>
        <source>Ошибка изменения пароля</source>
        <translation>Failed to change the password</translation>
    </message>
    <message>
        <source>Чтение файла</source>
        <translation>Reading file</translation>
    </message>
    <message>
        <source>Ошибка файловой системы</source>
        <translation>File system error</translation>
    </message>
    <message>
        <source>Загрузка обновления</source>
        <translation>Downloading the update</translation>
    </message>
    <message>
        <source>Терминал не подключен к серверу. Проверьте включена ли сессия удаленного конфигурирования или опция &quot;Постоянное соединение&quot; в настройках терминала.</source>
        <translation>The tracker is not connected to the server. Check that a remote configuration session or the &quot;Permanent connection&quot; option is on in the tracker's settings.</translation>
    </message>
    <message>
        <source>Терминал уже конфигурируется!</source>
        <translation>The tracker is already being configured!</translation>
    </message>
    <message>
        <source>Сервер конфигурирования недоступен, повторите подключение.</source>
        <translation>The configuration server is unavailable; connect again.</translation>
    </message>
    <message>
        <source>Терминал не отвечает. Повторите подключение.</source>
        <translation>The tracker does not respond. Connect again.</translation>
    </message>
    <message>
        <source>Ошибка обмена данными с сервером конфигурирования!</source>
        <translation>Error communicating with the configuration server!</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование успешно включено</source>
        <translation>Remote configuration has been turned on</translation>
    </message>
    <message>
        <source>Ошибка включения удаленного конфигурирования</source>
        <translation>Failed to turn on remote configuration</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование успешно отключено</source>
        <translation>Remote configuration has been turned off</translation>
    </message>
    <message>
        <source>Ошибка отключения удаленного конфигурирования</source>
        <translation>Failed to turn off remote configuration</translation>
    </message>
    <message>
        <source>Тарирование</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Параметры ДУТ успешно установлены</source>
        <translation>The fuel level sensor parameters have been set</translation>
    </message>
    <message>
        <source>Ошибка установки параметров ДУТ. Убедитесь что ДУТы подключены,
являются ДУТами производителя &quot;ZERIZA&quot; и настройки корректны.</source>
        <translation>Failed to set the fuel level sensor parameters. Make sure the sensors are connected,
are made by &quot;ZERIZA&quot; and the settings are correct.</translation>
    </message>
    <message>
        <source>Поиск Bluetooth терминалов...</source>
        <translation>Searching for Bluetooth trackers...</translation>
    </message>
    <message>
        <source>Поиск Bluetooth терминалов завершён</source>
        <translation>Bluetooth tracker search finished</translation>
    </message>
    <message>
        <source>Подключение к bluetooth терминалу...</source>
        <translation>Connecting to the Bluetooth tracker...</translation>
    </message>
    <message>
        <source>Bluetooth терминалы не найдены</source>
        <translation>No Bluetooth trackers found</translation>
    </message>
    <message>
        <source>Запуск скрипта</source>
        <translation>Starting the script</translation>
    </message>
    <message>
        <source>Ошибка запуска скрипта</source>
        <translation>Failed to start the script</translation>
    </message>
    <message>
        <source>Остановка скрипта</source>
        <translation>Stopping the script</translation>
    </message>
    <message>
        <source>Ошибка остановки скрипта</source>
        <translation>Failed to stop the script</translation>
    </message>
    <message>
        <source>Ошибка чтения DDD файла</source>
        <translation>Failed to read the DDD file</translation>
    </message>
    <message>
        <source>Ошибка чтения фотографии</source>
        <translation>Failed to read the photo</translation>
    </message>
    <message>
        <source>Калибровка инклинометра</source>
        <translation>Inclinometer calibration</translation>
    </message>
    <message>
        <source>Калибровка инклинометра успешно завершена</source>
        <translation>Inclinometer calibration completed</translation>
    </message>
    <message>
        <source>Ошибка калибровки инклинометра</source>
        <translation>Inclinometer calibration failed</translation>
    </message>
    <message>
        <source>Ошибка записи геозоны</source>
        <translation>Failed to write the geofence</translation>
    </message>
    <message>
        <source>Сброс датчика</source>
        <translation>Sensor reset</translation>
    </message>
    <message>
        <source>Состояние датчика успешно сброшено</source>
        <translation>The sensor state has been reset</translation>
    </message>
    <message>
        <source>Ошибка сброса состояния датчика</source>
        <translation>Failed to reset the sensor state</translation>
    </message>
    <message>
        <source>Ошибка чтения данных с CAN шины. Проверьте настройки CAN на странице &quot;Интерфейсы&quot;</source>
        <translation>Error reading data from the CAN bus. Check the CAN settings on the &quot;Interfaces&quot; page</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Записи не найдены</source>
        <translation>No records found</translation>
    </message>
    <message>
        <source>Обновление прошивки</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Команда на удаленное обновление успешно отправлена</source>
        <translation>The remote update command has been sent</translation>
    </message>
    <message>
        <source>Без чётности</source>
        <translation>No parity</translation>
    </message>
    <message>
        <source>Чётность</source>
        <translation>Even parity</translation>
    </message>
    <message>
        <source>Не чётность</source>
        <translation>Odd parity</translation>
    </message>
    <message>
        <source>Нет доступных обновлений</source>
        <translation>No updates available</translation>
    </message>
    <message>
        <source>Время UTC:</source>
        <translation>UTC time:</translation>
    </message>
    <message>
        <source>Дата UTC:</source>
        <translation>UTC date:</translation>
    </message>
    <message>
        <source>Терминал перезагружается...</source>
        <translation>The tracker is restarting...</translation>
    </message>
    <message>
        <source>Перезагрузка</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Запись файла</source>
        <translation>Writing file</translation>
    </message>
    <message>
        <source>Конфигурирование по Bluetooth</source>
        <translation>Configuration over Bluetooth</translation>
    </message>
    <message>
        <source>Ошибка подключения к терминалу!</source>
        <translation>Failed to connect to the tracker!</translation>
    </message>
    <message>
        <source>Чёрный ящик терминала: сколько точек (записей) он хранит и какой объём они занимают</source>
        <translation>The tracker's black box: how many points (records) it holds and how much memory they take</translation>
    </message>
</context>
<context>
    <name>RemoteConnectForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>    Подключение к терминалу</source>
        <translation>    Connect to tracker</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation>IMEI:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Подключиться</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не указан пароль терминала</source>
        <translation>The tracker password is not given</translation>
    </message>
</context>
<context>
    <name>ResizableTableForm</name>
    <message>
        <source>CAN Сканер</source>
        <translation>CAN scanner</translation>
    </message>
</context>
<context>
    <name>SelectDeviceForm</name>
    <message>
        <source>Выбор терминала</source>
        <translation>Select tracker</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>    Выбор терминала</source>
        <translation>    Select tracker</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Допустимые аргументы для запуска:

[-log]		включает логирование работы конфигуратора в файл, файлы сохраняются в каталоге &quot;Logs&quot;

[-console]	открывает окно с отладочной информацией

[-noreadcfg]	отключает автоматическое чтение конфигурации при подключении терминала

[-no3d]		отключает использование 3D подсистемы конфигуратором (недоступно графическое отображение положения терминала и карта геозон)</source>
        <translation>Valid start-up arguments:

[-log]		writes the configurator's log to a file; the files are kept in the &quot;Logs&quot; folder

[-console]	opens a window with debug information

[-noreadcfg]	turns off reading the configuration automatically when a tracker connects

[-no3d]		turns off the configurator's use of 3D (no graphical view of the tracker's position and no geofence map)</translation>
    </message>
</context>
</TS>
