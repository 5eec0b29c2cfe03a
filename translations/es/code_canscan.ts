<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CanScanController</name>
    <message>
        <source>Добавить в CAN фильтр</source>
        <translation>Añadir al filtro CAN</translation>
    </message>
    <message>
        <source>Добавление CAN фильтра</source>
        <translation>Añadir un filtro CAN</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС в базе CAN, дождитесь окончания выполнения</source>
        <translation>La detección automática del vehículo en la base CAN está en curso, espere a que termine</translation>
    </message>
    <message>
        <source>Значение больше четырех байт</source>
        <translation>El valor tiene más de cuatro bytes</translation>
    </message>
    <message>
        <source>Не выбраны данные</source>
        <translation>No hay datos seleccionados</translation>
    </message>
    <message>
        <source>Номер фильтра должен быть от 0 до 31</source>
        <translation>El número de filtro debe estar entre 0 y 31</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла %1: %2.</source>
        <translation>Error al guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Сохранить данные CAN сканера</source>
        <translation>Guardar los datos del escáner CAN</translation>
    </message>
    <message>
        <source>Укажите номер фильтра 0 - 31</source>
        <translation>Indique el número de filtro 0 - 31</translation>
    </message>
</context>
<context>
    <name>CansShematicForm</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Загрузить отмеченные</source>
        <translation>Descargar marcados</translation>
    </message>
    <message>
        <source>Обновить список</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка подключения к серверу</source>
        <translation>Error al conectar con el servidor</translation>
    </message>
    <message>
        <source>Ошибка получения списка схем</source>
        <translation>Error al obtener la lista de esquemas</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла %1: %2.</source>
        <translation>Error al guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Схема %1 не загружена: %2</source>
        <translation>El esquema %1 no se descargó: %2</translation>
    </message>
    <message>
        <source>получен не PDF-файл, или его не удалось записать</source>
        <translation>el archivo recibido no es un PDF o no se pudo escribir</translation>
    </message>
