#!/usr/bin/env python3
"""Writes the CAN, identification and phone pages of the main window (stack
indexes 19 to 33): form/pages/NN_<page>.ui, tests/form/tables/NN_<page>.tsv
and translations/{en,es}/NN_<page>.ts.

Run from anywhere: python3 form/pages/gen/pagesC.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pagesC_uiwriter import (CENTER, ITEM_CENTER, Enum, Font, Icon, L, Policy, Rect, Set, Size, Str, W,  # noqa: E402
                             bold_font, grid_props, notr, regular_font, rich,
                             translated_texts, tsv_file, ts_file, ui_file, walk)
from pagesC_texts import ENGLISH, SPANISH  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


# ----------------------------------------------------------------------------
# Widget helpers

def label(name, text, rect=None, props=()):
    return W("QLabel", name, rect, [("text", Str(text))] + list(props))


def value_label(name, rect=None, props=(), centred=False):
    extra = [("alignment", CENTER)] if centred else []
    return W("QLabel", name, rect, [("text", notr("TextLabel"))] + extra + list(props))


def check_box(name, rect=None, props=()):
    return W("QCheckBox", name, rect, [("text", Str(""))] + list(props),
             checks=[("checked", "false")])


def button(name, text, rect, props=()):
    return W("QPushButton", name, rect, list(props) + [("text", Str(text))])


def icon_button(name, rect, icon, size):
    return W("QPushButton", name, rect,
             [("text", Str("")), ("icon", Icon(icon)), ("iconSize", Size(size, size))])


def line_edit(name, rect=None, max_length=None, no_mask=False, props=()):
    props = list(props) + [("text", notr(""))]
    if max_length is not None:
        props.append(("maxLength", max_length))
    if no_mask:
        props.append(("inputMask", Str("")))
    return W("QLineEdit", name, rect, props)


def combo(name, rect=None, props=(), items=()):
    return W("QComboBox", name, rect, list(props), items=items,
             checks=[] if items else [("count", "0")])


def group(name, title, rect, children=(), props=(), layout=None):
    return W("QGroupBox", name, rect, list(props) + [("title", Str(title))],
             children=children, layout=layout)


def page(name, children):
    return W("QWidget", name, None, [], children=children, checks=[("parent", "stackedWidget")])


def grid_holder(name, rect, layout):
    return W("QWidget", name, rect, [], layout=layout)


def fixed_size(w, h):
    return [("minimumSize", Size(w, h)), ("maximumSize", Size(w, h))]


def state_picture(name, rect):
    """The 24 x 24 edit-state picture on a CAN group box's title line."""
    return W("QLabel", name, rect, [
        ("sizePolicy", Policy("Fixed", "Fixed")),
        *fixed_size(24, 24),
        ("font", Font(bold=False, strategy="PreferAntialias")),
        ("lineWidth", 1),
        ("text", Str("")),
        ("textFormat", Enum("Qt::PlainText")),
        ("alignment", CENTER),
        ("margin", 0),
        ("indent", 4),
    ])


def table(name, rect, columns, rows=0, numbered=False, props=(), attrs=(), hide_vertical=True):
    """A table whose cells are edited only through cell widgets put in at
    run time; numbered tables carry their row numbers in column 0."""
    props = [("editTriggers", Set("QAbstractItemView::NoEditTriggers"))] + list(props)
    header = [("horizontalHeaderMinimumSectionSize", 25)]
    if hide_vertical:
        header.append(("verticalHeaderVisible", False))
    header += [("verticalHeaderMinimumSectionSize", 20), ("verticalHeaderDefaultSectionSize", 20)]
    cells = [(r, 0, notr(str(r)), ITEM_CENTER) for r in range(rows)] if numbered else []
    return W("QTableWidget", name, rect, props, attrs=header + list(attrs),
             columns=columns, rows=rows, cells=cells,
             checks=[("columnCount", str(len(columns))), ("rowCount", str(rows))])


ACCEPT_TIP = ("При нажатии текущие настройки вступят в силу сразу - без перезагрузки",
              ("italic", "Принятые данной кнопкой изменения будут сброшены при перезагрузке терминала"),
              ("italic", "Для сохранения изменений воспользуйтесь кнопкой "
                         "&quot;Записать конфигурацию в терминал&quot;"))


def tip(*paragraphs):
    return ("toolTip", Str(rich(*paragraphs)))


# ----------------------------------------------------------------------------
# Page 19: CAN-LOG

