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
    <message>
        <source>Автоопределение уже запущено</source>
        <translation>La detección automática ya está en marcha</translation>
    </message>
    <message>
        <source>База CAN</source>
        <translation>Base CAN</translation>
    </message>
    <message>
        <source>Для начала автоопределения необходимо остановить CAN сканер</source>
        <translation>Detenga el escáner CAN antes de iniciar la detección automática</translation>
    </message>
    <message>
        <source>Не удалось автоматически определить транспортное средство, выберете из списка вручную</source>
        <translation>No se pudo detectar el vehículo automáticamente, elíjalo de la lista</translation>
    </message>
    <message>
        <source>Не удалось открыть страницу поддерживаемых ТС</source>
        <translation>No se pudo abrir la página de vehículos compatibles</translation>
    </message>
    <message>
        <source>Ошибка записи текущей программы базы CAN</source>
        <translation>Error al escribir el programa actual de la base CAN</translation>
    </message>
    <message>
        <source>Ошибка сброса текущей программы базы CAN</source>
        <translation>Error al restablecer el programa actual de la base CAN</translation>
    </message>
    <message>
        <source>Перед началом определения транспортного средства убедитесь в корректном подключении терминала к CAN шине и на странице &quot;Интерфейсы&quot; корректно заданы режим работы CAN и скорость. Начать автоопределение?</source>
        <translation>Antes de detectar el vehículo, asegúrese de que el terminal está bien conectado al bus CAN y de que el modo y la velocidad CAN están bien configurados en la página &quot;Interfaces&quot;. ¿Iniciar la detección automática?</translation>
    </message>
    <message>
        <source>Поддерживаемые ТС</source>
        <translation>Vehículos compatibles</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Сбросить программу базы CAN до текущей конфигурации?</source>
        <translation>¿Restablecer el programa de la base CAN a la configuración actual?</translation>
    </message>
</context>
<context>
    <name>CanFilterController</name>
    <message>
        <source>&lt;p&gt;Недопустимое описание параметра: &lt;font color=&apos;dark red&apos;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (cтрока &lt;b&gt;%2&lt;/b&gt;)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Допустимые символы: &lt;b&gt;a-z A-Z 0-9&lt;/b&gt;&lt;br&gt;Максимальная длина описания: &lt;b&gt;10&lt;/b&gt; символов&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Descripción de parámetro no válida: &lt;font color=&apos;dark red&apos;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (fila &lt;b&gt;%2&lt;/b&gt;)&lt;/p&gt;&lt;p&gt;&lt;i&gt;Caracteres permitidos: &lt;b&gt;a-z A-Z 0-9&lt;/b&gt;&lt;br&gt;Longitud máxima de la descripción: &lt;b&gt;10&lt;/b&gt; caracteres&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>CAN фильтр</source>
        <translation>Filtro CAN</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*.*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Для использования типа Little endian смещение и размер должны быть кратны одному байту</source>
        <translation>Para un tipo Little endian el desplazamiento y el tamaño deben ser bytes enteros</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Недопустимое значение фильтра: %1</source>
        <translation>Valor de filtro no válido: %1</translation>
    </message>
    <message>
        <source>Открыть параметры CAN фильтра для ТС</source>
        <translation>Abrir los ajustes del filtro CAN del vehículo</translation>
    </message>
    <message>
        <source>Ошибка ввода</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Ошибка записи текущего CAN фильтра</source>
        <translation>Error al escribir el filtro CAN actual</translation>
    </message>
    <message>
        <source>Ошибка сброса текущего CAN фильтра</source>
        <translation>Error al restablecer el filtro CAN actual</translation>
    </message>
    <message>
        <source>Профиль ТС не загружен: %1</source>
        <translation>El perfil del vehículo no se cargó: %1</translation>
    </message>
    <message>
        <source>Недопустимые значения профиля не загружены (%1); остальное загружено.</source>
        <translation>Los valores no válidos del perfil no se cargaron (%1); el resto se cargó.</translation>
    </message>
    <message>
        <source>Профиль ТС не сохранён: недописанные или недопустимые значения в строках %1.</source>
        <translation>El perfil del vehículo no se guardó: valores incompletos o no válidos en las filas %1.</translation>
    </message>
    <message>
        <source>название ТС</source>
        <translation>nombre del vehículo</translation>
    </message>
    <message>
        <source>строки %1</source>
        <translation>filas %1</translation>
    </message>
    <message>
        <source>Профиль ТС</source>
        <translation>Perfil del vehículo</translation>
    </message>
    <message>
        <source>Сбросить CAN фильтр до текущей конфигурации?</source>
        <translation>¿Restablecer el filtro CAN a la configuración actual?</translation>
    </message>
    <message>
        <source>Сохранить параметры CAN фильтра и пушера для ТС</source>
        <translation>Guardar los ajustes del filtro y del emisor CAN del vehículo</translation>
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
    <message>
        <source>База CAN</source>
        <translation>Base CAN</translation>
    </message>
    <message>
        <source>Загруженная база CAN не установлена: %1</source>
        <translation>La base CAN descargada no se instaló: %1</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Не удалось войти в файловую систему терминала</source>
        <translation>No se pudo iniciar sesión en el sistema de archivos del terminal</translation>
    </message>
    <message>
        <source>Не удалось записать файл программы: %1</source>
        <translation>No se pudo escribir el archivo del programa: %1</translation>
    </message>
    <message>
        <source>Необходимо выбрать профиль ТС</source>
        <translation>Elija un perfil de vehículo</translation>
    </message>
    <message>
        <source>Обновление базы CAN</source>
        <translation>Actualización de la base CAN</translation>
    </message>
    <message>
        <source>Ошибка записи файла программы базы CAN в терминал</source>
        <translation>Error al escribir el archivo del programa de la base CAN en el terminal</translation>
    </message>
    <message>
        <source>Папка программы базы CAN на терминале задана неверно (Device/ExtCanBaseProgPath)</source>
        <translation>La carpeta del programa de la base CAN en el terminal está mal configurada (Device/ExtCanBaseProgPath)</translation>
    </message>
    <message>
        <source>Параметр / Флаг</source>
        <translation>Parámetro / Indicador</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Связь с терминалом потеряна</source>
        <translation>Se perdió la conexión con el terminal</translation>
    </message>
    <message>
        <source>Терминал не ответил на загрузку программы базы CAN</source>
        <translation>El terminal no respondió a la carga del programa de la base CAN</translation>
    </message>
    <message>
        <source>Терминал не принял вход в файловую систему</source>
        <translation>El terminal no aceptó el inicio de sesión en el sistema de archivos</translation>
    </message>
    <message>
        <source>Только в активном режиме</source>
        <translation>Solo en modo activo</translation>
    </message>
