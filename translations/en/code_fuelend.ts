<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CalibrationEnd</name>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Завершить тарировку?</source>
        <translation>Finish the calibration?</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 2</source>
        <translation>Finish calibrating tank 2</translation>
    </message>
    <message>
        <source>Тарирование</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Не удалось сохранить состояние тарировки: </source>
        <translation>Could not save the calibration state: </translation>
    </message>
    <message>
        <source>Завершить тарировку</source>
        <translation>Finish the calibration</translation>
    </message>
    <message>
        <source>Тарировка завершена без единого пролива: паспорт и файл CSV не созданы, данные тарировки удалены.</source>
        <translation>The calibration ended without a single pour: no passport and no CSV file were made, the calibration data were deleted.</translation>
    </message>
</context>
<context>
    <name>CalibrationResume</name>
    <message>
        <source>Сохранённую тарировку нельзя продолжить: источника данных ДУТ %1 «%2» нет в списке ДУТов терминала.</source>
        <translation>The saved calibration cannot go on: the data source of sensor %1 &quot;%2&quot; is not in the tracker's sensor list.</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Координаты места тарирования сильно отличаются! Дальнейшее продолжение тарировки невозможно!</source>
        <translation>The position differs a lot from where the calibration started! The calibration cannot go on!</translation>
    </message>
    <message>
        <source>Удалить все данные тарировки?</source>
        <translation>Delete all calibration data?</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 2</source>
        <translation>Finish calibrating tank 2</translation>
    </message>
</context>
<context>
    <name>ControlSpillController</name>
    <message>
        <source>Некорректный объём бака!</source>
        <translation>Invalid tank volume!</translation>
    </message>
    <message>
        <source>Объём порции</source>
        <translation>Portion volume</translation>
    </message>
    <message>
        <source>Значение
ДУТ1</source>
        <translation>Value
FLS1</translation>
    </message>
    <message>
        <source>Значение
ДУТ2</source>
        <translation>Value
FLS2</translation>
    </message>
    <message>
        <source>Значение
сервера, л</source>
        <translation>Server
value, l</translation>
    </message>
    <message>
        <source>Ожидаемое
значение, л</source>
        <translation>Expected
value, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, л</source>
        <translation>Deviation 
from portions, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, %</source>
        <translation>Deviation 
from portions, %</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Начать пролив</source>
        <translation>Start the spill</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Дождитесь отключения сглаживания ДУТ</source>
        <translation>Wait until the sensors' smoothing is switched off</translation>
    </message>
    <message>
        <source>Удалить все данные пролива?</source>
        <translation>Delete all spill data?</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>Fill in all required fields marked * to continue</translation>
    </message>
    <message>
        <source>Выбор источника</source>
        <translation>Source choice</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>The same sensor is chosen twice as data source!</translation>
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
        <source>Завершить пролив бака?</source>
        <translation>Finish the tank spill?</translation>
    </message>
