<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>NetLists</name>
    <message>
        <source>В файле %1 строк, список вмещает %2.</source>
        <translation>El archivo tiene %1 líneas, la lista admite %2.</translation>
    </message>
    <message>
        <source>Строка %1: &quot;%2&quot; не MCC+MNC сети.</source>
        <translation>Línea %1: &quot;%2&quot; no es un MCC+MNC de red.</translation>
    </message>
</context>
<context>
    <name>NetListForm</name>
    <message>
        <source>    Предпочтительные сети</source>
        <translation>    Redes preferidas</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>ID сети</source>
        <translation>ID de red</translation>
    </message>
    <message>
        <source>Загрузить из CSV</source>
        <translation>Cargar desde CSV</translation>
    </message>
    <message>
        <source>Сохранить в CSV</source>
        <translation>Guardar en CSV</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>    Чёрный список сетей SIM</source>
        <translation>    Lista negra de redes SIM</translation>
    </message>
    <message>
        <source>    Список предпочтительных сетей SIM</source>
        <translation>    Lista de redes preferidas SIM</translation>
    </message>
</context>
<context>
    <name>NetListEditor</name>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Проверьте правильность ввода. MCC+MNC сети без пробела</source>
        <translation>Compruebe la entrada. MCC+MNC de la red sin espacios</translation>
    </message>
    <message>
        <source>Открыть CSV файл</source>
        <translation>Abrir archivo CSV</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Файл %1 не загружен. %2</source>
        <translation>El archivo %1 no se cargó. %2</translation>
    </message>
    <message>
        <source>Сохранить CSV файл</source>
        <translation>Guardar archivo CSV</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Отключение PIN</source>
        <translation>Desactivación del PIN</translation>
    </message>
    <message>
        <source>Отключить PIN на SIM0?</source>
        <translation>¿Desactivar el PIN en SIM0?</translation>
    </message>
    <message>
        <source>Отключить PIN на SIM1?</source>
        <translation>¿Desactivar el PIN en SIM1?</translation>
    </message>
    <message>
        <source>Веларис</source>
        <translation>Velaris</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>SetupPinForm</name>
    <message>
        <source>    Установка PIN кода</source>
        <translation>    Configuración del código PIN</translation>
    </message>
    <message>
        <source>PIN должен состоять от 4 до 8 цифр</source>
        <translation>El PIN debe tener de 4 a 8 dígitos</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Установка PIN</source>
        <translation>Configuración del PIN</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>Основной</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Альтернативный</source>
        <translation>Alternativo</translation>
    </message>
    <message>
        <source>Дополнительный</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Основной сервер</source>
        <translation>Servidor principal</translation>
    </message>
    <message>
        <source>Альтернативный сервер</source>
        <translation>Servidor alternativo</translation>
    </message>
    <message>
        <source>Дополнительный сервер</source>
        <translation>Servidor adicional</translation>
    </message>
    <message>
        <source>Память терминала</source>
        <translation>Memoria del terminal</translation>
    </message>
</context>
</TS>