# (half, caption object, caption text, value label number, check box number)
CANLOG_ROWS = [
    ("L", "label_58", "Полный расход топлива, л", 0, 3),
    ("L", "label_61", "Обороты двигателя, об/мин", 1, 5),
    ("L", "label_62", "Температура двигателя", 2, 6),
    ("L", "label_70", "Полное время работы двигателя, ч ", 3, 1),
    ("L", "label_91", "Полный пробег ТС, км", 4, 2),
    ("L", "label_430", "Скорость ТС, км/ч", 20, 7),
    ("L", "label_92", "Уровень топлива в баке, % или л", 5, 4),
    ("L", "label_93", "Нагрузка на ось 1, кг", 8, 8),
    ("L", "label_94", "Нагрузка на ось 2, кг", 9, 9),
    ("L", "label_95", "Нагрузка на ось 3, кг", 10, 10),
    ("L", "label_96", "Нагрузка на ось 4, кг", 11, 11),
    ("R", "label_97", "Нагрузка на ось 5, кг", 12, 12),
    ("R", "label_98", "Время жатки, ч", 13, 16),
    ("R", "label_99", "Убранная площадь, га", 14, 17),
    ("R", "label_100", "Количество собранного урожая, т", 15, 18),
    ("R", "label_101", "Влажность зерна, %", 16, 19),
    ("R", "label_103", "Нагрузка на двигатель, %", 18, 20),
    ("R", "label_104", "Уровень жидкости AdBLUE, л", 19, 14),
    ("R", "label_102", "Охранная система", 6, 0),
    ("R", "label_105", "Контроллеры аварий", 7, 13),
    ("R", "label_106", "Состояние сельхозтехники", 17, 15),
]

# Columns of the two halves of the CAN-LOG and iQFreeze pages:
# caption x and width, value x and width, check box x.
HALVES = {"L": (11, 176, 187, 81, 275), "R": (336, 161, 503, 101, 615)}


def send_header(name, rect):
    return label(name, "Передавать", rect, [("alignment", CENTER), ("wordWrap", True)])


def can_log_page():
    rows = []
    left = [r for r in CANLOG_ROWS if r[0] == "L"]
    right = [r for r in CANLOG_ROWS if r[0] == "R"]
    for half_rows in (left, right):
        for i, (half, caption, text, value, check) in enumerate(half_rows):
            cx, cw, vx, vw, kx = HALVES[half]
            y = 82 + 22 * i
            rows += [label(caption, text, Rect(cx, y, cw, 16)),
                     value_label("can%d_lbl" % value, Rect(vx, y, vw, 16)),
                     check_box("can%d_checkBox" % check, Rect(kx, y, 22, 16))]
    box = group("canLogGroupBox", "CAN-LOG", Rect(5, 0, 696, 366), [
        label("label_107", "Разрешить передачу параметров:", Rect(10, 25, 171, 16)),
        check_box("pollCanLogcheckBox", Rect(185, 25, 21, 17)),
        label("label_108", "Параметр", Rect(11, 57, 76, 16)),
        label("label_109", "Значение", Rect(187, 57, 47, 16)),
        send_header("label_110", Rect(240, 57, 90, 16)),
        label("label_132", "Параметр", Rect(336, 57, 126, 16)),
        label("label_133", "Значение", Rect(503, 57, 47, 16)),
        send_header("label_131", Rect(579, 57, 91, 16)),
        button("showSecurityStateFlags", "Расшифровать состояние техники", Rect(475, 335, 201, 23)),
    ] + rows)
    return page("canLogPage", [box]), ["can21_lbl", "can21_checkBox"]


# ----------------------------------------------------------------------------
# Page 20: iQFreeze

# Row k: caption object, caption text, value label.
IQFREEZE_ROWS = [
    ("label_210", "Бинарные параметры", "iqfr_flags_lbl"),
    ("label_212", "Температура ХОУ, °C", "iqfr_mt_lbl"),
    ("label_206", "Темп. рефрижератора в секции 2, °C", "iqfr_t2_lbl"),
    ("label_214", "Темп. рефрижератора в секции 3, °C", "iqfr_t3_lbl"),
    ("label_199", "Температура установленная, °C", "iqfr_sp_lbl"),
    ("label_208", "Температура установленная 2, °C", "iqfr_sp2_lbl"),
    ("label_205", "Температура установленная 3, °C", "iqfr_sp3_lbl"),
    ("label_198", "Температура окр. воздуха, C°", "iqfr_ambt_lbl"),
    ("label_209", "Температура ОЖ, °C", "iqfr_afzt_lbl"),
    ("label_202", "Обороты двигателя", "iqfr_rpm_lbl"),
    ("label_221", "Конфигурация компрессора", "iqfr_conf_lbl"),
    ("label_222", "Состояние системы", "iqfr_state_lbl"),
    ("label_223", "Состояние системы в секции 2", "iqfr_state2_lbl"),
    ("label_224", "Состояние системы в секции 3", "iqfr_state3_lbl"),
    ("label_225", "Напряжение аккумулятора, В", "iqfr_batv_lbl"),
    ("label_195", "Сила тока аккумулятора, А", "iqfr_bata_lbl"),
    ("label_207", "Данные датчика температуры 1", "iqfr_adc1_lbl"),
    ("label_211", "Данные датчика температуры 2", "iqfr_adc2_lbl"),
    ("label_197", "Данные датчика температуры 3", "iqfr_adc3_lbl"),
    ("label_196", "Данные датчика температуры 4", "iqfr_adc4_lbl"),
    ("label_213", "Данные датчика температуры 5", "iqfr_adc5_lbl"),
    ("label_203", "Данные датчика температуры 6", "iqfr_adc6_lbl"),
    ("label_200", "Моточасы работы от двигателя, ч", "iqfr_hm_lbl"),
    ("label_201", "Моточасы работы от сети, ч", "iqfr_hme_lbl"),
    ("label_204", "Моточасы общие, ч", "iqfr_hmt_lbl"),
    ("label_226", "Кол-во секунд с начала работы", "iqfr_uptime_lbl"),
    ("label_227", "Время по UTC", "iqfr_time_lbl"),
    ("label_229", "Последняя запись (UTC)", "iqfr_regtime_lbl"),
    ("label_228", "Количество ошибок", "iqfr_alcount_lbl"),
]
IQFREEZE_LEFT = 15  # rows 0..14 in the left half, 15..28 in the right half


