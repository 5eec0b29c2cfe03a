<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Перезагрузка</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Ошибка перезапуска терминала</source>
        <translation>Error al reiniciar el terminal</translation>
    </message>
    <message>
        <source>Ошибка обмена</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Терминал не отвечает на команду.
Продолжить запись конфигурации?</source>
        <translation>El terminal no responde al comando.
¿Continuar escribiendo la configuración?</translation>
    </message>
    <message>
        <source>Терминал не отвечает на команду.
Продолжить чтение конфигурации?</source>
        <translation>El terminal no responde al comando.
¿Continuar leyendo la configuración?</translation>
    </message>
    <message>
        <source>Ошибка записи конфигурации</source>
        <translation>Error al escribir la configuración</translation>
    </message>
    <message>
        <source>&lt;p&gt;Для настройки &lt;strong&gt;%1&lt;/strong&gt; нет команды записи.&lt;/p&gt;&lt;p&gt;Запись конфигурации остановлена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El ajuste &lt;strong&gt;%1&lt;/strong&gt; no tiene comando de escritura.&lt;/p&gt;&lt;p&gt;La escritura de la configuración se ha detenido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Значение &lt;strong&gt;%1&lt;/strong&gt; настройки &lt;strong&gt;%2&lt;/strong&gt; содержит недопустимый символ (&quot;|&quot;, &quot;,&quot; или перевод строки).&lt;/p&gt;&lt;p&gt;Запись конфигурации остановлена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El valor &lt;strong&gt;%1&lt;/strong&gt; del ajuste &lt;strong&gt;%2&lt;/strong&gt; contiene un carácter no permitido (&quot;|&quot;, &quot;,&quot; o un salto de línea).&lt;/p&gt;&lt;p&gt;La escritura de la configuración se ha detenido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Настройка: &lt;strong&gt;</source>
        <translation>&lt;p&gt;Ajuste: &lt;strong&gt;</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tbody&gt;&lt;tr&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Ожидаемый параметр	&lt;/td&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Параметр в терминале&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;table&gt;&lt;tbody&gt;&lt;tr&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Valor esperado	&lt;/td&gt;&lt;td style=&quot;text-align: center;&quot;&gt;Valor en el terminal&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Продолжить запись конфигурации?</source>
        <translation>¿Continuar escribiendo la configuración?</translation>
    </message>
    <message>
        <source>Запись конфигурации прервана из-за потери связи с устройством!</source>
        <translation>¡La escritura de la configuración se interrumpió por la pérdida de conexión con el dispositivo!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Терминал занят другой программой.
Закройте программу использующую терминал и повторите подключение.</source>
        <translation>El terminal está en uso por otro programa.
Cierre el programa que usa el terminal y vuelva a conectar.</translation>
    </message>
    <message>
        <source>Ошибка обмена данными с терминалом:
терминал отключен от ПК</source>
        <translation>Error de comunicación con el terminal:
el terminal está desconectado del PC</translation>
    </message>
    <message>
        <source>Чтение конфигурации</source>
        <translation>Lectura de la configuración</translation>
    </message>
    <message>
        <source>Конфигуратор подключен к серверу конфигурирования,
переключиться в режим локального конфигурирования?</source>
        <translation>El configurador está conectado al servidor de configuración.
¿Cambiar a la configuración local?</translation>
    </message>
