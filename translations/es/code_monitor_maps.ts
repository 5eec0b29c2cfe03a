<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>BleScanController</name>
    <message>
        <source>Для сканирования BLE устройств режим работы Bluetooth на странице &quot;Система&quot; должен быть &quot;ДУТы BLE&quot; или &quot;Конфигурирование и ДУТы BLE&quot;.
Перейти на страницу &quot;Система&quot;?</source>
        <translation>Para buscar dispositivos BLE, el modo Bluetooth de la página &quot;Sistema&quot; debe ser &quot;Sensores de combustible BLE&quot; o &quot;Configuración y sensores de combustible BLE&quot;.
¿Ir a la página &quot;Sistema&quot;?</translation>
    </message>
</context>
<context>
    <name>EcoDrivingController</name>
    <message>
        <source>Отключен</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Калибровка горизонта</source>
        <translation>Calibración del horizonte</translation>
    </message>
    <message>
        <source>Калибровка курса</source>
        <translation>Calibración del rumbo</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>En funcionamiento</translation>
    </message>
    <message>
        <source>Калибровка положения</source>
        <translation>Calibración de posición</translation>
    </message>
    <message>
        <source>Калибровка инклинометра</source>
        <translation>Calibración del inclinómetro</translation>
    </message>
    <message>
        <source>Установите терминал на ТС так, чтобы он имел жёсткую связь с кузовом или рамой ТС. Ориентация терминала относительно ТС вычисляется терминалом автоматически в процессе калибровки. Установите ТС на ровную горизонтальную поверхность и нажмите кнопку &quot;Калибровка положения&quot;. Терминал перейдет сначала в режим &quot;Калибровка горизонта&quot;, а затем в режим &quot;Калибровка курса&quot;. Калибровка курса производится автоматически в процессе движения ТС на скорости выше 20 км/ч. Время калибровки можно сократить, совершая ускорения на прямых участках движения. Более подробную информацию можно получить в руководстве по эксплуатации.
Начать калибровку?</source>
        <translation>Instale el terminal en el vehículo de modo que quede unido rígidamente a la carrocería o al bastidor. El terminal calcula por sí mismo su orientación respecto al vehículo durante la calibración. Coloque el vehículo sobre una superficie plana y horizontal y pulse &quot;Calibración de posición&quot;. El terminal pasará primero al modo &quot;Calibración del horizonte&quot; y después al modo &quot;Calibración del rumbo&quot;. El rumbo se calibra automáticamente mientras el vehículo circula a más de 20 km/h. Acelerar en tramos rectos acorta la calibración. Encontrará más información en el manual de usuario.
¿Iniciar la calibración?</translation>
    </message>
    <message>
        <source>Перед началом калибровки необходимо установить терминал так, чтобы он имел жёсткую связь с кузовом ТС.
Начать калибровку?</source>
        <translation>Antes de la calibración, instale el terminal de modo que quede unido rígidamente a la carrocería del vehículo.
¿Iniciar la calibración?</translation>
    </message>
</context>
<context>
    <name>GeofenceController</name>
    <message>
        <source>KML файл существует, перезаписать?</source>
        <translation>El archivo KML ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>В указанном месте хранения отсутсвует файл геозон</source>
        <translation>No hay ningún archivo de geocercas en la memoria elegida</translation>
    </message>
    <message>
        <source>Запись KML файла</source>
        <translation>Escritura del archivo KML</translation>
    </message>
    <message>
        <source>Не выбран файл для загрузки</source>
        <translation>No se ha elegido ningún archivo para cargar</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1</source>
        <translation>No se pudo abrir el archivo %1</translation>
    </message>
    <message>
        <source>Не удалось подготовить файл к записи</source>
        <translation>No se pudo preparar el archivo para la escritura</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1</source>
        <translation>No se pudo guardar el archivo %1</translation>
    </message>
    <message>
        <source>Некорректный KML файл</source>
        <translation>Archivo KML no válido</translation>
    </message>
    <message>
        <source>Открыть KML файл</source>
        <translation>Abrir archivo KML</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сохранить KML файл</source>
        <translation>Guardar archivo KML</translation>
    </message>
    <message>
        <source>Файл слишком большой для выбранной памяти</source>
        <translation>El archivo es demasiado grande para la memoria elegida</translation>
    </message>
    <message>
        <source>Чтение KML файла</source>
        <translation>Lectura del archivo KML</translation>
    </message>
</context>
<context>
    <name>MountingController</name>
    <message>
        <source>Хорошее положение терминала</source>
        <translation>Posición del terminal correcta</translation>
    </message>
    <message>
        <source>Нежелательное положение терминала</source>
        <translation>Posición del terminal no recomendable</translation>
    </message>
    <message>
        <source>Плохое положение терминала</source>
        <translation>Posición del terminal incorrecta</translation>
    </message>
</context>
<context>
    <name>ViewMapForm</name>
    <message>
        <source>Большая карта</source>
        <translation>Mapa grande</translation>
    </message>
</context>
</TS>
