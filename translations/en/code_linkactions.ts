<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Имеются не записанные в терминал изменения, терминал не подключен.
Закрыть программу без записи?</source>
        <translation>There are changes not yet written to the tracker, and no tracker is connected.
Close the program without writing them?</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Отказаться от них и продолжить?</source>
        <translation>There are changes not yet written to the tracker.
Discard them and go on?</translation>
    </message>
    <message>
        <source>Конфигурация, открытая из файла, была изменена и не записана в терминал.
Оставить её значения как изменения для записи в терминал?
Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.</source>
        <translation>The configuration opened from a file was changed and not written to the tracker.
Keep its values as the changes to write to the tracker?
Yes - keep them, No - discard them and show the tracker's configuration.</translation>
    </message>
    <message>
        <source>Изменения конфигурации не были записаны в терминал до его отключения.
Оставить их как изменения для записи в терминал?
Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.</source>
        <translation>The configuration changes were not written to the tracker before it was disconnected.
Keep them as the changes to write to the tracker?
Yes - keep them, No - discard them and show the tracker's configuration.</translation>
    </message>
    <message>
        <source>Изменения конфигурации не были записаны в терминал с серийным номером %1 до его отключения.
Подключен терминал с серийным номером %2.
Оставить их как изменения для записи в этот терминал?
Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.</source>
        <translation>The configuration changes were not written to the tracker with serial number %1 before it was disconnected.
The tracker connected now has serial number %2.
Keep them as the changes to write to this tracker?
Yes - keep them, No - discard them and show the tracker's configuration.</translation>
    </message>
</context>
<context>
    <name>DisabledHints</name>
    <message>
        <source>Доступно, когда тарировка не идёт: завершите её или закройте мастер</source>
        <translation>Available when no calibration is running: finish it or close the wizard</translation>
    </message>
    <message>
        <source>Выберите ДУТ в списке</source>
        <translation>Choose a fuel sensor in the list</translation>
    </message>
    <message>
        <source>Выберите ДУТ источником данных</source>
        <translation>Choose a fuel sensor as the data source</translation>
    </message>
    <message>
        <source>Доступно при подключённом терминале, когда не идёт поиск по дате и не читается страница истории</source>
        <translation>Available with a tracker connected, when no search by date runs and no history page is being read</translation>
    </message>
    <message>
        <source>Доступно при подключённом терминале, когда история не считывается</source>
        <translation>Available with a tracker connected, when the history is not being read</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Идёт обмен с терминалом. Повторите действие, когда он закончится.</source>
        <translation>An exchange with the tracker is running. Repeat the action once it has ended.</translation>
    </message>
    <message>
        <source>Терминал занят</source>
        <translation>Tracker busy</translation>
    </message>
</context>
</TS>
