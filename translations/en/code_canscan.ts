<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CanScanController</name>
    <message>
        <source>Добавить в CAN фильтр</source>
        <translation>Add to CAN filter</translation>
    </message>
    <message>
        <source>Добавление CAN фильтра</source>
        <translation>Adding a CAN filter</translation>
    </message>
    <message>
        <source>Запущено автоопределение ТС в базе CAN, дождитесь окончания выполнения</source>
        <translation>Vehicle auto-detection in the CAN base is running, wait until it ends</translation>
    </message>
    <message>
        <source>Значение больше четырех байт</source>
        <translation>The value is longer than four bytes</translation>
    </message>
    <message>
        <source>Не выбраны данные</source>
        <translation>No data selected</translation>
    </message>
    <message>
        <source>Номер фильтра должен быть от 0 до 31</source>
        <translation>The filter number must be from 0 to 31</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла %1: %2.</source>
        <translation>Error saving file %1: %2.</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Сохранить данные CAN сканера</source>
        <translation>Save the CAN scanner data</translation>
    </message>
    <message>
        <source>Укажите номер фильтра 0 - 31</source>
        <translation>Enter the filter number 0 - 31</translation>
    </message>
</context>
<context>
    <name>CansShematicForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Загрузить отмеченные</source>
        <translation>Download checked</translation>
    </message>
    <message>
        <source>Обновить список</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка подключения к серверу</source>
        <translation>Error connecting to the server</translation>
    </message>
    <message>
        <source>Ошибка получения списка схем</source>
        <translation>Error getting the list of schematics</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла %1: %2.</source>
        <translation>Error saving file %1: %2.</translation>
    </message>
    <message>
        <source>Схема %1 не загружена: %2</source>
        <translation>Schematic %1 was not downloaded: %2</translation>
    </message>
    <message>
        <source>получен не PDF-файл, или его не удалось записать</source>
        <translation>the file received is not a PDF file, or it could not be written</translation>
    </message>
