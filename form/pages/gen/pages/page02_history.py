"""Page 2, historyPage: the tracker's black-box records and the buttons that read them."""
from kit_a import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403

table = W("QTableView", "historyTable", (10, 20, 691, 361),
          [("verticalScrollBarPolicy", Enum("Qt::ScrollBarAlwaysOn"))],
          attributes=[("horizontalHeaderMinimumSectionSize", 25),
                      ("verticalHeaderMinimumSectionSize", 20),
                      ("verticalHeaderDefaultSectionSize", 20)])

buttons = group("historyButtonGroupBox", "", (10, 390, 691, 30), [
    button("openHistoryTablePushButton", "", (668, 5, 23, 23),
           [("icon", Icon(":/pict/svg/big_map.svg")), ("iconSize", Size(15, 15))]),
    line("upHistoryRecLineEdit", (0, 5, 71, 20)),
    button("searchHistoryByDatePushButton", "", (335, 5, 23, 23),
           [("icon", Icon(":/pict/svg/loupe.svg"))]),
    line("downHistoryRecLineEdit", (90, 5, 71, 20)),
    button("getRangeHistoryPushButton", "Считать диапазон", (180, 5, 141, 23)),
    label("rangeLabel", Notr("-"), (80, 5, 16, 21)),
    button("getAllHistoryPushButton", "Считать всю историю", (375, 5, 131, 23)),
    button("exportHistoryPushButton", "Экспортировать", (520, 5, 131, 23)),
])

PAGE = page("historyPage", [group("historyGroupBox", "История", (5, 0, 701, 416), [table, buttons])])

BINDINGS = [only_validator("upHistoryRecLineEdit", DIGITS), only_validator("downHistoryRecLineEdit", DIGITS)]

TRANSLATIONS = {
    "История": ("History", "Historial"),
    "Считать диапазон": ("Read range", "Leer rango"),
    "Считать всю историю": ("Read all history", "Leer todo el historial"),
    "Экспортировать": ("Export", "Exportar"),
}

INDEX = 2
