<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConsoleController</name>
    <message>
        <source>Сохранить в файл</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Писать лог в файл</source>
        <translation>Escribir el registro en un archivo</translation>
    </message>
    <message>
        <source>Писать лог в файл (без вывода)</source>
        <translation>Escribir el registro en un archivo (sin mostrarlo)</translation>
    </message>
    <message>
        <source>Очистить лог</source>
        <translation>Borrar el registro</translation>
    </message>
    <message>
        <source>Перенос по словам</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Раскрасить сообщения</source>
        <translation>Colorear mensajes</translation>
    </message>
    <message>
        <source>Отправить список команд</source>
        <translation>Enviar lista de comandos</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Включен режим вывода отладочной информации.
В этом режиме функции конфигуратора не доступны.
Выключить режим отладки?</source>
        <translation>El modo de salida de depuración está activado.
En este modo las funciones del configurador no están disponibles.
¿Desactivar el modo de depuración?</translation>
    </message>
</context>
<context>
    <name>DeviceActionsController</name>
    <message>
        <source>Отправка пакета</source>
        <translation>Enviando un paquete</translation>
    </message>
    <message>
        <source>%1 в USB</source>
        <translation>%1 a USB</translation>
    </message>
    <message>
        <source>Режим преобразователя интерыейсов
недоступен в режиме удаленного конфигурированя.</source>
        <translation>El modo de convertidor de interfaz
no está disponible durante la configuración remota.</translation>
    </message>
    <message>
        <source>После переключения в режим преобразователя интерфейса,
функционал конфигуратора станет недоступным до перезагрузки
терминала или переподключения USB кабеля.
Переключить терминал в режим преобразователя интерфейса %1 в USB?
Используйте порт %2 для доступа из внешних программ.</source>
        <translation>Tras pasar al modo de convertidor de interfaz,
el configurador no funcionará hasta reiniciar
el terminal o volver a conectar el cable USB.
¿Pasar el terminal al modo de convertidor %1 a USB?
Use el puerto %2 para acceder desde otros programas.</translation>
    </message>
    <message>
        <source>Оставить открытым порт терминала для работы через консоль конфигуратора?</source>
        <translation>¿Mantener abierto el puerto del terminal para la consola del configurador?</translation>
    </message>
    <message>
        <source>Прозрачный режим</source>
        <translation>Modo transparente</translation>
    </message>
</context>
<context>
    <name>EraseForm</name>
    <message>
        <source>Очистка памяти</source>
        <translation>Borrado de memoria</translation>
    </message>
    <message>
        <source>    Очистка памяти</source>
        <translation>    Borrado de memoria</translation>
    </message>
    <message>
        <source>Настройки (EEPROM)</source>
        <translation>Ajustes (EEPROM)</translation>
    </message>
    <message>
        <source>Черный ящик (FLASH)</source>
        <translation>Caja negra (FLASH)</translation>
    </message>
    <message>
        <source>SD-карта</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Стереть ВСЁ</source>
        <translation>Borrar TODO</translation>
    </message>
    <message>
        <source>Стереть</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReloadForm</name>
    <message>
        <source>Перезагрузка</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>    Перезагрузка терминала</source>
        <translation>    Reinicio del terminal</translation>
    </message>
    <message>
        <source>Перезагрузить терминал?</source>
        <translation>¿Reiniciar el terminal?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
