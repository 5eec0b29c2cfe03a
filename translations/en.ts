<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>Конфигуратор</source>
        <translation>Configurator</translation>
    </message>
    <message>
        <source>Широта:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Курс:</source>
        <translation>Course:</translation>
    </message>
    <message>
        <source>Точек/Объём</source>
        <translation>Points/Size</translation>
    </message>
    <message>
        <source>Сигнал GSM:</source>
        <translation>GSM signal:</translation>
    </message>
    <message>
        <source>Время UTC:</source>
        <translation>UTC time:</translation>
    </message>
    <message>
        <source>Долгота:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>IMEI: </source>
        <translation>IMEI: </translation>
    </message>
    <message>
        <source>HDOP:</source>
        <translation>HDOP:</translation>
    </message>
    <message>
        <source>Спутники:</source>
        <translation>Satellites:</translation>
    </message>
    <message>
        <source>История:</source>
        <translation>History:</translation>
    </message>
    <message>
        <source>Дата UTC:</source>
        <translation>UTC date:</translation>
    </message>
    <message>
        <source>Достоверность:</source>
        <translation>Validity:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>FW: </source>
        <translation>FW: </translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Altitude:</translation>
    </message>
    <message>
        <source>Открыть файл конфигурации</source>
        <translation>Open configuration file</translation>
    </message>
    <message>
        <source>Сохранить файл конфигурации</source>
        <translation>Save configuration file</translation>
    </message>
    <message>
        <source>Прочитать конфигурацию из терминала</source>
        <translation>Read configuration from the tracker</translation>
    </message>
    <message>
        <source>Записать конфигурацию в терминал</source>
        <translation>Write configuration to the tracker</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Переподключить терминал/Выбрать другой&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reconnect the tracker/Choose another&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>О Программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Проверить наличие обновлений</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Калькулятор статуса</source>
        <translation>Status calculator</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Remote configuration</translation>
    </message>
    <message>
        <source>Конфигурирование по Bluetooth</source>
        <translation>Configuration over Bluetooth</translation>
    </message>
    <message>
        <source>Редактор скриптов</source>
        <translation>Script editor</translation>
    </message>
    <message>
        <source>Схемы подключения CAN</source>
        <translation>CAN wiring diagrams</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>GNSS-монитор</source>
        <translation>GNSS monitor</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Навигация</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Альт. навигация</source>
        <translation>Alt. navigation</translation>
    </message>
    <message>
        <source>Входы/Выходы</source>
        <translation>Inputs/Outputs</translation>
    </message>
    <message>
        <source>SIM-карты</source>
        <translation>SIM cards</translation>
    </message>
    <message>
        <source>Серверы</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>Интерфейсы</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>ДУТы LLS</source>
        <translation>LLS fuel sensors</translation>
    </message>
    <message>
        <source>BLE сканер</source>
        <translation>BLE scanner</translation>
    </message>
    <message>
        <source>Датчики BLE</source>
        <translation>BLE sensors</translation>
    </message>
    <message>
        <source>Фильтры ДУТ</source>
        <translation>Fuel sensor filters</translation>
    </message>
    <message>
        <source>Тарировка баков</source>
        <translation>Tank calibration</translation>
    </message>
    <message>
        <source>Общая информация</source>
        <translation>General information</translation>
    </message>
    <message>
        <source>Баки и ДУТы</source>
        <translation>Tanks and sensors</translation>
    </message>
    <message>
        <source>Тарировка</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Формирование отчета</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>CAN-LOG</source>
        <translation>CAN-LOG</translation>
    </message>
    <message>
        <source>iQFreeze</source>
        <translation>iQFreeze</translation>
    </message>
    <message>
        <source>J1939 (FMS)</source>
        <translation>J1939 (FMS)</translation>
    </message>
    <message>
        <source>EXT_CAN_BASE</source>
        <translation>EXT_CAN_BASE</translation>
    </message>
    <message>
        <source>База CAN</source>
        <translation>CAN base</translation>
    </message>
    <message>
        <source>CAN фильтр</source>
        <translation>CAN filter</translation>
    </message>
    <message>
        <source>CAN пушер</source>
        <translation>CAN pusher</translation>
    </message>
    <message>
        <source>CAN сканер</source>
        <translation>CAN scanner</translation>
    </message>
    <message>
        <source>Считыватели RFID</source>
        <translation>RFID readers</translation>
    </message>
    <message>
        <source>Идентификация BLE</source>
        <translation>BLE identification</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Тахограф</source>
        <translation>Tachograph</translation>
    </message>
    <message>
        <source>Фотокамера</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Голосовая связь</source>
        <translation>Voice calls</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>Скрипт</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Экодрайвинг</source>
        <translation>Eco-driving</translation>
    </message>
    <message>
        <source>Геозоны</source>
        <translation>Geofences</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Сервисы</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Консоль</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Новая установка</source>
        <translation>New installation</translation>
    </message>
    <message>
        <source>Проверка объекта</source>
        <translation>Vehicle check</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Пролив</source>
        <translation>Test fill</translation>
    </message>
    <message>
        <source>Настройка пролива</source>
        <translation>Test fill setup</translation>
    </message>
    <message>
        <source>Установка уровней</source>
        <translation>Level setup</translation>
    </message>
    <message>
        <source>Данные пролива</source>
        <translation>Test fill data</translation>
    </message>
    <message>
        <source>Отчет пролива</source>
        <translation>Test fill report</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Перезагрузить терминал</source>
        <translation>Restart the tracker</translation>
    </message>
    <message>
        <source>Очистка памяти терминала</source>
        <translation>Erase the tracker's memory</translation>
    </message>
    <message>
        <source>Нет доступных обновлений</source>
        <translation>No updates available</translation>
    </message>
    <message>
        <source>Внеочередная отправка пакета</source>
        <translation>Send an extra packet now</translation>
    </message>
    <message>
        <source>Переход на сайт разработчика</source>
        <translation>Go to the maker's web site</translation>
    </message>
</context>
</TS>
