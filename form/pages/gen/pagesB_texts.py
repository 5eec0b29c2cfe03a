"""English and Spanish texts of pages 8 to 18, keyed by the Russian source text."""

_ACCEPT_RU = ("<html><head/><body><p>Применить настройки интерфейса CAN{x}</p>"
              "<p>При нажатии текущие настройки вступят в силу сразу - без перезагрузки</p>"
              "<p><span style=\" font-style:italic;\">Принятые данной кнопкой изменения будут "
              "сброшены при перезагрузке терминала</span></p>"
              "<p><span style=\" font-style:italic;\">Для сохранения изменений воспользуйтесь "
              "кнопкой &quot;Записать конфигурацию в терминал&quot;</span></p></body></html>")
_ACCEPT_EN = ("<html><head/><body><p>Apply the settings of interface CAN{x}</p>"
              "<p>The current settings take effect at once, without a restart</p>"
              "<p><span style=\" font-style:italic;\">Changes applied with this button are "
              "discarded when the tracker restarts</span></p>"
              "<p><span style=\" font-style:italic;\">To keep the changes use the button "
              "&quot;Write configuration to tracker&quot;</span></p></body></html>")
_ACCEPT_ES = ("<html><head/><body><p>Aplicar los ajustes de la interfaz CAN{x}</p>"
              "<p>Los ajustes actuales entran en vigor de inmediato, sin reiniciar</p>"
              "<p><span style=\" font-style:italic;\">Los cambios aplicados con este botón se "
              "descartan al reiniciar el terminal</span></p>"
              "<p><span style=\" font-style:italic;\">Para conservar los cambios use el botón "
              "&quot;Escribir la configuración en el terminal&quot;</span></p></body></html>")
_NB = "\u00a0"
_RESET0_RU = ("<html><head/><body><p>Сбросить настройки интерфейса CAN0 до текущей "
              "конфигурации</p></body></html>")
_RESET1_RU = (f"<html><head/><body><p>Сбросить{_NB}настройки интерфейса{_NB}CAN1{_NB}до{_NB}"
              f"текущей{_NB}конфигурации</p></body></html>")
_RESET_EN = ("<html><head/><body><p>Reset the settings of interface CAN{x} to the current "
             "configuration</p></body></html>")
_RESET_ES = ("<html><head/><body><p>Restablecer los ajustes de la interfaz CAN{x} a la "
             "configuración actual</p></body></html>")

