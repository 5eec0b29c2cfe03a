<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CalibrationTexts</name>
    <message>
        <source>Шаг пролива</source>
        <translation>Pour step</translation>
    </message>
    <message>
        <source>Значение ДУТа</source>
        <translation>Sensor value</translation>
    </message>
    <message>
        <source>С ДУТа </source>
        <translation>Sensor </translation>
    </message>
    <message>
        <source> нет сигнала!</source>
        <translation> gives no signal!</translation>
    </message>
    <message>
        <source>Не актуальная версия прошивки ДУТа </source>
        <translation>Outdated firmware of sensor </translation>
    </message>
    <message>
        <source> необходимо обновить!</source>
        <translation>, it must be updated!</translation>
    </message>
    <message>
        <source>ИД ДУТа </source>
        <translation>The model of sensor </translation>
    </message>
    <message>
        <source> не определен, необходимо выбрать из списка в ручную</source>
        <translation> is unknown, choose it from the list by hand</translation>
    </message>
    <message>
        <source>Для начала тарирования необходимо заполнить все активные поля!</source>
        <translation>Fill in every active field to start the calibration!</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>The same sensor is chosen as both data sources!</translation>
    </message>
    <message>
        <source>Необходимо обновить прошивку терминала не ниже </source>
        <translation>Update the tracker firmware to at least </translation>
    </message>
    <message>
        <source>Необходимо выровнять температуру топлива и ДУТа</source>
        <translation>Let the fuel and the sensor reach the same temperature</translation>
    </message>
    <message>
        <source>Убедитесь  что топливо зимнее, а так же в его фильтруемости в соответствии с погодными условиями</source>
        <translation>Make sure the fuel is winter fuel and filters well in this weather</translation>
    </message>
    <message>
        <source>Начать через: </source>
        <translation>Start in: </translation>
    </message>
    <message>
        <source>Начать тарировку</source>
        <translation>Start calibration</translation>
    </message>
</context>
<context>
    <name>FlsSmoothing</name>
    <message>
        <source>Без сглаживания</source>
        <translation>No smoothing</translation>
    </message>
    <message>
        <source>Бак до 200л</source>
        <translation>Tank up to 200 l</translation>
    </message>
    <message>
        <source>Бак от 200 до 1000л</source>
        <translation>Tank from 200 to 1000 l</translation>
    </message>
    <message>
        <source>Бак более 1000л</source>
        <translation>Tank over 1000 l</translation>
    </message>
    <message>
        <source>Тяжелые условия</source>
        <translation>Harsh conditions</translation>
    </message>
    <message>
        <source>Медианный</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Интеллектуалльный</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Не подключен</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Не ZERIZA</source>
        <translation>Not ZERIZA</translation>
    </message>
</context>
<context>
    <name>FlsUpdateFwForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>    Обновление прошивки ДУТ</source>
        <translation>    Sensor firmware update</translation>
    </message>
    <message>
        <source>ДУТ:</source>
        <translation>Sensor:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Сбросить настройки</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Открыть файл прошивки</source>
        <translation>Open firmware file</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ТД-100</source>
        <translation>TD-100</translation>
    </message>
    <message>
        <source>ТД-150</source>
        <translation>TD-150</translation>
    </message>
    <message>
        <source>ТД-500</source>
        <translation>TD-500</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл прошивки</source>
        <translation>The firmware file cannot be read</translation>
    </message>
    <message>
        <source>Выбор файла прошивки ДУТ</source>
        <translation>Choose the sensor firmware file</translation>
    </message>
    <message>
        <source>Не выбран файл прошивки</source>
        <translation>No firmware file chosen</translation>
    </message>
