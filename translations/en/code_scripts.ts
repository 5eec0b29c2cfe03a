<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FindTextForm</name>
    <message>
        <source>    Поиск</source>
        <translation>    Find</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Заменить:</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Заменить всё</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Обратное направление поиска</source>
        <translation>Search backwards</translation>
    </message>
    <message>
        <source>Только целые слова</source>
        <translation>Whole words only</translation>
    </message>
    <message>
        <source>Учитывать регистр</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Зациклить поиск</source>
        <translation>Wrap around</translation>
    </message>
    <message>
        <source>Регулярные выражения</source>
        <translation>Regular expressions</translation>
    </message>
    <message>
        <source>Прозрачность:</source>
        <translation>Opacity:</translation>
    </message>
</context>
<context>
    <name>PawnBuildRunOptForm</name>
    <message>
        <source>    Сборка и запуск</source>
        <translation>    Build and run</translation>
    </message>
    <message>
        <source>Параметры сборки и запуска</source>
        <translation>Build and run options</translation>
    </message>
    <message>
        <source>Флаги компилятора:</source>
        <translation>Compiler flags:</translation>
    </message>
    <message>
        <source>Аргументы запуска:</source>
        <translation>Run arguments:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PawnCompiler</name>
    <message>
        <source>Компилятор Pawn не найден или не запускается: %1 (путь задаёт настройка Pawn/CompilerPath)</source>
        <translation>The Pawn compiler is missing or cannot run: %1 (its path is the setting Pawn/CompilerPath)</translation>
    </message>
    <message>
        <source>Не удалось удалить прежний файл %1</source>
        <translation>Could not remove the earlier file %1</translation>
    </message>
    <message>
        <source>Компилятор не закончил работу за %1 с и остановлен</source>
        <translation>The compiler did not finish within %1 s and was stopped</translation>
    </message>
    <message>
        <source>Компилятор завершился аварийно</source>
        <translation>The compiler crashed</translation>
    </message>
    <message>
        <source>Компилятор не создал файл %1</source>
        <translation>The compiler did not write %1</translation>
    </message>
</context>
<context>
    <name>PawnEditorForm</name>
    <message>
        <source>Редактор Quillet скриптов</source>
        <translation>Quillet script editor</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сборка</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Выбор платформы</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Собрать</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Собрать и запустить</source>
        <translation>Build and run</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Найти и заменить</source>
        <translation>Find and replace</translation>
    </message>
    <message>
        <source>Каталог документации</source>
        <translation>Documentation folder</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Орвик703</source>
        <translation>Orvik703</translation>
    </message>
    <message>
        <source>Руководство по скриптам</source>
        <translation>Scripting manual</translation>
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
        <translation>Build and run options</translation>
    </message>
    <message>
        <source>Новый скрипт</source>
        <translation>New script</translation>
    </message>
    <message>
        <source>Открыть скрипт</source>
        <translation>Open script</translation>
    </message>
    <message>
        <source>Сохранить скрипт</source>
        <translation>Save script</translation>
    </message>
    <message>
        <source>Собрать скрипт</source>
        <translation>Build script</translation>
    </message>
    <message>
        <source>Собрать и запустить скрипт</source>
        <translation>Build and run script</translation>
    </message>
    <message>
        <source>Остановить скрипт</source>
        <translation>Stop script</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Слишком длинное имя скрипта, максимальный размер имени 8+3</source>
        <translation>The script name is too long; names may have at most 8+3 characters</translation>
    </message>
    <message>
        <source> Платформа: Орвик</source>
        <translation> Platform: Orvik</translation>
    </message>
    <message>
        <source>Слишком большой размер файла</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Ошибка сохраниения скрипта</source>
        <translation>The script could not be saved</translation>
    </message>
    <message>
        <source>Сохранить скрипт как...</source>
        <translation>Save script as...</translation>
    </message>
    <message>
        <source>Сохранение</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Произведено %1 замен</source>
        <translation>%1 replacements made</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Сохранить изменения в скрипте &quot;</source>
        <translation>Save the changes to the script &quot;</translation>
    </message>
