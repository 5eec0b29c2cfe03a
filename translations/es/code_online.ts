<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>AppUpdateController</name>
    <message>
        <source>Запрос обновлений конфигуратора</source>
        <translation>Buscando actualizaciones del configurador</translation>
    </message>
    <message>
        <source>Ожидание подключения терминала</source>
        <translation>Esperando la conexión del terminal</translation>
    </message>
    <message>
        <source>Не удалось загрузить обновление конфигуратора. Повторите попытку позже.</source>
        <translation>No se pudo descargar la actualización del configurador. Inténtelo más tarde.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateController</name>
    <message>
        <source>Обновление прошивки</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление.</source>
        <translation>Error al actualizar el firmware. Reinicie el terminal y repita la actualización.</translation>
    </message>
    <message>
        <source>Обновление прошивки...</source>
        <translation>Actualizando el firmware...</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Для обновления прошивки необходимо отправить на терминал команду
UPDATE VER=</source>
        <translation>Para actualizar el firmware, envíe al terminal el comando
UPDATE VER=</translation>
    </message>
    <message>
        <source>
и отключить USB кабель. Обновление начнется в течении 5 минут</source>
        <translation>
y desconecte el cable USB. La actualización comenzará en 5 minutos</translation>
    </message>
    <message>
        <source>Обновить прошивку терминала до версии </source>
        <translation>¿Actualizar el firmware del terminal a la versión </translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Lista de cambios</translation>
    </message>
</context>
<context>
    <name>HostingApi</name>
    <message>
        <source>Неизвестная ошибка или ошибка подключения</source>
        <translation>Error desconocido o error de conexión</translation>
    </message>
    <message>
        <source>Время формирования данных</source>
        <translation>Hora de generación de los datos</translation>
    </message>
    <message>
        <source>Время получения данных</source>
        <translation>Hora de recepción de los datos</translation>
    </message>
    <message>
        <source>Широта</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Напряжение бортовой сети</source>
        <translation>Tensión de a bordo</translation>
    </message>
    <message>
        <source>Спутники</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Не указан гос. номер</source>
        <translation>Falta la matrícula</translation>
    </message>
    <message>
        <source>Некорректный IMEI</source>
        <translation>IMEI incorrecto</translation>
    </message>
    <message>
        <source>Не указана модель ТС</source>
        <translation>Falta el modelo del vehículo</translation>
    </message>
    <message>
        <source>Слишком короткое описание, что установлено</source>
        <translation>La descripción de lo instalado es demasiado corta</translation>
    </message>
    <message>
        <source>Не заполнено поле клиент</source>
        <translation>El campo cliente está vacío</translation>
    </message>
</context>
<context>
    <name>HostingController</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Установлено</source>
        <translation>Establecida</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Подключение к хостингу</source>
        <translation>Conexión al hosting</translation>
    </message>
    <message>
        <source>Пользователь (e-mail):</source>
        <translation>Usuario (e-mail):</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Объект успешно добавлен</source>
        <translation>El objeto se ha añadido correctamente</translation>
    </message>
</context>
<context>
    <name>UpdateReports</name>
    <message>
        <source>Вы используете актуальную версию конфигуратора</source>
        <translation>Está usando la versión más reciente del configurador</translation>
    </message>
    <message>
        <source>Сервер обновлений недоступен</source>
        <translation>El servidor de actualizaciones no está disponible</translation>
    </message>
    <message>
        <source>Ошибка обмена данными с сервером</source>
        <translation>Error en el intercambio de datos con el servidor</translation>
    </message>
    <message>
        <source>Доступно обновление конфигуратора v</source>
        <translation>Hay una actualización del configurador disponible: v</translation>
    </message>
    <message>
        <source>Список изменений</source>
        <translation>Lista de cambios</translation>
    </message>
    <message>
        <source>Загрузить обновление? (</source>
        <translation>¿Descargar la actualización? (</translation>
    </message>
    <message>
        <source>Проверка обновлений</source>
        <translation>Comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>Обновление конфигуратора</source>
        <translation>Actualización del configurador</translation>
    </message>
</context>
<context>
    <name>ViewChangelogForm</name>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>    Список изменений</source>
        <translation>    Lista de cambios</translation>
    </message>
    <message>
        <source>Ой что-то пошло не так(</source>
        <translation>Vaya, algo salió mal(</translation>
    </message>
</context>
</TS>
