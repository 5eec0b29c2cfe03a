<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
    <context>
        <name>HistoryController</name>
        <message>
            <source>Прервать</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Считать всю историю</source>
            <translation>Read all history</translation>
        </message>
        <message>
            <source>Считать диапазон</source>
            <translation>Read range</translation>
        </message>
        <message>
            <source>История</source>
            <translation>History</translation>
        </message>
        <message>
            <source>Экспорт истории</source>
            <translation>History export</translation>
        </message>
        <message>
            <source>Ошибка</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ошибка сохранения файла</source>
            <translation>Failed to save the file</translation>
        </message>
    </context>
    <context>
        <name>HistoryRecDateForm</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>    Поиск по дате</source>
            <translation>    Search by date</translation>
        </message>
        <message>
            <source>Поиск</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>SysCheckList</name>
        <message>
            <source>ДУТ LLS </source>
            <translation>LLS FLS </translation>
        </message>
        <message>
            <source>Включён</source>
            <translation>On</translation>
        </message>
        <message>
            <source>Выключен</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>Не рекомендуемый протокол</source>
            <translation>Protocol not recommended</translation>
        </message>
        <message>
            <source>Для экономии трафика задайте протокол "Wialon Combine" в конфигураторе на странице "Серверы"</source>
            <translation>To save traffic, set the protocol "Wialon Combine" on the "Servers" page of the configurator</translation>
        </message>
        <message>
            <source>Сеть: </source>
            <translation>Network: </translation>
        </message>
        <message>
            <source>Обратитесь в техническую поддержку</source>
            <translation>Contact technical support</translation>
        </message>
        <message>
            <source>Проверьте место установки терминала, при необходимости измените место. Контролировать качество приема GNSS сигнала можно в конфигураторе на странице "GNSS монитор."</source>
            <translation>Check where the tracker is installed and move it if needed. The GNSS reception can be watched on the "GNSS monitor" page of the configurator.</translation>
        </message>
        <message>
            <source>Проверьте коректность установки SIM карты</source>
            <translation>Check that the SIM card is inserted correctly</translation>
        </message>
        <message>
            <source>Необходимо включить роуминг</source>
            <translation>Roaming must be switched on</translation>
        </message>
        <message>
            <source>Терминал</source>
            <translation>Tracker</translation>
        </message>
        <message>
            <source>Орвик</source>
            <translation>Orvik</translation>
        </message>
        <message>
            <source>Серийный номер</source>
            <translation>Serial number</translation>
        </message>
        <message>
            <source>Ошибка серийного номера</source>
            <translation>Serial number error</translation>
        </message>
        <message>
            <source>Партия 1811</source>
            <translation>Batch 1811</translation>
        </message>
        <message>
            <source>Необходимо проверить танталовые конденсаторы</source>
            <translation>The tantalum capacitors must be checked</translation>
        </message>
        <message>
            <source>IMEI</source>
            <translation>IMEI</translation>
        </message>
        <message>
            <source>Ошибка IMEI</source>
            <translation>IMEI error</translation>
        </message>
        <message>
            <source>Если это новый терминал или после сброса на заводские настройки, необходимо вставить SIM карту и дождаться регистрации в сети. В другом случае обратитесь в техническую поддержку</source>
            <translation>For a new tracker or after a factory reset, insert a SIM card and wait for the network registration. Otherwise contact technical support</translation>
        </message>
        <message>
            <source>Дата и время UTC</source>
            <translation>UTC date and time</translation>
        </message>
        <message>
            <source>Невалидная дата</source>
            <translation>Invalid date</translation>
        </message>
        <message>
            <source>Координаты</source>
            <translation>Coordinates</translation>
        </message>
        <message>
            <source>Широта: </source>
            <translation>Latitude: </translation>
        </message>
        <message>
            <source>, Долгота: </source>
            <translation>, Longitude: </translation>
        </message>
        <message>
            <source>Невалидные координаты</source>
            <translation>Invalid coordinates</translation>
        </message>
        <message>
            <source>Версия FW терминала</source>
            <translation>Tracker firmware version</translation>
        </message>
        <message>
            <source>Не актуальная версия прошивки</source>
            <translation>Firmware out of date</translation>
        </message>
        <message>
            <source>Произведите обновление прошивки терминала до версии не ниже </source>
            <translation>Update the tracker firmware to at least version </translation>
        </message>
        <message>
            <source>FW GSM модуля</source>
            <translation>GSM module firmware</translation>
        </message>
        <message>
            <source>Ошибка получения версии прошивки GSM модуля</source>
            <translation>The GSM module firmware version could not be read</translation>
        </message>
        <message>
            <source>FW GNSS модуля</source>
            <translation>GNSS module firmware</translation>
        </message>
        <message>
            <source>Модем Quectel MC60</source>
            <translation>Quectel MC60 modem</translation>
        </message>
        <message>
            <source>Ошибка получения версии прошивки GNSS модуля</source>
            <translation>The GNSS module firmware version could not be read</translation>
        </message>
        <message>
            <source>Устаревшая версии прошивки GNSS модуля</source>
            <translation>GNSS module firmware out of date</translation>
        </message>
        <message>
            <source>Необходимо обновить прошивку GNSS модуля</source>
            <translation>The GNSS module firmware must be updated</translation>
        </message>
        <message>
            <source>Спутники</source>
            <translation>Satellites</translation>
        </message>
        <message>
            <source>Критическое количество спутников</source>
            <translation>Critically few satellites</translation>
        </message>
        <message>
            <source>Низкое количество спутников</source>
            <translation>Few satellites</translation>
        </message>
        <message>
            <source>Основной сервер</source>
            <translation>Main server</translation>
        </message>
        <message>
            <source>Используется сервер «ЭРА-ГЛОНАСС»</source>
            <translation>The "ERA-GLONASS" server is used</translation>
        </message>
        <message>
            <source>Не настроен основной сервер телематики</source>
            <translation>The main telematics server is not set</translation>
        </message>
        <message>
            <source>Задайте адрес и порт сервера телематики Веларис в конфигураторе на странице "Серверы"</source>
            <translation>Set the address and port of the Velaris telematics server on the "Servers" page of the configurator</translation>
        </message>
        <message>
            <source>Альтернативный сервер</source>
            <translation>Alternative server</translation>
        </message>
        <message>
            <source>Настроен альтернативный сервер телематики</source>
            <translation>An alternative telematics server is set</translation>
        </message>
        <message>
            <source>Проверьте необходимость настройки альтернативного сервера</source>
            <translation>Check whether the alternative server is needed</translation>
        </message>
        <message>
            <source>Дополнительный сервер</source>
            <translation>Additional server</translation>
        </message>
        <message>
            <source>Настроен дополнительный сервер телематики</source>
            <translation>An additional telematics server is set</translation>
        </message>
        <message>
            <source>Проверьте необходимость настройки дополнительного сервера</source>
            <translation>Check whether the additional server is needed</translation>
        </message>
        <message>
            <source>Протокол основного сервера</source>
            <translation>Main server protocol</translation>
        </message>
        <message>
            <source>Протокол альтернативного сервера</source>
            <translation>Alternative server protocol</translation>
        </message>
        <message>
            <source>Протокол дополнительного сервера</source>
            <translation>Additional server protocol</translation>
        </message>
        <message>
            <source>Прорисовка маршрута</source>
            <translation>Track drawing</translation>
        </message>
        <message>
            <source>Минимальная скрость км/ч: </source>
            <translation>Minimum speed, km/h: </translation>
        </message>
        <message>
            <source>Угол в градусах: </source>
            <translation>Angle, degrees: </translation>
        </message>
        <message>
            <source>Расстояние м: </source>
            <translation>Distance, m: </translation>
        </message>
        <message>
            <source>Изменение скорости км/ч: </source>
            <translation>Speed change, km/h: </translation>
        </message>
        <message>
            <source>Минимум между точками м: </source>
            <translation>Minimum between points, m: </translation>
        </message>
        <message>
            <source>Динамический угол: </source>
            <translation>Dynamic angle: </translation>
        </message>
        <message>
            <source>Период записи</source>
            <translation>Recording period</translation>
        </message>
        <message>
            <source>В движении сек: </source>
            <translation>Moving, s: </translation>
        </message>
        <message>
            <source>На стоянке сек: </source>
            <translation>Parked, s: </translation>
        </message>
        <message>
            <source>Большой период записи на стоянке</source>
            <translation>Long recording period when parked</translation>
        </message>
        <message>
            <source>Рекомедованый период для ТС с ДУТ не более 180 секунд</source>
            <translation>For vehicles with fuel level sensors at most 180 seconds is recommended</translation>
        </message>
        <message>
            <source>Температура</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>Критическое температура терминала</source>
            <translation>Critical tracker temperature</translation>
        </message>
        <message>
            <source>Нежелательная температура терминала</source>
            <translation>Unfavourable tracker temperature</translation>
        </message>
        <message>
            <source>Активная SIM карта</source>
            <translation>Active SIM card</translation>
        </message>
        <message>
            <source>Ошибка SIM карты</source>
            <translation>SIM card error</translation>
        </message>
        <message>
            <source>Параметры GSM</source>
            <translation>GSM parameters</translation>
        </message>
        <message>
            <source>SIM карта ЭРА Глонасс</source>
            <translation>ERA-GLONASS SIM card</translation>
        </message>
        <message>
            <source>Ошибка параметров GSM</source>
            <translation>GSM parameter error</translation>
        </message>
        <message>
            <source>Роуминг на SIM0</source>
            <translation>Roaming on SIM0</translation>
        </message>
        <message>
            <source>Роуминг на SIM0 выключен</source>
            <translation>Roaming is off on SIM0</translation>
        </message>
        <message>
            <source>Роуминг на SIM1</source>
            <translation>Roaming on SIM1</translation>
        </message>
        <message>
            <source>Роуминг на SIM1 выключен</source>
            <translation>Roaming is off on SIM1</translation>
        </message>
        <message>
            <source>Удаленное конфигурирование</source>
            <translation>Remote configuration</translation>
        </message>
        <message>
            <source>Постоянное подключение</source>
            <translation>Permanent connection</translation>
        </message>
        <message>
            <source>Выключено</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>Постоянное соединение с сервером конфигурирования</source>
            <translation>Permanent connection to the configuration server</translation>
        </message>
        <message>
            <source>При постоянном соединении с сервером конфигурирования увеличивается расход трафика, используейте сессионные подключения при необходимости удаленного конфигурирования</source>
            <translation>A permanent connection to the configuration server uses more traffic; use session connections when remote configuration is needed</translation>
        </message>
        <message>
            <source>Режим заряда АКБ</source>
            <translation>Battery charging mode</translation>
        </message>
        <message>
            <source>Быстрый заряд</source>
            <translation>Fast charging</translation>
        </message>
        <message>
            <source>Медленный заряд</source>
            <translation>Slow charging</translation>
        </message>
        <message>
            <source>Включен быстрый заряд</source>
            <translation>Fast charging is on</translation>
        </message>
        <message>
            <source>Проверьте необходимость в быстром заряде АКБ</source>
            <translation>Check whether fast battery charging is needed</translation>
        </message>
        <message>
            <source>Привязка терминала к DRCID</source>
            <translation>Tracker binding to DRCID</translation>
        </message>
        <message>
            <source>DRCID не равен 3</source>
            <translation>DRCID is not 3</translation>
        </message>
        <message>
            <source>DRCID равен 3</source>
            <translation>DRCID is 3</translation>
        </message>
        <message>
            <source>Терминал должен быть привязан к DRCID = 3</source>
            <translation>The tracker must be bound to DRCID = 3</translation>
        </message>
        <message>
            <source>Неодходимо на странице "Система" в настройке "Привязка терминала" указать параметр "ID пользователя" 3</source>
            <translation>On the "System" page, set "User ID" of "Tracker binding" to 3</translation>
        </message>
        <message>
            <source>Положение терминала</source>
            <translation>Tracker position</translation>
        </message>
        <message>
            <source>Хорошее положение терминала</source>
            <translation>Good tracker position</translation>
        </message>
        <message>
            <source>Плохое положение терминала</source>
            <translation>Poor tracker position</translation>
        </message>
        <message>
            <source>Рекомендуется изменить положение терминала</source>
            <translation>Changing the tracker position is recommended</translation>
        </message>
        <message>
            <source>Для изменения положения терминала используйте подсказки на странице "GNSS монитор"</source>
            <translation>Use the hints of the "GNSS monitor" page to change the tracker position</translation>
        </message>
        <message>
            <source>Обновите прошивку ДУТ в конфигураторе на странице "ДУТы LLS"</source>
            <translation>Update the sensor firmware on the "LLS sensors" page of the configurator</translation>
        </message>
        <message>
            <source>Отсутствует связь с ДУТ</source>
            <translation>No connection to the fuel level sensor</translation>
        </message>
        <message>
            <source>Проверьте подключение ДУТ к терминалу</source>
            <translation>Check how the sensor is connected to the tracker</translation>
        </message>
        <message>
            <source>Неизвестная модель ДУТ</source>
            <translation>Unknown sensor model</translation>
        </message>
        <message>
            <source>Неактуальная версия FW ДУТ</source>
            <translation>Sensor firmware out of date</translation>
        </message>
        <message>
            <source>Установлено интеллектуальное сглаживание</source>
            <translation>Intelligent smoothing is set</translation>
        </message>
        <message>
            <source>Настройте сглаживание в конфигураторе на странице "ДУТы LLS"</source>
            <translation>Set the smoothing on the "LLS sensors" page of the configurator</translation>
        </message>
        <message>
            <source>Адрес: </source>
            <translation>Address: </translation>
        </message>
        <message>
            <source>Модель: </source>
            <translation>Model: </translation>
        </message>
        <message>
            <source>Версия FW: </source>
            <translation>Firmware version: </translation>
        </message>
        <message>
            <source>Режим: </source>
            <translation>Mode: </translation>
        </message>
        <message>
            <source>Уровень сглаживания: </source>
            <translation>Smoothing level: </translation>
        </message>
        <message>
            <source>Уровень пустого: </source>
            <translation>Empty level: </translation>
        </message>
        <message>
            <source>Уровень полного: </source>
            <translation>Full level: </translation>
        </message>
    </context>
    <context>
        <name>SysReport</name>
        <message>
            <source>Информация о системе</source>
            <translation>System information</translation>
        </message>
        <message>
            <source>%1г.</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>Сформировано конфигуратором версии %1 от (%2)</source>
            <translation>Created by the configurator version %1 of (%2)</translation>
        </message>
        <message>
            <source>Параметр</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Результат</source>
            <translation>Result</translation>
        </message>
        <message>
            <source>Примечание</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Рекомендации</source>
            <translation>Recommendations</translation>
        </message>
    </context>
    <context>
        <name>SystemReportController</name>
        <message>
            <source>Предупреждение</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Имеются не сохраненные изменения. Необходимо сохранить все изменения перед сбором информации</source>
            <translation>There are unsaved changes. Save all changes before collecting the information</translation>
        </message>
        <message>
            <source>Координаты не определены. С момента запуска терминала прошло мение 5 минут, ожидайте определение координат. Если по истечению 5 минут координаты не будут определены, мастер позволит сформировать отчет с соответствующими предупреждениями.</source>
            <translation>The coordinates are not known yet. The tracker started less than 5 minutes ago; wait for the position fix. If there are still no coordinates after 5 minutes, the wizard will let you create the report with the matching warnings.</translation>
        </message>
        <message>
            <source>Запрос информации о ДУТах</source>
            <translation>Requesting the fuel sensor information</translation>
        </message>
        <message>
            <source>Ошибка</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Для формирования отчета необходимо устранить все имеющиеся ошибки</source>
            <translation>Fix every error before creating the report</translation>
        </message>
        <message>
            <source>Ошибка сохранения файла</source>
            <translation>Failed to save the file</translation>
        </message>
        <message>
            <source>Для формирования файла необходимо устранить все имеющиеся ошибки</source>
            <translation>Fix every error before creating the file</translation>
        </message>
        <message>
            <source>Сохранить CSV</source>
            <translation>Save CSV</translation>
        </message>
    </context>
</TS>
