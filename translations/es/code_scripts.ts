<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FindTextForm</name>
    <message>
        <source>    Поиск</source>
        <translation>    Buscar</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Заменить:</source>
        <translation>Reemplazar:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Заменить всё</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Обратное направление поиска</source>
        <translation>Buscar hacia atrás</translation>
    </message>
    <message>
        <source>Только целые слова</source>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Учитывать регистр</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Зациклить поиск</source>
        <translation>Búsqueda circular</translation>
    </message>
    <message>
        <source>Регулярные выражения</source>
        <translation>Expresiones regulares</translation>
    </message>
    <message>
        <source>Прозрачность:</source>
        <translation>Opacidad:</translation>
    </message>
</context>
<context>
    <name>PawnBuildRunOptForm</name>
    <message>
        <source>    Сборка и запуск</source>
        <translation>    Compilar y ejecutar</translation>
    </message>
    <message>
        <source>Параметры сборки и запуска</source>
        <translation>Opciones de compilación y ejecución</translation>
    </message>
    <message>
        <source>Флаги компилятора:</source>
        <translation>Opciones del compilador:</translation>
    </message>
    <message>
        <source>Аргументы запуска:</source>
        <translation>Argumentos de ejecución:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PawnCompiler</name>
    <message>
        <source>Компилятор Pawn не найден или не запускается: %1 (путь задаёт настройка Pawn/CompilerPath)</source>
        <translation>El compilador Pawn no existe o no se puede ejecutar: %1 (su ruta es el ajuste Pawn/CompilerPath)</translation>
    </message>
    <message>
        <source>Не удалось удалить прежний файл %1</source>
        <translation>No se pudo borrar el archivo anterior %1</translation>
    </message>
    <message>
        <source>Компилятор не закончил работу за %1 с и остановлен</source>
        <translation>El compilador no terminó en %1 s y se detuvo</translation>
    </message>
    <message>
        <source>Компилятор завершился аварийно</source>
        <translation>El compilador terminó de forma anómala</translation>
    </message>
    <message>
        <source>Компилятор не создал файл %1</source>
        <translation>El compilador no creó el archivo %1</translation>
    </message>
</context>
<context>
    <name>PawnEditorForm</name>
    <message>
        <source>Редактор Quillet скриптов</source>
        <translation>Editor de scripts Quillet</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Сборка</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Выбор платформы</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Собрать</source>
        <translation>Compilar</translation>
    </message>
    <message>
        <source>Собрать и запустить</source>
        <translation>Compilar y ejecutar</translation>
    </message>
    <message>
        <source>Орвик702</source>
        <translation>Orvik702</translation>
    </message>
    <message>
        <source>Орвик71Х</source>
        <translation>Orvik71X</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Найти и заменить</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Каталог документации</source>
        <translation>Carpeta de documentación</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Орвик703</source>
        <translation>Orvik703</translation>
    </message>
    <message>
        <source>Руководство по скриптам</source>
        <translation>Manual de scripts</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Орвик704</source>
        <translation>Orvik704</translation>
    </message>
    <message>
        <source>Параметры сборки и запуска</source>
        <translation>Opciones de compilación y ejecución</translation>
    </message>
    <message>
        <source>Новый скрипт</source>
        <translation>Nuevo script</translation>
    </message>
    <message>
        <source>Открыть скрипт</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Сохранить скрипт</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>Собрать скрипт</source>
        <translation>Compilar script</translation>
    </message>
    <message>
        <source>Собрать и запустить скрипт</source>
        <translation>Compilar y ejecutar script</translation>
    </message>
    <message>
        <source>Остановить скрипт</source>
        <translation>Detener script</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Слишком длинное имя скрипта, максимальный размер имени 8+3</source>
        <translation>El nombre del script es demasiado largo; como máximo 8+3 caracteres</translation>
    </message>
    <message>
        <source> Платформа: Орвик</source>
        <translation> Plataforma: Orvik</translation>
    </message>
    <message>
        <source>Слишком большой размер файла</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Ошибка сохраниения скрипта</source>
        <translation>No se pudo guardar el script</translation>
    </message>
    <message>
        <source>Сохранить скрипт как...</source>
        <translation>Guardar script como...</translation>
    </message>
    <message>
        <source>Сохранение</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>El archivo %1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Произведено %1 замен</source>
        <translation>Reemplazos realizados: %1</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Сохранить изменения в скрипте &quot;</source>
        <translation>¿Guardar los cambios del script &quot;</translation>
    </message>
