<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CalibrationTexts</name>
    <message>
        <source>Шаг пролива</source>
        <translation>Paso de vertido</translation>
    </message>
    <message>
        <source>Значение ДУТа</source>
        <translation>Valor del sensor</translation>
    </message>
    <message>
        <source>С ДУТа </source>
        <translation>El sensor </translation>
    </message>
    <message>
        <source> нет сигнала!</source>
        <translation> no da señal!</translation>
    </message>
    <message>
        <source>Не актуальная версия прошивки ДУТа </source>
        <translation>Firmware desactualizado del sensor </translation>
    </message>
    <message>
        <source> необходимо обновить!</source>
        <translation>, hay que actualizarlo!</translation>
    </message>
    <message>
        <source>ИД ДУТа </source>
        <translation>El modelo del sensor </translation>
    </message>
    <message>
        <source> не определен, необходимо выбрать из списка в ручную</source>
        <translation> es desconocido, elíjalo de la lista a mano</translation>
    </message>
    <message>
        <source>Для начала тарирования необходимо заполнить все активные поля!</source>
        <translation>¡Rellene todos los campos activos para empezar la calibración!</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>¡Se eligió el mismo sensor como ambas fuentes de datos!</translation>
    </message>
    <message>
        <source>Необходимо обновить прошивку терминала не ниже </source>
        <translation>Actualice el firmware del rastreador al menos a </translation>
    </message>
    <message>
        <source>Необходимо выровнять температуру топлива и ДУТа</source>
        <translation>Deje que el combustible y el sensor alcancen la misma temperatura</translation>
    </message>
    <message>
        <source>Убедитесь  что топливо зимнее, а так же в его фильтруемости в соответствии с погодными условиями</source>
        <translation>Asegúrese de que el combustible es de invierno y se filtra bien con este tiempo</translation>
    </message>
    <message>
        <source>Начать через: </source>
        <translation>Empezar en: </translation>
    </message>
    <message>
        <source>Начать тарировку</source>
        <translation>Iniciar calibración</translation>
    </message>
</context>
<context>
    <name>FlsSmoothing</name>
    <message>
        <source>Без сглаживания</source>
        <translation>Sin suavizado</translation>
    </message>
    <message>
        <source>Бак до 200л</source>
        <translation>Depósito de hasta 200 l</translation>
    </message>
    <message>
        <source>Бак от 200 до 1000л</source>
        <translation>Depósito 200–1000 l</translation>
    </message>
    <message>
        <source>Бак более 1000л</source>
        <translation>Depósito más de 1000 l</translation>
    </message>
    <message>
        <source>Тяжелые условия</source>
        <translation>Condiciones severas</translation>
    </message>
    <message>
        <source>Медианный</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Интеллектуалльный</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Не подключен</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Не ZERIZA</source>
        <translation>No ZERIZA</translation>
    </message>
</context>
<context>
    <name>FlsUpdateFwForm</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>    Обновление прошивки ДУТ</source>
        <translation>    Actualización del firmware del sensor</translation>
    </message>
    <message>
        <source>ДУТ:</source>
        <translation>Sensor:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Сбросить настройки</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Открыть файл прошивки</source>
        <translation>Abrir archivo de firmware</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл прошивки</source>
        <translation>No se puede leer el archivo de firmware</translation>
    </message>
    <message>
        <source>Выбор файла прошивки ДУТ</source>
        <translation>Elegir el archivo de firmware del sensor</translation>
    </message>
    <message>
        <source>Не выбран файл прошивки</source>
        <translation>No se eligió archivo de firmware</translation>
    </message>
