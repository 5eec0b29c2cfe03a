"""Pages 8 to 18 of the main window: 1-Wire, interfaces, RS-485 fuel sensors,
BLE scanner, BLE sensors, fuel sensor filters and the tank calibration wizard."""

import uiwriter
from uiwriter import Enum, Notr, Pixmap, Policy, Set, Size, QWIDGETSIZE_MAX
from pagesB_texts import TEXTS

STYLE = uiwriter.Style(uiwriter.table_parent_first, indented=True)


def Font(family=None, bold=None, italic=None, underline=None, strategy=None):
    parts = {"family": family, "italic": italic, "bold": bold, "underline": underline,
             "stylestrategy": strategy}
    return uiwriter.Font((k, v) for k, v in parts.items() if v is not None)


def W(cls, name, rect=None, cell=None, props=(), children=(), layout=None, items=None,
      columns=None, attrs=(), checks=()):
    """A widget; attrs (Designer attributes) are written before the geometry;
    columns are table headers, a text or (text, alignment)."""
    entries = [(uiwriter.Attribute(n), v) for n, v in attrs]
    entries += [("geometry", uiwriter.Rect(*rect))] if rect is not None else []
    return uiwriter.W(cls, name, None, entries + list(props), children, layout, items, columns,
                      checks=checks, cell=cell)


def grid(name, spacing=6, constraint="QLayout::SetMinAndMaxSize", items=(), cls="QGridLayout"):
    props = [("spacing", spacing)]
    if constraint:
        props.append(("sizeConstraint", Enum(constraint)))
    props += [("leftMargin", 0), ("topMargin", 0), ("rightMargin", 0), ("bottomMargin", 0)]
    return uiwriter.L(cls, name, props, items)


CENTER = Set("Qt::AlignCenter")


def page(name, *children):
    return W("QWidget", name, children=list(children))


def box(name, title, rect, *children, **kw):
    return W("QGroupBox", name, rect, props=[("title", title)], children=list(children), **kw)


def label(name, text, rect=None, cell=None, props=(), **kw):
    return W("QLabel", name, rect, cell, props=[("text", text)] + list(props), **kw)


def edit(name, rect=None, cell=None, props=(), **kw):
    return W("QLineEdit", name, rect, cell, props=list(props), **kw)


def combo(name, rect=None, cell=None, props=(), items=(), **kw):
    return W("QComboBox", name, rect, cell, props=list(props), items=list(items), **kw)


def button(name, text, rect, props=()):
    return W("QPushButton", name, rect, props=list(props) + [("text", text)])


def check(name, rect, text="", checked=None):
    props = [("text", text)]
    if checked is not None:
        props.append(("checked", checked))
    return W("QCheckBox", name, rect, props=props)


def radio(name, text, rect, checked=None):
    props = [("text", text)]
    if checked is not None:
        props.append(("checked", checked))
    return W("QRadioButton", name, rect, props=props)


def holder(name, rect, layout):
    return W("QWidget", name, rect, layout=layout)


# ---- page 8: 1-Wire --------------------------------------------------------

def one_wire_page():
    sensors = []
    for n in range(4):
        sensors.append(label(f"label_{185 + n}", f"Датчик {n}:", (20 + 100 * n, 20, 51, 16)))
        sensors.append(edit(f"ow_adr{n}", (20 + 100 * n, 40, 81, 20), props=[("maxLength", 9)]))
    return page(
        "oneWirePage",
        box("owAdrGroupBox", "Настройка адресов термодатчиков 1-Wire", (5, 95, 691, 81),
            *sensors),
        box("groupBox", "Параметры передачи на сервер", (5, 0, 361, 91),
            label("oneWireIbuttonNameLabel", "1-wire iButton:", (15, 40, 76, 21)),
            label("oneWireTempNameLabel", "1-wire температура:", (15, 15, 111, 21)),
            check("owBtnCheckBox", (125, 45, 21, 17)),
            check("owTempCheckBox", (125, 20, 21, 17)),
            check("alwaysTransmitCheckBox", (125, 70, 21, 17)),
            label("label_233", "Передавать 0:", (15, 70, 76, 16))),
    )


# ---- page 9: interfaces ----------------------------------------------------