</context>
<context>
    <name>PassportTexts</name>
    <message>
        <source>Не установлено</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Медианный, </source>
        <translation>Median, </translation>
    </message>
    <message>
        <source>Интеллектуалльный, </source>
        <translation>Intelligent, </translation>
    </message>
    <message>
        <source>%1г.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Замечания:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Представитель подрядчика</source>
        <translation>Contractor's representative</translation>
    </message>
    <message>
        <source>Представитель заказчика</source>
        <translation>Customer's representative</translation>
    </message>
    <message>
        <source>Паспорт пролива сформирован конфигуратором версии </source>
        <translation>Passport made by the configurator version </translation>
    </message>
    <message>
        <source>Не указан файл паспорта</source>
        <translation>No passport file given</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Контрагент:</source>
        <translation>Counterparty:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Установщик 1:</source>
        <translation>Installer 1:</translation>
    </message>
    <message>
        <source>Марка:</source>
        <translation>Make:</translation>
    </message>
    <message>
        <source>Установщик 2:</source>
        <translation>Installer 2:</translation>
    </message>
    <message>
        <source>Гос. номер:</source>
        <translation>Registration:</translation>
    </message>
    <message>
        <source>Представитель заказчика:</source>
        <translation>Customer's representative:</translation>
    </message>
    <message>
        <source>Должность:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Общее время тарировки:</source>
        <translation>Total calibration time:</translation>
    </message>
    <message>
        <source>Время начала тарировки (UTC):</source>
        <translation>Calibration start (UTC):</translation>
    </message>
    <message>
        <source>Количество баков:</source>
        <translation>Number of tanks:</translation>
    </message>
    <message>
        <source>Время окончания тарировки (UTC):</source>
        <translation>Calibration end (UTC):</translation>
    </message>
    <message>
        <source>Объем бака (паспорт):</source>
        <translation>Tank volume (passport):</translation>
    </message>
    <message>
        <source>Общее время проливов:</source>
        <translation>Total pour time:</translation>
    </message>
    <message>
        <source>Объем бака (факт):</source>
        <translation>Tank volume (actual):</translation>
    </message>
    <message>
        <source>Абонентский терминал SN:</source>
        <translation>Tracker SN:</translation>
    </message>
    <message>
        <source>Модель ДУТа: </source>
        <translation>FLS model: </translation>
    </message>
    <message>
        <source>Версия FW терминала:</source>
        <translation>Tracker FW version:</translation>
    </message>
    <message>
        <source>Версия FW ДУТа:</source>
        <translation>FLS FW version:</translation>
    </message>
    <message>
        <source>Серийный номер ДУТа:</source>
        <translation>FLS serial number:</translation>
    </message>
    <message>
        <source>Сброс сглаживания перед началом:</source>
        <translation>Smoothing reset before the start:</translation>
    </message>
    <message>
        <source>Температура топлива:</source>
        <translation>Fuel temperature:</translation>
    </message>
    <message>
        <source>Cглаживание по окончанию:</source>
        <translation>Smoothing at the end:</translation>
    </message>
    <message>
        <source>Уровень пустого:</source>
        <translation>Empty level:</translation>
    </message>
    <message>
        <source>Уровень полного:</source>
        <translation>Full level:</translation>
    </message>
    <message>
        <source>Широта:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Долгота:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Данные LBS:</source>
        <translation>LBS data:</translation>
    </message>
    <message>
        <source>Общее время проливов :</source>
        <translation>Total pour time :</translation>
    </message>
    <message>
        <source>Модель ДУТа 1: </source>
        <translation>FLS 1 model: </translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 1:</source>
        <translation>FLS 1 serial number:</translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 2:</source>
        <translation>FLS 2 serial number:</translation>
    </message>
    <message>
        <source>Версия FW ДУТа 1:</source>
        <translation>FLS 1 FW version:</translation>
    </message>
    <message>
        <source>Версия FW ДУТа 2:</source>
        <translation>FLS 2 FW version:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 1:</source>
        <translation>FLS 1 empty level:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 1:</source>
        <translation>FLS 1 full level:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 2:</source>
        <translation>FLS 2 empty level:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 2:</source>
        <translation>FLS 2 full level:</translation>
    </message>
    <message>
        <source>Модель ДУТа 2: </source>
        <translation>FLS 2 model: </translation>
    </message>
    <message>
        <source>Алгоритм расчета:</source>
        <translation>Calculation method:</translation>
    </message>
    <message>
        <source>Сглаживание ДУТа 1 по окончанию:</source>
        <translation>FLS 1 smoothing at the end:</translation>
    </message>
    <message>
        <source>Сглаживание ДУТа 2 по окончанию:</source>
        <translation>FLS 2 smoothing at the end:</translation>
    </message>
    <message>
        <source>Общее время тарировки бака 1:</source>
        <translation>Total calibration time of tank 1:</translation>
    </message>
    <message>
        <source>Время начала тарировки бака 1 (UTC):</source>
        <translation>Tank 1 calibration start (UTC):</translation>
    </message>
    <message>
        <source>Время окончания тарировки бака 1 (UTC):</source>
        <translation>Tank 1 calibration end (UTC):</translation>
    </message>
    <message>
        <source>Объем бака 1 (паспорт):</source>
        <translation>Tank 1 volume (passport):</translation>
    </message>
    <message>
        <source>Общее время проливов бака 1:</source>
        <translation>Total pour time of tank 1:</translation>
    </message>
    <message>
        <source>Объем бака 1 (факт):</source>
        <translation>Tank 1 volume (actual):</translation>
    </message>
    <message>
        <source>Общее время тарировки бака 2:</source>
        <translation>Total calibration time of tank 2:</translation>
    </message>
    <message>
        <source>Время начала тарировки бака 2 (UTC):</source>
        <translation>Tank 2 calibration start (UTC):</translation>
    </message>
    <message>
        <source>Объем бака 2 (паспорт):</source>
        <translation>Tank 2 volume (passport):</translation>
    </message>
    <message>
        <source>Время окончания тарировки бака 2 (UTC):</source>
        <translation>Tank 2 calibration end (UTC):</translation>
    </message>
    <message>
        <source>Объем бака 2 (факт):</source>
        <translation>Tank 2 volume (actual):</translation>
    </message>
    <message>
        <source>Общее время проливов бака 2:</source>
        <translation>Total pour time of tank 2:</translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 1: </source>
        <translation>FLS 1 serial number: </translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 2: </source>
        <translation>FLS 2 serial number: </translation>
    </message>
    <message>
        <source>Абонентский терминал SN: </source>
        <translation>Tracker SN: </translation>
    </message>
    <message>
        <source>Тип баков:</source>
        <translation>Tank type:</translation>
    </message>
    <message>
        <source>Объем баков (паспорт):</source>
        <translation>Tanks volume (passport):</translation>
    </message>
    <message>
        <source>Объем баков (факт):</source>
        <translation>Tanks volume (actual):</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ДУТ1: </source>
        <translation>FLS1: </translation>
    </message>
    <message>
        <source>, ДУТ2: </source>
        <translation>, FLS2: </translation>
    </message>
    <message>
        <source>&quot;По сумме&quot;</source>
        <translation>&quot;By sum&quot;</translation>
    </message>
    <message>
        <source>&quot;По среднему&quot;</source>
        <translation>&quot;By average&quot;</translation>
    </message>
    <message>
        <source>Независимые</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>Сообщающиеся</source>
        <translation>Communicating</translation>
    </message>
    <message>
        <source>БАК №</source>
        <translation>TANK #</translation>
    </message>
    <message>
        <source>Пролито</source>
        <translation>Poured</translation>
    </message>
    <message>
        <source>Объем пролива</source>
        <translation>Portion volume</translation>
    </message>
    <message>
        <source>Выходной сигнал ДУТ</source>
        <translation>FLS output</translation>
    </message>
    <message>
        <source>Время пролива (мин:сек)</source>
        <translation>Pour time (min:sec)</translation>
    </message>
    <message>
        <source>Время стабилизации (мин:сек)</source>
        <translation>Settling time (min:sec)</translation>
    </message>
    <message>
        <source>Объем пролива ДУТ1</source>
        <translation>Portion volume FLS1</translation>
    </message>
    <message>
        <source>Выходной сигнал ДУТ1</source>
        <translation>FLS1 output</translation>
    </message>
    <message>
        <source>Объем пролива ДУТ2</source>
        <translation>Portion volume FLS2</translation>
    </message>
    <message>
        <source>Выходной сигнал ДУТ2</source>
        <translation>FLS2 output</translation>
    </message>
    <message>
        <source>График тарировки</source>
        <translation>Calibration chart</translation>
    </message>
    <message>
        <source>ПАСПОРТ ТАРИРОВКИ</source>
        <translation>CALIBRATION PASSPORT</translation>
    </message>
    <message>
        <source>Объём порции</source>
        <translation>Portion volume</translation>
    </message>
    <message>
        <source>Значение ДУТ1</source>
        <translation>FLS1 value</translation>
    </message>
    <message>
        <source>Значение ДУТ2</source>
        <translation>FLS2 value</translation>
    </message>
    <message>
        <source>Значение сервера, л</source>
        <translation>Server value, l</translation>
    </message>
    <message>
        <source>Ожидаемое значение, л</source>
        <translation>Expected value, l</translation>
    </message>
    <message>
        <source>Отклонение, л</source>
        <translation>Deviation, l</translation>
    </message>
    <message>
        <source>Отклонение, %</source>
        <translation>Deviation, %</translation>
    </message>
    <message>
        <source>ПАСПОРТ ПРОЛИВА</source>
        <translation>SPILL PASSPORT</translation>
    </message>
    <message>
        <source>Время начала пролива (UTC):</source>
        <translation>Spill start (UTC):</translation>
    </message>
    <message>
        <source>Время окончания пролива (UTC):</source>
        <translation>Spill end (UTC):</translation>
    </message>
    <message>
        <source>Общее время пролива:</source>
        <translation>Total spill time:</translation>
    </message>
    <message>
        <source>Метод пролива:</source>
        <translation>Spill method:</translation>
    </message>
    <message>
        <source>Сливом топлива</source>
        <translation>Draining fuel</translation>
    </message>
    <message>
        <source>Заливом топлива</source>
        <translation>Filling fuel</translation>
    </message>
    <message>
        <source>Объем бака с сервера:</source>
        <translation>Tank volume from the server:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 1 до:</source>
        <translation>FLS 1 empty level before:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 1 до:</source>
        <translation>FLS 1 full level before:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 2 до:</source>
        <translation>FLS 2 empty level before:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 2 до:</source>
        <translation>FLS 2 full level before:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 1 после:</source>
        <translation>FLS 1 empty level after:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 1 после:</source>
        <translation>FLS 1 full level after:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 2 после:</source>
        <translation>FLS 2 empty level after:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 2 после:</source>
        <translation>FLS 2 full level after:</translation>
    </message>
    <message>
        <source>Итоговое отклонение от пролива </source>
        <translation>Final deviation from the portions </translation>
    </message>
    <message>
        <source>Итоговое отклонение от бака </source>
        <translation>Final deviation of the tank </translation>
    </message>
    <message>
        <source>Паспорт_контрольного_пролива_</source>
        <translation>Control_spill_passport_</translation>
    </message>
    <message>
        <source>Контрольный_пролив_</source>
        <translation>Control_spill_</translation>
    </message>
    <message>
        <source>Сохранить паспорт тарировки</source>
        <translation>Save the calibration passport</translation>
    </message>
    <message>
        <source>Сохранить CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Сохранить паспорт пролива</source>
        <translation>Save the spill passport</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> от (</source>
        <translation> (built </translation>
    </message>
</context>
</TS>
