"""Page 13, fuelFilterPage: fuel sensor filters and event detectors."""
from kit_b import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


FILTER_SOURCES = [  # n -> source label object name and build-time text
    ("label_288", "LLS0"), ("label_289", "LLS1"), ("label_290", "LLS2"), ("label_291", "LLS3"),
    ("label_292", "LLS4"), ("label_293", "LLS5"), ("label_294", "LLS6"), ("label_295", "BLE0"),
    ("label_296", "BLE1"), ("label_297", "BLE2"), ("label_351", "BLE3"), ("label_341", "BLE4"),
    ("label_347", "BLE5"), ("label_344", "BLE6"), ("label_343", "BLE7"), ("label_345", "AIN0"),
    ("label_346", "AIN1"), ("label_340", "DIN0"), ("label_342", "DIN1"), ("label_385", "FMS0"),
    ("label_386", "FMS1"), ("label_391", "CAN0"), ("label_415", "CAN1"), ("label_441", "BASE"),
]

FILTER_HEADERS = ["ДУТ", "Режим фильтрации", "Уровень", "Шаг события",
                  "Время заправки", "Время слива"]

FILTER_FAMILIES = ["ffMode{}ComboBox", "ffLevel{}LineEdit", "ffStep{}LineEdit",
                   "refuel{}LineEdit", "drain{}LineEdit"]

LEFT_ROWS = 13      # n = 0..12 in the left grid, 13..23 in the right one


def filter_grid(name, header_names, first, last):
    cells = []
    for col, (obj, text) in enumerate(zip(header_names, FILTER_HEADERS)):
        width = 55 if col == 4 else QWIDGETSIZE_MAX
        cells.append(label(obj, text, cell=(0, col), props=[
            ("maximumSize", Size(width, 28)), ("alignment", CENTER), ("wordWrap", True)]))
    for n in range(first, last + 1):
        row = n - first + 1
        obj, text = FILTER_SOURCES[n]
        mode_max = Size(122, 20) if n <= 18 else Size(QWIDGETSIZE_MAX, 20)
        cells += [
            label(obj, Notr(text), cell=(row, 0), props=[
                ("maximumSize", Size(QWIDGETSIZE_MAX, 20)), ("alignment", CENTER)]),
            combo(f"ffMode{n}ComboBox", cell=(row, 1), items=[], props=[
                ("minimumSize", Size(122, 20)), ("maximumSize", mode_max)],
                checks=["editable=false", "enabled=true"]),
        ]
        for col, family in enumerate(FILTER_FAMILIES[1:], start=2):
            limit = Size(60, 20) if col <= 3 else Size(55, 20)
            cells.append(edit(family.format(n), cell=(row, col), props=[("maximumSize", limit)],
                              checks=["maxLength=32767", "enabled=true", "readOnly=false"]))
    return grid(name, items=cells)


def fuel_filter_page():
    left = filter_grid("gridLayout_7", ["label_279", "label_280", "label_281", "label_287",
                                        "label_272", "label_273"], 0, LEFT_ROWS - 1)
    right = filter_grid("gridLayout_9", ["label_339", "label_350", "label_352", "label_349",
                                         "label_284", "label_286"], LEFT_ROWS, 23)
    return page("fuelFilterPage",
                box("groupBox_25", "Фильтры ДУТ", (0, 0, 706, 396),
                    holder("gridLayoutWidget_11", (5, 20, 356, 371), left),
                    holder("gridLayoutWidget_13", (365, 20, 341, 321), right)))


def fuel_filter_absent():
    return [f.format(n) for f in FILTER_FAMILIES for n in (24, 25)]


INDEX = 13
PAGE = fuel_filter_page()
ABSENT = fuel_filter_absent()

BINDINGS = [
    *[row for i in range(24) for row in (
        bind("ffMode%dComboBox" % i, 68 + i, "llsFilters_%d" % i, "mode", COMBO_INT0),
        bind("ffLevel%dLineEdit" % i, 68 + i, "llsFilters_%d" % i, "level", TEXT),
        bind("ffStep%dLineEdit" % i, 68 + i, "llsFilters_%d" % i, "step", TEXT))],
    *[row for i in range(24) for row in (
        bind("refuel%dLineEdit" % i, 92 + i, "llsDetector_%d" % i, "refuel", TEXT),
        bind("drain%dLineEdit" % i, 92 + i, "llsDetector_%d" % i, "drain", TEXT))],
]

TRANSLATIONS = {
    "Фильтры ДУТ": ("Fuel sensor filters", "Filtros de sensores"),
    "ДУТ": ("FLS", "SNC"),
    "Режим фильтрации": ("Filter mode", "Modo de filtro"),
    "Уровень": ("Level", "Nivel"),
    "Шаг события": ("Event step", "Paso de evento"),
    "Время заправки": ("Refuel time", "Tiempo carga"),
    "Время слива": ("Drain time", "Tiempo descarga"),
}
