"""Page 10, rs485Page: fuel level sensors on RS-485: addresses, information, smoothing."""
from kit_b import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


FLS_COLUMNS = [  # header object, header text, value label kind
    ("label_40", "ДУТ №", "Num"),
    ("label_42", "Адрес", "Adr"),
    ("label_232", "Модель", "Model"),
    ("label_244", Notr("S/N"), "Sn"),
    ("label_246", "Версия FW", "Fw"),
    ("label_254", "Режим сглаживания", "SmoothMode"),
    ("label_255", "Уровень сглаживания", "SmoothLevel"),
    ("label_455", "Уровень пустого", "LowLevel"),
    ("label_456", "Уровень полного", "HiLevel"),
]

FLS_COUNT = 7


def rs485_page():
    addresses = []
    for n in range(FLS_COUNT):
        addresses.append(label(f"lls_adr{n}_label", f"Датчик {n}:", (20 + 70 * n, 20, 51, 16)))
        addresses.append(edit(f"lls_adr{n}", (20 + 70 * n, 40, 51, 20), props=[("maxLength", 3)]))
    cells = []
    for col, (name, text, _) in enumerate(FLS_COLUMNS):
        if col <= 6:
            cells.append(label(name, text, cell=(0, col), props=[("alignment", CENTER)]))
        else:  # the last two headers keep the default alignment (left, vertically centred)
            cells.append(label(name, text, cell=(0, col),
                               checks=["alignment=Qt::AlignLeft|Qt::AlignVCenter"]))
    for n in range(FLS_COUNT):
        for col, (_, _, kind) in enumerate(FLS_COLUMNS):
            cells.append(label(f"fls{kind}{n}Label", Notr("TextLabel"), cell=(n + 1, col),
                               props=[("alignment", CENTER)]))
    info_grid = grid("gridLayout_5", items=cells)
    smooth = box(
        "setFlsSmoothGroupBox", "Установка режима ДУТов", (5, 265, 431, 146),
        label("label_231", "ДУТ:", (15, 50, 31, 21)),
        combo("flsComboBox", (40, 50, 106, 20), items=[]),
        label("label_256", "Тип сглаживания:", (155, 20, 86, 21)),
        combo("flsSmoothTypeComboBox", (305, 20, 121, 20),
              items=["Интеллектуалльный", "Медианный"]),
        label("label_257", "Уровень сглаживания:", (155, 50, 111, 20)),
        combo("flsSmoothLevelComboBox", (293, 50, 133, 20), items=[]),
        edit("flsSmoothLevelLineEdit", (263, 50, 26, 20), checks=["maxLength=32767"]),
        button("setManualFlsSmoothPushButton", "Установить режим", (305, 110, 121, 23)),
        label("label_269", "Откл. Термокомпенсацию:", (15, 80, 136, 16)),
        check("flsTermoCheckBox", (160, 80, 21, 17)),
        label("label_270", "Макс. значение ДУТ:", (15, 104, 106, 21)),
        radio("flsMaxVal4095", Notr("4095"), (185, 105, 51, 21), checked=False),
        radio("flsMaxVal1023", Notr("1023"), (130, 105, 51, 21), checked=True),
        label("label_128", "Тип:", (15, 20, 24, 16)),
        combo("flsManufacturerComboBox", (40, 20, 106, 20), items=["Zeriza", "Italon"]),
        label("label_418", "Усреднение:", (310, 80, 66, 20)),
        edit("flsAveragingLineEdit", (380, 80, 46, 20), props=[("maxLength", 3)]),
    )
    levels = box(
        "setFlsLevelsGroupBox", "Установка уровня пустой/полный ДУТов", (435, 265, 271, 141),
        button("flsSetMaxLevelPushButton", "Установить полный", (145, 110, 116, 23)),
        label("flsCurLevelLabel", Notr("TextLabel"), (190, 25, 81, 16)),
        label("label_267", "Текущий уровень полного:", (10, 65, 191, 16)),
        label("flsMaxLevelLabel", Notr("TextLabel"), (190, 65, 81, 16)),
        label("flsMinLevelLabel", Notr("TextLabel"), (190, 45, 81, 16)),
        button("flsSetMinLevelPushButton", "Установить пустой", (15, 110, 116, 23)),
        label("label_260", "Текущий уровень (не обновляется):", (10, 25, 191, 16)),
        label("label_268", "Текущий уровень пустого:", (10, 45, 191, 16)),
    )
    return page(
        "rs485Page",
        box("dutAdrGroupBox", "Настройка адресов ДУТ LLS", (5, 0, 691, 71),
            *addresses,
            button("getLlsReportPushButton", "Запросить информацию", (520, 10, 151, 21)),
            button("updateFlsFwPushButton", "Обновить FW ДУТa", (520, 50, 151, 21))),
        box("groupBox_23", "Информация ДУТов ZERIZA", (5, 65, 691, 201),
            holder("gridLayoutWidget_7", (10, 25, 682, 171), info_grid)),
        smooth,
        levels,
    )


def rs485_absent():
    names = [f"lls_adr{FLS_COUNT}", f"lls_adr{FLS_COUNT}_label"]
    names += [f"fls{kind}{FLS_COUNT}Label" for _, _, kind in FLS_COLUMNS]
    return names


INDEX = 10
PAGE = rs485_page()
ABSENT = rs485_absent()

BINDINGS = [
    *family("lls_adr{i}", range(7), 9, "lls_adreses", "lls_adr{i}", TEXT, validated=True, validator=DIGITS),
    only_validator("flsAveragingLineEdit", DIGITS),
]

TRANSLATIONS = {
    "Настройка адресов ДУТ LLS": (
        "LLS fuel level sensor addresses",
        "Direcciones de los sensores de combustible LLS"),
    "Датчик 0:": ("Sensor 0:", "Sensor 0:"),
    "Датчик 1:": ("Sensor 1:", "Sensor 1:"),
    "Датчик 2:": ("Sensor 2:", "Sensor 2:"),
    "Датчик 3:": ("Sensor 3:", "Sensor 3:"),
    "Датчик 4:": ("Sensor 4:", "Sensor 4:"),
    "Датчик 5:": ("Sensor 5:", "Sensor 5:"),
    "Датчик 6:": ("Sensor 6:", "Sensor 6:"),
    "Запросить информацию": ("Request information", "Solicitar información"),
    "Обновить FW ДУТa": ("Update FLS firmware", "Actualizar FW"),
    "Информация ДУТов ZERIZA": ("ZERIZA fuel sensor information", "Información de los sensores ZERIZA"),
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
    "Установка уровня пустой/полный ДУТов": (
        "Fuel sensor empty/full levels",
        "Niveles vacío/lleno de los sensores"),
    "Установить полный": ("Set full", "Fijar lleno"),
    "Текущий уровень полного:": ("Current full level:", "Nivel lleno actual:"),
    "Установить пустой": ("Set empty", "Fijar vacío"),
    "Текущий уровень (не обновляется):": ("Current level (not refreshed):", "Nivel actual (sin actualizar):"),
    "Текущий уровень пустого:": ("Current empty level:", "Nivel vacío actual:"),
}
