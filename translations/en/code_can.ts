<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CanBaseFlagsForm</name>
    <message>
        <source>    Состояние техники</source>
        <translation>    Vehicle state</translation>
    </message>
    <message>
        <source>Заводская сигнализация</source>
        <translation>Factory alarm</translation>
    </message>
    <message>
        <source>Дверь водителя</source>
        <translation>Driver's door</translation>
    </message>
    <message>
        <source>Дверь штурмана</source>
        <translation>Front passenger's door</translation>
    </message>
    <message>
        <source>Задняя левая дверь</source>
        <translation>Rear left door</translation>
    </message>
    <message>
        <source>Задняя правая дверь</source>
        <translation>Rear right door</translation>
    </message>
    <message>
        <source>Багажник</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Капот</source>
        <translation>Bonnet</translation>
    </message>
    <message>
        <source>Индикатор подушек безопасности</source>
        <translation>Airbag warning lamp</translation>
    </message>
    <message>
        <source>Ремень безопасности водителя</source>
        <translation>Driver's seat belt</translation>
    </message>
    <message>
        <source>Ремень безопасности пассажира</source>
        <translation>Passenger's seat belt</translation>
    </message>
    <message>
        <source>Ручной тормоз</source>
        <translation>Hand brake</translation>
    </message>
    <message>
        <source>Ножной тормоз</source>
        <translation>Foot brake</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Рычаг КПП в режиме «Нейтраль»</source>
        <translation>Gear lever in neutral</translation>
    </message>
    <message>
        <source>Рычаг КПП в режиме «Движение»</source>
        <translation>Gear lever in drive</translation>
    </message>
    <message>
        <source>Индикатор «Check engine»</source>
        <translation>Check engine lamp</translation>
    </message>
    <message>
        <source>Низкое давление масла</source>
        <translation>Low oil pressure</translation>
    </message>
    <message>
        <source>Высокая температура двигателя</source>
        <translation>High engine temperature</translation>
    </message>
    <message>
        <source>Индикатор свечей накаливания</source>
        <translation>Glow plug lamp</translation>
    </message>
    <message>
        <source>Индикатор ABS</source>
        <translation>ABS lamp</translation>
    </message>
    <message>
        <source>Индикатор ESP</source>
        <translation>ESP lamp</translation>
    </message>
    <message>
        <source>Аварийка</source>
        <translation>Hazard lights</translation>
    </message>
    <message>
        <source>Неисправность световых приборов</source>
        <translation>Lamp failure</translation>
    </message>
    <message>
        <source>Низкий уровень охлаж. жидкости</source>
        <translation>Low coolant level</translation>
    </message>
    <message>
        <source>Противотуманные фары передние</source>
        <translation>Front fog lights</translation>
    </message>
    <message>
        <source>Парковочные огни</source>
        <translation>Parking lights</translation>
    </message>
    <message>
        <source>Ближний свет</source>
        <translation>Dipped beam</translation>
    </message>
    <message>
        <source>Дальний свет</source>
        <translation>Main beam</translation>
    </message>
    <message>
        <source>Противотуманные фары задние</source>
        <translation>Rear fog lights</translation>
    </message>
</context>
<context>
    <name>CanBaseReplacer</name>
    <message>
        <source>база повреждена</source>
        <translation>the base is damaged</translation>
    </message>
    <message>
        <source>в базе нет версии</source>
        <translation>the base names no version</translation>
    </message>
    <message>
        <source>нет папки %1</source>
        <translation>there is no folder %1</translation>
    </message>
</context>
<context>
    <name>CanBaseUpdatedBox</name>
    <message>
        <source>Обновление базы CAN</source>
        <translation>CAN base update</translation>
    </message>
    <message>
        <source>База CAN успешно обновлена</source>
        <translation>The CAN base has been updated</translation>
    </message>
    <message>
        <source>Bерсия </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Change list</translation>
    </message>
</context>
<context>
    <name>CanProfile</name>
    <message>
        <source>Файл не является профилем ТС (JSON объект)</source>
        <translation>The file is not a vehicle profile (JSON object)</translation>
    </message>
    <message>
        <source>Недопустимое значение в строке %1</source>
        <translation>Invalid value in row %1</translation>
    </message>