def iqfreeze_row_y(k):
    """The first row of each half stands at 79, the next ones every 20 from 100."""
    i = k if k < IQFREEZE_LEFT else k - IQFREEZE_LEFT
    return 79 if i == 0 else 100 + 20 * (i - 1)


def iqfreeze_page():
    rows = []
    for k, (caption, text, value) in enumerate(IQFREEZE_ROWS):
        cx, cw, vx, vw, kx = HALVES["L" if k < IQFREEZE_LEFT else "R"]
        if k >= len(IQFREEZE_ROWS) - 4:
            cx, cw = 337, 160
        y = iqfreeze_row_y(k)
        text_y = 218 if k == 7 else y
        rows += [label(caption, text, Rect(cx, text_y, cw, 16)),
                 value_label(value, Rect(vx, text_y, vw, 16)),
                 check_box("iqfr%d_checkBox" % k, Rect(kx, y, 22, 16))]
    box = group("iQFreezeGroupBox", "iQFreeze", Rect(5, 0, 706, 376), [
        label("label_194", "Разрешить передачу параметров:", Rect(10, 20, 166, 16)),
        check_box("pollIqfreezeCheckBox", Rect(180, 20, 21, 17)),
        label("label_215", "Параметр", Rect(11, 47, 61, 16)),
        label("label_216", "Значение", Rect(187, 46, 47, 16)),
        send_header("label_217", Rect(240, 46, 90, 16)),
        label("label_219", "Параметр", Rect(336, 46, 96, 16)),
        label("label_220", "Значение", Rect(503, 46, 47, 16)),
        send_header("label_218", Rect(579, 46, 91, 16)),
    ] + rows)
    return page("iQFreezePage", [box]), ["iqfr%d_checkBox" % len(IQFREEZE_ROWS)]


# ----------------------------------------------------------------------------
# Page 21: J1939 (FMS)

# In row order: parameter number n and its name; n is the parameter's bit.
FMS_LEFT = [
    (0, "Полный расход топлива, л:"),
    (13, "Полный расход топлива высокоточный, л:"),
    (1, "Уровень топлива в баке, % или л:"),
    (14, "Уровень топлива во втором баке, % или л:"),
    (2, "Температура двигателя, ℃:"),
    (3, "Обороты двигателя, об/мин:"),
    (4, "Полное время работы двигателя, ч :"),
    (5, "Полный пробег ТС, км:"),
    (15, "Скорость ТС, км/ч:"),
    (6, "Нагрузка на двигатель, %:"),
    (7, "Положение педали акселератора, %:"),
    (8, "Нагрузка на ось 1, кг:"),
    (9, "Нагрузка на ось 2, кг:"),
    (10, "Нагрузка на ось 3, кг:"),
    (11, "Нагрузка на ось 4, кг:"),
    (12, "Нагрузка на ось 5, кг:"),
]
FMS_RIGHT = [
    (16, "Давление масла, кПа:"),
    (17, "Температура масла, ℃: "),
    (18, "Уровень масла, %:"),
    (19, "Положение педали тормоза, %:"),
    (20, "Тормозной момент, %: "),
    (21, "Крутящий момент, %: "),
    (22, "Текущая передача:"),
    (23, "Общий вес, кг:"),
    (24, "Давление тормоза 1, кПа:"),
    (25, "Давление тормоза 2, кПа:"),
    (26, "Расход в час, л:"),
    (27, "Уровень AdBlue, %:"),
]
FMS_COUNT = len(FMS_LEFT) + len(FMS_RIGHT)