</context>
<context>
    <name>CanInterfacesController</name>
    <message>
        <source>&lt;p&gt;Применить настройки CAN%1?&lt;/p&gt;&lt;p&gt;&lt;i&gt;Настройки вступят в силу &lt;b&gt;сразу&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;¿Aplicar los ajustes de CAN%1?&lt;/p&gt;&lt;p&gt;&lt;i&gt;Los ajustes se aplican &lt;b&gt;de inmediato&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Сбросить настройки CAN%1 к состоянию рабочей конфигурации?&lt;/p&gt;&lt;p&gt;&lt;i&gt;Настройки вступят в силу &lt;b&gt;сразу&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;¿Restablecer los ajustes de CAN%1 a la configuración de trabajo?&lt;/p&gt;&lt;p&gt;&lt;i&gt;Los ajustes se aplican &lt;b&gt;de inmediato&lt;/b&gt;&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Автоопределение скорости CAN</source>
        <translation>Detección de la velocidad CAN</translation>
    </message>
    <message>
        <source>Включите данный режим если уверены, что он вам нужен.</source>
        <translation>Active este modo solo si está seguro de que lo necesita.</translation>
    </message>
    <message>
        <source>Внимание! Данный режим на некоторых транспортных средствах может привести к ошибкам работы CAN шины.</source>
        <translation>¡Atención! En algunos vehículos este modo puede provocar errores en el bus CAN.</translation>
    </message>
    <message>
        <source>Не удалось определить скорость шины CAN%1, проверьте подключение к шине</source>
        <translation>No se pudo detectar la velocidad del bus CAN%1, compruebe la conexión al bus</translation>
    </message>
    <message>
        <source>Ошибка сброса текущих настроек</source>
        <translation>Error al restablecer los ajustes actuales</translation>
    </message>
    <message>
        <source>Ошибка установки текущих параметров</source>
        <translation>Error al establecer los parámetros actuales</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>CanLogCaptureController</name>
    <message>
        <source>LOG Files (*.log)</source>
        <translation>Archivos LOG (*.log)</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сохранить CAN лог</source>
        <translation>Guardar el registro CAN</translation>
    </message>
</context>
<context>
    <name>CanPusherController</name>
    <message>
        <source>11 бит</source>
        <translation>11 bits</translation>
    </message>
    <message>
        <source>29 бит</source>
        <translation>29 bits</translation>
    </message>
    <message>
        <source>CAN пушер</source>
        <translation>Emisor CAN</translation>
    </message>
    <message>
        <source>Некорректный формат данных</source>
        <translation>Formato de datos no válido</translation>
    </message>
    <message>
        <source>Ошибка записи текущего CAN пушера</source>
        <translation>Error al escribir el emisor CAN actual</translation>
    </message>
    <message>
        <source>Ошибка сброса текущего CAN пушера</source>
        <translation>Error al restablecer el emisor CAN actual</translation>
    </message>
    <message>
        <source>Сбросить CAN пушер до текущей конфигурации?</source>
        <translation>¿Restablecer el emisor CAN a la configuración actual?</translation>
    </message>
</context>
</TS>
