<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Тахографы</source>
        <translation>Tachographs</translation>
    </message>
    <message>
        <source>Разрешить передачу параметров:</source>
        <translation>Allow sending parameters:</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Режим работы тахографа:</source>
        <translation>Tachograph mode:</translation>
    </message>
    <message>
        <source>Время тахографа Unix time:</source>
        <translation>Tachograph time, Unix time:</translation>
    </message>
    <message>
        <source>Флаги состояния тахографа:</source>
        <translation>Tachograph state flags:</translation>
    </message>
    <message>
        <source>Скорость по тахографу км/ч:</source>
        <translation>Tachograph speed, km/h:</translation>
    </message>
    <message>
        <source>Пройденная дистанция км:</source>
        <translation>Distance travelled, km:</translation>
    </message>
    <message>
        <source>Дистанция поездки км:</source>
        <translation>Trip distance, km:</translation>
    </message>
    <message>
        <source>Состояние слота и деятельности 1:</source>
        <translation>Slot 1 state and activity:</translation>
    </message>
    <message>
        <source>Состояние слота и деятельности 2:</source>
        <translation>Slot 2 state and activity:</translation>
    </message>
    <message>
        <source>Номер карты в слоте 1:</source>
        <translation>Card number in slot 1:</translation>
    </message>
    <message>
        <source>Номер карты в слоте 2:</source>
        <translation>Card number in slot 2:</translation>
    </message>
    <message>
        <source>Время текущей деятельности 1:</source>
        <translation>Current activity time 1:</translation>
    </message>
    <message>
        <source>Время текущей деятельности 2:</source>
        <translation>Current activity time 2:</translation>
    </message>
    <message>
        <source>Тип тахографа:</source>
        <translation>Tachograph type:</translation>
    </message>
    <message>
        <source>ID пользователя:</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>Ключ авторизации:</source>
        <translation>Authorization key:</translation>
    </message>
    <message>
        <source>DDD файлы</source>
        <translation>DDD files</translation>
    </message>
    <message>
        <source>Номер слота карты:</source>
        <translation>Card slot number:</translation>
    </message>
    <message>
        <source>Слот 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>Слот 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Передать на сервер</source>
        <translation>Send to server</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
