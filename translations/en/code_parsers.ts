<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileLimits</name>
    <message>
        <source>Файл больше %1 МБ.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Файл больше %1 КБ.</source>
        <translation>The file is larger than %1 KB.</translation>
    </message>
    <message>
        <source>Элементы вложены глубже %1 уровней.</source>
        <translation>Elements are nested deeper than %1 levels.</translation>
    </message>
</context>
<context>
    <name>NetLists</name>
    <message>
        <source>Строка %1 не MCC+MNC сети: %2</source>
        <translation>Line %1 is not a network MCC+MNC: %2</translation>
    </message>
</context>
<context>
    <name>NetListEditor</name>
    <message>
        <source>Файл не загружен.</source>
        <translation>The file was not loaded.</translation>
    </message>
</context>
<context>
    <name>CalibrationState</name>
    <message>
        <source>Число проливов не является целым числом: %1</source>
        <translation>The number of pours is not a whole number: %1</translation>
    </message>
    <message>
        <source>Номер шага не является целым числом: %1</source>
        <translation>The step number is not a whole number: %1</translation>
    </message>
    <message>
        <source>Шаг %1 не записан в файле (записано шагов: %2).</source>
        <translation>Step %1 is not in the file (steps stored: %2).</translation>
    </message>
</context>
<context>
    <name>CalibrationResume</name>
    <message>
        <source>Тарирование</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Сохранённую тарировку нельзя продолжить: файл состояния повреждён.</source>
        <translation>The saved calibration cannot be continued: its state file is damaged.</translation>
    </message>
</context>
<context>
    <name>CanProfile</name>
    <message>
        <source>Значение &quot;%1&quot; не является текстом</source>
        <translation>The value &quot;%1&quot; is not text</translation>
    </message>
    <message>
        <source>Значение &quot;params&quot; не является списком строк</source>
        <translation>The value &quot;params&quot; is not a list of rows</translation>
    </message>
    <message>
        <source>Строка %1 не является объектом JSON</source>
        <translation>Row %1 is not a JSON object</translation>
    </message>
    <message>
        <source>Строка %1: значение &quot;%2&quot; другого типа</source>
        <translation>Row %1: the value &quot;%2&quot; is of another type</translation>
    </message>
</context>
</TS>