</context>
<context>
    <name>SecurityFlagsForm</name>
    <message>
        <source>    Состояние техники</source>
        <translation>    Vehicle state</translation>
    </message>
    <message>
        <source>ABS (антиблокировочная система)</source>
        <translation>ABS (anti-lock braking system)</translation>
    </message>
    <message>
        <source>AIRBAG (подушка безопасности)</source>
        <translation>AIRBAG</translation>
    </message>
    <message>
        <source>CAN-модуль вошел в режим «sleep»</source>
        <translation>The CAN module entered «sleep» mode</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>ESP (Электронный регулятор устойчивости)</source>
        <translation>ESP (electronic stability program)</translation>
    </message>
    <message>
        <source>FAP (Фильтр макрочастиц)</source>
        <translation>FAP (particulate filter)</translation>
    </message>
    <message>
        <source>Koнтроллеры аварий (0x</source>
        <translation>Fault controllers (0x</translation>
    </message>
    <message>
        <source>Koнтроллеры аварий:</source>
        <translation>Fault controllers:</translation>
    </message>
    <message>
        <source>Webasto</source>
        <translation>Webasto</translation>
    </message>
    <message>
        <source>Аварийная температура масла в гидросистеме силовых цилиндров</source>
        <translation>Critical oil temperature in the power cylinder hydraulics</translation>
    </message>
    <message>
        <source>Аварийная температура масла в гидросистеме ходовой части</source>
        <translation>Critical oil temperature in the chassis hydraulics</translation>
    </message>
    <message>
        <source>Аварийное давление масла в двигателе</source>
        <translation>Critical engine oil pressure</translation>
    </message>
    <message>
        <source>Аварийный уровень охлаждающей жидкости</source>
        <translation>Critical coolant level</translation>
    </message>
    <message>
        <source>Автомобиль был закрыт с заводского пульта управления</source>
        <translation>The vehicle was locked with the factory remote</translation>
    </message>
    <message>
        <source>Автомобиль был открыт с заводского пульта управления</source>
        <translation>The vehicle was unlocked with the factory remote</translation>
    </message>
    <message>
        <source>Автомобиль закрыт с заводского пульта управления</source>
        <translation>The vehicle is locked with the factory remote</translation>
    </message>
    <message>
        <source>Автономный двигатель заведен</source>
        <translation>Auxiliary engine running</translation>
    </message>
    <message>
        <source>Ближний свет фар</source>
        <translation>Low beam</translation>
    </message>
    <message>
        <source>Бункер зерна 100%</source>
        <translation>Grain tank 100%</translation>
    </message>
    <message>
        <source>Бункер зерна 70%</source>
        <translation>Grain tank 70%</translation>
    </message>
    <message>
        <source>Включен привод выгрузного шнека при слож. выгр</source>
        <translation>Unloading auger drive on with the unloader folded</translation>
    </message>
    <message>
        <source>Включена первая задняя гидравлика</source>
        <translation>First rear hydraulics on</translation>
    </message>
    <message>
        <source>Вторая задняя гидравлика</source>
        <translation>Second rear hydraulics</translation>
    </message>
    <message>
        <source>Вторая передняя гидравлика</source>
        <translation>Second front hydraulics</translation>
    </message>
    <message>
        <source>Выгрузка из бункера</source>
        <translation>Unloading the tank</translation>
    </message>
    <message>
        <source>Выгрузная труба</source>
        <translation>Unloading tube</translation>
    </message>
    <message>
        <source>Габаритные огни</source>
        <translation>Side lights</translation>
    </message>
    <message>
        <source>Готовность начать движение</source>
        <translation>Ready to drive</translation>
    </message>
    <message>
        <source>Давление / уровень масла</source>
        <translation>Oil pressure / level</translation>
    </message>
    <message>
        <source>Дальний свет фар</source>
        <translation>High beam</translation>
    </message>
    <message>
        <source>Двери пассажира</source>
        <translation>Passenger doors</translation>
    </message>
    <message>
        <source>Дверь водителя</source>
        <translation>Driver's door</translation>
    </message>
    <message>
        <source>Двигатель работает</source>
        <translation>Engine running</translation>
    </message>
    <message>
        <source>Динамическое зажигание</source>
        <translation>Dynamic ignition</translation>
    </message>
    <message>
        <source>Забивание соломотряса</source>
        <translation>Straw walker blockage</translation>
    </message>
    <message>
        <source>Заводская сигнализация активирована (находится в режиме тревоги)</source>
        <translation>Factory alarm activated (in alarm mode)</translation>
    </message>
    <message>
        <source>Задействован ножной тормоз</source>
        <translation>Foot brake applied</translation>
    </message>
    <message>
        <source>Задействован ручной тормоз</source>
        <translation>Hand brake applied</translation>
    </message>
    <message>
        <source>Задние пассажирские двери</source>
        <translation>Rear passenger doors</translation>
    </message>
    <message>
        <source>Задний блок отбора мощности</source>
        <translation>Rear power take-off</translation>
    </message>
    <message>
        <source>Задняя трехточечная система подвески</source>
        <translation>Rear three-point hitch</translation>
    </message>
    <message>
        <source>Зажигание</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Зарядка батареи</source>
        <translation>Battery charging</translation>
    </message>
    <message>
        <source>Засорен воздушный фильтр</source>
        <translation>Air filter clogged</translation>
    </message>
    <message>
        <source>Засорен масляный фильтр двигателя</source>
        <translation>Engine oil filter clogged</translation>
    </message>
    <message>
        <source>Засорен топливный фильтр</source>
        <translation>Fuel filter clogged</translation>
    </message>
    <message>
        <source>Засорен фильтр гидросистемы тормозов</source>
        <translation>Brake hydraulics filter clogged</translation>
    </message>
    <message>
        <source>Засорен фильтр масла гидравлической системы</source>
        <translation>Hydraulic oil filter clogged</translation>
    </message>
    <message>
        <source>Изношенные тормозные колодки</source>
        <translation>Worn brake pads</translation>
    </message>
    <message>
        <source>Индикатор запальной свечи</source>
        <translation>Glow plug indicator</translation>
    </message>
    <message>
        <source>Капот</source>
        <translation>Bonnet</translation>
    </message>
    <message>
        <source>Ключ в замке зажигания</source>
        <translation>Key in the ignition</translation>
    </message>
    <message>
        <source>Кондиционер</source>
        <translation>Air conditioning</translation>
    </message>
    <message>
        <source>Круиз-контроль</source>
        <translation>Cruise control</translation>
    </message>
    <message>
        <source>Крышка багажника</source>
        <translation>Boot lid</translation>
    </message>
    <message>
        <source>Крышка багажника была открыта с заводского пульта управления</source>
        <translation>The boot lid was opened with the factory remote</translation>
    </message>
    <message>
        <source>Левый джойстик влево</source>
        <translation>Left joystick left</translation>
    </message>
    <message>
        <source>Левый джойстик вперед</source>
        <translation>Left joystick forward</translation>
    </message>
    <message>
        <source>Левый джойстик вправо</source>
        <translation>Left joystick right</translation>
    </message>
    <message>
        <source>Левый джойстик назад</source>
        <translation>Left joystick back</translation>
    </message>
    <message>
        <source>Модуль отправил сигнал перепостановки в охрану</source>
        <translation>The module sent the re-arm signal</translation>
    </message>
    <message>
        <source>Мойка высокого давления (Kерхер)</source>
        <translation>High-pressure washer (Kärcher)</translation>
    </message>
    <message>
        <source>Молотильный барабан</source>
        <translation>Threshing drum</translation>
    </message>
    <message>
        <source>Наличие воды в топливе</source>
        <translation>Water in the fuel</translation>
    </message>
    <message>
        <source>Насос подачи жидкости</source>
        <translation>Liquid feed pump</translation>
    </message>
    <message>
        <source>Неисправность освещения</source>
        <translation>Lighting fault</translation>
    </message>
    <message>
        <source>Низкий уровень воды в баке</source>
        <translation>Low water level in the tank</translation>
    </message>
    <message>
        <source>Низкий уровень масла гидравлического</source>
        <translation>Low hydraulic oil level</translation>
    </message>
    <message>
        <source>Низкий уровень соли (песка) в баке</source>
        <translation>Low salt (sand) level in the tank</translation>
    </message>
    <message>
        <source>Низкий уровень топлива</source>
        <translation>Low fuel level</translation>
    </message>
    <message>
        <source>Низкое давление воздуха в шине</source>
        <translation>Low tyre pressure</translation>
    </message>
    <message>
        <source>Низкое давление масла гидравлической системы</source>
        <translation>Low hydraulic oil pressure</translation>
    </message>
    <message>
        <source>Обороты барабана</source>
        <translation>Drum speed</translation>
    </message>
    <message>
        <source>Обороты вентилятора очистки</source>
        <translation>Cleaning fan speed</translation>
    </message>
    <message>
        <source>Оператор отсутствует!</source>
        <translation>Operator absent!</translation>
    </message>
    <message>
        <source>Открыт вход в зерновой бункер</source>
        <translation>Grain tank access open</translation>
    </message>
    <message>
        <source>Охранная система (0x</source>
        <translation>Security system (0x</translation>
    </message>
    <message>
        <source>Охранная система:</source>
        <translation>Security system:</translation>
    </message>
    <message>
        <source>ПРОВЕРЬТЕ ДВИГАТЕЛЬ</source>
        <translation>CHECK ENGINE</translation>
    </message>
    <message>
        <source>Пассажирская дверь</source>
        <translation>Passenger door</translation>
    </message>
    <message>
        <source>Первая передняя гидравлика</source>
        <translation>First front hydraulics</translation>
    </message>
    <message>
        <source>Передний блок отбора мощности</source>
        <translation>Front power take-off</translation>
    </message>
    <message>
        <source>Передняя трехточечная система подвески</source>
        <translation>Front three-point hitch</translation>
    </message>
    <message>
        <source>Переливная секция гидроблока</source>
        <translation>Hydraulic block overflow section</translation>
    </message>
    <message>
        <source>Подача воды</source>
        <translation>Water supply</translation>
    </message>
    <message>
        <source>Правый джойстик влево</source>
        <translation>Right joystick left</translation>
    </message>
    <message>
        <source>Правый джойстик вперед</source>
        <translation>Right joystick forward</translation>
    </message>
    <message>
        <source>Правый джойстик вправо</source>
        <translation>Right joystick right</translation>
    </message>
    <message>
        <source>Правый джойстик назад</source>
        <translation>Right joystick back</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Приближающееся сервисное обслуживание</source>
        <translation>Service due soon</translation>
    </message>
    <message>
        <source>Пылесос</source>
        <translation>Vacuum cleaner</translation>
    </message>
    <message>
        <source>Рассеивание соли (песка)</source>
        <translation>Salt (sand) spreading</translation>
    </message>
    <message>
        <source>Ремень безопасности водителя</source>
        <translation>Driver's seat belt</translation>
    </message>
    <message>
        <source>Ремень безопасности пассажира</source>
        <translation>Passenger's seat belt</translation>
    </message>
    <message>
        <source>Ретардер автоматический</source>
        <translation>Automatic retarder</translation>
    </message>
    <message>
        <source>Ретардер ручной</source>
        <translation>Manual retarder</translation>
    </message>
    <message>
        <source>СТОП</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Система ручного тормоза</source>
        <translation>Hand brake system</translation>
    </message>
    <message>
        <source>Состояние сельхозтехники (0x</source>
        <translation>Agricultural machinery state (0x</translation>
    </message>
    <message>
        <source>Состояние сельхозтехники:</source>
        <translation>Agricultural machinery state:</translation>
    </message>
    <message>
        <source>Специальные световые сигналы</source>
        <translation>Special light signals</translation>
    </message>
    <message>
        <source>Температура / уровень хладагента</source>
        <translation>Coolant temperature / level</translation>
    </message>
    <message>
        <source>Третья задняя гидравлика</source>
        <translation>Third rear hydraulics</translation>
    </message>
    <message>
        <source>Третья передняя гидравлика</source>
        <translation>Third front hydraulics</translation>
    </message>
    <message>
        <source>Четвёртая задняя гидравлика</source>
        <translation>Fourth rear hydraulics</translation>
    </message>
    <message>
        <source>Четвёртая передняя гидравлика</source>
        <translation>Fourth front hydraulics</translation>
    </message>
    <message>
        <source>Чрезмерный люфт под молотильным барабаном</source>
        <translation>Excessive play under the threshing drum</translation>
    </message>
    <message>
        <source>Щетка</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Электрическая регулировка давления</source>
        <translation>Electric pressure control</translation>
    </message>
</context>
</TS>