</context>
<context>
    <name>FuelSensorController</name>
    <message>
        <source>Обновление прошивки ДУТ</source>
        <translation>Actualización del firmware del sensor de combustible</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки ДУТ</source>
        <translation>Error al actualizar el firmware del sensor de combustible</translation>
    </message>
    <message>
        <source>Ошибка загрузки прошивки ДУТ</source>
        <translation>Error al cargar el firmware del sensor de combustible</translation>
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
        <translation>Error al ajustar los parámetros del sensor</translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве полного?</source>
        <translation>¿Fijar el nivel actual como nivel lleno?</translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве пустого?</source>
        <translation>¿Fijar el nivel actual como nivel vacío?</translation>
    </message>
    <message>
        <source>Установка уровня</source>
        <translation>Ajuste de nivel</translation>
    </message>
    <message>
        <source>Установка полного</source>
        <translation>Nivel lleno</translation>
    </message>
    <message>
        <source>Установка пустого</source>
        <translation>Nivel vacío</translation>
    </message>
    <message>
        <source>Ошибка установки уровня полного</source>
        <translation>Error al fijar el nivel lleno</translation>
    </message>
    <message>
        <source>Ошибка установки уровня пустого</source>
        <translation>Error al fijar el nivel vacío</translation>
    </message>
    <message>
        <source>Уровень полного успешно установлен (</source>
        <translation>Nivel lleno fijado (</translation>
    </message>
    <message>
        <source>Уровень пустого успешно установлен (</source>
        <translation>Nivel vacío fijado (</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Настройка ДУТ Italon возможна только если подключен один ДУТ на шине</source>
        <translation>Un sensor Italon solo se puede configurar cuando es el único sensor del bus</translation>
    </message>
    <message>
        <source>Запрос информации о ДУТах</source>
        <translation>Consultando los sensores de combustible</translation>
    </message>
    <message>
        <source>Ошибка чтения информации с ДУТа</source>
        <translation>Error al leer la información del sensor</translation>
    </message>
    <message>
        <source>Ошибка чтения параметров с ДУТа</source>
        <translation>Error al leer los parámetros del sensor</translation>
    </message>
    <message>
        <source>Не удалось определить модель ДУТа, выберите модель из списка</source>
        <translation>Modelo del sensor desconocido, elíjalo de la lista</translation>
    </message>
    <message>
        <source>Применение прошивки ДУТ</source>
        <translation>Aplicando el firmware del sensor</translation>
    </message>
    <message>
        <source>обновление прошивки ДУТ</source>
        <translation>actualización del firmware del sensor</translation>
    </message>
    <message>
        <source>ДУТ успешно обновлен, обновить другой ДУТ?</source>
        <translation>El sensor se ha actualizado. ¿Actualizar otro sensor?</translation>
    </message>
</context>
<context>
    <name>SmoothingSetupForm</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>    Настройка ДУТов ZERIZA</source>
        <translation>    Ajustes de los sensores ZERIZA</translation>
    </message>
    <message>
        <source>Сглаживание перед тарированием будет отключено, после тарирования установлено согласно выбранным ниже параметрам.</source>
        <translation>El suavizado se desactiva antes de la calibración y se ajusta como se elige abajo después de ella.</translation>
    </message>
    <message>
        <source>Режим сглаживания:</source>
        <translation>Tipo de suavizado:</translation>
    </message>
    <message>
        <source>Интеллектуалльный</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Медианный</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Уровень сглаживания:</source>
        <translation>Nivel de suavizado:</translation>
    </message>
    <message>
        <source>Откл. Термокомпенсацию:</source>
        <translation>Compensación térmica desactivada:</translation>
    </message>
    <message>
        <source>Макс. значение ДУТ:</source>
        <translation>Máximo del sensor:</translation>
    </message>
    <message>
        <source>Установка пустой/полный. Перед установкой уровня пустой/полный сглаживание будет отключено.</source>
        <translation>Niveles vacío/lleno. El suavizado se desactiva antes de fijar un nivel vacío o lleno.</translation>
    </message>
    <message>
        <source>Текущий уровень (не обновляется):</source>
        <translation>Nivel actual (no se actualiza):</translation>
    </message>
    <message>
        <source>Текущий уровень пустого:</source>
        <translation>Nivel vacío actual:</translation>
    </message>
    <message>
        <source>Текущий уровень полного:</source>
        <translation>Nivel lleno actual:</translation>
    </message>
    <message>
        <source>Установить пустой</source>
        <translation>Fijar vacío</translation>
    </message>
    <message>
        <source>Установить полный</source>
        <translation>Fijar lleno</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ДУТ 1: Адрес </source>
        <translation>Sensor 1: dirección </translation>
    </message>
    <message>
        <source>ДУТ 2: Адрес </source>
        <translation>Sensor 2: dirección </translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве пустого?</source>
        <translation>¿Fijar el nivel actual como nivel vacío?</translation>
    </message>
    <message>
        <source>Установить текущий уровень в качестве полного?</source>
        <translation>¿Fijar el nivel actual como nivel lleno?</translation>
    </message>
    <message>
        <source>Установка уровня</source>
        <translation>Ajuste de nivel</translation>
    </message>
    <message>
        <source>Установка пустого</source>
        <translation>Nivel vacío</translation>
    </message>
    <message>
        <source>Установка полного</source>
        <translation>Nivel lleno</translation>
    </message>
    <message>
        <source>Ошибка установки уровня пустого</source>
        <translation>Error al fijar el nivel vacío</translation>
    </message>
    <message>
        <source>Ошибка установки уровня полного</source>
        <translation>Error al fijar el nivel lleno</translation>
    </message>
    <message>
        <source>Уровень пустого успешно установлен (</source>
        <translation>Nivel vacío fijado (</translation>
    </message>
    <message>
        <source>Уровень полного успешно установлен (</source>
        <translation>Nivel lleno fijado (</translation>
    </message>
</context>
<context>
    <name>TankCalibrationController</name>
    <message>
        <source>Тарирование</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Имеется не завершенная тарировка. Для продолжения тарировки нажмите &quot;Да&quot;, для начала новой тарировки &quot;Сбросить&quot;, покинуть мастер - &quot;Отмена&quot;</source>
        <translation>Hay una calibración sin terminar. Para continuarla pulse &quot;Sí&quot;; para empezar una nueva, &quot;Restablecer&quot;; para salir del asistente, &quot;Cancelar&quot;</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>Rellene todos los campos obligatorios marcados con * para continuar</translation>
    </message>
    <message>
        <source>Выбор источника</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>¡Se eligió el mismo sensor como ambas fuentes de datos!</translation>
    </message>
    <message>
        <source>С ДУТа </source>
        <translation>El sensor </translation>
    </message>
    <message>
        <source> нет сигнала!</source>
        <translation> no da señal!</translation>
    </message>
    <message>
        <source>Не удалось сохранить состояние тарировки: </source>
        <translation>No se pudo guardar el estado de la calibración: </translation>
    </message>
    <message>
        <source>Удалить все данные тарировки?</source>
        <translation>¿Borrar todos los datos de la calibración?</translation>
    </message>
    <message>
        <source>Начать тарировку</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>Ожидание поиска спутников</source>
        <translation>Esperando a los satélites</translation>
    </message>
    <message>
        <source>Координаты местоположения не определены, ожидание поиска спутников в течении 5 минут</source>
        <translation>La posición es desconocida; esperando hasta 5 minutos a los satélites</translation>
    </message>
    <message>
        <source>Некорректное время терминала или нет данных о БС.
Невозможно начать тарировку без этих данных!</source>
        <translation>La hora del rastreador es incorrecta o no hay datos de celdas.
¡La calibración no puede empezar sin ellos!</translation>
    </message>
    <message>
        <source>Перед началом тарирования не забудьте провести калибровку счетчика!</source>
        <translation>¡Calibre el caudalímetro antes de empezar la calibración!</translation>
    </message>
    <message>
        <source>Пролито</source>
        <translation>Vertido</translation>
    </message>
    <message>
        <source>Объём
пролива
ДУТа1</source>
        <translation>Volumen
vertido
sensor 1</translation>
    </message>
    <message>
        <source>Значение
ДУТа1</source>
        <translation>Valor
sensor 1</translation>
    </message>
    <message>
        <source>Объём
пролива
ДУТа2</source>
        <translation>Volumen
vertido
sensor 2</translation>
    </message>
    <message>
        <source>Значение
ДУТа2</source>
        <translation>Valor
sensor 2</translation>
    </message>
    <message>
        <source>Время
пролива</source>
        <translation>Tiempo
de vertido</translation>
    </message>
    <message>
        <source>Время
стабилизации</source>
        <translation>Tiempo de
estabilización</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 1</source>
        <translation>Terminar la calibración del depósito 1</translation>
    </message>
    <message>
        <source>Объём
пролива</source>
        <translation>Volumen
vertido</translation>
    </message>
    <message>
        <source>Завершить тарировку</source>
        <translation>Terminar calibración</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 2</source>
        <translation>Terminar la calibración del depósito 2</translation>
    </message>
</context>
<context>
    <name>WaitNextCalibrationForm</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>    Состояние мастера тарирования/пролива</source>
        <translation>    Estado del asistente de calibración/vertido</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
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
        <translation>Volumen vertido, l:</translation>
    </message>
    <message>
        <source>Текущий:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Ожидаемый уровень топлива в баке после текущего пролива, л:</source>
        <translation>Combustible esperado en el depósito tras este vertido, l:</translation>
    </message>
    <message>
        <source>Уровень топлива на сервере, л:</source>
        <translation>Nivel de combustible en el servidor, l:</translation>
    </message>
    <message>
        <source>Ожидаемая порция, л:</source>
        <translation>Porción esperada, l:</translation>
    </message>
    <message>
        <source>Подставлять значение:</source>
        <translation>Rellenar el valor:</translation>
    </message>
    <message>
        <source>Ожидание стабилизации показаний датчика уровня топлива...</source>
        <translation>Esperando a que se estabilicen las lecturas del sensor de nivel...</translation>
    </message>
    <message>
        <source>Фиксирование показаний датчика уровня топлива...</source>
        <translation>Registrando las lecturas del sensor de nivel...</translation>
    </message>
    <message>
        <source>Показание ДУТ </source>
        <translation>Lectura del sensor </translation>
    </message>
    <message>
        <source>Показание ДУТ 1 </source>
        <translation>Lectura del sensor 1 </translation>
    </message>
    <message>
        <source> показание ДУТ 2 </source>
        <translation> lectura del sensor 2 </translation>
    </message>
    <message>
        <source>
Если объём пролива совпадает с фактическим нажмине кнопку &quot;Продолжить&quot;, для изменения значения пролива отредактируйте значение &quot;Объем пролива&quot;</source>
        <translation>
Si el volumen vertido coincide con el real pulse &quot;Continuar&quot;; para cambiarlo edite &quot;Volumen vertido&quot;</translation>
    </message>
    <message>
        <source>Завершить</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Ожидание начала следующено пролива...</source>
        <translation>Esperando el siguiente vertido...</translation>
    </message>
    <message>
        <source>Продолжить (</source>
        <translation>Continuar (</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Необходимо заполнить объем пролива!</source>
        <translation>¡Introduzca el volumen vertido!</translation>
    </message>
</context>
<context>
    <name>TankSources</name>
    <message>
        <source> нет сигнала!</source>
        <translation> no da señal!</translation>
    </message>
    <message>
        <source>С ДУТа </source>
        <translation>El sensor </translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>¡Se eligió el mismo sensor como ambas fuentes de datos!</translation>
    </message>
    <message>
        <source>Выбор источника</source>
        <translation>Elección de la fuente</translation>
    </message>
    <message>
        <source>ДУТ </source>
        <translation>SNC </translation>
    </message>
    <message>
        <source> (адр: </source>
        <translation> (dir: </translation>
    </message>
    <message>
        <source>LLS</source>
        <translation>LLS</translation>
    </message>
</context>
</TS>