def fms_page():
    items = [
        (0, 0, label("label_251", "Параметр")),
        (0, 1, label("label_252", "Значение", props=[("alignment", CENTER)])),
        (0, 2, label("label_253", "Передавать", props=[("alignment", CENTER), ("wordWrap", True)])),
        (0, 3, label("label_276", "Параметр")),
        (0, 4, label("label_277", "Значение", props=[("alignment", CENTER)])),
        (0, 5, label("label_278", "Передавать", props=[("alignment", CENTER), ("wordWrap", True)])),
    ]
    for column, block in ((0, FMS_LEFT), (3, FMS_RIGHT)):
        for i, (n, text) in enumerate(block):
            row = i + 1
            value = value_label("fms%d_lbl" % n, centred=True)
            if n == FMS_COUNT - 1:
                value.checks.append(("maximumSize", "16777215,16777215"))  # the one without a limit
            else:
                value.props.append(("maximumSize", Size(75, 16)))
            items += [(row, column, label("fms%d_NameLbl" % n, text)),
                      (row, column + 1, value),
                      (row, column + 2, check_box("fms%d_checkBox" % n,
                                                  props=[("maximumSize", Size(16, 16))]))]
    grid = L("QGridLayout", "fmsGridLayout", grid_props(6, 4), items, colmin=[0, 80, 0, 0, 0, 0])
    box = group("canLogGroupBox_2", "J1939 (FMS)", Rect(5, 0, 696, 406), [
        label("label_139", "Разрешить передачу параметров:", Rect(10, 20, 176, 16)),
        check_box("pollFmsCheckBox", Rect(185, 20, 21, 17)),
        grid_holder("gridLayoutWidget_6", Rect(10, 45, 686, 361), grid),
    ])
    absent = ["fms%d_%s" % (FMS_COUNT, kind) for kind in ("NameLbl", "lbl", "checkBox")]
    return page("canPage", [box]), absent


# ----------------------------------------------------------------------------
# Pages 22 and 23: CAN base

def profile_combo(name, rect):
    """An editable profile list: typing never adds an item, at most 5000 items."""
    return combo(name, rect, [
        ("editable", True),
        ("currentText", notr("")),
        ("maxVisibleItems", 25),
        ("maxCount", 5000),
        ("insertPolicy", Enum("QComboBox::NoInsert")),
    ])


def ext_can_base_page():
    box = group("extCanBaseGroupBox", "База CAN (Расширенная)", Rect(5, 0, 701, 416), [
        label("label_508", "Профили ТС:", Rect(10, 25, 81, 21)),
        profile_combo("extCanBaseIdComboBox", Rect(95, 25, 446, 21)),
        check_box("enableSendExtCanBaseParamsCheckBox", Rect(190, 60, 21, 17)),
        label("label_512", "Разрешить передачу параметров:", Rect(10, 60, 171, 16)),
        W("QTableWidget", "extCanBaseParamsTableWidget", Rect(10, 85, 686, 286), [
            ("editTriggers", Set("QAbstractItemView::NoEditTriggers")),
            ("alternatingRowColors", True),
            ("selectionMode", Enum("QAbstractItemView::NoSelection")),
            ("sortingEnabled", True),
        ], attrs=[("horizontalHeaderMinimumSectionSize", 25),
                  ("verticalHeaderVisible", False),
                  ("verticalHeaderDefaultSectionSize", 20)],
            checks=[("columnCount", "0"), ("rowCount", "0")]),
        icon_button("openCanBaseTablePushButton", Rect(675, 385, 23, 23), ":/pict/svg/big_map.svg", 15),
        label("label_509", "Версия базы CAN:", Rect(235, 60, 91, 16)),
        value_label("canBaseDbVerLabel", Rect(335, 60, 36, 16)),
        button("switchStdCanBasePushButton", "Обычный режим", Rect(335, 385, 136, 23)),
        button("applyCurExtCanBasePushButton", "Применить профиль", Rect(555, 25, 136, 23)),
    ], props=[("font", bold_font())])
    return page("extCanBasePage", [box]), []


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


# ----------------------------------------------------------------------------
# Pages 24 to 26: CAN filter, pusher and scanner

def can_filter_page():
    box = group("groupBox_15", "Пользовательский CAN фильтр", Rect(5, 0, 701, 405), [
        table("canFilterTableWidget", Rect(10, 54, 696, 351),
              ["№", "Значение", "Передача", "ID", "Смещение", "Длина", "Тип", "Формула", "Описание"],
              props=[("showDropIndicator", False), ("dragDropOverwriteMode", False)]),
        label("label_274", "Разрешить передачу:", Rect(10, 25, 111, 20)),
        check_box("enableSendCanParamsCheckBox", Rect(125, 25, 16, 20)),
        label("carNameLbl", "Название ТС:", Rect(155, 25, 71, 20)),
        line_edit("carNameLineEdit", Rect(227, 25, 146, 20), no_mask=True),
        button("loadCarPushButton", "Загрузить", Rect(549, 25, 70, 23)),
        button("saveCarPushButton", "Сохранить", Rect(626, 25, 70, 23)),
        button("acceptCarFilterPushButton", "Применить", Rect(385, 25, 71, 23), [
            ("font", regular_font()), tip("Применить настройки CAN фильтра", *ACCEPT_TIP)]),
        button("discartCarFilterPushButton", "Сбросить", Rect(463, 25, 71, 23), [
            ("font", regular_font()),
            tip("&nbsp;".join("Сбросить настройки CAN фильтра до текущей конфигурации".split()))]),
        state_picture("canFilterStatusLabel", Rect(187, -3, 24, 24)),
    ], props=[("font", bold_font())])
    return page("canFilterPage", [box]), []


PUSHER_ROWS = 16


