<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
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
