"""Page 48, checkCalibrationSpillPage: the spill wizard: the spill."""
from kit_d import *  # noqa: F401,F403


SPILL_TABLE_HEADERS = [
    "Объём порции",
    "Значение\nДУТ1",
    "Значение\nДУТ2",
    "Значение\nсервера, л",
    "Ожидаемое\nзначение, л",
    "Отклонение \nот пролива, л",
    "Отклонение \nот пролива, %",
]


def check_calibration_spill_page():
    return page(
        "checkCalibrationSpillPage",
        group("groupBox_40", "ПРОЛИВ", (0, 0, 711, 361),
              W("QTableWidget", "checkCalibrationSpillTable", (10, 25, 696, 341),
                alternatingRowColors=True,
                attr_horizontalHeaderHighlightSections=False,
                attr_verticalHeaderVisible=True,
                attr_verticalHeaderMinimumSectionSize=21,
                attr_verticalHeaderDefaultSectionSize=21,
                attr_verticalHeaderHighlightSections=False,
                columns=SPILL_TABLE_HEADERS)),
        button("goToSpillReportPage", "Завершить пролив", (495, 375, 201, 26)),
        button("continueSpill", "Продолжить пролив", (300, 375, 146, 26)),
    )


INDEX = 48
PAGE = check_calibration_spill_page()

TRANSLATIONS = {
    "ПРОЛИВ": ("SPILL", "VERTIDO"),
    "Объём порции": ("Portion volume", "Volumen de porción"),
    "Значение\nДУТ1": ("Value\nFLS1", "Valor\nsensor 1"),
    "Значение\nДУТ2": ("Value\nFLS2", "Valor\nsensor 2"),
    "Значение\nсервера, л": ("Server\nvalue, l", "Valor del\nservidor, l"),
    "Ожидаемое\nзначение, л": ("Expected\nvalue, l", "Valor\nesperado, l"),
    "Отклонение \nот пролива, л": ("Deviation \nfrom spill, l", "Desviación \ndel vertido, l"),
    "Отклонение \nот пролива, %": ("Deviation \nfrom spill, %", "Desviación \ndel vertido, %"),
    "Завершить пролив": ("Finish spill", "Terminar vertido"),
    "Продолжить пролив": ("Continue spill", "Continuar vertido"),
}