def can_tooltips(x):
    accept = ("<html><head/><body>"
              f"<p>Применить настройки интерфейса CAN{x}</p>"
              "<p>При нажатии текущие настройки вступят в силу сразу - без перезагрузки</p>"
              "<p><span style=\" font-style:italic;\">Принятые данной кнопкой изменения будут "
              "сброшены при перезагрузке терминала</span></p>"
              "<p><span style=\" font-style:italic;\">Для сохранения изменений воспользуйтесь "
              "кнопкой &quot;Записать конфигурацию в терминал&quot;</span></p>"
              "</body></html>")
    if x == 0:
        reset = "Сбросить настройки интерфейса CAN0 до текущей конфигурации"
    else:
        nb = "\u00a0"
        reset = f"Сбросить{nb}настройки интерфейса{nb}CAN1{nb}до{nb}текущей{nb}конфигурации"
    return accept, f"<html><head/><body><p>{reset}</p></body></html>"


def can_box(x, names):
    """One CAN group box; names holds the object names that differ between CAN0 and CAN1."""
    accept_tip, reset_tip = can_tooltips(x)
    font = Font(family="PT Sans", italic=False, bold=False, underline=False)
    status_font = Font(family="PT Sans", italic=False, bold=False, strategy="PreferAntialias")
    reset_x = 145 if x == 0 else 146
    return box(
        names["box"], f"CAN{x}", (5 + 230 * x, 120, 226, 156),
        label(names["mode_label"], "Режим:", (10, 25, 41, 21)),
        label(names["speed_label"], "Скорость:", (10, 60, 47, 21)),
        combo(names["mode"], (60, 25, 161, 20)),
        combo(names["speed"], (60, 60, 76, 20)),
        check(names["active"], (205, 95, 16, 17)),
        label(names["active_label"], "Активный режим:", (10, 95, 136, 16)),
        button(names["detect"], "Определить", (145, 60, 76, 21)),
        button(f"acceptCan{x}ParamsPushButton", "Применить", (60, 120, 76, 21),
               props=[("font", font), ("toolTip", accept_tip)]),
        button(f"discartCan{x}ParamsPushButton", "Сбросить", (reset_x, 120, 76, 21),
               props=[("font", font), ("toolTip", reset_tip)]),
        W("QLabel", names["status"], (40, -4, 24, 24), props=[
            ("sizePolicy", Policy("Fixed", "Fixed")),
            ("minimumSize", Size(24, 24)),
            ("maximumSize", Size(24, 24)),
            ("font", status_font),
            ("lineWidth", 1),
            ("text", Notr("")),
            ("textFormat", Enum("Qt::PlainText")),
            ("alignment", CENTER),
            ("margin", 0),
            ("indent", 4),
        ]),
    )


def serial_box(name, title, dx, n):
    """RS-485 (dx 0) or RS-232 (dx 5) group box; n holds its object names."""
    mode_label = label(n["mode_label"], "Режим:", (10, 25, 41, 21))
    speed_label = label(n["speed_label"], "Скорость:", (10, 55, 47, 21))
    captions = [mode_label, speed_label] if dx == 0 else [speed_label, mode_label]
    return box(
        name, title, n["rect"],
        combo(n["mode"], (55 + dx, 25, 161, 20)),
        combo(n["speed"], (130 + dx, 55, 86, 20)),
        *captions,
        label(n["parity_label"], "Чётность:", (10, 85, 61, 21)),
        combo(n["parity"], (130 + dx, 85, 86, 20)),
    )


def interfaces_page():
    rs485 = serial_box("rs485GroupBox", "RS-485", 0, dict(
        rect=(5, 0, 226, 111), mode="rs485ComboBox", speed="rs485SpeedComboBox",
        mode_label="label_50", speed_label="label_53", parity_label="rs485ParityLabel",
        parity="rs485ParityComboBox"))
    rs232 = serial_box("rs232GroupBox", "RS-232", 5, dict(
        rect=(235, 0, 226, 121), mode="rs232ComboBox", speed="rs232SpeedComboBox",
        mode_label="label_57", speed_label="label_54", parity_label="rs232ParityLabel",
        parity="rs232ParityComboBox"))
    to_usb = box("rsToUsbGroupBox", "Прозрачный режим", (485, 0, 206, 131),
                 combo("rsSourseComboBox", (70, 25, 121, 20)),
                 label("label_111", "Источник:", (10, 25, 51, 21)),
                 button("rsToUsbButton", "Включить", (65, 95, 126, 21)),
                 combo("rsSpeedComboBox", (105, 60, 86, 20)),
                 label("label_112", "Скорость:", (10, 60, 47, 21)))
    can0 = can_box(0, dict(box="canGroupBox", mode_label="label_51", speed_label="label_56",
                           mode="canModeComboBox", speed="canSpeedComboBox",
                           active="canActivCheckBox", active_label="label_47",
                           detect="getCanSpeedPushButton", status="canStatusLabel"))
    can1 = can_box(1, dict(box="can1GroupBox", mode_label="label_80", speed_label="label_129",
                           mode="can1ModeComboBox", speed="can1SpeedComboBox",
                           active="can1ActivCheckBox", active_label="label_145",
                           detect="getCan1SpeedPushButton", status="can1StatusLabel"))
    return page("interfacesPage", rs485, rs232, to_usb, can0, can1)


