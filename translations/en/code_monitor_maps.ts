<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BleScanController</name>
    <message>
        <source>Для сканирования BLE устройств режим работы Bluetooth на странице &quot;Система&quot; должен быть &quot;ДУТы BLE&quot; или &quot;Конфигурирование и ДУТы BLE&quot;.
Перейти на страницу &quot;Система&quot;?</source>
        <translation>To scan for BLE devices, the Bluetooth mode on the &quot;System&quot; page must be &quot;BLE fuel sensors&quot; or &quot;Configuration and BLE fuel sensors&quot;.
Go to the &quot;System&quot; page?</translation>
    </message>
</context>
<context>
    <name>EcoDrivingController</name>
    <message>
        <source>Отключен</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Калибровка горизонта</source>
        <translation>Horizon calibration</translation>
    </message>
    <message>
        <source>Калибровка курса</source>
        <translation>Heading calibration</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Калибровка положения</source>
        <translation>Position calibration</translation>
    </message>
    <message>
        <source>Калибровка инклинометра</source>
        <translation>Inclinometer calibration</translation>
    </message>
    <message>
        <source>Установите терминал на ТС так, чтобы он имел жёсткую связь с кузовом или рамой ТС. Ориентация терминала относительно ТС вычисляется терминалом автоматически в процессе калибровки. Установите ТС на ровную горизонтальную поверхность и нажмите кнопку &quot;Калибровка положения&quot;. Терминал перейдет сначала в режим &quot;Калибровка горизонта&quot;, а затем в режим &quot;Калибровка курса&quot;. Калибровка курса производится автоматически в процессе движения ТС на скорости выше 20 км/ч. Время калибровки можно сократить, совершая ускорения на прямых участках движения. Более подробную информацию можно получить в руководстве по эксплуатации.
Начать калибровку?</source>
        <translation>Mount the tracker so that it is rigidly attached to the body or frame of the vehicle. The tracker works out its orientation in the vehicle by itself during the calibration. Park the vehicle on a flat, level surface and press &quot;Position calibration&quot;. The tracker first enters the &quot;Horizon calibration&quot; mode, then the &quot;Heading calibration&quot; mode. The heading is calibrated automatically while the vehicle drives faster than 20 km/h. Accelerating on straight stretches shortens the calibration. See the user manual for details.
Start the calibration?</translation>
    </message>
    <message>
        <source>Перед началом калибровки необходимо установить терминал так, чтобы он имел жёсткую связь с кузовом ТС.
Начать калибровку?</source>
        <translation>Before the calibration, mount the tracker so that it is rigidly attached to the vehicle body.
Start the calibration?</translation>
    </message>
</context>
<context>
    <name>GeofenceController</name>
    <message>
        <source>KML файл существует, перезаписать?</source>
        <translation>The KML file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>В указанном месте хранения отсутсвует файл геозон</source>
        <translation>There is no geofence file in the chosen memory</translation>
    </message>
    <message>
        <source>Запись KML файла</source>
        <translation>Writing the KML file</translation>
    </message>
    <message>
        <source>Не выбран файл для загрузки</source>
        <translation>No file has been chosen to upload</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1</source>
        <translation>The file %1 could not be opened</translation>
    </message>
    <message>
        <source>Не удалось подготовить файл к записи</source>
        <translation>The file could not be prepared for writing</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1</source>
        <translation>The file %1 could not be saved</translation>
    </message>
    <message>
        <source>Некорректный KML файл</source>
        <translation>Invalid KML file</translation>
    </message>
    <message>
        <source>Открыть KML файл</source>
        <translation>Open KML file</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сохранить KML файл</source>
        <translation>Save KML file</translation>
    </message>
    <message>
        <source>Файл слишком большой для выбранной памяти</source>
        <translation>The file is too large for the chosen memory</translation>
    </message>
    <message>
        <source>Чтение KML файла</source>
        <translation>Reading the KML file</translation>
    </message>
</context>
<context>
    <name>MountingController</name>
    <message>
        <source>Хорошее положение терминала</source>
        <translation>Good tracker position</translation>
    </message>
    <message>
        <source>Нежелательное положение терминала</source>
        <translation>Undesirable tracker position</translation>
    </message>
    <message>
        <source>Плохое положение терминала</source>
        <translation>Bad tracker position</translation>
    </message>
</context>
<context>
    <name>ViewMapForm</name>
    <message>
        <source>Большая карта</source>
        <translation>Large map</translation>
    </message>
</context>
</TS>