</context>
<context>
    <name>PawnOptionsForm</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>    Настройки</source>
        <translation>    Settings</translation>
    </message>
    <message>
        <source>Настройки редактора</source>
        <translation>Editor settings</translation>
    </message>
    <message>
        <source>Подсветка строки:</source>
        <translation>Highlight the line:</translation>
    </message>
    <message>
        <source>Авто отступ:</source>
        <translation>Auto indent:</translation>
    </message>
    <message>
        <source>Заменять TAB пробелами:</source>
        <translation>Spaces for TAB:</translation>
    </message>
    <message>
        <source>Количество пробелов:</source>
        <translation>Number of spaces:</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Тема:</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>Основной текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Операторы:</source>
        <translation>Operators:</translation>
    </message>
    <message>
        <source>Фон:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Числа:</source>
        <translation>Numbers:</translation>
    </message>
    <message>
        <source>Выделение текста:</source>
        <translation>Selection:</translation>
    </message>
    <message>
        <source>Строки:</source>
        <translation>Strings:</translation>
    </message>
    <message>
        <source>Комментарии:</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>Активная строка:</source>
        <translation>Current line:</translation>
    </message>
    <message>
        <source>Ключевые слова: </source>
        <translation>Keywords: </translation>
    </message>
    <message>
        <source>Не закрытая стока:</source>
        <translation>Unclosed string:</translation>
    </message>
    <message>
        <source>Директивы:</source>
        <translation>Directives:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScriptFlow</name>
    <message>
        <source>Скрипты терминала</source>
        <translation>Tracker scripts</translation>
    </message>
    <message>
        <source>Терминал не принял вход в файловую систему</source>
        <translation>The tracker refused the file-system login</translation>
    </message>
    <message>
        <source>Загрузка скрипта</source>
        <translation>Script upload</translation>
    </message>
    <message>
        <source>Не удалось загрузить скрипт в терминал</source>
        <translation>The script could not be uploaded to the tracker</translation>
    </message>
    <message>
        <source>Удаление скрипта</source>
        <translation>Deleting a script</translation>
    </message>
    <message>
        <source>Не удалось удалить скрипт %1</source>
        <translation>The script %1 could not be deleted</translation>
    </message>
    <message>
        <source>Имя скрипта %1 содержит недопустимый символ (",", ";" или "|")</source>
        <translation>The script name %1 holds a character the tracker cannot take (",", ";" or "|")</translation>
    </message>
</context>
<context>
    <name>ScriptPageRules</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Остановлен</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>SelectScriptForm</name>
    <message>
        <source>    Выбор скрипта</source>
        <translation>    Choose a script</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScriptController</name>
    <message>
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановлен</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Чтение списка скриптов...</source>
        <translation>Reading the script list...</translation>
    </message>
    <message>
        <source>Скрипты терминала</source>
        <translation>Tracker scripts</translation>
    </message>
    <message>
        <source>Предыдущая операция со скриптом ещё не закончена</source>
        <translation>The previous script operation has not finished yet</translation>
    </message>
    <message>
        <source>Выбор файла скрипта</source>
        <translation>Choose a script file</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Имя файла не должно превышить 8+3 символа</source>
        <translation>The file name must not exceed 8+3 characters</translation>
    </message>
    <message>
        <source>Загрузка скрипта</source>
        <translation>Script upload</translation>
    </message>
    <message>
        <source>Скрипт с именем </source>
        <translation>A script named </translation>
    </message>
    <message>
        <source> уже существует, перезаписать?</source>
        <translation> already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Удаление скрипта</source>
        <translation>Delete script</translation>
    </message>
    <message>
        <source>Удалить скрипт </source>
        <translation>Delete script </translation>
    </message>
    <message>
        <source> ?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Запуск скрипта</source>
        <translation>Script start</translation>
    </message>
    <message>
        <source>Не выбран скрипт для запуска!</source>
        <translation>No script chosen to run!</translation>
    </message>
    <message>
        <source>Терминал не подключен</source>
        <translation>No tracker is connected</translation>
    </message>
</context>
</TS>