# ---- page 10: RS-485 fuel level sensors ------------------------------------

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
        combo("flsSmoothLevelComboBox", (305, 50, 121, 20), items=[]),
        edit("flsSmoothLevelLineEdit", (270, 50, 26, 20), checks=["maxLength=32767"]),
        button("setManualFlsSmoothPushButton", "Установить режим", (305, 110, 121, 23)),
        label("label_269", "Откл. Термокомпенсацию:", (15, 80, 136, 16)),
        check("flsTermoCheckBox", (160, 80, 21, 17)),
        label("label_270", "Макс. значение ДУТ:", (15, 104, 106, 21)),
        radio("flsMaxVal4095", Notr("4095"), (185, 105, 51, 21), checked=False),
        radio("flsMaxVal1023", Notr("1023"), (130, 105, 51, 21), checked=True),
        label("label_128", "Тип:", (15, 20, 21, 16)),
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


# ---- pages 11 and 12: BLE --------------------------------------------------

def ble_scan_page():
    table = W("QTableWidget", "bleDevsTable", (10, 20, 696, 361), props=[
        ("editTriggers", Set("QAbstractItemView::NoEditTriggers")),
        ("alternatingRowColors", True),
        ("selectionMode", Enum("QAbstractItemView::SingleSelection")),
        ("selectionBehavior", Enum("QAbstractItemView::SelectRows")),
        ("sortingEnabled", True),
    ], attrs=[
        ("horizontalHeaderMinimumSectionSize", 25),
        ("horizontalHeaderHighlightSections", False),
        ("verticalHeaderVisible", False),
        ("verticalHeaderMinimumSectionSize", 20),
        ("verticalHeaderDefaultSectionSize", 20),
        ("verticalHeaderHighlightSections", False),
    ], columns=["№", "MAC-адрес", "RSSI", "Имя"],
)
    return page("bleScanPage",
                box("groupBox_10", "BLE сканер", (0, 0, 706, 416),
                    table,
                    button("scanBlePushButton", "Поиск BLE устройств", (570, 390, 131, 23))))


def ble_fls_page():
    headers = ["№", "Тип", "MAC-адрес", "Уровень", "Темп-ра"]
    headers += [f"Парам.{i}" for i in range(8)]
    headers[5] = (headers[5], Set("AlignLeft|AlignVCenter"))  # uic adds the Qt:: scope here
    table = W("QTableWidget", "bleSensorsTableWidget", (10, 20, 696, 366), props=[
        ("editTriggers", Set("QAbstractItemView::NoEditTriggers")),
    ], attrs=[
        ("horizontalHeaderMinimumSectionSize", 25),
        ("verticalHeaderVisible", False),
        ("verticalHeaderMinimumSectionSize", 20),
        ("verticalHeaderDefaultSectionSize", 20),
    ], columns=headers, checks=["sortingEnabled=false"])
    return page("bleFlsPage",
                box("groupBox_12", "Настройка датчиков BLE", (0, 0, 706, 391), table))


