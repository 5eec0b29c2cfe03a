<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>main</name>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Файл настроек %1 не удаётся прочитать: %2.
Программа работает с настройками по умолчанию, изменения настроек не будут сохранены.</source>
        <translation>No se puede leer el archivo de ajustes %1: %2.
El programa funciona con los ajustes predeterminados; los cambios de ajustes no se guardarán.</translation>
    </message>
    <message>
        <source>Файл настроек %1 не удаётся записать: %2.
Изменённые настройки действуют до закрытия программы.</source>
        <translation>No se puede escribir el archivo de ajustes %1: %2.
Los ajustes cambiados se mantienen hasta que se cierre el programa.</translation>
    </message>
</context>
</TS>