def can_pusher_page():
    columns = ["№", "Период", "ID", "Размер ID", "RTR", "Длина"] + ["Байт %d" % i for i in range(8)]
    box = group("groupBox_28", "CAN пушер", Rect(5, 0, 696, 416), [
        table("canPusherTableWidget", Rect(10, 25, 696, 356), columns, rows=PUSHER_ROWS, numbered=True),
        state_picture("canPusherStatusLabel", Rect(74, -3, 24, 24)),
        button("acceptCarPusherPushButton", "Применить", Rect(500, 390, 91, 23), [
            ("font", regular_font()), tip("Применить настройки CAN пушера", *ACCEPT_TIP)]),
        button("discartCarPusherPushButton", "Сбросить", Rect(600, 390, 91, 23), [
            ("font", regular_font()),
            tip("Cбросить настройки CAN пушера до рабочей конфигурации")]),
    ], props=[("toolTip", Str("")), ("font", bold_font())])
    return page("canPusherPage", [box]), []


def can_scan_page():
    scan_table = table("canScanTableWidget", Rect(10, 25, 691, 361),
                       ["ID", "Данные", "Кол-во", "Значение", "Тип"],
                       props=[
                           ("sizePolicy", Policy("Ignored", "Expanding")),
                           ("font", regular_font()),
                           ("focusPolicy", Enum("Qt::NoFocus")),
                           ("contextMenuPolicy", Enum("Qt::CustomContextMenu")),
                           ("selectionMode", Enum("QAbstractItemView::SingleSelection")),
                           ("selectionBehavior", Enum("QAbstractItemView::SelectRows")),
                           ("sortingEnabled", True),
                       ],
                       attrs=[("horizontalHeaderHighlightSections", False),
                              ("verticalHeaderVisible", True),
                              ("verticalHeaderHighlightSections", False)],
                       hide_vertical=False)
    bar = group("canScanButtonsGroupBox", "", Rect(10, 390, 691, 30), [
        button("canBusLogsPushButton", "Сбор логов", Rect(0, 5, 116, 23)),
        button("clearCanScanTablePushButton", "Очистить", Rect(565, 5, 91, 23)),
        button("saveCanScanTablePushButton", "Сохранить", Rect(465, 5, 91, 23)),
        check_box("viewChangedOnlyCheckBox", Rect(320, 5, 16, 23)),
        label("label_191", "Отображать только изменяющиеся:", Rect(135, 5, 186, 23)),
        icon_button("openCanScanTablePushButton", Rect(668, 5, 23, 23), ":/pict/svg/big_map.svg", 15),
        button("getCanMsgPushButton", "Запустить опрос", Rect(345, 5, 111, 23)),
    ])
    box = group("canScanGroupBox", "CAN сканер", Rect(5, 0, 701, 416), [scan_table, bar])
    return page("canScanPage", [box]), []


# ----------------------------------------------------------------------------
# Pages 27 to 29: RFID, BLE identification, Modbus

RFID_READERS = 4


def rfid_page():
    items = [
        (0, 1, label("label_234", "Адрес", props=[("alignment", CENTER)])),
        (0, 2, label("rfidTempLabel", "Температура",
                     props=[("maximumSize", Size(63, 16777215)), ("alignment", CENTER)])),
        (0, 3, label("rfidModeLabel", "Режим", props=[("alignment", CENTER)])),
    ]
    for n in range(RFID_READERS):
        address_limits = [("sizePolicy", Policy("Fixed", "Fixed"))]
        if n == 0:
            address_limits.append(("minimumSize", Size(40, 20)))
        address_limits.append(("maximumSize", Size(40, 20)))
        items += [(n + 1, 0, label("label_%d" % (134 + n), "RFID %d:" % n, props=fixed_size(36, 20))),
                  (n + 1, 1, line_edit("rfid_adr%d" % n, max_length=3, props=address_limits)),
                  (n + 1, 2, check_box("rfid_temp%d" % n, props=[("maximumSize", Size(16, 16))])),
                  (n + 1, 3, combo("rfid%dModeComboBox" % n))]
    grid = L("QGridLayout", "rfidGridLayout", grid_props(), items)
    box = group("rfidAdrGroupBox", "Настройка параметров считывателей RFID", Rect(5, 0, 691, 286), [
        grid_holder("gridLayoutWidget_4", Rect(5, 20, 399, 126), grid),
    ])
    absent = ["rfid_adr%d" % RFID_READERS, "rfid_temp%d" % RFID_READERS,
              "rfid%dModeComboBox" % RFID_READERS]
    return page("rfidPage", [box]), absent


BLE_RECEIVER_RULES = 4