</context>
<context>
    <name>WaitCanBusLogsForm</name>
    <message>
        <source>Чтение данных с CAN шины...</source>
        <translation>Reading the CAN bus...</translation>
    </message>
    <message>
        <source>Сообщений получено:</source>
        <translation>Messages received:</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CanBaseController</name>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detect vehicle</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС, остановить?</source>
        <translation>Vehicle detection is running. Stop it?</translation>
    </message>
    <message>
        <source>Автоопределение уже запущено</source>
        <translation>Auto-detection is already running</translation>
    </message>
    <message>
        <source>База CAN</source>
        <translation>CAN base</translation>
    </message>
    <message>
        <source>Для начала автоопределения необходимо остановить CAN сканер</source>
        <translation>Stop the CAN scanner before starting the auto-detection</translation>
    </message>
    <message>
        <source>Не удалось автоматически определить транспортное средство, выберете из списка вручную</source>
        <translation>The vehicle could not be detected automatically, choose it from the list</translation>
    </message>
    <message>
        <source>Не удалось открыть страницу поддерживаемых ТС</source>
        <translation>The supported vehicles page could not be opened</translation>
    </message>
    <message>
        <source>Ошибка записи текущей программы базы CAN</source>
        <translation>Error writing the current CAN base program</translation>
    </message>
    <message>
        <source>Ошибка сброса текущей программы базы CAN</source>
        <translation>Error resetting the current CAN base program</translation>
    </message>
    <message>
        <source>Перед началом определения транспортного средства убедитесь в корректном подключении терминала к CAN шине и на странице &quot;Интерфейсы&quot; корректно заданы режим работы CAN и скорость. Начать автоопределение?</source>
        <translation>Before detecting the vehicle, make sure the tracker is correctly connected to the CAN bus and the CAN mode and speed are set correctly on the &quot;Interfaces&quot; page. Start the auto-detection?</translation>
    </message>
    <message>
        <source>Поддерживаемые ТС</source>
        <translation>Supported vehicles</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Сбросить программу базы CAN до текущей конфигурации?</source>
        <translation>Reset the CAN base program to the current configuration?</translation>
    </message>
</context>
<context>
    <name>CanFilterController</name>
    <message>
        <source>&lt;p&gt;Недопустимое описание параметра: &lt;font color=&apos;dark red&apos;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (cтрока &lt;b&gt;%2&lt;/b&gt;)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Допустимые символы: &lt;b&gt;a-z A-Z 0-9&lt;/b&gt;&lt;br&gt;Максимальная длина описания: &lt;b&gt;10&lt;/b&gt; символов&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Invalid parameter description: &lt;font color=&apos;dark red&apos;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (row &lt;b&gt;%2&lt;/b&gt;)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Allowed characters: &lt;b&gt;a-z A-Z 0-9&lt;/b&gt;&lt;br&gt;Maximum description length: &lt;b&gt;10&lt;/b&gt; characters&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CAN фильтр</source>
        <translation>CAN filter</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*.*)</source>
        <translation>JSON Files (*.json);;All Files (*.*)</translation>
    </message>
    <message>
        <source>Для использования типа Little endian смещение и размер должны быть кратны одному байту</source>
        <translation>For a Little endian type the offset and the size must be whole bytes</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Недопустимое значение фильтра: %1</source>
        <translation>Invalid filter value: %1</translation>
    </message>
    <message>
        <source>Открыть параметры CAN фильтра для ТС</source>
        <translation>Open the vehicle CAN filter settings</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Ошибка записи текущего CAN фильтра</source>
        <translation>Error writing the current CAN filter</translation>
    </message>
    <message>
        <source>Ошибка сброса текущего CAN фильтра</source>
        <translation>Error resetting the current CAN filter</translation>
    </message>
    <message>
        <source>Профиль ТС не загружен: %1</source>
        <translation>The vehicle profile was not loaded: %1</translation>
    </message>
    <message>
        <source>Недопустимые значения профиля не загружены (%1); остальное загружено.</source>
        <translation>Invalid values of the profile were not loaded (%1); the rest was loaded.</translation>
    </message>
    <message>
        <source>Профиль ТС не сохранён: недописанные или недопустимые значения в строках %1.</source>
        <translation>The vehicle profile was not saved: unfinished or invalid values in rows %1.</translation>
    </message>
    <message>
        <source>название ТС</source>
        <translation>vehicle name</translation>
    </message>
    <message>
        <source>строки %1</source>
        <translation>rows %1</translation>
    </message>
    <message>
        <source>Профиль ТС</source>
        <translation>Vehicle profile</translation>
    </message>
    <message>
        <source>Сбросить CAN фильтр до текущей конфигурации?</source>
        <translation>Reset the CAN filter to the current configuration?</translation>
    </message>
    <message>
        <source>Сохранить параметры CAN фильтра и пушера для ТС</source>
        <translation>Save the vehicle CAN filter and pusher settings</translation>
    </message>
