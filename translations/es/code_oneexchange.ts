<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Идёт запись конфигурации в терминал.
Закрыть программу после её окончания?</source>
        <translation>Se está escribiendo la configuración en el rastreador.
¿Cerrar el programa cuando termine?</translation>
    </message>
    <message>
        <source>Изменения, не записанные в терминал, сохранены до его подключения</source>
        <translation>Los cambios no escritos en el rastreador se conservan hasta que se vuelva a conectar</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения, идёт чтение конфигурации терминала.
Закрыть программу без записи?</source>
        <translation>Hay cambios no escritos en el rastreador y se está leyendo su configuración.
¿Cerrar el programa sin escribirlos?</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Оставить их как изменения поверх прочитанной конфигурации?
Да - оставить, Нет - отказаться от них, Отмена - не читать конфигурацию.</source>
        <translation>Hay cambios no escritos en el rastreador.
¿Conservarlos como cambios sobre la configuración leída?
Sí - conservarlos, No - descartarlos, Cancelar - no leer la configuración.</translation>
    </message>
    <message>
        <source>Чтение конфигурации</source>
        <translation>Lectura de la configuración</translation>
    </message>
</context>
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Терминал не отвечает на команду.
Продолжить работу с терминалом?</source>
        <translation>El rastreador no responde al comando.
¿Seguir trabajando con el rastreador?</translation>
    </message>
</context>
</TS>