def ble_id_beacon_page():
    beacon = group("groupBox_21", "Режим маяка", Rect(5, 135, 331, 161), [
        check_box("bleIdBeaconModeCheckBox", Rect(100, 25, 21, 17)),
        label("label_235", "Включить маяк:", Rect(10, 25, 76, 16)),
        label("label_356", "UUID:", Rect(10, 50, 36, 21)),
        line_edit("bleIdBeaconUuidLineEdit", Rect(45, 50, 266, 20), 36, no_mask=True),
        label("label_357", "Major:", Rect(10, 80, 46, 21)),
        label("label_358", "Minor:", Rect(10, 110, 36, 21)),
        line_edit("bleIdBeaconMajorLineEdit", Rect(45, 80, 56, 20), 5, no_mask=True),
        line_edit("bleIdBeaconMinorLineEdit", Rect(45, 110, 56, 20), 5, no_mask=True),
        label("label_359", "RSSI:", Rect(10, 140, 31, 21)),
        line_edit("bleIdBeaconRssiLineEdit", Rect(45, 140, 56, 20), 3, no_mask=True),
        button("genUuidPushButton", "Сгенерировать UUID", Rect(184, 80, 126, 23)),
    ])
    receiver = group("groupBox_30", "Режим приёмника", Rect(5, 0, 701, 136), [
        table("bleIdBeaconRecvTableWidget", Rect(10, 25, 696, 108),
              ["№", "Режим", "Радиус", "UUID", "Major", "Minor", "Передавать 0", "Событие"],
              rows=BLE_RECEIVER_RULES, numbered=True,
              props=[("verticalScrollBarPolicy", Enum("Qt::ScrollBarAlwaysOff")),
                     ("horizontalScrollBarPolicy", Enum("Qt::ScrollBarAlwaysOff")),
                     ("selectionMode", Enum("QAbstractItemView::NoSelection"))]),
    ])
    return page("bleIdBeaconPage", [beacon, receiver]), []


MODBUS_PARAMS = 32


def modbus_page():
    box = group("groupBox_29", "Modbus", Rect(5, 0, 706, 416), [
        table("modbusTableWidget", Rect(10, 50, 696, 366),
              ["№", "Значение", "Передача", "Адрес", "Запрос", "Точность float", "Регистр",
               "Формула", "Описание"],
              rows=MODBUS_PARAMS, numbered=True,
              attrs=[("horizontalHeaderHighlightSections", False)]),
        label("label_360", "Разрешить передачу параметров:", Rect(10, 25, 171, 20)),
        check_box("enableSendModbusParamsCheckBox", Rect(190, 25, 16, 20)),
    ])
    return page("modbusPage", [box]), []


# ----------------------------------------------------------------------------
# Pages 30 to 33: tachograph, cameras, voice, phone book

# Row k + 1: name label, its text, value label; the check box is tachoSend<k>_checkBox.
TACHO_ROWS = [
    ("label_367", "Режим работы тахографа:", "tachoMode_lbl"),
    ("label_368", "Время тахографа Unix time:", "tachoTime_lbl"),
    ("label_369", "Флаги состояния тахографа:", "tachoFlags_lbl"),
    ("label_371", "Скорость по тахографу км/ч:", "tachoSpeed_lbl"),
    ("label_372", "Пройденная дистанция км:", "tachoDist_lbl"),
    ("label_362", "Дистанция поездки км:", "tachoTrip_lbl"),
    ("label_373", "Состояние слота и деятельности 1:", "tachoCard1_lbl"),
    ("label_370", "Состояние слота и деятельности 2:", "tachoCard2_lbl"),
    ("label_363", "Номер карты в слоте 1:", "tachoCnum1_lbl"),
    ("label_374", "Номер карты в слоте 2:", "tachoCnum2_lbl"),
    ("label_375", "Время текущей деятельности 1:", "tachoCtime1_lbl"),
    ("label_376", "Время текущей деятельности 2:", "tachoCtime2_lbl"),
]


def tacho_page():
    items = [
        (0, 0, label("label_364", "Параметр")),
        (0, 1, label("label_366", "Значение", props=[("alignment", CENTER)])),
        (0, 2, label("label_365", "Передавать", props=[("alignment", CENTER), ("wordWrap", True)])),
    ]
    for k, (name, text, value) in enumerate(TACHO_ROWS):
        items += [(k + 1, 0, label(name, text)),
                  (k + 1, 1, value_label(value, centred=True)),
                  (k + 1, 2, check_box("tachoSend%d_checkBox" % k))]
    grid = L("QGridLayout", "tachoGridLayout", grid_props(constraint=False), items)
    ddd = group("groupBox_32", "DDD файлы", Rect(0, 140, 221, 156), [
        label("label_380", "Номер слота карты:", Rect(10, 20, 101, 20)),
        combo("dddSlotComboBox", Rect(110, 20, 106, 20), items=["Слот 1", "Слот 2"]),
        label("label_381", "Сервер:", Rect(10, 50, 61, 20)),
        combo("dddServerComboBox", Rect(110, 50, 106, 20)),
        button("sendDddToServerPushButton", "Передать на сервер", Rect(95, 80, 121, 23)),
        button("saveDddToPcPushButton", "Сохранить", Rect(95, 120, 121, 23)),
    ])
    box = group("groupBox_31", "Тахографы", Rect(5, 0, 696, 386), [
        label("label_361", "Разрешить передачу параметров:", Rect(10, 20, 171, 16)),
        check_box("enableSendTachoCheckBox", Rect(200, 20, 21, 17)),
        grid_holder("gridLayoutWidget_15", Rect(240, 15, 426, 293), grid),
        label("label_377", "Тип тахографа:", Rect(10, 50, 81, 20)),
        combo("tachoTypeComboBox", Rect(110, 50, 106, 20)),
        label("label_378", "ID пользователя:", Rect(10, 80, 91, 20)),
        line_edit("tachoUserIdLineEdit", Rect(110, 80, 106, 20), 16, no_mask=True),
        label("label_379", "Ключ авторизации:", Rect(10, 110, 96, 20)),
        # The key is a secret: shown only while it is being edited.
        line_edit("tachoAuthKeyLineEdit", Rect(110, 110, 106, 20), 16, no_mask=True,
                  props=[("echoMode", Enum("QLineEdit::PasswordEchoOnEdit"))]),
        ddd,
    ])
    return page("tachoPage", [box]), ["tachoSend%d_checkBox" % len(TACHO_ROWS)]


