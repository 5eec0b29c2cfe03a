"""Page 23, canBasePage: the CAN base profile."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


CAN_BASE_NAMES = [
    "Полное время работы двигателя, ч :",
    "Пробег ТС, км:",
    "Общепотреблённое топливо в л:",
    "Мгновенный расход л/ч:",
    "Уровень топлива в баке, % или л:",
    "Обороты двигателя, об/мин:",
    "Температура ОЖ в °С:",
    "Скорость ТС, км/ч:",
    "Состояние техники:",
]


def can_base_page():
    items = [
        (0, 0, label("label_449", "Параметр", props=[("font", regular_font())])),
        (0, 1, label("label_457", "Значение", props=[("alignment", CENTER)])),
        (0, 2, label("label_442", "Передавать",
                     props=[("font", regular_font()), ("alignment", CENTER), ("wordWrap", True)])),
    ]
    for n, text in enumerate(CAN_BASE_NAMES):
        items += [(n + 1, 0, label("canBase%d_name_lbl" % n, text)),
                  (n + 1, 1, value_label("canBase%d_lbl" % n, centred=True)),
                  (n + 1, 2, check_box("canBase%d_checkBox" % n))]
    grid = L("QGridLayout", "canBaseGridLayout", grid_props(6, 4), items)
    box = group("canBaseGroupBox", "База CAN", Rect(5, 0, 696, 416), [
        label("label_440", "Профили ТС:", Rect(10, 25, 81, 21)),
        profile_combo("canBaseIdComboBox", Rect(95, 25, 601, 21)),
        grid_holder("gridLayoutWidget_12", Rect(10, 90, 392, 206), grid),
        check_box("enableSendCanBaseParamsCheckBox", Rect(190, 60, 21, 17)),
        label("label_460", "Разрешить передачу параметров:", Rect(10, 60, 171, 16)),
        button("discartCarBasePushButton", "Сбросить", Rect(605, 55, 91, 23), [
            ("font", regular_font()),
            tip("Сбросить настройки CAN базы до рабочей конфигурации")]),
        state_picture("canBaseStatusLabel", Rect(62, -4, 24, 24)),
        button("autodetectCanTsPushButton", "Автоопределение ТС", Rect(505, 385, 136, 23)),
        button("openCanScmListPushButton", "Список схем", Rect(10, 385, 136, 23)),
        button("supportTSPushButton", "Поддерживаемые ТС", Rect(165, 385, 136, 23)),
        button("switchExtCanBasePushButton", "Расширенный режим", Rect(335, 385, 136, 23)),
    ], props=[("font", bold_font())])
    absent = ["canBase%d_%s" % (len(CAN_BASE_NAMES), kind) for kind in ("name_lbl", "lbl", "checkBox")]
    return page("canBasePage", [box]), absent


INDEX = 23
PAGE, ABSENT = can_base_page()

BINDINGS = [
    bind("canBaseIdComboBox", 128, "can_base", "can_id", COMBO_INT),
    bind("enableSendCanBaseParamsCheckBox", 129, "can_base_params", "enable", CHECK),
    *mask_bits("canBase{i}_checkBox", range(9), 129, "can_base_params", "mask", signal=STATE_CHANGED),
]

TRANSLATIONS = {
    "База CAN": ("CAN base", "Base CAN"),
    "Профили ТС:": ("Vehicle profiles:", "Perfiles:"),
    "Параметр": ("Parameter", "Parámetro"),
    "Значение": ("Value", "Valor"),
    "Передавать": ("Transmit", "Transmitir"),
    "Полное время работы двигателя, ч :": ("Total engine hours, h :", "Horas totales del motor, h :"),
    "Пробег ТС, км:": ("Vehicle distance, km:", "Distancia del vehículo, km:"),
    "Общепотреблённое топливо в л:": ("Total fuel used, l:", "Combustible total consumido, l:"),
    "Мгновенный расход л/ч:": ("Instant fuel rate, l/h:", "Consumo instantáneo, l/h:"),
    "Уровень топлива в баке, % или л:": (
        "Fuel level in tank, % or l:",
        "Nivel de combustible en el depósito, % o l:"),
    "Обороты двигателя, об/мин:": ("Engine speed, rpm:", "Régimen del motor, rpm:"),
    "Температура ОЖ в °С:": ("Coolant temperature, °C:", "Temperatura del refrigerante, °C:"),
    "Скорость ТС, км/ч:": ("Vehicle speed, km/h:", "Velocidad del vehículo, km/h:"),
    "Состояние техники:": ("Vehicle state:", "Estado del vehículo:"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "<html><head/><body><p>Сбросить настройки CAN базы до рабочей конфигурации</p></body>"
    "</html>": (
        "<html><head/><body><p>Reset the CAN base settings to the working configuration</p>"
        "</body></html>",
        "<html><head/><body><p>Restablecer los ajustes de la base CAN a la configuración de "
        "trabajo</p></body></html>"),
    "Сбросить": ("Reset", "Restablecer"),
    "Автоопределение ТС": ("Detect vehicle", "Detectar vehículo"),
    "Список схем": ("Wiring diagrams", "Lista de esquemas"),
    "Поддерживаемые ТС": ("Supported vehicles", "Vehículos compatibles"),
    "Расширенный режим": ("Extended mode", "Modo ampliado"),
}
