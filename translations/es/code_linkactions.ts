<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Имеются не записанные в терминал изменения, терминал не подключен.
Закрыть программу без записи?</source>
        <translation>Hay cambios que no se han escrito en el rastreador y no hay ningún rastreador conectado.
¿Cerrar el programa sin escribirlos?</translation>
    </message>
    <message>
        <source>Имеются не записанные в терминал изменения.
Отказаться от них и продолжить?</source>
        <translation>Hay cambios que no se han escrito en el rastreador.
¿Descartarlos y continuar?</translation>
    </message>
    <message>
        <source>Конфигурация, открытая из файла, была изменена и не записана в терминал.
Оставить её значения как изменения для записи в терминал?
Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.</source>
        <translation>La configuración abierta desde un archivo se modificó y no se escribió en el rastreador.
¿Conservar sus valores como los cambios que se escribirán en el rastreador?
Sí: conservarlos; No: descartarlos y mostrar la configuración del rastreador.</translation>
    </message>
    <message>
        <source>Изменения конфигурации не были записаны в терминал до его отключения.
Оставить их как изменения для записи в терминал?
Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.</source>
        <translation>Los cambios de la configuración no se escribieron en el rastreador antes de que se desconectara.
¿Conservarlos como los cambios que se escribirán en el rastreador?
Sí: conservarlos; No: descartarlos y mostrar la configuración del rastreador.</translation>
    </message>
    <message>
        <source>Изменения конфигурации не были записаны в терминал с серийным номером %1 до его отключения.
Подключен терминал с серийным номером %2.
Оставить их как изменения для записи в этот терминал?
Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.</source>
        <translation>Los cambios de la configuración no se escribieron en el rastreador con número de serie %1 antes de que se desconectara.
El rastreador conectado ahora tiene el número de serie %2.
¿Conservarlos como los cambios que se escribirán en este rastreador?
Sí: conservarlos; No: descartarlos y mostrar la configuración del rastreador.</translation>
    </message>
</context>
<context>
    <name>DisabledHints</name>
    <message>
        <source>Доступно, когда тарировка не идёт: завершите её или закройте мастер</source>
        <translation>Disponible cuando no hay una calibración en curso: termínela o cierre el asistente</translation>
    </message>
    <message>
        <source>Выберите ДУТ в списке</source>
        <translation>Elija un sensor de combustible en la lista</translation>
    </message>
    <message>
        <source>Выберите ДУТ источником данных</source>
        <translation>Elija un sensor de combustible como fuente de datos</translation>
    </message>
    <message>
        <source>Доступно при подключённом терминале, когда не идёт поиск по дате и не читается страница истории</source>
        <translation>Disponible con un terminal conectado, cuando no hay búsqueda por fecha ni se lee una página del historial</translation>
    </message>
    <message>
        <source>Доступно при подключённом терминале, когда история не считывается</source>
        <translation>Disponible con un terminal conectado, cuando no se está leyendo el historial</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Идёт обмен с терминалом. Повторите действие, когда он закончится.</source>
        <translation>Hay un intercambio en curso con el rastreador. Repita la acción cuando termine.</translation>
    </message>
    <message>
        <source>Терминал занят</source>
        <translation>Rastreador ocupado</translation>
    </message>
</context>
</TS>