def fotocam_page():
    digital = group("groupBox_33", "Настройки цифровых фотокамер", Rect(5, 0, 201, 106), [
        label("label_39", "Адрес камеры:", Rect(10, 20, 76, 21)),
        line_edit("camAddrLineEdit", Rect(90, 20, 106, 20), 3),
        label("label_41", "Разрешение:", Rect(10, 50, 71, 21)),
        label("label_66", "Степень сжатия:", Rect(10, 80, 86, 21)),
        combo("camResolutionComboBox", Rect(90, 50, 106, 20)),
        line_edit("camCompressionLineEdit", Rect(90, 80, 106, 20), 3),
    ])
    snapshot = group("groupBox_14", "Передача снимка", Rect(260, 0, 261, 176), [
        combo("camChanelComboBox", Rect(100, 20, 151, 20)),
        label("label_422", "Канал камеры:", Rect(10, 20, 81, 21)),
        button("sendSnapToServerPushButton", "Передать или сохранить", Rect(100, 105, 151, 23)),
        combo("camServerComboBox", Rect(100, 50, 151, 20)),
        label("label_382", "Получатель:", Rect(10, 50, 76, 20)),
        label("label_423", "Передача времени UTC последнего снимка:", Rect(10, 80, 216, 16)),
        check_box("sendLastSnapshotTimeCheckBox", Rect(235, 80, 16, 17)),
        button("getSnapShotPushButton", "Получить снимок", Rect(100, 140, 151, 21)),
    ])
    analog_items = [
        (0, 0, label("label_463", "Параметр", props=[("alignment", CENTER)])),
        (0, 1, label("label_466", "Камера 0", props=[("alignment", CENTER)])),
        (0, 2, label("label_467", "Камера 1", props=[("alignment", CENTER)])),
        (1, 0, label("label_464", "Наложение времени")),
        (1, 1, check_box("cam0TimeOverlayCheckBox")),
        (1, 2, check_box("cam1TimeOverlayCheckBox")),
        (2, 0, label("label_465", "Наложение координат")),
        (2, 1, check_box("cam0CoordOverlayCheckBox")),
        (2, 2, check_box("cam1CoordOverlayCheckBox")),
        (3, 0, label("label_468", "Коэффициент сжатия")),
        (3, 1, line_edit("cam0RatioLineEdit", max_length=3)),
        (3, 2, line_edit("cam1RatioLineEdit", max_length=3)),
    ]
    analog = group("analogCamConfigGroupBox", "Настройки аналоговых фотокамер", Rect(5, 110, 261, 111), [
        grid_holder("gridLayoutWidget_16", Rect(10, 20, 246, 89),
                    L("QGridLayout", "analogCamConfigGridLayout", grid_props(), analog_items,
                      rowmin=[16, 16, 16, 20])),
    ])
    power = group("powerCamGroupBox", "Питание аналоговых фотокамер", Rect(5, 230, 341, 111), [
        label("label_469", "Постоянное питание камер:", Rect(10, 20, 226, 20)),
        check_box("alwaysPowerCamCheckBox", Rect(280, 20, 16, 20)),
        label("label_470", "Время до фотоснимка после включения питания, сек:", Rect(10, 50, 261, 20)),
        label("label_471", "Выключение питания после фотоснимка через, сек:", Rect(10, 80, 256, 20)),
        line_edit("powerCamOnDelayLineEdit", Rect(280, 50, 51, 20), 2),
        line_edit("powerCamOffDelayLineEdit", Rect(280, 80, 51, 20), 5),
    ])
    absent = ["cam2TimeOverlayCheckBox", "cam2CoordOverlayCheckBox", "cam2RatioLineEdit"]
    return page("fotocamPage", [digital, snapshot, analog, power]), absent


def slider(name, rect, minimum, maximum, tick_interval, page_step=None):
    props = [("minimum", minimum), ("maximum", maximum)]
    if page_step is not None:
        props.append(("pageStep", page_step))
    props += [("orientation", Enum("Qt::Horizontal")),
              ("tickPosition", Enum("QSlider::TicksBelow")),
              ("tickInterval", tick_interval)]
    return W("QSlider", name, rect, props)


