<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FirmwareUpdateController</name>
    <message>
        <source>Обновление прошивки</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Ошибка обновления прошивки. Перезагрузите терминал и повторите обновление.</source>
        <translation>Firmware update failed. Restart the tracker and update again.</translation>
    </message>
    <message>
        <source>Обновление прошивки...</source>
        <translation>Updating firmware...</translation>
    </message>
</context>
</TS>
