"""Page 22, extCanBasePage: the external CAN base program."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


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
        ], attributes=[("horizontalHeaderMinimumSectionSize", 25),
                  ("verticalHeaderVisible", False),
                  ("verticalHeaderDefaultSectionSize", 20)],
            checks=["columnCount=0", "rowCount=0"]),
        icon_button("openCanBaseTablePushButton", Rect(675, 385, 23, 23), ":/pict/svg/big_map.svg", 15),
        label("label_509", "Версия базы CAN:", Rect(235, 60, 91, 16)),
        value_label("canBaseDbVerLabel", Rect(335, 60, 121, 16)),
        button("switchStdCanBasePushButton", "Обычный режим", Rect(335, 385, 136, 23)),
        button("applyCurExtCanBasePushButton", "Применить профиль", Rect(555, 25, 136, 23)),
    ], props=[("font", bold_font())])
    return page("extCanBasePage", [box]), []


INDEX = 22
PAGE, ABSENT = ext_can_base_page()

BINDINGS = [bind("enableSendExtCanBaseParamsCheckBox", 157, "ext_can_base_config", "enable", CHECK)]

TRANSLATIONS = {
    "База CAN (Расширенная)": ("CAN base (extended)", "Base CAN (ampliada)"),
    "Профили ТС:": ("Vehicle profiles:", "Perfiles:"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Версия базы CAN:": ("CAN base version:", "Versión base CAN:"),
    "Обычный режим": ("Standard mode", "Modo normal"),
    "Применить профиль": ("Apply profile", "Aplicar perfil"),
}
