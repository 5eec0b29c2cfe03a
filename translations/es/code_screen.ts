<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CansShematicForm</name>
    <message>
        <source>Список схем подключения CAN</source>
        <translation>Esquemas de conexión CAN</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Оператор А</source>
        <translation>Operador A</translation>
    </message>
    <message>
        <source>Оператор Б</source>
        <translation>Operador B</translation>
    </message>
    <message>
        <source>Оператор В</source>
        <translation>Operador V</translation>
    </message>
    <message>
        <source>Грузовик А</source>
        <translation>Camión A</translation>
    </message>
    <message>
        <source>Грузовик Б</source>
        <translation>Camión B</translation>
    </message>
    <message>
        <source>Автобус В</source>
        <translation>Autobús V</translation>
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
        <translation>diésel</translation>
    </message>
    <message>
        <source>Ошибка утверждения (assert)</source>
        <translation>Aserción fallida</translation>
    </message>
    <message>
        <source>Переполнение стека</source>
        <translation>Desbordamiento de pila</translation>
    </message>
    <message>
        <source>Выход за границы массива</source>
        <translation>Índice fuera de los límites</translation>
    </message>
    <message>
        <source>Недопустимый доступ к памяти</source>
        <translation>Acceso a memoria no válido</translation>
    </message>
    <message>
        <source>Недопустимая инструкция</source>
        <translation>Instrucción no válida</translation>
    </message>
    <message>
        <source>Недостаточно стека</source>
        <translation>Pila insuficiente</translation>
    </message>
    <message>
        <source>Недостаточно кучи</source>
        <translation>Montón insuficiente</translation>
    </message>
    <message>
        <source>Ошибка вызова функции</source>
        <translation>Error al llamar a la función</translation>
    </message>
    <message>
        <source>Деление на ноль</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Нет памяти для скрипта</source>
        <translation>Sin memoria para el script</translation>
    </message>
    <message>
        <source>Неверный формат файла скрипта</source>
        <translation>Formato de archivo de script no válido</translation>
    </message>
    <message>
        <source>Тестовый сервер</source>
        <translation>Servidor de prueba</translation>
    </message>
    <message>
        <source>Сервер мониторинга А</source>
        <translation>Servidor de monitoreo A</translation>
    </message>
    <message>
        <source>Сервер мониторинга Б</source>
        <translation>Servidor de monitoreo B</translation>
    </message>
</context>
<context>
    <name>DisabledHints</name>
    <message>
        <source>Доступно при подключённом терминале, когда нет обмена с ним</source>
        <translation>Disponible con un rastreador conectado y sin intercambio en curso</translation>
    </message>
    <message>
        <source>Доступно, когда нет обмена с терминалом</source>
        <translation>Disponible cuando no hay intercambio con el rastreador</translation>
    </message>
    <message>
        <source>Доступно при подключённом терминале, для которого есть новая прошивка</source>
        <translation>Disponible con un rastreador conectado para el que hay un firmware más reciente</translation>
    </message>
    <message>
        <source>Доступно по окончании проверки обновлений</source>
        <translation>Disponible al terminar la comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>Выберите файл в терминале и папку на компьютере, куда его сохранить</source>
        <translation>Elija un archivo en el rastreador y la carpeta del ordenador donde guardarlo</translation>
    </message>
    <message>
        <source>Выберите файл на компьютере</source>
        <translation>Elija un archivo en el ordenador</translation>
    </message>
    <message>
        <source>Карта недоступна: конфигуратор запущен с параметром -no3d</source>
        <translation>Sin mapa: el configurador se inició con -no3d</translation>
    </message>
</context>
</TS>
