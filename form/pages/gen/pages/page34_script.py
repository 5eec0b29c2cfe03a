"""Page 34, scriptPage: script parameters."""
from kit_d import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


# Number labels of the script parameters, by parameter number.
SCRIPT_NUMBER_LABELS = [
    328, 323, 324, 327, 317, 319, 326, 325,
    322, 320, 318, 321, 308, 312, 310, 311,
    300, 304, 305, 302, 315, 301, 306, 298,
    330, 331, 332, 333, 334, 335, 336, 337,
]

SCRIPT_HEADER_LABELS = [(313, 348, 314), (307, 353, 316), (309, 354, 303), (299, 355, 329)]

SCRIPT_PARAM_COUNT = 32


def script_params_grid():
    items = []
    for block, (num, value, send) in enumerate(SCRIPT_HEADER_LABELS):
        col = 3 * block
        items += [
            (0, col, label("label_%d" % num, Notr("№:"), alignment=CENTER)),
            (0, col + 1, label("label_%d" % value, "Значение", alignment=CENTER)),
            (0, col + 2, label("label_%d" % send, "Передавать", alignment=CENTER,
                               wordWrap=True)),
        ]
    for n in range(SCRIPT_PARAM_COUNT):
        row, col = n % 8 + 1, 3 * (n // 8)
        items += [
            (row, col, label("label_%d" % SCRIPT_NUMBER_LABELS[n], Notr("%d:" % n),
                             alignment=CENTER)),
            (row, col + 1, label("amx%dValLabel" % n, TEXT_LABEL, alignment=CENTER,
                                 textInteractionFlags=SELECTABLE)),
            (row, col + 2, checkbox("scriptParam%d_checkBox" % n, check={"checked": "false"})),
        ]
    return grid("scriptParamsGridLayout_2", items, rowminimumheight=[16] * 9)


def script_page():
    return page(
        "scriptPage",
        group("groupBox_3", " Управление", (5, 255, 286, 156),
              button("selectScriptPushButton", "Выбрать", (15, 130, 86, 23)),
              label("label_240", "Состояние:", (15, 45, 71, 16)),
              label("label_241", "Имя скрипта:", (15, 25, 71, 16)),
              label("scriptNameLabel", TEXT_LABEL, (85, 25, 196, 16)),
              label("scriptStateLabel", TEXT_LABEL, (85, 45, 196, 16)),
              button("runStopScriptPushButton", "Запустить", (115, 130, 86, 23)),
              label("label_243", "Автозапуск:", (15, 85, 66, 16)),
              checkbox("scriptAutoRunCheckBox", (85, 85, 16, 17), check={"checked": "false"}),
              label("label_36", "Ошибка:", (15, 65, 56, 16)),
              label("scriptErrStateLabel", TEXT_LABEL, (85, 65, 196, 16))),
        group("groupBox_6", "Параметры", (5, 0, 706, 256),
              W("QWidget", "gridLayoutWidget_8", (10, 45, 681, 206),
                layout=script_params_grid()),
              checkbox("enableScriptParamsCheckBox", (200, 25, 16, 17),
                       check={"checked": "false"}),
              label("label_338", "Разрешить передачу параметров:", (15, 25, 181, 16))),
        button("runPawnEditorPushButton", "Редактор", (588, 385, 86, 23)),
        group("groupBox_37", "Аргументы", (305, 255, 381, 80),
              edit("scriptArgLineEdit", (11, 25, 358, 20), mask=True)),
    )


SCRIPT_ABSENT = ["amx%dValLabel" % SCRIPT_PARAM_COUNT, "scriptParam%d_checkBox" % SCRIPT_PARAM_COUNT,
                 "amx-1ValLabel"]


INDEX = 34
PAGE = script_page()
ABSENT = SCRIPT_ABSENT

BINDINGS = [
    bind("enableScriptParamsCheckBox", 56, "script_params", "mode", CHECK),
    *mask_bits("scriptParam{i}_checkBox", range(32), 56, "script_params", "param"),
    # The group's path and the blanks of its argument are the script page's own rebuild.
    bind("scriptAutoRunCheckBox", 116, "script_autorun", "mode", CHECK_NOT_ZERO),
    bind("scriptArgLineEdit", 116, "script_autorun", "arg", TEXT, validator=NO_SPACE),
]

TRANSLATIONS = {
    " Управление": (" Control", " Control"),
    "Выбрать": ("Select", "Seleccionar"),
    "Состояние:": ("State:", "Estado:"),
    "Имя скрипта:": ("Script name:", "Script:"),
    "Запустить": ("Run", "Ejecutar"),
    "Автозапуск:": ("Autostart:", "Autoinicio:"),
    "Ошибка:": ("Error:", "Error:"),
    "Параметры": ("Parameters", "Parámetros"),
    "Значение": ("Value", "Valor"),
    "Передавать": ("Transmit", "Transmitir"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Редактор": ("Editor", "Editor"),
    "Аргументы": ("Arguments", "Argumentos"),
}
