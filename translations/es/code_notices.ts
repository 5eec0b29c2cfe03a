<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>FileLimits</name>
    <message>
        <source>В элементе больше %1 атрибутов.</source>
        <translation>Un elemento tiene más de %1 atributos.</translation>
    </message>
    <message>
        <source>В элементах файла слишком много атрибутов.</source>
        <translation>Los elementos del archivo tienen demasiados atributos.</translation>
    </message>
    <message>
        <source>В файле больше %1 групп.</source>
        <translation>El archivo tiene más de %1 grupos.</translation>
    </message>
    <message>
        <source>В группе больше %1 полей.</source>
        <translation>Un grupo tiene más de %1 campos.</translation>
    </message>
</context>
<context>
    <name>FsBrowserController</name>
    <message>
        <source>Файл записан в терминал: %1</source>
        <translation>Archivo escrito en el terminal: %1</translation>
    </message>
</context>
<context>
    <name>HostingApi</name>
    <message>
        <source>Хостинг перенаправляет запрос на незашифрованный адрес (http); перенаправление не выполнено.</source>
        <translation>El hosting redirige la solicitud a una dirección sin cifrar (http); no se ha seguido la redirección.</translation>
    </message>
    <message>
        <source>Хостинг перенаправляет запрос на тот же адрес: перенаправление зациклено.</source>
        <translation>El hosting redirige la solicitud a la misma dirección: la redirección es un bucle.</translation>
    </message>
    <message>
        <source>Хостинг перенаправляет запрос на другой адрес; перенаправление не выполнено.</source>
        <translation>El hosting redirige la solicitud a otra dirección; no se ha seguido la redirección.</translation>
    </message>
    <message>
        <source>Хостинг не подтвердил подлинность: его сертификат не принят.</source>
        <translation>El hosting no ha demostrado su identidad: su certificado no se ha aceptado.</translation>
    </message>
    <message>
        <source>Хостинг ответил без шифрования (HTTP вместо HTTPS); соединение прервано.</source>
        <translation>El hosting ha respondido sin cifrado (HTTP en lugar de HTTPS); se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с хостингом.</source>
        <translation>No se ha podido establecer una conexión segura con el hosting.</translation>
    </message>
    <message>
        <source>Хостинг недоступен: соединение отклонено.</source>
        <translation>El hosting no está disponible: se ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>Адрес хостинга не найден.</source>
        <translation>No se ha encontrado la dirección del hosting.</translation>
    </message>
    <message>
        <source>Хостинг не ответил вовремя.</source>
        <translation>El hosting no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>Хостинг закрыл соединение, не ответив.</source>
        <translation>El hosting ha cerrado la conexión sin responder.</translation>
    </message>
    <message>
        <source>Нет связи с хостингом.</source>
        <translation>No hay conexión con el hosting.</translation>
    </message>
    <message>
        <source>Хостинг ответил ошибкой HTTP %1.</source>
        <translation>El hosting ha respondido con el error HTTP %1.</translation>
    </message>
    <message>
        <source>Хостинг ещё не создал объект: запрос принят, но не выполнен. Статус установки не отправлен; нажмите «Добавить» ещё раз позже.</source>
        <translation>El hosting aún no ha creado el objeto: la solicitud se ha aceptado pero no se ha ejecutado. No se ha enviado el estado de la instalación; pulse «Añadir» de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Хостинг ещё не сохранил статус установки: запрос принят, но не выполнен. Нажмите «Добавить» ещё раз позже.</source>
        <translation>El hosting aún no ha guardado el estado de la instalación: la solicitud se ha aceptado pero no se ha ejecutado. Pulse «Añadir» de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Хостинг не создал объект.</source>
        <translation>El hosting no ha creado el objeto.</translation>
    </message>
    <message>
        <source>Хостинг не сохранил статус установки.</source>
        <translation>El hosting no ha guardado el estado de la instalación.</translation>
    </message>
    <message>
        <source>Ответ хостинга: %1</source>
        <translation>Respuesta del hosting: %1</translation>
    </message>
    <message>
        <source>В ответе хостинга нет его состояния.</source>
        <translation>La respuesta del hosting no contiene su estado.</translation>
    </message>
</context>
</TS>
