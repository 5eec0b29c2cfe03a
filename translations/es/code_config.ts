<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>AuthenticationForm</name>
    <message>
        <source>Авторизация</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>    Авторизация</source>
        <translation>    Autorización</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Введите код разработчика</source>
        <translation>Introduzca el código de desarrollador</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Авто</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Установка PIN</source>
        <translation>Configuración del PIN</translation>
    </message>
    <message>
        <source>PIN на SIM</source>
        <translation>PIN en la SIM</translation>
    </message>
    <message>
        <source> успешно установлен</source>
        <translation> establecido correctamente</translation>
    </message>
    <message>
        <source> не установлен</source>
        <translation> no establecido</translation>
    </message>
    <message>
        <source> успешно отключен</source>
        <translation> desactivado correctamente</translation>
    </message>
    <message>
        <source>Ошибка отключения PIN на SIM</source>
        <translation>Error al desactivar el PIN en la SIM</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Записать изменения в терминал?</source>
        <translation>Hay cambios que no se han escrito en el terminal.
¿Escribir los cambios en el terminal?</translation>
    </message>
    <message>
        <source>. Конфигурация не записана.</source>
        <translation>. La configuración no se ha escrito.</translation>
    </message>
    <message>
        <source>Версия прошивки терминала не поддерживается конфигуратором</source>
        <translation>El configurador no admite la versión de firmware del terminal</translation>
    </message>
    <message>
        <source>Загрузка программы базы CAN не завершилась</source>
        <translation>La carga del programa de la base CAN no terminó</translation>
    </message>
    <message>
        <source>Записать конфигурацию в трекер?</source>
        <translation>¿Escribir la configuración en el terminal?</translation>
    </message>
    <message>
        <source>Записать конфигурацию в трекер?
Перед ней в трекер будет загружен скрипт «%1».</source>
        <translation>¿Escribir la configuración en el terminal?
Antes se cargará en el terminal el script «%1».</translation>
    </message>
    <message>
        <source>Запись конфигурации</source>
        <translation>Escritura de la configuración</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Отсутствуют изменения для записи в терминал</source>
        <translation>No hay cambios para escribir en el terminal</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка записи конфигурации</source>
        <translation>Error de escritura de la configuración</translation>
    </message>
    <message>
        <source>Скрипт «%1» из файла конфигурации не может быть загружен в трекер. Конфигурация не записана.</source>
        <translation>El script «%1» del archivo de configuración no se puede cargar en el terminal. La configuración no se ha escrito.</translation>
    </message>
    <message>
        <source>Скрипт «%1» из файла конфигурации не удалось сохранить для загрузки в трекер. Конфигурация не записана.</source>
        <translation>No se pudo guardar el script «%1» del archivo de configuración para cargarlo. La configuración no se ha escrito.</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Ошибка ввода</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Укажите номер порта от 0 до 65535</source>
        <translation>Indique un número de puerto de 0 a 65535</translation>
    </message>
    <message>
        <source>Задание одинаковых серверов ни к чему хорошему не приведет!</source>
        <translation>¡Configurar servidores iguales no traerá nada bueno!</translation>
    </message>
    <message>
        <source>Необходимо задать настройки основного сервера, иначе настройки остальных записаны не будут!</source>
        <translation>¡Configure el servidor principal o los ajustes de los demás no se escribirán!</translation>
    </message>
    <message>
        <source>Укажите адрес датчика от 0 до 254</source>
        <translation>Indique una dirección de sensor de 0 a 254</translation>
    </message>
    <message>
        <source>Адреса ДУТ должны быть уникальны и не могут повторяться</source>
        <translation>Las direcciones de los sensores de combustible deben ser únicas y no pueden repetirse</translation>
    </message>
    <message>
        <source>Укажите адрес считывателя от 0 до 254</source>
        <translation>Indique una dirección de lector de 0 a 254</translation>
    </message>
</context>
</TS>