PHONE_NUMBERS = 5


def phone_grid(holder, rect, layout, captions, field_prefix):
    """Five number fields "№1:" .. "№5:" in a grid; captions are given in row order."""
    items = []
    for n, caption in enumerate(captions):
        items += [(n, 0, label(caption, "№%d:" % (n + 1), props=fixed_size(25, 20))),
                  (n, 1, line_edit("%s%dLineEdit" % (field_prefix, n), props=fixed_size(130, 20)))]
    return grid_holder(holder, rect, L("QGridLayout", layout, grid_props(), items))


def phone_group(name, title, rect, check, caption, caption_text, holder, layout, captions, prefix):
    return group(name, title, rect, [
        check_box(check, Rect(15, 155, 16, 17)),
        label(caption, caption_text, Rect(40, 155, 156, 16)),
        phone_grid(holder, Rect(15, 20, 171, 131), layout, captions, prefix),
    ])


def voice_page():
    handset = group("tangentaGroupBox", "Параметры тангенты", Rect(5, 0, 161, 136), [
        label("label_114", "Громкость динамика, %:", Rect(10, 20, 121, 16)),
        slider("speakerVolumeSlider", Rect(10, 40, 116, 26), 0, 100, 10),
        slider("micGainSlider", Rect(10, 95, 116, 26), 0, 15, 2, page_step=5),
        label("label_115", "Усиление микрофона, dB:", Rect(10, 75, 126, 16)),
    ])
    calls = group("callsGroupBox", "Параметры вызова", Rect(5, 135, 161, 211), [
        label("label_116", "Автоподъем трубки после:", Rect(10, 20, 136, 16)),
        combo("autoAnswerComboBox", Rect(10, 40, 116, 21)),
        label("label_117", "Громкость звонка, %:", Rect(15, 75, 111, 16)),
        slider("ringVolumeSlider", Rect(10, 95, 116, 26), 40, 100, 10),
        label("label_118", "Мелодия звонка:", Rect(10, 125, 116, 16)),
        combo("melodyComboBox", Rect(10, 145, 116, 21)),
        button("ringTestBtn", "Тест", Rect(10, 177, 116, 21)),
    ])
    white = phone_group("whiteTelsGroupBox", "Телефоны для приёма вызова", Rect(180, 0, 236, 176),
                        "enableWhiteList", "label_119", "Принимать с любых номеров",
                        "gridLayoutWidget_31", "whiteTelsGridLayout",
                        ["label_490", "label_491", "label_492", "label_489", "label_493"], "whiteTelList")
    dial = phone_group("dialTelsGroupBox", "Телефоны для исходящего вызова", Rect(430, 0, 241, 176),
                       "enableDialList", "label_120", "Разрешить исходящие вызовы",
                       "gridLayoutWidget_32", "dialTelsGridLayout",
                       ["label_495", "label_496", "label_497", "label_494", "label_498"], "dialTelList")
    absent = ["whiteTelList%dLineEdit" % PHONE_NUMBERS, "dialTelList%dLineEdit" % PHONE_NUMBERS]
    return page("voicePage", [handset, calls, white, dial]), absent


def phonebook_page():
    box = group("eventTelListGroup", "Список телефонов для оповещения", Rect(255, 0, 241, 186), [
        phone_grid("gridLayoutWidget_30", Rect(15, 20, 171, 161), "eventTelListGridLayout",
                   ["label_413", "label_414", "label_439", "label_412", "label_488"], "eventTelList"),
    ])
    return page("phonebookPage", [box]), ["eventTelList%dLineEdit" % PHONE_NUMBERS]


# ----------------------------------------------------------------------------

PAGES = [
    (19, can_log_page),
    (20, iqfreeze_page),
    (21, fms_page),
    (22, ext_can_base_page),
    (23, can_base_page),
    (24, can_filter_page),
    (25, can_pusher_page),
    (26, can_scan_page),
    (27, rfid_page),
    (28, ble_id_beacon_page),
    (29, modbus_page),
    (30, tacho_page),
    (31, fotocam_page),
    (32, voice_page),
    (33, phonebook_page),
]


def write(path, text):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    missing = []
    seen = {}
    for index, build in PAGES:
        widget, absent = build()
        for obj in walk(widget):
            if obj.name in seen:
                sys.exit("object name %s is used twice (pages %d and %d)" % (obj.name, seen[obj.name], index))
            seen[obj.name] = index
        base = "%02d_%s" % (index, widget.name)
        write("form/pages/%s.ui" % base, ui_file(widget))
        write("tests/form/tables/%s.tsv" % base, tsv_file(widget, absent))
        texts = translated_texts(widget)
        missing += [t for t in texts if t not in ENGLISH or t not in SPANISH]
        if all(t in ENGLISH for t in texts):
            write("translations/en/%s.ts" % base, ts_file(texts, "en_US", ENGLISH))
        if all(t in SPANISH for t in texts):
            write("translations/es/%s.ts" % base, ts_file(texts, "es_ES", SPANISH))
    for text in dict.fromkeys(missing):
        print("no translation: %r" % text, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
