"""Page 26, canScanPage: the CAN scanner."""
from kit_c import *  # noqa: F401,F403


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


INDEX = 26
PAGE, ABSENT = can_scan_page()

TRANSLATIONS = {
    "CAN сканер": ("CAN scanner", "Escáner CAN"),
    "ID": ("ID", "ID"),
    "Данные": ("Data", "Datos"),
    "Кол-во": ("Count", "Cantidad"),
    "Значение": ("Value", "Valor"),
    "Тип": ("Type", "Tipo"),
    "Сбор логов": ("Collect logs", "Recoger registros"),
    "Очистить": ("Clear", "Borrar"),
    "Сохранить": ("Save", "Guardar"),
    "Отображать только изменяющиеся:": ("Show changing only:", "Mostrar solo los que cambian:"),
    "Запустить опрос": ("Start polling", "Iniciar sondeo"),
}