</context>
<context>
    <name>SecurityFlagsForm</name>
    <message>
        <source>    Состояние техники</source>
        <translation>    Estado del vehículo</translation>
    </message>
    <message>
        <source>ABS (антиблокировочная система)</source>
        <translation>ABS (sistema antibloqueo de frenos)</translation>
    </message>
    <message>
        <source>AIRBAG (подушка безопасности)</source>
        <translation>AIRBAG (bolsa de aire)</translation>
    </message>
    <message>
        <source>CAN-модуль вошел в режим «sleep»</source>
        <translation>El módulo CAN entró en modo «sleep»</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>ESP (Электронный регулятор устойчивости)</source>
        <translation>ESP (control electrónico de estabilidad)</translation>
    </message>
    <message>
        <source>FAP (Фильтр макрочастиц)</source>
        <translation>FAP (filtro de partículas)</translation>
    </message>
    <message>
        <source>Koнтроллеры аварий (0x</source>
        <translation>Controladores de averías (0x</translation>
    </message>
    <message>
        <source>Koнтроллеры аварий:</source>
        <translation>Controladores de averías:</translation>
    </message>
    <message>
        <source>Webasto</source>
        <translation>Webasto</translation>
    </message>
    <message>
        <source>Аварийная температура масла в гидросистеме силовых цилиндров</source>
        <translation>Temperatura crítica del aceite en la hidráulica de los cilindros</translation>
    </message>
    <message>
        <source>Аварийная температура масла в гидросистеме ходовой части</source>
        <translation>Temperatura crítica del aceite en la hidráulica del tren de rodaje</translation>
    </message>
    <message>
        <source>Аварийное давление масла в двигателе</source>
        <translation>Presión crítica del aceite del motor</translation>
    </message>
    <message>
        <source>Аварийный уровень охлаждающей жидкости</source>
        <translation>Nivel crítico del refrigerante</translation>
    </message>
    <message>
        <source>Автомобиль был закрыт с заводского пульта управления</source>
        <translation>El vehículo fue cerrado con el mando de fábrica</translation>
    </message>
    <message>
        <source>Автомобиль был открыт с заводского пульта управления</source>
        <translation>El vehículo fue abierto con el mando de fábrica</translation>
    </message>
    <message>
        <source>Автомобиль закрыт с заводского пульта управления</source>
        <translation>El vehículo está cerrado con el mando de fábrica</translation>
    </message>
    <message>
        <source>Автономный двигатель заведен</source>
        <translation>Motor auxiliar en marcha</translation>
    </message>
    <message>
        <source>Ближний свет фар</source>
        <translation>Luz de cruce</translation>
    </message>
    <message>
        <source>Бункер зерна 100%</source>
        <translation>Tolva de grano 100%</translation>
    </message>
    <message>
        <source>Бункер зерна 70%</source>
        <translation>Tolva de grano 70%</translation>
    </message>
    <message>
        <source>Включен привод выгрузного шнека при слож. выгр</source>
        <translation>Accionamiento del sinfín de descarga con el tubo plegado</translation>
    </message>
    <message>
        <source>Включена первая задняя гидравлика</source>
        <translation>Primera hidráulica trasera activada</translation>
    </message>
    <message>
        <source>Вторая задняя гидравлика</source>
        <translation>Segunda hidráulica trasera</translation>
    </message>
    <message>
        <source>Вторая передняя гидравлика</source>
        <translation>Segunda hidráulica delantera</translation>
    </message>
    <message>
        <source>Выгрузка из бункера</source>
        <translation>Descarga de la tolva</translation>
    </message>
    <message>
        <source>Выгрузная труба</source>
        <translation>Tubo de descarga</translation>
    </message>
    <message>
        <source>Габаритные огни</source>
        <translation>Luces de posición</translation>
    </message>
    <message>
        <source>Готовность начать движение</source>
        <translation>Listo para circular</translation>
    </message>
    <message>
        <source>Давление / уровень масла</source>
        <translation>Presión / nivel de aceite</translation>
    </message>
    <message>
        <source>Дальний свет фар</source>
        <translation>Luz de carretera</translation>
    </message>
    <message>
        <source>Двери пассажира</source>
        <translation>Puertas del pasajero</translation>
    </message>
    <message>
        <source>Дверь водителя</source>
        <translation>Puerta del conductor</translation>
    </message>
    <message>
        <source>Двигатель работает</source>
        <translation>Motor en marcha</translation>
    </message>
    <message>
        <source>Динамическое зажигание</source>
        <translation>Encendido dinámico</translation>
    </message>
    <message>
        <source>Забивание соломотряса</source>
        <translation>Atasco del sacudidor de paja</translation>
    </message>
    <message>
        <source>Заводская сигнализация активирована (находится в режиме тревоги)</source>
        <translation>Alarma de fábrica activada (en modo de alarma)</translation>
    </message>
    <message>
        <source>Задействован ножной тормоз</source>
        <translation>Freno de pie aplicado</translation>
    </message>
    <message>
        <source>Задействован ручной тормоз</source>
        <translation>Freno de mano aplicado</translation>
    </message>
    <message>
        <source>Задние пассажирские двери</source>
        <translation>Puertas traseras de pasajeros</translation>
    </message>
    <message>
        <source>Задний блок отбора мощности</source>
        <translation>Toma de fuerza trasera</translation>
    </message>
    <message>
        <source>Задняя трехточечная система подвески</source>
        <translation>Enganche trasero de tres puntos</translation>
    </message>
    <message>
        <source>Зажигание</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Зарядка батареи</source>
        <translation>Carga de la batería</translation>
    </message>
    <message>
        <source>Засорен воздушный фильтр</source>
        <translation>Filtro de aire obstruido</translation>
    </message>
    <message>
        <source>Засорен масляный фильтр двигателя</source>
        <translation>Filtro de aceite del motor obstruido</translation>
    </message>
    <message>
        <source>Засорен топливный фильтр</source>
        <translation>Filtro de combustible obstruido</translation>
    </message>
    <message>
        <source>Засорен фильтр гидросистемы тормозов</source>
        <translation>Filtro de la hidráulica de frenos obstruido</translation>
    </message>
    <message>
        <source>Засорен фильтр масла гидравлической системы</source>
        <translation>Filtro de aceite hidráulico obstruido</translation>
    </message>
    <message>
        <source>Изношенные тормозные колодки</source>
        <translation>Pastillas de freno gastadas</translation>
    </message>
    <message>
        <source>Индикатор запальной свечи</source>
        <translation>Indicador de bujía de precalentamiento</translation>
    </message>
    <message>
        <source>Капот</source>
        <translation>Capó</translation>
    </message>
    <message>
        <source>Ключ в замке зажигания</source>
        <translation>Llave en el contacto</translation>
    </message>
    <message>
        <source>Кондиционер</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>Круиз-контроль</source>
        <translation>Control de crucero</translation>
    </message>
    <message>
        <source>Крышка багажника</source>
        <translation>Tapa del maletero</translation>
    </message>
    <message>
        <source>Крышка багажника была открыта с заводского пульта управления</source>
        <translation>La tapa del maletero fue abierta con el mando de fábrica</translation>
    </message>
    <message>
        <source>Левый джойстик влево</source>
        <translation>Joystick izquierdo a la izquierda</translation>
    </message>
    <message>
        <source>Левый джойстик вперед</source>
        <translation>Joystick izquierdo hacia delante</translation>
    </message>
    <message>
        <source>Левый джойстик вправо</source>
        <translation>Joystick izquierdo a la derecha</translation>
    </message>
    <message>
        <source>Левый джойстик назад</source>
        <translation>Joystick izquierdo hacia atrás</translation>
    </message>
    <message>
        <source>Модуль отправил сигнал перепостановки в охрану</source>
        <translation>El módulo envió la señal de rearme</translation>
    </message>
    <message>
        <source>Мойка высокого давления (Kерхер)</source>
        <translation>Hidrolimpiadora (Kärcher)</translation>
    </message>
    <message>
        <source>Молотильный барабан</source>
        <translation>Tambor de trilla</translation>
    </message>
    <message>
        <source>Наличие воды в топливе</source>
        <translation>Agua en el combustible</translation>
    </message>
    <message>
        <source>Насос подачи жидкости</source>
        <translation>Bomba de alimentación de líquido</translation>
    </message>
    <message>
        <source>Неисправность освещения</source>
        <translation>Avería de la iluminación</translation>
    </message>
    <message>
        <source>Низкий уровень воды в баке</source>
        <translation>Nivel bajo de agua en el depósito</translation>
    </message>
    <message>
        <source>Низкий уровень масла гидравлического</source>
        <translation>Nivel bajo de aceite hidráulico</translation>
    </message>
    <message>
        <source>Низкий уровень соли (песка) в баке</source>
        <translation>Nivel bajo de sal (arena) en el depósito</translation>
    </message>
    <message>
        <source>Низкий уровень топлива</source>
        <translation>Nivel bajo de combustible</translation>
    </message>
    <message>
        <source>Низкое давление воздуха в шине</source>
        <translation>Presión baja de los neumáticos</translation>
    </message>
    <message>
        <source>Низкое давление масла гидравлической системы</source>
        <translation>Presión baja del aceite hidráulico</translation>
    </message>
    <message>
        <source>Обороты барабана</source>
        <translation>Revoluciones del tambor</translation>
    </message>
    <message>
        <source>Обороты вентилятора очистки</source>
        <translation>Revoluciones del ventilador de limpieza</translation>
    </message>
    <message>
        <source>Оператор отсутствует!</source>
        <translation>¡Operador ausente!</translation>
    </message>
    <message>
        <source>Открыт вход в зерновой бункер</source>
        <translation>Acceso a la tolva de grano abierto</translation>
    </message>
    <message>
        <source>Охранная система (0x</source>
        <translation>Sistema de seguridad (0x</translation>
    </message>
    <message>
        <source>Охранная система:</source>
        <translation>Sistema de seguridad:</translation>
    </message>
    <message>
        <source>ПРОВЕРЬТЕ ДВИГАТЕЛЬ</source>
        <translation>REVISE EL MOTOR</translation>
    </message>
    <message>
        <source>Пассажирская дверь</source>
        <translation>Puerta del pasajero</translation>
    </message>
    <message>
        <source>Первая передняя гидравлика</source>
        <translation>Primera hidráulica delantera</translation>
    </message>
    <message>
        <source>Передний блок отбора мощности</source>
        <translation>Toma de fuerza delantera</translation>
    </message>
    <message>
        <source>Передняя трехточечная система подвески</source>
        <translation>Enganche delantero de tres puntos</translation>
    </message>
    <message>
        <source>Переливная секция гидроблока</source>
        <translation>Sección de rebose del bloque hidráulico</translation>
    </message>
    <message>
        <source>Подача воды</source>
        <translation>Suministro de agua</translation>
    </message>
    <message>
        <source>Правый джойстик влево</source>
        <translation>Joystick derecho a la izquierda</translation>
    </message>
    <message>
        <source>Правый джойстик вперед</source>
        <translation>Joystick derecho hacia delante</translation>
    </message>
    <message>
        <source>Правый джойстик вправо</source>
        <translation>Joystick derecho a la derecha</translation>
    </message>
    <message>
        <source>Правый джойстик назад</source>
        <translation>Joystick derecho hacia atrás</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Приближающееся сервисное обслуживание</source>
        <translation>Mantenimiento próximo</translation>
    </message>
    <message>
        <source>Пылесос</source>
        <translation>Aspiradora</translation>
    </message>
    <message>
        <source>Рассеивание соли (песка)</source>
        <translation>Esparcido de sal (arena)</translation>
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
        <source>Ретардер автоматический</source>
        <translation>Retardador automático</translation>
    </message>
    <message>
        <source>Ретардер ручной</source>
        <translation>Retardador manual</translation>
    </message>
    <message>
        <source>СТОП</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Система ручного тормоза</source>
        <translation>Sistema del freno de mano</translation>
    </message>
    <message>
        <source>Состояние сельхозтехники (0x</source>
        <translation>Estado de la maquinaria agrícola (0x</translation>
    </message>
    <message>
        <source>Состояние сельхозтехники:</source>
        <translation>Estado de la maquinaria agrícola:</translation>
    </message>
    <message>
        <source>Специальные световые сигналы</source>
        <translation>Señales luminosas especiales</translation>
    </message>
    <message>
        <source>Температура / уровень хладагента</source>
        <translation>Temperatura / nivel del refrigerante</translation>
    </message>
    <message>
        <source>Третья задняя гидравлика</source>
        <translation>Tercera hidráulica trasera</translation>
    </message>
    <message>
        <source>Третья передняя гидравлика</source>
        <translation>Tercera hidráulica delantera</translation>
    </message>
    <message>
        <source>Четвёртая задняя гидравлика</source>
        <translation>Cuarta hidráulica trasera</translation>
    </message>
    <message>
        <source>Четвёртая передняя гидравлика</source>
        <translation>Cuarta hidráulica delantera</translation>
    </message>
    <message>
        <source>Чрезмерный люфт под молотильным барабаном</source>
        <translation>Holgura excesiva bajo el tambor de trilla</translation>
    </message>
    <message>
        <source>Щетка</source>
        <translation>Cepillo</translation>
    </message>
    <message>
        <source>Электрическая регулировка давления</source>
        <translation>Regulación eléctrica de la presión</translation>
    </message>
</context>
</TS>