</context>
<context>
    <name>PawnOptionsForm</name>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>    Настройки</source>
        <translation>    Ajustes</translation>
    </message>
    <message>
        <source>Настройки редактора</source>
        <translation>Ajustes del editor</translation>
    </message>
    <message>
        <source>Подсветка строки:</source>
        <translation>Resaltar la línea:</translation>
    </message>
    <message>
        <source>Авто отступ:</source>
        <translation>Sangría automática:</translation>
    </message>
    <message>
        <source>Заменять TAB пробелами:</source>
        <translation>Espacios en vez de TAB:</translation>
    </message>
    <message>
        <source>Количество пробелов:</source>
        <translation>Número de espacios:</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Тема:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Основной текст:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Операторы:</source>
        <translation>Operadores:</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Числа:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>Выделение текста:</source>
        <translation>Selección:</translation>
    </message>
    <message>
        <source>Строки:</source>
        <translation>Cadenas:</translation>
    </message>
    <message>
        <source>Комментарии:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Активная строка:</source>
        <translation>Línea actual:</translation>
    </message>
    <message>
        <source>Ключевые слова: </source>
        <translation>Palabras clave: </translation>
    </message>
    <message>
        <source>Не закрытая стока:</source>
        <translation>Cadena sin cerrar:</translation>
    </message>
    <message>
        <source>Директивы:</source>
        <translation>Directivas:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScriptFlow</name>
    <message>
        <source>Скрипты терминала</source>
        <translation>Scripts del terminal</translation>
    </message>
    <message>
        <source>Терминал не принял вход в файловую систему</source>
        <translation>El terminal rechazó el acceso al sistema de archivos</translation>
    </message>
    <message>
        <source>Загрузка скрипта</source>
        <translation>Carga del script</translation>
    </message>
    <message>
        <source>Не удалось загрузить скрипт в терминал</source>
        <translation>No se pudo cargar el script en el terminal</translation>
    </message>
    <message>
        <source>Удаление скрипта</source>
        <translation>Eliminar script</translation>
    </message>
    <message>
        <source>Не удалось удалить скрипт %1</source>
        <translation>No se pudo eliminar el script %1</translation>
    </message>
    <message>
        <source>Имя скрипта %1 содержит недопустимый символ (",", ";" или "|")</source>
        <translation>El nombre del script %1 contiene un carácter no admitido (",", ";" o "|")</translation>
    </message>
</context>
<context>
    <name>ScriptPageRules</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Выполняется</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Остановлен</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Ejecutar</translation>
    </message>
</context>
<context>
    <name>SelectScriptForm</name>
    <message>
        <source>    Выбор скрипта</source>
        <translation>    Elegir un script</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScriptController</name>
    <message>
        <source>Выполняется</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Остановлен</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Чтение списка скриптов...</source>
        <translation>Leyendo la lista de scripts...</translation>
    </message>
    <message>
        <source>Скрипты терминала</source>
        <translation>Scripts del terminal</translation>
    </message>
    <message>
        <source>Предыдущая операция со скриптом ещё не закончена</source>
        <translation>La operación anterior con el script aún no ha terminado</translation>
    </message>
    <message>
        <source>Выбор файла скрипта</source>
        <translation>Elegir un archivo de script</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Имя файла не должно превышить 8+3 символа</source>
        <translation>El nombre del archivo no debe superar 8+3 caracteres</translation>
    </message>
    <message>
        <source>Загрузка скрипта</source>
        <translation>Carga del script</translation>
    </message>
    <message>
        <source>Скрипт с именем </source>
        <translation>Ya existe un script llamado </translation>
    </message>
    <message>
        <source> уже существует, перезаписать?</source>
        <translation>. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Удаление скрипта</source>
        <translation>Eliminar script</translation>
    </message>
    <message>
        <source>Удалить скрипт </source>
        <translation>¿Eliminar el script </translation>
    </message>
    <message>
        <source> ?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Запуск скрипта</source>
        <translation>Inicio del script</translation>
    </message>
    <message>
        <source>Не выбран скрипт для запуска!</source>
        <translation>¡No se ha elegido ningún script para ejecutar!</translation>
    </message>
    <message>
        <source>Терминал не подключен</source>
        <translation>No hay ningún terminal conectado</translation>
    </message>
</context>
</TS>