# ---- page 13: fuel sensor filters ------------------------------------------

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
        mode_max = Size(100, 20) if n <= 18 else Size(QWIDGETSIZE_MAX, 20)
        cells += [
            label(obj, Notr(text), cell=(row, 0), props=[
                ("maximumSize", Size(QWIDGETSIZE_MAX, 20)), ("alignment", CENTER)]),
            combo(f"ffMode{n}ComboBox", cell=(row, 1), items=[], props=[
                ("minimumSize", Size(90, 20)), ("maximumSize", mode_max)],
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


# ---- pages 14 to 18: tank calibration wizard -------------------------------

ATTENTION = Pixmap(":/pict/svg/attention.svg")


def general_info_page():
    rows = [  # caption, text, caption rect, line edit, line edit rect
        ("label_154", "Контрагент*:", (15, 20, 66, 20), "contrAgentLine", (155, 20, 146, 20)),
        ("label_156", "Представитель заказчика*:", (15, 50, 136, 20), "customerLine",
         (155, 50, 146, 20)),
        ("label_157", "Должность*:", (15, 80, 126, 20), "postCustomerLine", (155, 80, 146, 20)),
        ("label_158", "Установщик 1*:", (15, 125, 86, 20), "installer1Line", (155, 125, 146, 20)),
        ("label_159", "Установщик 2:", (15, 155, 91, 16), "installer2Line", (155, 155, 146, 20)),
        ("label_160", "Марка ТС*:", (400, 20, 56, 20), "vehicleBrandLine", (465, 20, 146, 20)),
        ("label_161", "Модель ТС*:", (400, 55, 66, 20), "vehicleModelLine", (465, 55, 146, 20)),
        ("label_162", "Гос. номер*:", (400, 85, 61, 20), "vehicleNumLine", (465, 85, 146, 20)),
    ]
    fields = []
    for cap, text, cap_rect, line, line_rect in rows:
        fields.append(label(cap, text, cap_rect))
        fields.append(edit(line, line_rect, checks=["maxLength=32767", "text="]))
    return page(
        "generalInfoPage",
        button("gotoTankCalibrationPage", "Далее", (609, 370, 86, 26)),
        box("groupBox_18", "Общая информация", (5, 0, 691, 191), *fields),
        label("label_176",
              "Для продолжения необходимо заполнить все обязательные поля отмеченные *",
              (160, 370, 396, 26), props=[("textFormat", Enum("Qt::RichText"))]),
        label("label_177", "", (125, 370, 26, 26),
              props=[("pixmap", ATTENTION), ("scaledContents", True)]),
    )


def fls_box(k, name, title, rect, manufacturer_first):
    """Sensor k (1 or 2) of the calibration; only the second sensor's type is disabled."""
    manufacturer_props = [] if k == 1 else [("enabled", False)]
    manufacturer = combo(f"fls{k}Manufacturer", (125, 15, 116, 21), props=manufacturer_props,
                         items=["Zeriza", "Italon"],
                         checks=["currentIndex=0"] + (["enabled=true"] if k == 1 else []))
    type_caption = label({1: "label_420", 2: "label_421"}[k], "Тип ДУТа:", (10, 15, 101, 20))
    captions = {1: ("label_164", "label_166", "label_167"), 2: ("label_168", "label_169", "label_170")}
    src, mdl, sn = captions[k]
    children = [
        label(src, "Источник данных:", (10, 45, 96, 20)),
        combo(f"fls{k}Source", (125, 45, 116, 21), items=[]),
        label(mdl, "Модель:", (10, 75, 91, 20)),
        combo(f"fls{k}Model", (125, 75, 116, 21), props=[("editable", True)], items=[]),
        label(sn, "Серийный номер:", (10, 105, 96, 20)),
        edit(f"fls{k}SnLine", (125, 105, 116, 20), props=[("readOnly", True)]),
    ]
    children += [manufacturer, type_caption] if manufacturer_first else [type_caption, manufacturer]
    return box(name, title, rect, *children)


def tank_and_fls_page():
    return page(
        "tankAndFlsPage",
        box("groupBox_9", "Баки ТС", (5, 0, 701, 51),
            label("label_163", "БАК 1    Объем бака, л:", (10, 20, 121, 20)),
            edit("volTank1Line", (130, 20, 116, 20)),
            edit("volTank2Line", (435, 20, 116, 20)),
            label("label_165", "БАК 2    Объем бака, л:", (315, 20, 116, 20)),
            check("useTank2", (290, 20, 16, 17), Notr(""), checked=False)),
        button("backToGeneralInfoPage", "Назад", (15, 370, 86, 26)),
        button("goToTankCalibrationPage", "Начать тарировку", (550, 370, 146, 26)),
        fls_box(1, "groupBox_19", "ДУТ 1", (10, 45, 271, 131), manufacturer_first=False),
        fls_box(2, "groupBox_20", "ДУТ 2", (315, 45, 271, 131), manufacturer_first=True),
        check("useFls2", (295, 45, 16, 17), Notr(""), checked=False),
        box("tankTypesGroup", "", (10, 175, 296, 26),
            label("label_171", "Тип баков:", (10, 5, 61, 16)),
            radio("independentTanks", "Независимые", (80, 5, 91, 16), checked=True),
            radio("communicatingTanks", "Сообщающиеся", (180, 5, 106, 16), checked=False)),
        box("groupBox_22", "Настройка тарировочной таблицы", (10, 205, 676, 81),
            label("label_172", "Объем пролива бака 1, л:", (10, 25, 131, 20)),
            edit("calibrationTank1VolLine", (160, 25, 81, 20)),
            label("label_173", "Кол-во проливов бака 1, шт:", (10, 55, 141, 20)),
            edit("calibrationTank1StepsLine", (160, 55, 81, 20), props=[("readOnly", True)]),
            edit("calibrationTank2VolLine", (465, 25, 81, 20)),
            edit("calibrationTank2StepsLine", (465, 55, 81, 20), props=[("readOnly", True)]),
            label("label_174", "Объем пролива бака 2, л:", (315, 25, 131, 20)),
            label("label_175", "Кол-во проливов бака 2, шт:", (315, 55, 141, 20))),
        box("maxFlsValGroup", "", (310, 175, 371, 26),
            label("label_192", "Тип алгоритма расчета тарировки:", (15, 5, 176, 16)),
            radio("amountType", "\"Сумма\"", (290, 5, 82, 16), checked=True),
            radio("averageType", "\"Среднее\"", (200, 5, 82, 16), checked=False)),
        label("label_179", "", (125, 370, 26, 26),
              props=[("pixmap", ATTENTION), ("scaledContents", True), ("wordWrap", True)]),
        label("label_180", "Для продолжения необходимо заполнить все активные поля ",
              (160, 370, 396, 26), props=[("textFormat", Enum("Qt::RichText"))]),
        box("groupBox_2", "Автопродолжение тарировки", (10, 300, 316, 51),
            label("label_189", "Включить:", (10, 25, 51, 16)),
            check("autoContinuationcheckBox", (65, 25, 16, 17), Notr(""), checked=False),
            label("label_190", "Автопродолжение через, мин:", (100, 25, 151, 16)),
            edit("autoContinuationTimeLine", (255, 23, 46, 20), props=[("maxLength", 2)])),
    )


def calibration_tab(k, table_height):
    table = W("QTableWidget", f"tank{k}CalibrationTable", (5, 5, 356, table_height), props=[
        ("verticalScrollBarPolicy", Enum("Qt::ScrollBarAlwaysOff")),
        ("editTriggers", Set("QAbstractItemView::NoEditTriggers")),
        ("dragDropOverwriteMode", False),
        ("alternatingRowColors", False),
    ], attrs=[
        ("horizontalHeaderHighlightSections", False),
        ("verticalHeaderDefaultSectionSize", 26),
        ("verticalHeaderHighlightSections", False),
    ], columns=[])
    plot = grid(f"tank{k}PlotLayout", spacing=0, cls="QHBoxLayout")
    return W("QWidget", f"tank{k}tab", attrs=[("title", f"Бак {k}")], children=[
        table,
        holder(f"horizontalLayoutWidget_{k + 1}", (370, 5, 291, table_height), plot),
    ])


def tank_calibration_page():
    tabs = W("QTabWidget", "tabWidget", (5, 20, 691, 336), props=[
        ("tabPosition", Enum("QTabWidget::West")),
        ("tabShape", Enum("QTabWidget::Rounded")),
        ("currentIndex", 0),
        ("elideMode", Enum("Qt::ElideNone")),
    ], children=[calibration_tab(1, 321), calibration_tab(2, 306)],
)
    return page(
        "tankCalibrationPage",
        box("groupBox_16", "ТАРИРОВКА", (0, 0, 696, 361), tabs),
        button("goToReportPage", "Завершить тарировку", (495, 370, 201, 26)),
        button("endSpill", "Продолжить тарировку", (240, 370, 146, 26)),
    )


def calibration_report_page():
    return page(
        "calibrationReportPage",
        box("groupBox_17", "ОТЧЕТ О ТАРИРОВКЕ", (5, 0, 701, 336),
            button("exportPdfButton", "Выгрузить паспорт (PDF)", (40, 80, 171, 31)),
            label("endCalibrationMsg", "Поздравляем! Процедура тарировки успешно завершена.",
                  (30, 30, 571, 36)),
            button("exportCsvButton", "Выгрузить в CSV (для 1С)", (260, 80, 171, 31)),
            button("abortCalibrationButton", "Сбросить тарировку", (485, 80, 171, 31)),
            check("openPdfAfterSave", (45, 120, 166, 17), "Открыть после сохранения",
                  checked=False)),
        button("endCalibrationButton", "Закрыть мастер", (595, 370, 101, 26)),
    )


PAGES = [
    (8, one_wire_page, ["ow_adr4"]),
    (9, interfaces_page, []),
    (10, rs485_page, rs485_absent()),
    (11, ble_scan_page, []),
    (12, ble_fls_page, []),
    (13, fuel_filter_page, fuel_filter_absent()),
    (14, lambda: page("blankPage"), []),
    (15, general_info_page, []),
    (16, tank_and_fls_page, []),
    (17, tank_calibration_page, ["tank3tab", "tank3CalibrationTable", "tank3PlotLayout"]),
    (18, calibration_report_page, []),
]


def pages():
    """(Page, texts) for every page of the group."""
    return [(uiwriter.Page(index, build(), absent), TEXTS) for index, build, absent in PAGES]
