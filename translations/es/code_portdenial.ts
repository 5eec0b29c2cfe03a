<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>DeviceInterface</name>
    <message>
        <source>Нет прав на открытие порта %1.
Доступ к порту трекера даёт правило udev из пакета конфигуратора (после установки пакета отключите трекер и подключите снова) или группа dialout: sudo adduser %2 dialout, затем войдите в систему заново.</source>
        <translation>No hay permiso para abrir el puerto %1.
El acceso al puerto del rastreador lo da la regla udev del paquete del configurador (tras instalar el paquete, desconecte el rastreador y vuelva a conectarlo) o el grupo dialout: sudo adduser %2 dialout, y después vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Порт %1 уже открыт другой программой.</source>
        <translation>El puerto %1 ya está abierto en otro programa.</translation>
    </message>
</context>
</TS>
