<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileLimits</name>
    <message>
        <source>В элементе больше %1 атрибутов.</source>
        <translation>An element has more than %1 attributes.</translation>
    </message>
    <message>
        <source>В элементах файла слишком много атрибутов.</source>
        <translation>The elements of the file have too many attributes.</translation>
    </message>
    <message>
        <source>В файле больше %1 групп.</source>
        <translation>The file has more than %1 groups.</translation>
    </message>
    <message>
        <source>В группе больше %1 полей.</source>
        <translation>A group has more than %1 fields.</translation>
    </message>
</context>
<context>
    <name>FsBrowserController</name>
    <message>
        <source>Файл записан в терминал: %1</source>
        <translation>The file is written to the tracker: %1</translation>
    </message>
</context>
<context>
    <name>HostingApi</name>
    <message>
        <source>Хостинг перенаправляет запрос на незашифрованный адрес (http); перенаправление не выполнено.</source>
        <translation>The hosting service redirects the request to an unencrypted address (http); the redirect was not followed.</translation>
    </message>
    <message>
        <source>Хостинг перенаправляет запрос на тот же адрес: перенаправление зациклено.</source>
        <translation>The hosting service redirects the request to the same address: the redirect loops.</translation>
    </message>
    <message>
        <source>Хостинг перенаправляет запрос на другой адрес; перенаправление не выполнено.</source>
        <translation>The hosting service redirects the request to another address; the redirect was not followed.</translation>
    </message>
    <message>
        <source>Хостинг не подтвердил подлинность: его сертификат не принят.</source>
        <translation>The hosting service did not prove who it is: its certificate was not accepted.</translation>
    </message>
    <message>
        <source>Хостинг ответил без шифрования (HTTP вместо HTTPS); соединение прервано.</source>
        <translation>The hosting service answered without encryption (HTTP instead of HTTPS); the connection was closed.</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с хостингом.</source>
        <translation>A secure connection to the hosting service could not be established.</translation>
    </message>
    <message>
        <source>Хостинг недоступен: соединение отклонено.</source>
        <translation>The hosting service cannot be reached: the connection was refused.</translation>
    </message>
    <message>
        <source>Адрес хостинга не найден.</source>
        <translation>The hosting service's address was not found.</translation>
    </message>
    <message>
        <source>Хостинг не ответил вовремя.</source>
        <translation>The hosting service did not answer in time.</translation>
    </message>
    <message>
        <source>Хостинг закрыл соединение, не ответив.</source>
        <translation>The hosting service closed the connection without answering.</translation>
    </message>
    <message>
        <source>Нет связи с хостингом.</source>
        <translation>No connection to the hosting service.</translation>
    </message>
    <message>
        <source>Хостинг ответил ошибкой HTTP %1.</source>
        <translation>The hosting service answered with HTTP error %1.</translation>
    </message>
    <message>
        <source>Хостинг ещё не создал объект: запрос принят, но не выполнен. Статус установки не отправлен; нажмите «Добавить» ещё раз позже.</source>
        <translation>The hosting service has not created the vehicle yet: the request was taken but not carried out. The installation status was not sent; press “Add” again later.</translation>
    </message>
    <message>
        <source>Хостинг ещё не сохранил статус установки: запрос принят, но не выполнен. Нажмите «Добавить» ещё раз позже.</source>
        <translation>The hosting service has not saved the installation status yet: the request was taken but not carried out. Press “Add” again later.</translation>
    </message>
    <message>
        <source>Хостинг не создал объект.</source>
        <translation>The hosting service did not create the vehicle.</translation>
    </message>
    <message>
        <source>Хостинг не сохранил статус установки.</source>
        <translation>The hosting service did not save the installation status.</translation>
    </message>
    <message>
        <source>Ответ хостинга: %1</source>
        <translation>The hosting service's answer: %1</translation>
    </message>
    <message>
        <source>В ответе хостинга нет его состояния.</source>
        <translation>The hosting service's answer holds no state.</translation>
    </message>
</context>
</TS>