</context>
<context>
    <name>InputFormDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Невозможно запустить конфигуратор, нарушена целосность файлов программы. Выполните переустановку конфигуратора.</source>
        <translation>No se puede iniciar el configurador: los archivos del programa están dañados. Vuelva a instalar el configurador.</translation>
    </message>
    <message>
        <source>Конфигуратор</source>
        <translation>Configurador</translation>
    </message>
    <message>
        <source>Орвик</source>
        <translation>Orvik</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Версия прошивки терминала не поддерживается конфигуратором</source>
        <translation>El configurador no admite la versión de firmware del terminal</translation>
    </message>
    <message>
        <source>Доступно обновление прошивки терминала версии</source>
        <translation>Actualización de firmware del terminal disponible: versión</translation>
    </message>
    <message>
        <source>Обновить прошивку терминала до версии </source>
        <translation>Actualizar el firmware del terminal a la versión </translation>
    </message>
    <message>
        <source>ДУТ по LLS</source>
        <translation>Sensor LLS</translation>
    </message>
    <message>
        <source>Отключен</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>FLASH память</source>
        <translation>Memoria FLASH</translation>
    </message>
    <message>
        <source>EEPROM память</source>
        <translation>Memoria EEPROM</translation>
    </message>
    <message>
        <source>SD карта</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Терминал</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Отключён</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Configuración remota</translation>
    </message>
    <message>
        <source>Ожидание подключения терминала</source>
        <translation>Esperando la conexión del terminal</translation>
    </message>
    <message>
        <source>Терминал подключен</source>
        <translation>Terminal conectado</translation>
    </message>
    <message>
        <source>Терминал подключен удаленно</source>
        <translation>Terminal conectado de forma remota</translation>
    </message>
    <message>
        <source>Терминал подключен по Bluetooth</source>
        <translation>Terminal conectado por Bluetooth</translation>
    </message>
    <message>
        <source>Считывание конфигурации</source>
        <translation>Leyendo la configuración</translation>
    </message>
    <message>
        <source>Удаленное считывание конфигурации</source>
        <translation>Leyendo la configuración de forma remota</translation>
    </message>
    <message>
        <source>Запись конфигурации</source>
        <translation>Escribiendo la configuración</translation>
    </message>
    <message>
        <source>Удаленная запись конфигурации</source>
        <translation>Escribiendo la configuración de forma remota</translation>
    </message>
    <message>
        <source>Ошибка чтения конфигурации</source>
        <translation>Error al leer la configuración</translation>
    </message>
    <message>
        <source>Ошибка записи конфигурации</source>
        <translation>Error al escribir la configuración</translation>
    </message>
    <message>
        <source>Терминал не отвечает</source>
        <translation>El terminal no responde</translation>
    </message>
    <message>
        <source>Ошибка авторизации</source>
        <translation>Error de autorización</translation>
    </message>
    <message>
        <source>Смена пароля</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>Пароль успешно измёнен</source>
        <translation>La contraseña se ha cambiado correctamente</translation>
    </message>
    <message>
        <source>Ошибка изменения пароля</source>
        <translation>Error al cambiar la contraseña</translation>
    </message>
    <message>
        <source>Чтение файла</source>
        <translation>Lectura del archivo</translation>
    </message>
    <message>
        <source>Ошибка файловой системы</source>
        <translation>Error del sistema de archivos</translation>
    </message>
    <message>
        <source>Загрузка обновления</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Терминал не подключен к серверу. Проверьте включена ли сессия удаленного конфигурирования или опция &quot;Постоянное соединение&quot; в настройках терминала.</source>
        <translation>El terminal no está conectado al servidor. Compruebe que la sesión de configuración remota o la opción &quot;Conexión permanente&quot; está activada en los ajustes del terminal.</translation>
    </message>
    <message>
        <source>Терминал уже конфигурируется!</source>
        <translation>¡El terminal ya se está configurando!</translation>
    </message>
    <message>
        <source>Сервер конфигурирования недоступен, повторите подключение.</source>
        <translation>El servidor de configuración no está disponible; vuelva a conectar.</translation>
    </message>
    <message>
        <source>Терминал не отвечает. Повторите подключение.</source>
        <translation>El terminal no responde. Vuelva a conectar.</translation>
    </message>
    <message>
        <source>Ошибка обмена данными с сервером конфигурирования!</source>
        <translation>¡Error de comunicación con el servidor de configuración!</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование успешно включено</source>
        <translation>La configuración remota se ha activado correctamente</translation>
    </message>
    <message>
        <source>Ошибка включения удаленного конфигурирования</source>
        <translation>Error al activar la configuración remota</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование успешно отключено</source>
        <translation>La configuración remota se ha desactivado correctamente</translation>
    </message>
    <message>
        <source>Ошибка отключения удаленного конфигурирования</source>
        <translation>Error al desactivar la configuración remota</translation>
    </message>
    <message>
        <source>Тарирование</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Параметры ДУТ успешно установлены</source>
        <translation>Los parámetros de los sensores de nivel de combustible se han establecido correctamente</translation>
    </message>
    <message>
        <source>Ошибка установки параметров ДУТ. Убедитесь что ДУТы подключены,
являются ДУТами производителя &quot;ZERIZA&quot; и настройки корректны.</source>
        <translation>Error al establecer los parámetros de los sensores de nivel de combustible. Compruebe que los sensores están conectados,
