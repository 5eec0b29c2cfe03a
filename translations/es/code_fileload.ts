<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>ConfigController</name>
    <message>
        <source>Терминал занят: идёт обмен с терминалом (чтение или запись конфигурации, передача файла). Файл конфигурации не открыт: откройте его, когда обмен закончится.</source>
        <translation>El rastreador está ocupado: hay un intercambio en curso con el rastreador (lectura o escritura de la configuración, transferencia de un archivo). El archivo de configuración no se abrió: ábralo cuando termine el intercambio.</translation>
    </message>
    <message>
        <source>Терминал занят: пароль терминала не изменён.</source>
        <translation>El rastreador está ocupado: la contraseña del rastreador no se cambió.</translation>
    </message>
    <message>
        <source>Терминал занят: удалённое конфигурирование не включено.</source>
        <translation>El rastreador está ocupado: la configuración remota no se activó.</translation>
    </message>
</context>
</TS>
