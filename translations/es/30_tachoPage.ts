<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Тахографы</source>
        <translation>Tacógrafos</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Permitir envío de parámetros:</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Режим работы тахографа:</source>
        <translation>Modo del tacógrafo:</translation>
    </message>
    <message>
        <source>Время тахографа Unix time:</source>
        <translation>Hora del tacógrafo, tiempo Unix:</translation>
    </message>
    <message>
        <source>Флаги состояния тахографа:</source>
        <translation>Indicadores de estado del tacógrafo:</translation>
    </message>
    <message>
        <source>Скорость по тахографу км/ч:</source>
        <translation>Velocidad del tacógrafo, km/h:</translation>
    </message>
    <message>
        <source>Пройденная дистанция км:</source>
        <translation>Distancia recorrida, km:</translation>
    </message>
    <message>
        <source>Дистанция поездки км:</source>
        <translation>Distancia del viaje, km:</translation>
    </message>
    <message>
        <source>Состояние слота и деятельности 1:</source>
        <translation>Estado y actividad de la ranura 1:</translation>
    </message>
    <message>
        <source>Состояние слота и деятельности 2:</source>
        <translation>Estado y actividad de la ranura 2:</translation>
    </message>
    <message>
        <source>Номер карты в слоте 1:</source>
        <translation>Número de tarjeta en la ranura 1:</translation>
    </message>
    <message>
        <source>Номер карты в слоте 2:</source>
        <translation>Número de tarjeta en la ranura 2:</translation>
    </message>
    <message>
        <source>Время текущей деятельности 1:</source>
        <translation>Tiempo de la actividad actual 1:</translation>
    </message>
    <message>
        <source>Время текущей деятельности 2:</source>
        <translation>Tiempo de la actividad actual 2:</translation>
    </message>
    <message>
        <source>Тип тахографа:</source>
        <translation>Tipo tacógrafo:</translation>
    </message>
    <message>
        <source>ID пользователя:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>Ключ авторизации:</source>
        <translation>Clave de acceso:</translation>
    </message>
    <message>
        <source>DDD файлы</source>
        <translation>Archivos DDD</translation>
    </message>
    <message>
        <source>Номер слота карты:</source>
        <translation>Ranura de tarjeta:</translation>
    </message>
    <message>
        <source>Слот 1</source>
        <translation>Ranura 1</translation>
    </message>
    <message>
        <source>Слот 2</source>
        <translation>Ranura 2</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Передать на сервер</source>
        <translation>Enviar al servidor</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
