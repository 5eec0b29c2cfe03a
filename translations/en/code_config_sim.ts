<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>NetLists</name>
    <message>
        <source>В файле %1 строк, список вмещает %2.</source>
        <translation>The file has %1 lines, the list holds %2.</translation>
    </message>
    <message>
        <source>Строка %1: &quot;%2&quot; не MCC+MNC сети.</source>
        <translation>Line %1: &quot;%2&quot; is not a network MCC+MNC.</translation>
    </message>
</context>
<context>
    <name>NetListForm</name>
    <message>
        <source>    Предпочтительные сети</source>
        <translation>    Preferred networks</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>ID сети</source>
        <translation>Network ID</translation>
    </message>
    <message>
        <source>Загрузить из CSV</source>
        <translation>Load from CSV</translation>
    </message>
    <message>
        <source>Сохранить в CSV</source>
        <translation>Save to CSV</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>    Чёрный список сетей SIM</source>
        <translation>    Network black list SIM</translation>
    </message>
    <message>
        <source>    Список предпочтительных сетей SIM</source>
        <translation>    Preferred network list SIM</translation>
    </message>
</context>
<context>
    <name>NetListEditor</name>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Проверьте правильность ввода. MCC+MNC сети без пробела</source>
        <translation>Check the input. Network MCC+MNC without a space</translation>
    </message>
    <message>
        <source>Открыть CSV файл</source>
        <translation>Open CSV file</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>Файл %1 не загружен. %2</source>
        <translation>The file %1 was not loaded. %2</translation>
    </message>
    <message>
        <source>Сохранить CSV файл</source>
        <translation>Save CSV file</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation>Could not save the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Отключение PIN</source>
        <translation>Disabling the PIN</translation>
    </message>
    <message>
        <source>Отключить PIN на SIM0?</source>
        <translation>Disable the PIN on SIM0?</translation>
    </message>
    <message>
        <source>Отключить PIN на SIM1?</source>
        <translation>Disable the PIN on SIM1?</translation>
    </message>
    <message>
        <source>Веларис</source>
        <translation>Velaris</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>SetupPinForm</name>
    <message>
        <source>    Установка PIN кода</source>
        <translation>    Setting the PIN code</translation>
    </message>
    <message>
        <source>PIN должен состоять от 4 до 8 цифр</source>
        <translation>The PIN must have 4 to 8 digits</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Установка PIN</source>
        <translation>PIN setting</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>Основной</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Альтернативный</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Дополнительный</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>Основной сервер</source>
        <translation>Main server</translation>
    </message>
    <message>
        <source>Альтернативный сервер</source>
        <translation>Alternative server</translation>
    </message>
    <message>
        <source>Дополнительный сервер</source>
        <translation>Additional server</translation>
    </message>
    <message>
        <source>Память терминала</source>
        <translation>Tracker memory</translation>
    </message>
</context>
</TS>
