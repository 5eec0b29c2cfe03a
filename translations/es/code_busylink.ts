<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Запись конфигурации в терминал ждёт окончания обмена с ним.
Да - закрыть программу после записи, Нет - закрыть без записи, Отмена - не закрывать.</source>
        <translation>La escritura de la configuración en el terminal espera a que termine el intercambio con él.
Sí - cerrar el programa después de la escritura, No - cerrar sin escribir, Cancelar - no cerrar.</translation>
    </message>
</context>
</TS>