</context>
<context>
    <name>FuelSensorController</name>
    <message>
        <source>Обновление прошивки ДУТ</source>
        <translation>Fuel level sensor firmware update</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки ДУТ</source>
        <translation>Fuel level sensor firmware update failed</translation>
    </message>
    <message>
        <source>Ошибка загрузки прошивки ДУТ</source>
        <translation>Failed to upload the fuel level sensor firmware</translation>
    </message>
    <message>
        <source>LLS</source>
        <translation>LLS</translation>
    </message>
    <message>
        <source> (адр: </source>
        <translation> (addr: </translation>
    </message>
    <message>
        <source>ДУТ </source>
        <translation>Sensor </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ошибка установки параметров ДУТ</source>
        <translation>Failed to set the sensor parameters</translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве полного?</source>
        <translation>Set the current level as the full level?</translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве пустого?</source>
        <translation>Set the current level as the empty level?</translation>
    </message>
    <message>
        <source>Установка уровня</source>
        <translation>Level setting</translation>
    </message>
    <message>
        <source>Установка полного</source>
        <translation>Full level</translation>
    </message>
    <message>
        <source>Установка пустого</source>
        <translation>Empty level</translation>
    </message>
    <message>
        <source>Ошибка установки уровня полного</source>
        <translation>Failed to set the full level</translation>
    </message>
    <message>
        <source>Ошибка установки уровня пустого</source>
        <translation>Failed to set the empty level</translation>
    </message>
    <message>
        <source>Уровень полного успешно установлен (</source>
        <translation>Full level set (</translation>
    </message>
    <message>
        <source>Уровень пустого успешно установлен (</source>
        <translation>Empty level set (</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Настройка ДУТ Italon возможна только если подключен один ДУТ на шине</source>
        <translation>An Italon sensor can be set up only while it is the one sensor on the bus</translation>
    </message>
    <message>
        <source>Запрос информации о ДУТах</source>
        <translation>Asking the fuel sensors</translation>
    </message>
    <message>
        <source>Ошибка чтения информации с ДУТа</source>
        <translation>Failed to read the sensor information</translation>
    </message>
    <message>
        <source>Ошибка чтения параметров с ДУТа</source>
        <translation>Failed to read the sensor parameters</translation>
    </message>
    <message>
        <source>Не удалось определить модель ДУТа, выберите модель из списка</source>
        <translation>The sensor model is unknown, choose it from the list</translation>
    </message>
    <message>
        <source>Применение прошивки ДУТ</source>
        <translation>Applying the sensor firmware</translation>
    </message>
    <message>
        <source>обновление прошивки ДУТ</source>
        <translation>sensor firmware update</translation>
    </message>
    <message>
        <source>ДУТ успешно обновлен, обновить другой ДУТ?</source>
        <translation>The sensor has been updated. Update another sensor?</translation>
    </message>
</context>
<context>
    <name>SmoothingSetupForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>    Настройка ДУТов ZERIZA</source>
        <translation>    ZERIZA sensor settings</translation>
    </message>
    <message>
        <source>Сглаживание перед тарированием будет отключено, после тарирования установлено согласно выбранным ниже параметрам.</source>
        <translation>Smoothing is switched off before the calibration and set as chosen below after it.</translation>
    </message>
    <message>
        <source>Режим сглаживания:</source>
        <translation>Smoothing type:</translation>
    </message>
    <message>
        <source>Интеллектуалльный</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Медианный</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Уровень сглаживания:</source>
        <translation>Smoothing level:</translation>
    </message>
    <message>
        <source>Откл. Термокомпенсацию:</source>
        <translation>Thermal compensation off:</translation>
    </message>
    <message>
        <source>Макс. значение ДУТ:</source>
        <translation>Sensor maximum:</translation>
    </message>
    <message>
        <source>Установка пустой/полный. Перед установкой уровня пустой/полный сглаживание будет отключено.</source>
        <translation>Empty/full levels. Smoothing is switched off before an empty or full level is set.</translation>
    </message>
    <message>
        <source>Текущий уровень (не обновляется):</source>
        <translation>Current level (not updated):</translation>
    </message>
    <message>
        <source>Текущий уровень пустого:</source>
        <translation>Current empty level:</translation>
    </message>
    <message>
        <source>Текущий уровень полного:</source>
        <translation>Current full level:</translation>
    </message>
    <message>
        <source>Установить пустой</source>
        <translation>Set empty</translation>
    </message>
    <message>
        <source>Установить полный</source>
        <translation>Set full</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ДУТ 1: Адрес </source>
        <translation>Sensor 1: address </translation>
    </message>
    <message>
        <source>ДУТ 2: Адрес </source>
        <translation>Sensor 2: address </translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве пустого?</source>
        <translation>Set the current level as the empty level?</translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве полного?</source>
        <translation>Set the current level as the full level?</translation>
    </message>
    <message>
        <source>Установка уровня</source>
        <translation>Level setting</translation>
    </message>
    <message>
        <source>Установка пустого</source>
        <translation>Empty level</translation>
    </message>
    <message>
        <source>Установка полного</source>
        <translation>Full level</translation>
    </message>
    <message>
        <source>Ошибка установки уровня пустого</source>
        <translation>Failed to set the empty level</translation>
    </message>
    <message>
        <source>Ошибка установки уровня полного</source>
        <translation>Failed to set the full level</translation>
    </message>
    <message>
        <source>Уровень пустого успешно установлен (</source>
        <translation>Empty level set (</translation>
    </message>
    <message>
        <source>Уровень полного успешно установлен (</source>
        <translation>Full level set (</translation>
    </message>
</context>
<context>
    <name>TankCalibrationController</name>
    <message>
        <source>Тарирование</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Имеется не завершенная тарировка. Для продолжения тарировки нажмите &quot;Да&quot;, для начала новой тарировки &quot;Сбросить&quot;, покинуть мастер - &quot;Отмена&quot;</source>
        <translation>There is an unfinished calibration. To continue it press &quot;Yes&quot;, to start a new calibration &quot;Reset&quot;, to leave the wizard &quot;Cancel&quot;</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>Fill in every required field marked * to go on</translation>
    </message>
    <message>
        <source>Выбор источника</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>The same sensor is chosen as both data sources!</translation>
    </message>
    <message>
        <source>С ДУТа </source>
        <translation>Sensor </translation>
    </message>
    <message>
        <source> нет сигнала!</source>
        <translation> gives no signal!</translation>
    </message>
    <message>
        <source>Не удалось сохранить состояние тарировки: </source>
        <translation>The calibration state could not be saved: </translation>
    </message>
    <message>
        <source>Удалить все данные тарировки?</source>
        <translation>Delete all calibration data?</translation>
    </message>
    <message>
        <source>Начать тарировку</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>Ожидание поиска спутников</source>
        <translation>Waiting for satellites</translation>
    </message>
    <message>
        <source>Координаты местоположения не определены, ожидание поиска спутников в течении 5 минут</source>
        <translation>The position is unknown; waiting up to 5 minutes for satellites</translation>
    </message>
    <message>
        <source>Некорректное время терминала или нет данных о БС.
Невозможно начать тарировку без этих данных!</source>
        <translation>The tracker time is wrong or there are no cell data.
The calibration cannot start without them!</translation>
    </message>
    <message>
        <source>Перед началом тарирования не забудьте провести калибровку счетчика!</source>
        <translation>Calibrate the flow meter before the calibration starts!</translation>
    </message>
    <message>
        <source>Пролито</source>
        <translation>Poured</translation>
    </message>
    <message>
        <source>Объём
пролива
ДУТа1</source>
        <translation>Pour
volume
sensor 1</translation>
    </message>
    <message>
        <source>Значение
ДУТа1</source>
        <translation>Value
sensor 1</translation>
    </message>
    <message>
        <source>Объём
пролива
ДУТа2</source>
        <translation>Pour
volume
sensor 2</translation>
    </message>
    <message>
        <source>Значение
ДУТа2</source>
        <translation>Value
sensor 2</translation>
    </message>
    <message>
        <source>Время
пролива</source>
        <translation>Pour
time</translation>
    </message>
    <message>
        <source>Время
стабилизации</source>
        <translation>Settling
time</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 1</source>
        <translation>Finish tank 1 calibration</translation>
    </message>
    <message>
        <source>Объём
пролива</source>
        <translation>Pour
volume</translation>
    </message>
    <message>
        <source>Завершить тарировку</source>
        <translation>Finish calibration</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 2</source>
        <translation>Finish tank 2 calibration</translation>
    </message>
</context>
<context>
    <name>WaitNextCalibrationForm</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>    Состояние мастера тарирования/пролива</source>
        <translation>    Calibration/spill wizard state</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ДУТ1:</source>
        <translation>Sensor 1:</translation>
    </message>
    <message>
        <source>ДУТ2:</source>
        <translation>Sensor 2:</translation>
    </message>
    <message>
        <source>Объем пролива, л:</source>
        <translation>Poured volume, l:</translation>
    </message>
    <message>
        <source>Текущий:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>Ожидаемый уровень топлива в баке после текущего пролива, л:</source>
        <translation>Expected fuel in the tank after this pour, l:</translation>
    </message>
    <message>
        <source>Уровень топлива на сервере, л:</source>
        <translation>Fuel level on the server, l:</translation>
    </message>
    <message>
        <source>Ожидаемая порция, л:</source>
        <translation>Expected portion, l:</translation>
    </message>
    <message>
        <source>Подставлять значение:</source>
        <translation>Fill in the value:</translation>
    </message>
    <message>
        <source>Ожидание стабилизации показаний датчика уровня топлива...</source>
        <translation>Waiting for the fuel level sensor readings to settle...</translation>
    </message>
    <message>
        <source>Фиксирование показаний датчика уровня топлива...</source>
        <translation>Recording the fuel level sensor readings...</translation>
    </message>
    <message>
        <source>Показание ДУТ </source>
        <translation>Sensor reading </translation>
    </message>
    <message>
        <source>Показание ДУТ 1 </source>
        <translation>Sensor 1 reading </translation>
    </message>
    <message>
        <source> показание ДУТ 2 </source>
        <translation> sensor 2 reading </translation>
    </message>
    <message>
        <source>
Если объём пролива совпадает с фактическим нажмине кнопку &quot;Продолжить&quot;, для изменения значения пролива отредактируйте значение &quot;Объем пролива&quot;</source>
        <translation>
If the poured volume matches the actual one press &quot;Continue&quot;; to change it edit &quot;Poured volume&quot;</translation>
    </message>
    <message>
        <source>Завершить</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Ожидание начала следующено пролива...</source>
        <translation>Waiting for the next pour...</translation>
    </message>
    <message>
        <source>Продолжить (</source>
        <translation>Continue (</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Необходимо заполнить объем пролива!</source>
        <translation>Enter the poured volume!</translation>
    </message>
</context>
<context>
    <name>TankSources</name>
    <message>
        <source> нет сигнала!</source>
        <translation> gives no signal!</translation>
    </message>
    <message>
        <source>С ДУТа </source>
        <translation>Sensor </translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>The same sensor is chosen as both data sources!</translation>
    </message>
    <message>
        <source>Выбор источника</source>
        <translation>Source choice</translation>
    </message>
    <message>
        <source>ДУТ </source>
        <translation>FLS </translation>
    </message>
    <message>
        <source> (адр: </source>
        <translation> (addr: </translation>
    </message>
    <message>
        <source>LLS</source>
        <translation>LLS</translation>
    </message>
</context>
</TS>
