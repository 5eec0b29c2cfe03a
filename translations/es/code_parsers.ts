<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FileLimits</name>
    <message>
        <source>Файл больше %1 МБ.</source>
        <translation>El archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>Файл больше %1 КБ.</source>
        <translation>El archivo supera los %1 KB.</translation>
    </message>
    <message>
        <source>Элементы вложены глубже %1 уровней.</source>
        <translation>Los elementos están anidados a más de %1 niveles.</translation>
    </message>
</context>
<context>
    <name>NetLists</name>
    <message>
        <source>Строка %1 не MCC+MNC сети: %2</source>
        <translation>La línea %1 no es un MCC+MNC de red: %2</translation>
    </message>
</context>
<context>
    <name>NetListEditor</name>
    <message>
        <source>Файл не загружен.</source>
        <translation>El archivo no se ha cargado.</translation>
    </message>
</context>
<context>
    <name>CalibrationState</name>
    <message>
        <source>Число проливов не является целым числом: %1</source>
        <translation>El número de vertidos no es un número entero: %1</translation>
    </message>
    <message>
        <source>Номер шага не является целым числом: %1</source>
        <translation>El número de paso no es un número entero: %1</translation>
    </message>
    <message>
        <source>Шаг %1 не записан в файле (записано шагов: %2).</source>
        <translation>El paso %1 no está en el archivo (pasos guardados: %2).</translation>
    </message>
</context>
<context>
    <name>CalibrationResume</name>
    <message>
        <source>Тарирование</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Сохранённую тарировку нельзя продолжить: файл состояния повреждён.</source>
        <translation>No se puede continuar la calibración guardada: su archivo de estado está dañado.</translation>
    </message>
</context>
<context>
    <name>CanProfile</name>
    <message>
        <source>Значение &quot;%1&quot; не является текстом</source>
        <translation>El valor &quot;%1&quot; no es texto</translation>
    </message>
    <message>
        <source>Значение &quot;params&quot; не является списком строк</source>
        <translation>El valor &quot;params&quot; no es una lista de filas</translation>
    </message>
    <message>
        <source>Строка %1 не является объектом JSON</source>
        <translation>La fila %1 no es un objeto JSON</translation>
    </message>
    <message>
        <source>Строка %1: значение &quot;%2&quot; другого типа</source>
        <translation>Fila %1: el valor &quot;%2&quot; es de otro tipo</translation>
    </message>
</context>
</TS>
