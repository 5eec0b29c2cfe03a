<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CanBaseFlagsForm</name>
    <message>
        <source>    Состояние техники</source>
        <translation>    Estado del vehículo</translation>
    </message>
    <message>
        <source>Заводская сигнализация</source>
        <translation>Alarma de fábrica</translation>
    </message>
    <message>
        <source>Дверь водителя</source>
        <translation>Puerta del conductor</translation>
    </message>
    <message>
        <source>Дверь штурмана</source>
        <translation>Puerta del acompañante</translation>
    </message>
    <message>
        <source>Задняя левая дверь</source>
        <translation>Puerta trasera izquierda</translation>
    </message>
    <message>
        <source>Задняя правая дверь</source>
        <translation>Puerta trasera derecha</translation>
    </message>
    <message>
        <source>Багажник</source>
        <translation>Maletero</translation>
    </message>
    <message>
        <source>Капот</source>
        <translation>Capó</translation>
    </message>
    <message>
        <source>Индикатор подушек безопасности</source>
        <translation>Testigo de airbag</translation>
    </message>
    <message>
        <source>Ремень безопасности водителя</source>
        <translation>Cinturón del conductor</translation>
    </message>
    <message>
        <source>Ремень безопасности пассажира</source>
        <translation>Cinturón del pasajero</translation>
    </message>
    <message>
        <source>Ручной тормоз</source>
        <translation>Freno de mano</translation>
    </message>
    <message>
        <source>Ножной тормоз</source>
        <translation>Freno de pie</translation>
    </message>
    <message>
        <source>Сцепление</source>
        <translation>Embrague</translation>
    </message>
    <message>
        <source>Рычаг КПП в режиме «Нейтраль»</source>
        <translation>Palanca de cambios en punto muerto</translation>
    </message>
    <message>
        <source>Рычаг КПП в режиме «Движение»</source>
        <translation>Palanca de cambios en marcha</translation>
    </message>
    <message>
        <source>Индикатор «Check engine»</source>
        <translation>Testigo «Check engine»</translation>
    </message>
    <message>
        <source>Низкое давление масла</source>
        <translation>Presión de aceite baja</translation>
    </message>
    <message>
        <source>Высокая температура двигателя</source>
        <translation>Temperatura del motor alta</translation>
    </message>
    <message>
        <source>Индикатор свечей накаливания</source>
        <translation>Testigo de bujías de precalentamiento</translation>
    </message>
    <message>
        <source>Индикатор ABS</source>
        <translation>Testigo ABS</translation>
    </message>
    <message>
        <source>Индикатор ESP</source>
        <translation>Testigo ESP</translation>
    </message>
    <message>
        <source>Аварийка</source>
        <translation>Luces de emergencia</translation>
    </message>
    <message>
        <source>Неисправность световых приборов</source>
        <translation>Fallo de las luces</translation>
    </message>
    <message>
        <source>Низкий уровень охлаж. жидкости</source>
        <translation>Nivel de refrigerante bajo</translation>
    </message>
    <message>
        <source>Противотуманные фары передние</source>
        <translation>Antiniebla delanteros</translation>
    </message>
    <message>
        <source>Парковочные огни</source>
        <translation>Luces de posición</translation>
    </message>
    <message>
        <source>Ближний свет</source>
        <translation>Luz de cruce</translation>
    </message>
    <message>
        <source>Дальний свет</source>
        <translation>Luz de carretera</translation>
    </message>
    <message>
        <source>Противотуманные фары задние</source>
        <translation>Antiniebla traseros</translation>
    </message>
</context>
<context>
    <name>CanBaseReplacer</name>
    <message>
        <source>база повреждена</source>
        <translation>la base está dañada</translation>
    </message>
    <message>
        <source>в базе нет версии</source>
        <translation>la base no indica su versión</translation>
    </message>
    <message>
        <source>нет папки %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
</context>
<context>
    <name>CanBaseUpdatedBox</name>
    <message>
        <source>Обновление базы CAN</source>
        <translation>Actualización de la base CAN</translation>
    </message>
    <message>
        <source>База CAN успешно обновлена</source>
        <translation>La base CAN se ha actualizado</translation>
    </message>
    <message>
        <source>Bерсия </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Lista de cambios</translation>
    </message>
</context>
<context>
    <name>CanProfile</name>
    <message>
        <source>Файл не является профилем ТС (JSON объект)</source>
        <translation>El archivo no es un perfil de vehículo (objeto JSON)</translation>
    </message>
    <message>
        <source>Недопустимое значение в строке %1</source>
        <translation>Valor no válido en la fila %1</translation>
    </message>
</context>
<context>
    <name>WaitCanBusLogsForm</name>
    <message>
        <source>Чтение данных с CAN шины...</source>
        <translation>Leyendo el bus CAN...</translation>
    </message>
    <message>
        <source>Сообщений получено:</source>
        <translation>Mensajes recibidos:</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>CanBaseController</name>
    <message>
        <source>Автоопределение ТС</source>
        <translation>Detectar vehículo</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС, остановить?</source>
        <translation>La detección del vehículo está en marcha. ¿Detenerla?</translation>
    </message>
</context>
<context>
    <name>CanFilterController</name>
    <message>
        <source>Добавить в CAN фильтр</source>
        <translation>Añadir al filtro CAN</translation>
    </message>
</context>
<context>
    <name>CanScanController</name>
    <message>
        <source>Запустить опрос</source>
        <translation>Iniciar sondeo</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>ExtCanBaseController</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка программы базы CAN</source>
        <translation>Error del programa de la base CAN</translation>
    </message>
</context>
</TS>
