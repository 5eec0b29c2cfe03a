<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConsoleController</name>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Писать лог в файл</source>
        <translation>Write log to file</translation>
    </message>
    <message>
        <source>Писать лог в файл (без вывода)</source>
        <translation>Write log to file (without showing it)</translation>
    </message>
    <message>
        <source>Очистить лог</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Перенос по словам</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>Раскрасить сообщения</source>
        <translation>Colour messages</translation>
    </message>
    <message>
        <source>Отправить список команд</source>
        <translation>Send command list</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Debug mode</translation>
    </message>
    <message>
        <source>Включен режим вывода отладочной информации.
В этом режиме функции конфигуратора не доступны.
Выключить режим отладки?</source>
        <translation>Debug output mode is on.
The configurator's functions are not available in this mode.
Turn debug mode off?</translation>
    </message>
</context>
<context>
    <name>DeviceActionsController</name>
    <message>
        <source>Отправка пакета</source>
        <translation>Sending a packet</translation>
    </message>
    <message>
        <source>%1 в USB</source>
        <translation>%1 to USB</translation>
    </message>
    <message>
        <source>Режим преобразователя интерыейсов
недоступен в режиме удаленного конфигурированя.</source>
        <translation>The interface converter mode
is not available during remote configuration.</translation>
    </message>
    <message>
        <source>После переключения в режим преобразователя интерфейса,
функционал конфигуратора станет недоступным до перезагрузки
терминала или переподключения USB кабеля.
Переключить терминал в режим преобразователя интерфейса %1 в USB?
Используйте порт %2 для доступа из внешних программ.</source>
        <translation>After switching to the interface converter mode
the configurator will not work until the tracker
is restarted or the USB cable is plugged in again.
Switch the tracker to the %1 to USB converter mode?
Use the port %2 to reach it from other programs.</translation>
    </message>
    <message>
        <source>Оставить открытым порт терминала для работы через консоль конфигуратора?</source>
        <translation>Keep the tracker's port open for the configurator's console?</translation>
    </message>
    <message>
        <source>Прозрачный режим</source>
        <translation>Transparent mode</translation>
    </message>
</context>
<context>
    <name>EraseForm</name>
    <message>
        <source>Очистка памяти</source>
        <translation>Memory erase</translation>
    </message>
    <message>
        <source>    Очистка памяти</source>
        <translation>    Memory erase</translation>
    </message>
    <message>
        <source>Настройки (EEPROM)</source>
        <translation>Settings (EEPROM)</translation>
    </message>
    <message>
        <source>Черный ящик (FLASH)</source>
        <translation>Black box (FLASH)</translation>
    </message>
    <message>
        <source>SD-карта</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Стереть ВСЁ</source>
        <translation>Erase ALL</translation>
    </message>
    <message>
        <source>Стереть</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReloadForm</name>
    <message>
        <source>Перезагрузка</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>    Перезагрузка терминала</source>
        <translation>    Tracker restart</translation>
    </message>
    <message>
        <source>Перезагрузить терминал?</source>
        <translation>Restart the tracker?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RemoteLinkController</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Отсутствует подключение к сети интернет, проверьте подключение к сети.</source>
        <translation>There is no internet connection, check the network connection.</translation>
    </message>
</context>
<context>
    <name>AboutController</name>
    <message>
        <source>Не удалось открыть </source>
        <translation>Could not open </translation>
    </message>
    <message>
        <source>Отсутствует файл справки.</source>
        <translation>The help file is missing.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>AboutForm</name>
    <message>
        <source>    О Программе</source>
        <translation>    About</translation>
    </message>
    <message>
        <source>О Программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия базы CAN </source>
        <translation>CAN base version </translation>
    </message>
    <message>
        <source>Конфигуратор абонентских терминалов Орвик7XX.&lt;br&gt;Версия </source>
        <translation>Orvik7XX tracker configurator.&lt;br&gt;Version </translation>
    </message>
    <message>
        <source>история версий</source>
        <translation>version history</translation>
    </message>
</context>
<context>
    <name>ConsoleController</name>
    <message>
        <source>Не удалось прочитать файл с командами</source>
        <translation>Could not read the command file</translation>
    </message>
    <message>
        <source>Открыть файл с командами</source>
        <translation>Open a command file</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка создания файла</source>
        <translation>Error creating the file</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>Режим отладки не доступен в режиме удаленного конфигурирования!</source>
        <translation>Debug mode is not available during remote configuration!</translation>
    </message>
    <message>
        <source>Сохранить бинарный лог</source>
        <translation>Save the raw log</translation>
    </message>
    <message>
        <source>Сохранить лог</source>
        <translation>Save the log</translation>
    </message>
</context>
<context>
    <name>DebugForm</name>
    <message>
        <source>    Режим отладки</source>
        <translation>    Debug mode</translation>
    </message>
    <message>
        <source>Источник:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Debug mode</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Level:</translation>
    </message>
</context>
<context>
    <name>FileNotice</name>
    <message>
        <source>Файл сохранён: %1</source>
        <translation>File saved: %1</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation>File %1 was not written: %2</translation>
    </message>
</context>
</TS>
