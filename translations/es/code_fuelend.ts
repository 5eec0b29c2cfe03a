<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>CalibrationEnd</name>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Завершить тарировку?</source>
        <translation>¿Terminar la calibración?</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 2</source>
        <translation>Terminar la calibración del tanque 2</translation>
    </message>
    <message>
        <source>Тарирование</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Не удалось сохранить состояние тарировки: </source>
        <translation>No se pudo guardar el estado de la calibración: </translation>
    </message>
    <message>
        <source>Завершить тарировку</source>
        <translation>Terminar la calibración</translation>
    </message>
    <message>
        <source>Тарировка завершена без единого пролива: паспорт и файл CSV не созданы, данные тарировки удалены.</source>
        <translation>La calibración terminó sin ningún vertido: no se crearon el pasaporte ni el archivo CSV y se borraron los datos de la calibración.</translation>
    </message>
</context>
<context>
    <name>CalibrationResume</name>
    <message>
        <source>Сохранённую тарировку нельзя продолжить: источника данных ДУТ %1 «%2» нет в списке ДУТов терминала.</source>
        <translation>La calibración guardada no puede continuar: la fuente de datos del sensor %1 «%2» no está en la lista de sensores del terminal.</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Координаты места тарирования сильно отличаются! Дальнейшее продолжение тарировки невозможно!</source>
        <translation>¡La posición difiere mucho del lugar de la calibración! ¡No se puede continuar la calibración!</translation>
    </message>
    <message>
        <source>Удалить все данные тарировки?</source>
        <translation>¿Borrar todos los datos de la calibración?</translation>
    </message>
    <message>
        <source>Завершить тарировку бака 2</source>
        <translation>Terminar la calibración del tanque 2</translation>
    </message>
</context>
<context>
    <name>ControlSpillController</name>
    <message>
        <source>Некорректный объём бака!</source>
        <translation>¡Volumen del tanque no válido!</translation>
    </message>
    <message>
        <source>Объём порции</source>
        <translation>Volumen de la porción</translation>
    </message>
    <message>
        <source>Значение
ДУТ1</source>
        <translation>Valor
sensor 1</translation>
    </message>
    <message>
        <source>Значение
ДУТ2</source>
        <translation>Valor
sensor 2</translation>
    </message>
    <message>
        <source>Значение
сервера, л</source>
        <translation>Valor del
servidor, l</translation>
    </message>
    <message>
        <source>Ожидаемое
значение, л</source>
        <translation>Valor
esperado, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, л</source>
        <translation>Desviación 
de las porciones, l</translation>
    </message>
    <message>
        <source>Отклонение 
от пролива, %</source>
        <translation>Desviación 
de las porciones, %</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Начать пролив</source>
        <translation>Iniciar el vertido</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Дождитесь отключения сглаживания ДУТ</source>
        <translation>Espere a que se desactive el suavizado de los sensores</translation>
    </message>
    <message>
        <source>Удалить все данные пролива?</source>
        <translation>¿Borrar todos los datos del vertido?</translation>
    </message>
    <message>
        <source>Для продолжения необходимо заполнить все обязательные поля отмеченные *</source>
        <translation>Rellene todos los campos obligatorios marcados con * para continuar</translation>
    </message>
    <message>
        <source>Выбор источника</source>
        <translation>Elección de la fuente</translation>
    </message>
    <message>
        <source>Источником данных выбран один и тот же ДУТ!</source>
        <translation>¡Se eligió el mismo sensor dos veces como fuente!</translation>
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
        <source>Завершить пролив бака?</source>
        <translation>¿Terminar el vertido del tanque?</translation>
    </message>
