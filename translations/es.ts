<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>Конфигуратор</source>
        <translation>Configurador</translation>
    </message>
    <message>
        <source>Широта:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Курс:</source>
        <translation>Rumbo:</translation>
    </message>
    <message>
        <source>Точек/Объём</source>
        <translation>Puntos/Volumen</translation>
    </message>
    <message>
        <source>Сигнал GSM:</source>
        <translation>Señal GSM:</translation>
    </message>
    <message>
        <source>Время UTC:</source>
        <translation>Hora UTC:</translation>
    </message>
    <message>
        <source>Долгота:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>IMEI: </source>
        <translation>IMEI: </translation>
    </message>
    <message>
        <source>HDOP:</source>
        <translation>HDOP:</translation>
    </message>
    <message>
        <source>Спутники:</source>
        <translation>Satélites:</translation>
    </message>
    <message>
        <source>История:</source>
        <translation>Historial:</translation>
    </message>
    <message>
        <source>Дата UTC:</source>
        <translation>Fecha UTC:</translation>
    </message>
    <message>
        <source>Достоверность:</source>
        <translation>Validez:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>N/S:</translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>FW: </source>
        <translation>FW: </translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Altitud:</translation>
    </message>
    <message>
        <source>Открыть файл конфигурации</source>
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <source>Сохранить файл конфигурации</source>
        <translation>Guardar archivo de configuración</translation>
    </message>
    <message>
        <source>Прочитать конфигурацию из терминала</source>
        <translation>Leer la configuración del terminal</translation>
    </message>
    <message>
        <source>Записать конфигурацию в терминал</source>
        <translation>Escribir la configuración en el terminal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Переподключить терминал/Выбрать другой&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reconectar el terminal/Elegir otro&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>О Программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Проверить наличие обновлений</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Калькулятор статуса</source>
        <translation>Calculadora de estado</translation>
    </message>
    <message>
        <source>Удаленное конфигурирование</source>
        <translation>Configuración remota</translation>
    </message>
    <message>
        <source>Конфигурирование по Bluetooth</source>
        <translation>Configuración por Bluetooth</translation>
    </message>
    <message>
        <source>Редактор скриптов</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Схемы подключения CAN</source>
        <translation>Esquemas de conexión CAN</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>GNSS-монитор</source>
        <translation>Monitor GNSS</translation>
    </message>
    <message>
        <source>История</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Навигация</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Альт. навигация</source>
        <translation>Navegación alt.</translation>
    </message>
    <message>
        <source>Входы/Выходы</source>
        <translation>Entradas/Salidas</translation>
    </message>
    <message>
        <source>SIM-карты</source>
        <translation>Tarjetas SIM</translation>
    </message>
    <message>
        <source>Серверы</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>1-Wire</source>
        <translation>1-Wire</translation>
    </message>
    <message>
        <source>Интерфейсы</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>ДУТы LLS</source>
        <translation>Sensores LLS</translation>
    </message>
    <message>
        <source>BLE сканер</source>
        <translation>Escáner BLE</translation>
    </message>
    <message>
        <source>Датчики BLE</source>
        <translation>Sensores BLE</translation>
    </message>
    <message>
        <source>Фильтры ДУТ</source>
        <translation>Filtros de sensores</translation>
    </message>
    <message>
        <source>Тарировка баков</source>
        <translation>Calibración de tanques</translation>
    </message>
    <message>
        <source>Общая информация</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>Баки и ДУТы</source>
        <translation>Tanques y sensores</translation>
    </message>
    <message>
        <source>Тарировка</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Формирование отчета</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>CAN-LOG</source>
        <translation>CAN-LOG</translation>
    </message>
    <message>
        <source>iQFreeze</source>
        <translation>iQFreeze</translation>
    </message>
    <message>
        <source>J1939 (FMS)</source>
        <translation>J1939 (FMS)</translation>
    </message>
    <message>
        <source>EXT_CAN_BASE</source>
        <translation>EXT_CAN_BASE</translation>
    </message>
    <message>
        <source>База CAN</source>
        <translation>Base CAN</translation>
    </message>
    <message>
        <source>CAN фильтр</source>
        <translation>Filtro CAN</translation>
    </message>
    <message>
        <source>CAN пушер</source>
        <translation>Emisor CAN</translation>
    </message>
    <message>
        <source>CAN сканер</source>
        <translation>Escáner CAN</translation>
    </message>
    <message>
        <source>Считыватели RFID</source>
        <translation>Lectores RFID</translation>
    </message>
    <message>
        <source>Идентификация BLE</source>
        <translation>Identificación BLE</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Тахограф</source>
        <translation>Tacógrafo</translation>
    </message>
    <message>
        <source>Фотокамера</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Голосовая связь</source>
        <translation>Llamadas de voz</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>Скрипт</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Экодрайвинг</source>
        <translation>Conducción eficiente</translation>
    </message>
    <message>
        <source>Геозоны</source>
        <translation>Geocercas</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Сервисы</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Консоль</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Новая установка</source>
        <translation>Nueva instalación</translation>
    </message>
    <message>
        <source>Проверка объекта</source>
        <translation>Comprobar vehículo</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Пролив</source>
        <translation>Llenado de prueba</translation>
    </message>
    <message>
        <source>Настройка пролива</source>
        <translation>Ajuste del llenado</translation>
    </message>
    <message>
        <source>Установка уровней</source>
        <translation>Ajuste de niveles</translation>
    </message>
    <message>
        <source>Данные пролива</source>
        <translation>Datos del llenado</translation>
    </message>
    <message>
        <source>Отчет пролива</source>
        <translation>Informe del llenado</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Перезагрузить терминал</source>
        <translation>Reiniciar el terminal</translation>
    </message>
    <message>
        <source>Очистка памяти терминала</source>
        <translation>Borrar la memoria del terminal</translation>
    </message>
    <message>
        <source>Нет доступных обновлений</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>Внеочередная отправка пакета</source>
        <translation>Enviar un paquete extra ahora</translation>
    </message>
    <message>
        <source>Переход на сайт разработчика</source>
        <translation>Ir al sitio web del fabricante</translation>
    </message>
</context>
</TS>
