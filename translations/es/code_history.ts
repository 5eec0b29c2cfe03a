<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
    <context>
        <name>HistoryController</name>
        <message>
            <source>Прервать</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Считать всю историю</source>
            <translation>Leer todo el historial</translation>
        </message>
        <message>
            <source>Считать диапазон</source>
            <translation>Leer rango</translation>
        </message>
        <message>
            <source>История</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Экспорт истории</source>
            <translation>Exportar historial</translation>
        </message>
        <message>
            <source>Ошибка</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Ошибка сохранения файла</source>
            <translation>Error al guardar el archivo</translation>
        </message>
    </context>
    <context>
        <name>HistoryRecDateForm</name>
        <message>
            <source>Dialog</source>
            <translation>Diálogo</translation>
        </message>
        <message>
            <source>    Поиск по дате</source>
            <translation>    Buscar por fecha</translation>
        </message>
        <message>
            <source>Поиск</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>SysCheckList</name>
        <message>
            <source>ДУТ LLS </source>
            <translation>SNC LLS </translation>
        </message>
        <message>
            <source>Включён</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Выключен</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Не рекомендуемый протокол</source>
            <translation>Protocolo no recomendado</translation>
        </message>
        <message>
            <source>Для экономии трафика задайте протокол "Wialon Combine" в конфигураторе на странице "Серверы"</source>
            <translation>Para ahorrar tráfico, configure el protocolo "Wialon Combine" en la página "Servidores" del configurador</translation>
        </message>
        <message>
            <source>Сеть: </source>
            <translation>Red: </translation>
        </message>
        <message>
            <source>Обратитесь в техническую поддержку</source>
            <translation>Póngase en contacto con el soporte técnico</translation>
        </message>
        <message>
            <source>Проверьте место установки терминала, при необходимости измените место. Контролировать качество приема GNSS сигнала можно в конфигураторе на странице "GNSS монитор."</source>
            <translation>Compruebe el lugar de instalación del terminal y cámbielo si es necesario. La recepción GNSS se puede controlar en la página "Monitor GNSS" del configurador.</translation>
        </message>
        <message>
            <source>Проверьте коректность установки SIM карты</source>
            <translation>Compruebe que la tarjeta SIM esté bien colocada</translation>
        </message>
        <message>
            <source>Необходимо включить роуминг</source>
            <translation>Es necesario activar la itinerancia</translation>
        </message>
        <message>
            <source>Терминал</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Орвик</source>
            <translation>Orvik</translation>
        </message>
        <message>
            <source>Серийный номер</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>Ошибка серийного номера</source>
            <translation>Error del número de serie</translation>
        </message>
        <message>
            <source>Партия 1811</source>
            <translation>Lote 1811</translation>
        </message>
        <message>
            <source>Необходимо проверить танталовые конденсаторы</source>
            <translation>Es necesario revisar los condensadores de tantalio</translation>
        </message>
        <message>
            <source>IMEI</source>
            <translation>IMEI</translation>
        </message>
        <message>
            <source>Ошибка IMEI</source>
            <translation>Error del IMEI</translation>
        </message>
        <message>
            <source>Если это новый терминал или после сброса на заводские настройки, необходимо вставить SIM карту и дождаться регистрации в сети. В другом случае обратитесь в техническую поддержку</source>
            <translation>Si es un terminal nuevo o tras restablecer los ajustes de fábrica, inserte una tarjeta SIM y espere el registro en la red. En otro caso, póngase en contacto con el soporte técnico</translation>
        </message>
        <message>
            <source>Дата и время UTC</source>
            <translation>Fecha y hora UTC</translation>
        </message>
        <message>
            <source>Невалидная дата</source>
            <translation>Fecha no válida</translation>
        </message>
        <message>
            <source>Координаты</source>
            <translation>Coordenadas</translation>
        </message>
        <message>
            <source>Широта: </source>
            <translation>Latitud: </translation>
        </message>
        <message>
            <source>, Долгота: </source>
            <translation>, Longitud: </translation>
        </message>
        <message>
            <source>Невалидные координаты</source>
            <translation>Coordenadas no válidas</translation>
        </message>
        <message>
            <source>Версия FW терминала</source>
            <translation>Versión del firmware del terminal</translation>
        </message>
        <message>
            <source>Не актуальная версия прошивки</source>
            <translation>Versión del firmware obsoleta</translation>
        </message>
        <message>
            <source>Произведите обновление прошивки терминала до версии не ниже </source>
            <translation>Actualice el firmware del terminal a la versión </translation>
        </message>
        <message>
            <source>FW GSM модуля</source>
            <translation>Firmware del módulo GSM</translation>
        </message>
        <message>
            <source>Ошибка получения версии прошивки GSM модуля</source>
            <translation>No se pudo obtener la versión del firmware del módulo GSM</translation>
        </message>
        <message>
            <source>FW GNSS модуля</source>
            <translation>Firmware del módulo GNSS</translation>
        </message>
        <message>
            <source>Модем Quectel MC60</source>
            <translation>Módem Quectel MC60</translation>
        </message>
        <message>
            <source>Ошибка получения версии прошивки GNSS модуля</source>
            <translation>No se pudo obtener la versión del firmware del módulo GNSS</translation>
        </message>
        <message>
            <source>Устаревшая версии прошивки GNSS модуля</source>
            <translation>Firmware del módulo GNSS obsoleto</translation>
        </message>
        <message>
            <source>Необходимо обновить прошивку GNSS модуля</source>
            <translation>Es necesario actualizar el firmware del módulo GNSS</translation>
        </message>
        <message>
            <source>Спутники</source>
            <translation>Satélites</translation>
        </message>
        <message>
            <source>Критическое количество спутников</source>
            <translation>Número crítico de satélites</translation>
        </message>
        <message>
            <source>Низкое количество спутников</source>
            <translation>Pocos satélites</translation>
        </message>
        <message>
            <source>Основной сервер</source>
            <translation>Servidor principal</translation>
        </message>
        <message>
            <source>Используется сервер «ЭРА-ГЛОНАСС»</source>
            <translation>Se usa el servidor «ERA-GLONASS»</translation>
        </message>
        <message>
            <source>Не настроен основной сервер телематики</source>
            <translation>El servidor telemático principal no está configurado</translation>
        </message>
        <message>
            <source>Задайте адрес и порт сервера телематики Веларис в конфигураторе на странице "Серверы"</source>
            <translation>Configure la dirección y el puerto del servidor telemático Velaris en la página "Servidores" del configurador</translation>
        </message>
        <message>
            <source>Альтернативный сервер</source>
            <translation>Servidor alternativo</translation>
        </message>
        <message>
            <source>Настроен альтернативный сервер телематики</source>
            <translation>Hay un servidor telemático alternativo configurado</translation>
        </message>
        <message>
            <source>Проверьте необходимость настройки альтернативного сервера</source>
            <translation>Compruebe si el servidor alternativo es necesario</translation>
        </message>
        <message>
            <source>Дополнительный сервер</source>
            <translation>Servidor adicional</translation>
        </message>
        <message>
            <source>Настроен дополнительный сервер телематики</source>
            <translation>Hay un servidor telemático adicional configurado</translation>
        </message>
        <message>
            <source>Проверьте необходимость настройки дополнительного сервера</source>
            <translation>Compruebe si el servidor adicional es necesario</translation>
        </message>
        <message>
            <source>Протокол основного сервера</source>
            <translation>Protocolo del servidor principal</translation>
        </message>
        <message>
            <source>Протокол альтернативного сервера</source>
            <translation>Protocolo del servidor alternativo</translation>
        </message>
        <message>
            <source>Протокол дополнительного сервера</source>
            <translation>Protocolo del servidor adicional</translation>
        </message>
        <message>
            <source>Прорисовка маршрута</source>
            <translation>Trazado de la ruta</translation>
        </message>
        <message>
            <source>Минимальная скрость км/ч: </source>
            <translation>Velocidad mínima, km/h: </translation>
        </message>
        <message>
            <source>Угол в градусах: </source>
            <translation>Ángulo, grados: </translation>
        </message>
        <message>
            <source>Расстояние м: </source>
            <translation>Distancia, m: </translation>
        </message>
        <message>
            <source>Изменение скорости км/ч: </source>
            <translation>Cambio de velocidad, km/h: </translation>
        </message>
        <message>
            <source>Минимум между точками м: </source>
            <translation>Mínimo entre puntos, m: </translation>
        </message>
        <message>
            <source>Динамический угол: </source>
            <translation>Ángulo dinámico: </translation>
        </message>
        <message>
            <source>Период записи</source>
            <translation>Período de registro</translation>
        </message>
        <message>
            <source>В движении сек: </source>
            <translation>En movimiento, s: </translation>
        </message>
        <message>
            <source>На стоянке сек: </source>
            <translation>Estacionado, s: </translation>
        </message>
        <message>
            <source>Большой период записи на стоянке</source>
            <translation>Período de registro largo en estacionamiento</translation>
        </message>
        <message>
            <source>Рекомедованый период для ТС с ДУТ не более 180 секунд</source>
            <translation>Para vehículos con SNC se recomiendan 180 segundos como máximo</translation>
        </message>
        <message>
            <source>Температура</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Критическое температура терминала</source>
            <translation>Temperatura crítica del terminal</translation>
        </message>
        <message>
            <source>Нежелательная температура терминала</source>
            <translation>Temperatura no deseada del terminal</translation>
        </message>
        <message>
            <source>Активная SIM карта</source>
            <translation>Tarjeta SIM activa</translation>
        </message>
        <message>
            <source>Ошибка SIM карты</source>
            <translation>Error de la tarjeta SIM</translation>
        </message>
        <message>
            <source>Параметры GSM</source>
            <translation>Parámetros GSM</translation>
        </message>
        <message>
            <source>SIM карта ЭРА Глонасс</source>
            <translation>Tarjeta SIM de ERA-GLONASS</translation>
        </message>
        <message>
            <source>Ошибка параметров GSM</source>
            <translation>Error de los parámetros GSM</translation>
        </message>
        <message>
            <source>Роуминг на SIM0</source>
            <translation>Itinerancia en SIM0</translation>
        </message>
        <message>
            <source>Роуминг на SIM0 выключен</source>
            <translation>La itinerancia está desactivada en SIM0</translation>
        </message>
        <message>
            <source>Роуминг на SIM1</source>
            <translation>Itinerancia en SIM1</translation>
        </message>
        <message>
            <source>Роуминг на SIM1 выключен</source>
            <translation>La itinerancia está desactivada en SIM1</translation>
        </message>
        <message>
            <source>Удаленное конфигурирование</source>
            <translation>Configuración remota</translation>
        </message>
        <message>
            <source>Постоянное подключение</source>
            <translation>Conexión permanente</translation>
        </message>
        <message>
            <source>Выключено</source>
            <translation>Desactivada</translation>
        </message>
        <message>
            <source>Постоянное соединение с сервером конфигурирования</source>
            <translation>Conexión permanente con el servidor de configuración</translation>
        </message>
        <message>
            <source>При постоянном соединении с сервером конфигурирования увеличивается расход трафика, используейте сессионные подключения при необходимости удаленного конфигурирования</source>
            <translation>La conexión permanente con el servidor de configuración aumenta el tráfico; use conexiones por sesión cuando necesite configuración remota</translation>
        </message>
        <message>
            <source>Режим заряда АКБ</source>
            <translation>Modo de carga de la batería</translation>
        </message>
        <message>
            <source>Быстрый заряд</source>
            <translation>Carga rápida</translation>
        </message>
        <message>
            <source>Медленный заряд</source>
            <translation>Carga lenta</translation>
        </message>
        <message>
            <source>Включен быстрый заряд</source>
            <translation>La carga rápida está activada</translation>
        </message>
        <message>
            <source>Проверьте необходимость в быстром заряде АКБ</source>
            <translation>Compruebe si la carga rápida de la batería es necesaria</translation>
        </message>
        <message>
            <source>Привязка терминала к DRCID</source>
            <translation>Vinculación del terminal a DRCID</translation>
        </message>
        <message>
            <source>DRCID не равен 3</source>
            <translation>DRCID no es 3</translation>
        </message>
        <message>
            <source>DRCID равен 3</source>
            <translation>DRCID es 3</translation>
        </message>
        <message>
            <source>Терминал должен быть привязан к DRCID = 3</source>
            <translation>El terminal debe estar vinculado a DRCID = 3</translation>
        </message>
        <message>
            <source>Неодходимо на странице "Система" в настройке "Привязка терминала" указать параметр "ID пользователя" 3</source>
            <translation>En la página "Sistema", en "Vinculación del terminal", indique 3 como "ID de usuario"</translation>
        </message>
        <message>
            <source>Положение терминала</source>
            <translation>Posición del terminal</translation>
        </message>
        <message>
            <source>Хорошее положение терминала</source>
            <translation>Buena posición del terminal</translation>
        </message>
        <message>
            <source>Плохое положение терминала</source>
            <translation>Mala posición del terminal</translation>
        </message>
        <message>
            <source>Рекомендуется изменить положение терминала</source>
            <translation>Se recomienda cambiar la posición del terminal</translation>
        </message>
        <message>
            <source>Для изменения положения терминала используйте подсказки на странице "GNSS монитор"</source>
            <translation>Para cambiar la posición del terminal use las indicaciones de la página "Monitor GNSS"</translation>
        </message>
        <message>
            <source>Обновите прошивку ДУТ в конфигураторе на странице "ДУТы LLS"</source>
            <translation>Actualice el firmware del SNC en la página "SNC LLS" del configurador</translation>
        </message>
        <message>
            <source>Отсутствует связь с ДУТ</source>
            <translation>Sin conexión con el SNC</translation>
        </message>
        <message>
            <source>Проверьте подключение ДУТ к терминалу</source>
            <translation>Compruebe la conexión del SNC al terminal</translation>
        </message>
        <message>
            <source>Неизвестная модель ДУТ</source>
            <translation>Modelo de SNC desconocido</translation>
        </message>
        <message>
            <source>Неактуальная версия FW ДУТ</source>
            <translation>Firmware del SNC obsoleto</translation>
        </message>
        <message>
            <source>Установлено интеллектуальное сглаживание</source>
            <translation>Está configurado el suavizado inteligente</translation>
        </message>
        <message>
            <source>Настройте сглаживание в конфигураторе на странице "ДУТы LLS"</source>
            <translation>Configure el suavizado en la página "SNC LLS" del configurador</translation>
        </message>
        <message>
            <source>Адрес: </source>
            <translation>Dirección: </translation>
        </message>
        <message>
            <source>Модель: </source>
            <translation>Modelo: </translation>
        </message>
        <message>
            <source>Версия FW: </source>
            <translation>Versión del firmware: </translation>
        </message>
        <message>
            <source>Режим: </source>
            <translation>Modo: </translation>
        </message>
        <message>
            <source>Уровень сглаживания: </source>
            <translation>Nivel de suavizado: </translation>
        </message>
        <message>
            <source>Уровень пустого: </source>
            <translation>Nivel vacío: </translation>
        </message>
        <message>
            <source>Уровень полного: </source>
            <translation>Nivel lleno: </translation>
        </message>
    </context>
    <context>
        <name>SysReport</name>
        <message>
            <source>Информация о системе</source>
            <translation>Información del sistema</translation>
        </message>
        <message>
            <source>%1г.</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>Сформировано конфигуратором версии %1 от (%2)</source>
            <translation>Generado por el configurador versión %1 del (%2)</translation>
        </message>
        <message>
            <source>Параметр</source>
            <translation>Parámetro</translation>
        </message>
        <message>
            <source>Результат</source>
            <translation>Resultado</translation>
        </message>
        <message>
            <source>Примечание</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Рекомендации</source>
            <translation>Recomendaciones</translation>
        </message>
    </context>
    <context>
        <name>SystemReportController</name>
        <message>
            <source>Предупреждение</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Имеются не сохраненные изменения. Необходимо сохранить все изменения перед сбором информации</source>
            <translation>Hay cambios sin guardar. Guarde todos los cambios antes de recopilar la información</translation>
        </message>
        <message>
            <source>Координаты не определены. С момента запуска терминала прошло мение 5 минут, ожидайте определение координат. Если по истечению 5 минут координаты не будут определены, мастер позволит сформировать отчет с соответствующими предупреждениями.</source>
            <translation>Las coordenadas aún no se han determinado. El terminal se inició hace menos de 5 minutos; espere a que se determinen. Si pasados 5 minutos no hay coordenadas, el asistente permitirá generar el informe con las advertencias correspondientes.</translation>
        </message>
        <message>
            <source>Запрос информации о ДУТах</source>
            <translation>Solicitando la información de los SNC</translation>
        </message>
        <message>
            <source>Ошибка</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Для формирования отчета необходимо устранить все имеющиеся ошибки</source>
            <translation>Corrija todos los errores antes de generar el informe</translation>
        </message>
        <message>
            <source>Ошибка сохранения файла</source>
            <translation>Error al guardar el archivo</translation>
        </message>
        <message>
            <source>Для формирования файла необходимо устранить все имеющиеся ошибки</source>
            <translation>Corrija todos los errores antes de generar el archivo</translation>
        </message>
        <message>
            <source>Сохранить CSV</source>
            <translation>Guardar CSV</translation>
        </message>
    </context>
</TS>