</context>
<context>
    <name>CanScanController</name>
    <message>
        <source>Запустить опрос</source>
        <translation>Start polling</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ExtCanBaseController</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка программы базы CAN</source>
        <translation>CAN base program error</translation>
    </message>
    <message>
        <source>База CAN</source>
        <translation>CAN base</translation>
    </message>
    <message>
        <source>Загруженная база CAN не установлена: %1</source>
        <translation>The downloaded CAN base was not installed: %1</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Не удалось войти в файловую систему терминала</source>
        <translation>Could not log in to the tracker file system</translation>
    </message>
    <message>
        <source>Не удалось записать файл программы: %1</source>
        <translation>The program file could not be written: %1</translation>
    </message>
    <message>
        <source>Необходимо выбрать профиль ТС</source>
        <translation>Choose a vehicle profile</translation>
    </message>
    <message>
        <source>Обновление базы CAN</source>
        <translation>CAN base update</translation>
    </message>
    <message>
        <source>Ошибка записи файла программы базы CAN в терминал</source>
        <translation>Error writing the CAN base program file to the tracker</translation>
    </message>
    <message>
        <source>Папка программы базы CAN на терминале задана неверно (Device/ExtCanBaseProgPath)</source>
        <translation>The tracker folder of the CAN base program is set wrongly (Device/ExtCanBaseProgPath)</translation>
    </message>
    <message>
        <source>Параметр / Флаг</source>
        <translation>Parameter / Flag</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Связь с терминалом потеряна</source>
        <translation>The link to the tracker was lost</translation>
    </message>
    <message>
        <source>Терминал не ответил на загрузку программы базы CAN</source>
        <translation>The tracker did not answer the CAN base program upload</translation>
    </message>
    <message>
        <source>Терминал не принял вход в файловую систему</source>
        <translation>The tracker did not accept the file system login</translation>
    </message>
    <message>
        <source>Только в активном режиме</source>
        <translation>Only in active mode</translation>
    </message>
</context>
<context>
    <name>CanInterfacesController</name>
    <message>
        <source>&lt;p&gt;Применить настройки CAN%1?&lt;/p&gt;&lt;p&gt;&lt;i&gt;Настройки вступят в силу &lt;b&gt;сразу&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Apply the CAN%1 settings?&lt;/p&gt;&lt;p&gt;&lt;i&gt;The settings take effect &lt;b&gt;at once&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Сбросить настройки CAN%1 к состоянию рабочей конфигурации?&lt;/p&gt;&lt;p&gt;&lt;i&gt;Настройки вступят в силу &lt;b&gt;сразу&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Reset the CAN%1 settings to the working configuration?&lt;/p&gt;&lt;p&gt;&lt;i&gt;The settings take effect &lt;b&gt;at once&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Автоопределение скорости CAN</source>
        <translation>CAN speed detection</translation>
    </message>
    <message>
        <source>Включите данный режим если уверены, что он вам нужен.</source>
        <translation>Switch this mode on only if you are sure you need it.</translation>
    </message>
    <message>
        <source>Внимание! Данный режим на некоторых транспортных средствах может привести к ошибкам работы CAN шины.</source>
        <translation>Attention! On some vehicles this mode may cause CAN bus errors.</translation>
    </message>
    <message>
        <source>Не удалось определить скорость шины CAN%1, проверьте подключение к шине</source>
        <translation>The CAN%1 bus speed could not be detected, check the connection to the bus</translation>
    </message>
    <message>
        <source>Ошибка сброса текущих настроек</source>
        <translation>Error resetting the current settings</translation>
    </message>
    <message>
        <source>Ошибка установки текущих параметров</source>
        <translation>Error setting the current parameters</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>CanLogCaptureController</name>
    <message>
        <source>LOG Files (*.log)</source>
        <translation>LOG Files (*.log)</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>The file %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сохранить CAN лог</source>
        <translation>Save the CAN log</translation>
    </message>
</context>
<context>
    <name>CanPusherController</name>
    <message>
        <source>11 бит</source>
        <translation>11 bit</translation>
    </message>
    <message>
        <source>29 бит</source>
        <translation>29 bit</translation>
    </message>
    <message>
        <source>CAN пушер</source>
        <translation>CAN pusher</translation>
    </message>
    <message>
        <source>Некорректный формат данных</source>
        <translation>Invalid data format</translation>
    </message>
    <message>
        <source>Ошибка записи текущего CAN пушера</source>
        <translation>Error writing the current CAN pusher</translation>
    </message>
    <message>
        <source>Ошибка сброса текущего CAN пушера</source>
        <translation>Error resetting the current CAN pusher</translation>
    </message>
    <message>
        <source>Сбросить CAN пушер до текущей конфигурации?</source>
        <translation>Reset the CAN pusher to the current configuration?</translation>
    </message>
</context>
</TS>
