<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CansShematicForm</name>
    <message>
        <source>Список схем подключения CAN</source>
        <translation>CAN wiring diagrams</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Оператор А</source>
        <translation>Operator A</translation>
    </message>
    <message>
        <source>Оператор Б</source>
        <translation>Operator B</translation>
    </message>
    <message>
        <source>Оператор В</source>
        <translation>Operator V</translation>
    </message>
    <message>
        <source>Грузовик А</source>
        <translation>Truck A</translation>
    </message>
    <message>
        <source>Грузовик Б</source>
        <translation>Truck B</translation>
    </message>
    <message>
        <source>Автобус В</source>
        <translation>Bus V</translation>
    </message>
    <message>
        <source>Трактор Г</source>
        <translation>Tractor G</translation>
    </message>
    <message>
        <source>Евро-5</source>
        <translation>Euro-5</translation>
    </message>
    <message>
        <source>дизель</source>
        <translation>diesel</translation>
    </message>
    <message>
        <source>Ошибка утверждения (assert)</source>
        <translation>Assertion failed</translation>
    </message>
    <message>
        <source>Переполнение стека</source>
        <translation>Stack overflow</translation>
    </message>
    <message>
        <source>Выход за границы массива</source>
        <translation>Array index out of bounds</translation>
    </message>
    <message>
        <source>Недопустимый доступ к памяти</source>
        <translation>Invalid memory access</translation>
    </message>
    <message>
        <source>Недопустимая инструкция</source>
        <translation>Invalid instruction</translation>
    </message>
    <message>
        <source>Недостаточно стека</source>
        <translation>Stack too small</translation>
    </message>
    <message>
        <source>Недостаточно кучи</source>
        <translation>Heap too small</translation>
    </message>
    <message>
        <source>Ошибка вызова функции</source>
        <translation>Function call failed</translation>
    </message>
    <message>
        <source>Деление на ноль</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Нет памяти для скрипта</source>
        <translation>No memory for the script</translation>
    </message>
    <message>
        <source>Неверный формат файла скрипта</source>
        <translation>Invalid script file format</translation>
    </message>
    <message>
        <source>Тестовый сервер</source>
        <translation>Test server</translation>
    </message>
    <message>
        <source>Сервер мониторинга А</source>
        <translation>Monitoring server A</translation>
    </message>
    <message>
        <source>Сервер мониторинга Б</source>
        <translation>Monitoring server B</translation>
    </message>
</context>
<context>
    <name>DisabledHints</name>
    <message>
        <source>Доступно при подключённом терминале, когда нет обмена с ним</source>
        <translation>Available with a tracker connected and no exchange with it running</translation>
    </message>
    <message>
        <source>Доступно, когда нет обмена с терминалом</source>
        <translation>Available when no exchange with the tracker runs</translation>
    </message>
    <message>
        <source>Доступно при подключённом терминале, для которого есть новая прошивка</source>
        <translation>Available with a tracker connected for which newer firmware exists</translation>
    </message>
    <message>
        <source>Доступно по окончании проверки обновлений</source>
        <translation>Available once the update check has ended</translation>
    </message>
    <message>
        <source>Выберите файл в терминале и папку на компьютере, куда его сохранить</source>
        <translation>Choose a file on the tracker and the folder on the computer to save it in</translation>
    </message>
    <message>
        <source>Выберите файл на компьютере</source>
        <translation>Choose a file on the computer</translation>
    </message>
    <message>
        <source>Карта недоступна: конфигуратор запущен с параметром -no3d</source>
        <translation>No map: the configurator was started with -no3d</translation>
    </message>
</context>
</TS>
