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
<context>
    <name>RemoteLinkController</name>
    <message>
        <source>Информация</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Отсутствует подключение к сети интернет, проверьте подключение к сети.</source>
        <translation>No hay conexión a internet, compruebe la conexión de red.</translation>
    </message>
</context>
<context>
    <name>AboutController</name>
    <message>
        <source>Не удалось открыть </source>
        <translation>No se pudo abrir </translation>
    </message>
    <message>
        <source>Отсутствует файл справки.</source>
        <translation>Falta el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>AboutForm</name>
    <message>
        <source>    О Программе</source>
        <translation>    Acerca de</translation>
    </message>
    <message>
        <source>О Программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Версия базы CAN </source>
        <translation>Versión de la base CAN </translation>
    </message>
    <message>
        <source>Конфигуратор абонентских терминалов Орвик7XX.&lt;br&gt;Версия </source>
        <translation>Configurador de rastreadores Orvik7XX.&lt;br&gt;Versión </translation>
    </message>
    <message>
        <source>история версий</source>
        <translation>historial de versiones</translation>
    </message>
</context>
<context>
    <name>ConsoleController</name>
    <message>
        <source>Не удалось прочитать файл с командами</source>
        <translation>No se pudo leer el archivo de comandos</translation>
    </message>
    <message>
        <source>Открыть файл с командами</source>
        <translation>Abrir un archivo de comandos</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка создания файла</source>
        <translation>Error al crear el archivo</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Режим отладки не доступен в режиме удаленного конфигурирования!</source>
        <translation>¡El modo de depuración no está disponible en la configuración remota!</translation>
    </message>
    <message>
        <source>Сохранить бинарный лог</source>
        <translation>Guardar el registro en bruto</translation>
    </message>
    <message>
        <source>Сохранить лог</source>
        <translation>Guardar el registro</translation>
    </message>
</context>
<context>
    <name>DebugForm</name>
    <message>
        <source>    Режим отладки</source>
        <translation>    Modo de depuración</translation>
    </message>
    <message>
        <source>Источник:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Режим отладки</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Nivel:</translation>
    </message>
</context>
<context>
    <name>FileNotice</name>
    <message>
        <source>Файл сохранён: %1</source>
        <translation>Archivo guardado: %1</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation>El archivo %1 no se escribió: %2</translation>
    </message>
</context>
</TS>
