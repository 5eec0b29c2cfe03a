<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>main</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Файл настроек %1 не удаётся прочитать: %2.
Программа работает с настройками по умолчанию, изменения настроек не будут сохранены.</source>
        <translation>The settings file %1 cannot be read: %2.
The program works with the default settings; changes to the settings will not be saved.</translation>
    </message>
    <message>
        <source>Файл настроек %1 не удаётся записать: %2.
Изменённые настройки действуют до закрытия программы.</source>
        <translation>The settings file %1 cannot be written: %2.
Changed settings last until the program is closed.</translation>
    </message>
</context>
</TS>
