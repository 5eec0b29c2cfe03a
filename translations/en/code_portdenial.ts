<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Нет прав на открытие порта %1.
Доступ к порту трекера даёт правило udev из пакета конфигуратора (после установки пакета отключите трекер и подключите снова) или группа dialout: sudo adduser %2 dialout, затем войдите в систему заново.</source>
        <translation>No permission to open the port %1.
The tracker&apos;s port is opened to you by the udev rule of the configurator&apos;s package (after installing the package, unplug the tracker and plug it in again) or by the group dialout: sudo adduser %2 dialout, then log in again.</translation>
    </message>
    <message>
        <source>Порт %1 уже открыт другой программой.</source>
        <translation>The port %1 is already open in another program.</translation>
    </message>
</context>
</TS>