son del fabricante &quot;ZERIZA&quot; y los ajustes son correctos.</translation>
    </message>
    <message>
        <source>Поиск Bluetooth терминалов...</source>
        <translation>Buscando terminales Bluetooth...</translation>
    </message>
    <message>
        <source>Поиск Bluetooth терминалов завершён</source>
        <translation>Búsqueda de terminales Bluetooth terminada</translation>
    </message>
    <message>
        <source>Подключение к bluetooth терминалу...</source>
        <translation>Conectando con el terminal Bluetooth...</translation>
    </message>
    <message>
        <source>Bluetooth терминалы не найдены</source>
        <translation>No se han encontrado terminales Bluetooth</translation>
    </message>
    <message>
        <source>Запуск скрипта</source>
        <translation>Inicio del script</translation>
    </message>
    <message>
        <source>Ошибка запуска скрипта</source>
        <translation>Error al iniciar el script</translation>
    </message>
    <message>
        <source>Остановка скрипта</source>
        <translation>Detención del script</translation>
    </message>
    <message>
        <source>Ошибка остановки скрипта</source>
        <translation>Error al detener el script</translation>
    </message>
    <message>
        <source>Ошибка чтения DDD файла</source>
        <translation>Error al leer el archivo DDD</translation>
    </message>
    <message>
        <source>Ошибка чтения фотографии</source>
        <translation>Error al leer la fotografía</translation>
    </message>
    <message>
        <source>Калибровка инклинометра</source>
        <translation>Calibrar inclinómetro</translation>
    </message>
    <message>
        <source>Калибровка инклинометра успешно завершена</source>
        <translation>La calibración del inclinómetro ha terminado correctamente</translation>
    </message>
    <message>
        <source>Ошибка калибровки инклинометра</source>
        <translation>Error en la calibración del inclinómetro</translation>
    </message>
    <message>
        <source>Ошибка записи геозоны</source>
        <translation>Error al escribir la geocerca</translation>
    </message>
    <message>
        <source>Сброс датчика</source>
        <translation>Restablecimiento del sensor</translation>
    </message>
    <message>
        <source>Состояние датчика успешно сброшено</source>
        <translation>El estado del sensor se ha restablecido correctamente</translation>
    </message>
    <message>
        <source>Ошибка сброса состояния датчика</source>
        <translation>Error al restablecer el estado del sensor</translation>
    </message>
    <message>
        <source>Ошибка чтения данных с CAN шины. Проверьте настройки CAN на странице &quot;Интерфейсы&quot;</source>
        <translation>Error al leer datos del bus CAN. Compruebe los ajustes CAN en la página &quot;Interfaces&quot;</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Записи не найдены</source>
        <translation>No se han encontrado registros</translation>
    </message>
    <message>
        <source>Обновление прошивки</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Команда на удаленное обновление успешно отправлена</source>
        <translation>El comando de actualización remota se ha enviado correctamente</translation>
    </message>
    <message>
        <source>Без чётности</source>
        <translation>Sin paridad</translation>
    </message>
    <message>
        <source>Чётность</source>
        <translation>Paridad par</translation>
    </message>
    <message>
        <source>Не чётность</source>
        <translation>Paridad impar</translation>
    </message>
    <message>
        <source>Нет доступных обновлений</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>Время UTC:</source>
        <translation>Hora UTC:</translation>
    </message>
    <message>
        <source>Дата UTC:</source>
        <translation>Fecha UTC:</translation>
    </message>
    <message>
        <source>Терминал перезагружается...</source>
        <translation>El terminal se está reiniciando...</translation>
    </message>
    <message>
        <source>Перезагрузка</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Запись файла</source>
        <translation>Escritura del archivo</translation>
    </message>
    <message>
        <source>Конфигурирование по Bluetooth</source>
        <translation>Configuración por Bluetooth</translation>
    </message>
    <message>
        <source>Ошибка подключения к терминалу!</source>
        <translation>¡Error al conectar con el terminal!</translation>
    </message>
    <message>
        <source>Чёрный ящик терминала: сколько точек (записей) он хранит и какой объём они занимают</source>
        <translation>Caja negra del terminal: cuántos puntos (registros) guarda y cuánta memoria ocupan</translation>
    </message>
</context>
<context>
    <name>RemoteConnectForm</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>    Подключение к терминалу</source>
        <translation>    Conexión al terminal</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation>IMEI:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Подключиться</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не указан пароль терминала</source>
        <translation>No se ha indicado la contraseña del terminal</translation>
    </message>
</context>
<context>
    <name>ResizableTableForm</name>
    <message>
        <source>CAN Сканер</source>
        <translation>Escáner CAN</translation>
    </message>
</context>
<context>
    <name>SelectDeviceForm</name>
    <message>
        <source>Выбор терминала</source>
        <translation>Selección de terminal</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>    Выбор терминала</source>
        <translation>    Selección de terminal</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Информация</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Допустимые аргументы для запуска:

[-log]		включает логирование работы конфигуратора в файл, файлы сохраняются в каталоге &quot;Logs&quot;

[-console]	открывает окно с отладочной информацией

[-noreadcfg]	отключает автоматическое чтение конфигурации при подключении терминала

[-no3d]		отключает использование 3D подсистемы конфигуратором (недоступно графическое отображение положения терминала и карта геозон)</source>
        <translation>Argumentos de inicio admitidos:

[-log]		guarda el registro del configurador en un archivo; los archivos se guardan en la carpeta &quot;Logs&quot;

[-console]	abre una ventana con información de depuración

[-noreadcfg]	desactiva la lectura automática de la configuración al conectar el terminal

[-no3d]		desactiva el uso de 3D en el configurador (sin vista gráfica de la posición del terminal ni mapa de geocercas)</translation>
    </message>
</context>
</TS>