# Russian source -> (English, Spanish)
_TEXTS = {
    # 1-Wire
    "Настройка адресов термодатчиков 1-Wire": ("1-Wire temperature sensor addresses",
                                               "Direcciones de los sensores de temperatura 1-Wire"),
    "Параметры передачи на сервер": ("Sending to the server", "Envío al servidor"),
    "1-wire iButton:": ("1-Wire iButton:", "iButton 1-Wire:"),
    "1-wire температура:": ("1-Wire temperature:", "Temperatura 1-Wire:"),
    "Передавать 0:": ("Send 0:", "Enviar 0:"),
    # interfaces
    "RS-485": ("RS-485", "RS-485"),
    "RS-232": ("RS-232", "RS-232"),
    "Режим:": ("Mode:", "Modo:"),
    "Скорость:": ("Speed:", "Velocidad:"),
    "Чётность:": ("Parity:", "Paridad:"),
    "Прозрачный режим": ("Transparent mode", "Modo transparente"),
    "Источник:": ("Source:", "Origen:"),
    "Включить": ("Turn on", "Activar"),
    "CAN0": ("CAN0", "CAN0"),
    "CAN1": ("CAN1", "CAN1"),
    "Активный режим:": ("Active mode:", "Modo activo:"),
    "Определить": ("Detect", "Detectar"),
    "Применить": ("Apply", "Aplicar"),
    "Сбросить": ("Reset", "Restablecer"),
    _ACCEPT_RU.format(x=0): (_ACCEPT_EN.format(x=0), _ACCEPT_ES.format(x=0)),
    _ACCEPT_RU.format(x=1): (_ACCEPT_EN.format(x=1), _ACCEPT_ES.format(x=1)),
    _RESET0_RU: (_RESET_EN.format(x=0), _RESET_ES.format(x=0)),
    _RESET1_RU: (_RESET_EN.format(x=1), _RESET_ES.format(x=1)),
    # RS-485 fuel level sensors
    "Настройка адресов ДУТ LLS": ("LLS fuel level sensor addresses",
                                  "Direcciones de los sensores de combustible LLS"),
    "Запросить информацию": ("Request information", "Solicitar información"),
    "Обновить FW ДУТa": ("Update FLS firmware", "Actualizar FW"),
    "Информация ДУТов ZERIZA": ("ZERIZA fuel sensor information",
                                "Información de los sensores ZERIZA"),
    "ДУТ №": ("FLS No.", "Sensor n.º"),
    "Адрес": ("Address", "Dirección"),
    "Модель": ("Model", "Modelo"),
    "Версия FW": ("FW version", "Versión FW"),
    "Режим сглаживания": ("Smoothing mode", "Modo de suavizado"),
    "Уровень сглаживания": ("Smoothing level", "Nivel de suavizado"),
    "Уровень пустого": ("Empty level", "Nivel vacío"),
    "Уровень полного": ("Full level", "Nivel lleno"),
    "Установка режима ДУТов": ("Fuel sensor mode", "Modo de los sensores de combustible"),
    "ДУТ:": ("FLS:", "FLS:"),
    "Тип сглаживания:": ("Smoothing type:", "Suavizado:"),
    "Интеллектуалльный": ("Intelligent", "Inteligente"),
    "Медианный": ("Median", "Mediana"),
    "Уровень сглаживания:": ("Smoothing level:", "Nivel de suavizado:"),
    "Установить режим": ("Set mode", "Fijar modo"),
    "Откл. Термокомпенсацию:": ("Thermal compensation off:", "Sin compensación térmica:"),
    "Макс. значение ДУТ:": ("FLS max. value:", "Valor máx. del sensor:"),
    "Тип:": ("Type:", "Tipo:"),
    "Zeriza": ("Zeriza", "Zeriza"),
    "Italon": ("Italon", "Italon"),
    "Усреднение:": ("Averaging:", "Promedio:"),
    "Установка уровня пустой/полный ДУТов": ("Fuel sensor empty/full levels",
                                             "Niveles vacío/lleno de los sensores"),
    "Установить полный": ("Set full", "Fijar lleno"),
    "Установить пустой": ("Set empty", "Fijar vacío"),
    "Текущий уровень полного:": ("Current full level:", "Nivel lleno actual:"),
    "Текущий уровень пустого:": ("Current empty level:", "Nivel vacío actual:"),
    "Текущий уровень (не обновляется):": ("Current level (not refreshed):",
                                          "Nivel actual (sin actualizar):"),
    # BLE
    "BLE сканер": ("BLE scanner", "Escáner BLE"),
    "№": ("No.", "N.º"),
    "MAC-адрес": ("MAC address", "Dirección MAC"),
    "RSSI": ("RSSI", "RSSI"),
    "Имя": ("Name", "Nombre"),
    "Поиск BLE устройств": ("Find BLE devices", "Buscar dispositivos BLE"),
    "Настройка датчиков BLE": ("BLE sensors", "Sensores BLE"),
    "Тип": ("Type", "Tipo"),
    "Уровень": ("Level", "Nivel"),
    "Темп-ра": ("Temp.", "Temp."),
    # fuel sensor filters
    "Фильтры ДУТ": ("Fuel sensor filters", "Filtros de sensores"),
    "ДУТ": ("FLS", "SNC"),
    "Режим фильтрации": ("Filter mode", "Modo de filtro"),
    "Шаг события": ("Event step", "Paso de evento"),
    "Время заправки": ("Refuel time", "Tiempo carga"),
    "Время слива": ("Drain time", "Tiempo descarga"),
    # tank calibration wizard
    "Далее": ("Next", "Siguiente"),
    "Общая информация": ("General information", "Información general"),
    "Контрагент*:": ("Company*:", "Contraparte*:"),
    "Представитель заказчика*:": ("Customer's representative*:", "Representante del cliente*:"),
    "Должность*:": ("Position*:", "Cargo*:"),
    "Установщик 1*:": ("Installer 1*:", "Instalador 1*:"),
    "Установщик 2:": ("Installer 2:", "Instalador 2:"),
    "Марка ТС*:": ("Make*:", "Marca*:"),
    "Модель ТС*:": ("Model*:", "Modelo*:"),
    "Гос. номер*:": ("Plate*:", "Matrícula*:"),
    "Для продолжения необходимо заполнить все обязательные поля отмеченные *": (
        "To continue, fill in all required fields marked with *",
        "Para continuar, rellene todos los campos obligatorios marcados con *"),
    "Баки ТС": ("Vehicle tanks", "Depósitos del vehículo"),
    "БАК 1    Объем бака, л:": ("TANK 1    Volume, l:", "DEP. 1    Volumen, l:"),
    "БАК 2    Объем бака, л:": ("TANK 2    Volume, l:", "DEP. 2    Volumen, l:"),
    "Назад": ("Back", "Atrás"),
    "Начать тарировку": ("Start calibration", "Iniciar calibración"),
    "ДУТ 1": ("FLS 1", "Sensor 1"),
    "ДУТ 2": ("FLS 2", "Sensor 2"),
    "Источник данных:": ("Data source:", "Fuente de datos:"),
    "Модель:": ("Model:", "Modelo:"),
    "Серийный номер:": ("Serial number:", "Número de serie:"),
    "Тип ДУТа:": ("FLS type:", "Tipo de sensor:"),
    "Тип баков:": ("Tank type:", "Depósitos:"),
    "Независимые": ("Independent", "Separados"),
    "Сообщающиеся": ("Connected", "Comunicados"),
    "Настройка тарировочной таблицы": ("Calibration table set-up",
                                       "Ajuste de la tabla de calibración"),
    "Объем пролива бака 1, л:": ("Tank 1 fill step, l:", "Llenado por paso dep. 1, l:"),
    "Кол-во проливов бака 1, шт:": ("Tank 1 fill steps:", "Pasos de llenado dep. 1:"),
    "Объем пролива бака 2, л:": ("Tank 2 fill step, l:", "Llenado por paso dep. 2, l:"),
    "Кол-во проливов бака 2, шт:": ("Tank 2 fill steps:", "Pasos de llenado dep. 2:"),
    "Тип алгоритма расчета тарировки:": ("Calibration algorithm:", "Algoritmo de calibración:"),
    "\"Сумма\"": ("\"Sum\"", "\"Suma\""),
    "\"Среднее\"": ("\"Average\"", "\"Media\""),
    "Для продолжения необходимо заполнить все активные поля ": (
        "To continue, fill in all active fields ",
        "Para continuar, rellene todos los campos activos "),
    "Автопродолжение тарировки": ("Calibration auto-continue", "Continuación automática"),
    "Включить:": ("Enable:", "Activar:"),
    "Автопродолжение через, мин:": ("Continue after, min:", "Continuar tras, min:"),
    "ТАРИРОВКА": ("CALIBRATION", "CALIBRACIÓN"),
    "Бак 1": ("Tank 1", "Depósito 1"),
    "Бак 2": ("Tank 2", "Depósito 2"),
    "Завершить тарировку": ("Finish calibration", "Terminar calibración"),
    "Продолжить тарировку": ("Continue calibration", "Continuar calibración"),
    "ОТЧЕТ О ТАРИРОВКЕ": ("CALIBRATION REPORT", "INFORME DE CALIBRACIÓN"),
    "Выгрузить паспорт (PDF)": ("Export passport (PDF)", "Exportar pasaporte (PDF)"),
    "Поздравляем! Процедура тарировки успешно завершена.": (
        "Congratulations! The calibration has been completed.",
        "¡Enhorabuena! La calibración ha terminado correctamente."),
    "Выгрузить в CSV (для 1С)": ("Export to CSV (for 1C)", "Exportar a CSV (para 1C)"),
    "Сбросить тарировку": ("Reset calibration", "Restablecer calibración"),
    "Открыть после сохранения": ("Open after saving", "Abrir al guardar"),
    "Закрыть мастер": ("Close wizard", "Cerrar asistente"),
}
for _n in range(7):
    _TEXTS[f"Датчик {_n}:"] = (f"Sensor {_n}:", f"Sensor {_n}:")
for _n in range(8):
    _TEXTS[f"Парам.{_n}"] = (f"Param.{_n}", f"Parám.{_n}")

TEXTS = _TEXTS