</context>
<context>
    <name>PassportTexts</name>
    <message>
        <source>Не установлено</source>
        <translation>No establecido</translation>
    </message>
    <message>
        <source>Медианный, </source>
        <translation>Mediana, </translation>
    </message>
    <message>
        <source>Интеллектуалльный, </source>
        <translation>Inteligente, </translation>
    </message>
    <message>
        <source>%1г.</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Замечания:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Представитель подрядчика</source>
        <translation>Representante del contratista</translation>
    </message>
    <message>
        <source>Представитель заказчика</source>
        <translation>Representante del cliente</translation>
    </message>
    <message>
        <source>Паспорт пролива сформирован конфигуратором версии </source>
        <translation>Pasaporte generado por el configurador versión </translation>
    </message>
    <message>
        <source>Не указан файл паспорта</source>
        <translation>No se indicó el archivo del pasaporte</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>No se pudo escribir el archivo </translation>
    </message>
    <message>
        <source>Контрагент:</source>
        <translation>Contraparte:</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Установщик 1:</source>
        <translation>Instalador 1:</translation>
    </message>
    <message>
        <source>Марка:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Установщик 2:</source>
        <translation>Instalador 2:</translation>
    </message>
    <message>
        <source>Гос. номер:</source>
        <translation>Matrícula:</translation>
    </message>
    <message>
        <source>Представитель заказчика:</source>
        <translation>Representante del cliente:</translation>
    </message>
    <message>
        <source>Должность:</source>
        <translation>Cargo:</translation>
    </message>
    <message>
        <source>Общее время тарировки:</source>
        <translation>Tiempo total de calibración:</translation>
    </message>
    <message>
        <source>Время начала тарировки (UTC):</source>
        <translation>Inicio de la calibración (UTC):</translation>
    </message>
    <message>
        <source>Количество баков:</source>
        <translation>Número de tanques:</translation>
    </message>
    <message>
        <source>Время окончания тарировки (UTC):</source>
        <translation>Fin de la calibración (UTC):</translation>
    </message>
    <message>
        <source>Объем бака (паспорт):</source>
        <translation>Volumen del tanque (pasaporte):</translation>
    </message>
    <message>
        <source>Общее время проливов:</source>
        <translation>Tiempo total de vertidos:</translation>
    </message>
    <message>
        <source>Объем бака (факт):</source>
        <translation>Volumen del tanque (real):</translation>
    </message>
    <message>
        <source>Абонентский терминал SN:</source>
        <translation>N.º de serie del rastreador:</translation>
    </message>
    <message>
        <source>Модель ДУТа: </source>
        <translation>Modelo del sensor: </translation>
    </message>
    <message>
        <source>Версия FW терминала:</source>
        <translation>Versión FW del rastreador:</translation>
    </message>
    <message>
        <source>Версия FW ДУТа:</source>
        <translation>Versión FW del sensor:</translation>
    </message>
    <message>
        <source>Серийный номер ДУТа:</source>
        <translation>N.º de serie del sensor:</translation>
    </message>
    <message>
        <source>Сброс сглаживания перед началом:</source>
        <translation>Suavizado anulado antes del inicio:</translation>
    </message>
    <message>
        <source>Температура топлива:</source>
        <translation>Temperatura del combustible:</translation>
    </message>
    <message>
        <source>Cглаживание по окончанию:</source>
        <translation>Suavizado al final:</translation>
    </message>
    <message>
        <source>Уровень пустого:</source>
        <translation>Nivel vacío:</translation>
    </message>
    <message>
        <source>Уровень полного:</source>
        <translation>Nivel lleno:</translation>
    </message>
    <message>
        <source>Широта:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Долгота:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Данные LBS:</source>
        <translation>Datos LBS:</translation>
    </message>
    <message>
        <source>Общее время проливов :</source>
        <translation>Tiempo total de vertidos :</translation>
    </message>
    <message>
        <source>Модель ДУТа 1: </source>
        <translation>Modelo del sensor 1: </translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 1:</source>
        <translation>N.º de serie del sensor 1:</translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 2:</source>
        <translation>N.º de serie del sensor 2:</translation>
    </message>
    <message>
        <source>Версия FW ДУТа 1:</source>
        <translation>Versión FW del sensor 1:</translation>
    </message>
    <message>
        <source>Версия FW ДУТа 2:</source>
        <translation>Versión FW del sensor 2:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 1:</source>
        <translation>Nivel vacío del sensor 1:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 1:</source>
        <translation>Nivel lleno del sensor 1:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 2:</source>
        <translation>Nivel vacío del sensor 2:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 2:</source>
        <translation>Nivel lleno del sensor 2:</translation>
    </message>
    <message>
        <source>Модель ДУТа 2: </source>
        <translation>Modelo del sensor 2: </translation>
    </message>
    <message>
        <source>Алгоритм расчета:</source>
        <translation>Método de cálculo:</translation>
    </message>
    <message>
        <source>Сглаживание ДУТа 1 по окончанию:</source>
        <translation>Suavizado del sensor 1 al final:</translation>
    </message>
    <message>
        <source>Сглаживание ДУТа 2 по окончанию:</source>
        <translation>Suavizado del sensor 2 al final:</translation>
    </message>
    <message>
        <source>Общее время тарировки бака 1:</source>
        <translation>Tiempo total de calibración del tanque 1:</translation>
    </message>
    <message>
        <source>Время начала тарировки бака 1 (UTC):</source>
        <translation>Inicio de la calibración del tanque 1 (UTC):</translation>
    </message>
    <message>
        <source>Время окончания тарировки бака 1 (UTC):</source>
        <translation>Fin de la calibración del tanque 1 (UTC):</translation>
    </message>
    <message>
        <source>Объем бака 1 (паспорт):</source>
        <translation>Volumen del tanque 1 (pasaporte):</translation>
    </message>
    <message>
        <source>Общее время проливов бака 1:</source>
        <translation>Tiempo total de vertidos del tanque 1:</translation>
    </message>
    <message>
        <source>Объем бака 1 (факт):</source>
        <translation>Volumen del tanque 1 (real):</translation>
    </message>
    <message>
        <source>Общее время тарировки бака 2:</source>
        <translation>Tiempo total de calibración del tanque 2:</translation>
    </message>
    <message>
        <source>Время начала тарировки бака 2 (UTC):</source>
        <translation>Inicio de la calibración del tanque 2 (UTC):</translation>
    </message>
    <message>
        <source>Объем бака 2 (паспорт):</source>
        <translation>Volumen del tanque 2 (pasaporte):</translation>
    </message>
    <message>
        <source>Время окончания тарировки бака 2 (UTC):</source>
        <translation>Fin de la calibración del tanque 2 (UTC):</translation>
    </message>
    <message>
        <source>Объем бака 2 (факт):</source>
        <translation>Volumen del tanque 2 (real):</translation>
    </message>
    <message>
        <source>Общее время проливов бака 2:</source>
        <translation>Tiempo total de vertidos del tanque 2:</translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 1: </source>
        <translation>N.º de serie del sensor 1: </translation>
    </message>
    <message>
        <source>Серийный номер ДУТа 2: </source>
        <translation>N.º de serie del sensor 2: </translation>
    </message>
    <message>
        <source>Абонентский терминал SN: </source>
        <translation>N.º de serie del rastreador: </translation>
    </message>
    <message>
        <source>Тип баков:</source>
        <translation>Tipo de tanques:</translation>
    </message>
    <message>
        <source>Объем баков (паспорт):</source>
        <translation>Volumen de los tanques (pasaporte):</translation>
    </message>
    <message>
        <source>Объем баков (факт):</source>
        <translation>Volumen de los tanques (real):</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ДУТ1: </source>
        <translation>Sensor 1: </translation>
    </message>
    <message>
        <source>, ДУТ2: </source>
        <translation>, sensor 2: </translation>
    </message>
    <message>
        <source>&quot;По сумме&quot;</source>
        <translation>&quot;Por suma&quot;</translation>
    </message>
    <message>
        <source>&quot;По среднему&quot;</source>
        <translation>&quot;Por promedio&quot;</translation>
    </message>
    <message>
        <source>Независимые</source>
        <translation>Independientes</translation>
    </message>
    <message>
        <source>Сообщающиеся</source>
        <translation>Comunicantes</translation>
    </message>
    <message>
        <source>БАК №</source>
        <translation>TANQUE n.º </translation>
    </message>
    <message>
        <source>Пролито</source>
        <translation>Vertido</translation>
    </message>
    <message>
        <source>Объем пролива</source>
        <translation>Volumen de la porción</translation>
    </message>
    <message>
        <source>Выходной сигнал ДУТ</source>
        <translation>Salida del sensor</translation>
    </message>
    <message>
        <source>Время пролива (мин:сек)</source>
        <translation>Tiempo de vertido (min:s)</translation>
    </message>
    <message>
        <source>Время стабилизации (мин:сек)</source>
        <translation>Tiempo de estabilización (min:s)</translation>
    </message>
    <message>
        <source>Объем пролива ДУТ1</source>
        <translation>Volumen de la porción sensor 1</translation>
    </message>
    <message>
        <source>Выходной сигнал ДУТ1</source>
        <translation>Salida del sensor 1</translation>
    </message>
    <message>
        <source>Объем пролива ДУТ2</source>
        <translation>Volumen de la porción sensor 2</translation>
    </message>
    <message>
        <source>Выходной сигнал ДУТ2</source>
        <translation>Salida del sensor 2</translation>
    </message>
    <message>
        <source>График тарировки</source>
        <translation>Gráfico de calibración</translation>
    </message>
    <message>
        <source>ПАСПОРТ ТАРИРОВКИ</source>
        <translation>PASAPORTE DE CALIBRACIÓN</translation>
    </message>
    <message>
        <source>Объём порции</source>
        <translation>Volumen de la porción</translation>
    </message>
    <message>
        <source>Значение ДУТ1</source>
        <translation>Valor sensor 1</translation>
    </message>
    <message>
        <source>Значение ДУТ2</source>
        <translation>Valor sensor 2</translation>
    </message>
    <message>
        <source>Значение сервера, л</source>
        <translation>Valor del servidor, l</translation>
    </message>
    <message>
        <source>Ожидаемое значение, л</source>
        <translation>Valor esperado, l</translation>
    </message>
    <message>
        <source>Отклонение, л</source>
        <translation>Desviación, l</translation>
    </message>
    <message>
        <source>Отклонение, %</source>
        <translation>Desviación, %</translation>
    </message>
    <message>
        <source>ПАСПОРТ ПРОЛИВА</source>
        <translation>PASAPORTE DE VERTIDO</translation>
    </message>
    <message>
        <source>Время начала пролива (UTC):</source>
        <translation>Inicio del vertido (UTC):</translation>
    </message>
    <message>
        <source>Время окончания пролива (UTC):</source>
        <translation>Fin del vertido (UTC):</translation>
    </message>
    <message>
        <source>Общее время пролива:</source>
        <translation>Tiempo total del vertido:</translation>
    </message>
    <message>
        <source>Метод пролива:</source>
        <translation>Método del vertido:</translation>
    </message>
    <message>
        <source>Сливом топлива</source>
        <translation>Drenando combustible</translation>
    </message>
    <message>
        <source>Заливом топлива</source>
        <translation>Llenando combustible</translation>
    </message>
    <message>
        <source>Объем бака с сервера:</source>
        <translation>Volumen del tanque del servidor:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 1 до:</source>
        <translation>Nivel vacío del sensor 1 antes:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 1 до:</source>
        <translation>Nivel lleno del sensor 1 antes:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 2 до:</source>
        <translation>Nivel vacío del sensor 2 antes:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 2 до:</source>
        <translation>Nivel lleno del sensor 2 antes:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 1 после:</source>
        <translation>Nivel vacío del sensor 1 después:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 1 после:</source>
        <translation>Nivel lleno del sensor 1 después:</translation>
    </message>
    <message>
        <source>Уровень пустого ДУТа 2 после:</source>
        <translation>Nivel vacío del sensor 2 después:</translation>
    </message>
    <message>
        <source>Уровень полного ДУТа 2 после:</source>
        <translation>Nivel lleno del sensor 2 después:</translation>
    </message>
    <message>
        <source>Итоговое отклонение от пролива </source>
        <translation>Desviación final de las porciones </translation>
    </message>
    <message>
        <source>Итоговое отклонение от бака </source>
        <translation>Desviación final del tanque </translation>
    </message>
    <message>
        <source>Паспорт_контрольного_пролива_</source>
        <translation>Pasaporte_de_vertido_de_control_</translation>
    </message>
    <message>
        <source>Контрольный_пролив_</source>
        <translation>Vertido_de_control_</translation>
    </message>
    <message>
        <source>Сохранить паспорт тарировки</source>
        <translation>Guardar el pasaporte de calibración</translation>
    </message>
    <message>
        <source>Сохранить CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Сохранить паспорт пролива</source>
        <translation>Guardar el pasaporte de vertido</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source> от (</source>
        <translation> (compilada el </translation>
    </message>
</context>
</TS>
