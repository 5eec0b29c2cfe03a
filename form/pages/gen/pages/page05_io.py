"""Page 5, IOpage: the six inputs, the four outputs and the SOS input."""
from kit_a import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403

# The letter between "вход" and "подтяжкой" is the Latin c (U+0063).
TO_GROUND = Notr("Дискретный вход \u0063 подтяжкой к массе")
TO_SUPPLY = Notr("Дискретный вход \u0063 подтяжкой к питанию")
ANALOG = Notr("Аналоговый")
COUNTING = Notr("Счетный")

INPUT_NAMES = ["IN0 (AIN0)", "IN1 (AIN1)", "IN2 (DIN0)", "IN3 (DIN1)", "IN4", "IN5"]
# The analogue-capable inputs 0 and 1 offer two modes, the others three.
INPUT_MODES = [[TO_GROUND, ANALOG]] * 2 + [[TO_GROUND, TO_SUPPLY, COUNTING]] * 4

CENTER16 = [("alignment", Set("Qt::AlignCenter")), max_size(QWIDGETSIZE_MAX, 16)]
FIELD = [max_size(100, 20)]


def inputs():
    headers = ["label_275", "ModeNameLabel", "label_67", "label_68", "BounceLabel",
               "ioFuelminLabel", "ioFuelmaxLabel"]
    texts = ["Имя", "Режим входа", "Логический 0", "Логическая 1", "Дребезг, мс",
             "Сигнал ДУТ мин", "Сигнал ДУТ макс"]
    items = [(0, c, label(name, text, props=CENTER16)) for c, (name, text) in enumerate(zip(headers, texts))]
    for n in range(6):
        r = n + 1
        mode_props = [min_size(217, 20), max_size(QWIDGETSIZE_MAX, 20)]
        if n >= 2:
            mode_props.append(("currentIndex", 0))
        items += [
            (r, 0, label("input%dNameLabel" % n, Notr(INPUT_NAMES[n]), props=[max_size(QWIDGETSIZE_MAX, 20)])),
            (r, 1, combo("in%dcomboBox" % n, items=INPUT_MODES[n], props=mode_props)),
            (r, 2, line("in%dLog0Line" % n, max_length=5, props=FIELD)),
            (r, 3, line("in%dLog1Line" % n, max_length=5, props=FIELD)),
            (r, 4, line("in%dBounceLineEdit" % n, max_length=3, props=FIELD)),
            (r, 5, line("ioFuel%dminLine" % n, max_length=5, props=FIELD)),
            (r, 6, line("ioFuel%dmaxLine" % n, max_length=5, props=FIELD)),
        ]
    layout = grid("inputsGridLayout", vertical=10, items=items)
    return group("inputsSettingsGroupBox", "Настройка входов", (5, 0, 701, 231), [
        holder("gridLayoutWidget_24", (5, 20, 696, 201), layout)])


def outputs():
    center = ("alignment", Set("Qt::AlignCenter"))
    items = [(0, 0, label("label_250", "Управление выходом", props=[center, min_size(0, 16),
                                                                   max_size(QWIDGETSIZE_MAX, 16)])),
             (0, 2, label("label_389", "Сценарий", props=[center])),
             (0, 3, label("label_390", "Параметр условия", props=[center] + fixed(125, 16)))]
    for n in range(4):
        r = n + 1
        items += [
            (r, 0, label("output%dNameLabel" % n, "Включить OUT%d (замкнуть)" % n, props=fixed(138, 16))),
            (r, 1, check("output%dCheckBox" % n, props=[min_size(0, 20), max_size(16, 20)])),
            (r, 2, combo("out%dScenarioComboBox" % n, props=fixed(220, 20))),
            (r, 3, line("out%dScenarioParamLineEdit" % n, props=[min_size(0, 20), max_size(100, 20)])),
        ]
    layout = grid("outputsGridLayout", horizontal=14, items=items)
    return group("outputGroup", "Выходы терминала", (5, 225, 576, 146),
                 [holder("gridLayoutWidget_18", (5, 20, 551, 122), layout)], props=[min_size(180, 42)])


def sos():
    return group("inSosGroupBox", "Эмуляция кнопки SOS", (5, 365, 181, 41), [
        label("label_245", "Вход:", (5, 20, 49, 20)),
        combo("inSosNumComboBox", (50, 20, 111, 20)),
    ])


PAGE = page("IOpage", [inputs(), outputs(), sos()])

ABSENT = ["input6NameLabel", "in6comboBox", "in6Log0Line", "in6Log1Line", "in6BounceLineEdit",
          "ioFuel6minLine", "ioFuel6maxLine",
          "output4NameLabel", "output4CheckBox", "out4ScenarioComboBox", "out4ScenarioParamLineEdit"]

INPUTS = range(6)
OUTPUTS = range(4)
BINDINGS = [
    *family("in{i}comboBox", INPUTS, 12, "inputs_mode"),
    *[row for i in INPUTS for row in (
        checked("in%dLog0Line" % i, 13, "input_limits_%d" % i, "log0", TEXT, validator=DIGITS),
        checked("in%dLog1Line" % i, 13, "input_limits_%d" % i, "log1", TEXT, validator=DIGITS))],
    *family("in{i}BounceLineEdit", INPUTS, 122, "bounce_in{i}", "value", TEXT, validator=DIGITS),
    *[row for i in INPUTS for row in (
        bind("ioFuel%dminLine" % i, 67, "iofuellim%d" % i, "min", TEXT, validator=DIGITS),
        bind("ioFuel%dmaxLine" % i, 67, "iofuellim%d" % i, "max", TEXT, validator=DIGITS))],
    bind("inSosNumComboBox", 142, "insos", "in_num", COMBO_DATA),
    *[row for i in OUTPUTS for row in (
        bind("out%dScenarioComboBox" % i, 144, "out_scenario_%d" % i, "scenario", COMBO_INT0),
        checked("out%dScenarioParamLineEdit" % i, 144, "out_scenario_%d" % i, "param", TEXT))],
]

TRANSLATIONS = {
    "Настройка входов": ("Input settings", "Ajustes de entradas"),
    "Имя": ("Name", "Nombre"),
    "Режим входа": ("Input mode", "Modo de entrada"),
    "Логический 0": ("Logic 0", "Lógico 0"),
    "Логическая 1": ("Logic 1", "Lógico 1"),
    "Дребезг, мс": ("Debounce, ms", "Rebote, ms"),
    "Сигнал ДУТ мин": ("FLS signal min", "Señal SNC mín"),
    "Сигнал ДУТ макс": ("FLS signal max", "Señal SNC máx"),
    "Выходы терминала": ("Terminal outputs", "Salidas del terminal"),
    "Управление выходом": ("Output control", "Control de salida"),
    "Сценарий": ("Scenario", "Escenario"),
    "Параметр условия": ("Condition parameter", "Parámetro de condición"),
    "Включить OUT0 (замкнуть)": ("Turn on OUT0 (close)", "Activar OUT0 (cerrar)"),
    "Включить OUT1 (замкнуть)": ("Turn on OUT1 (close)", "Activar OUT1 (cerrar)"),
    "Включить OUT2 (замкнуть)": ("Turn on OUT2 (close)", "Activar OUT2 (cerrar)"),
    "Включить OUT3 (замкнуть)": ("Turn on OUT3 (close)", "Activar OUT3 (cerrar)"),
    "Эмуляция кнопки SOS": ("SOS button emulation", "Emulación del botón SOS"),
    "Вход:": ("Input:", "Entrada:"),
}

INDEX = 5
