"""Page 17, tankCalibrationPage: tank calibration: the calibration tables."""
from kit_b import *  # noqa: F401,F403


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


INDEX = 17
PAGE = tank_calibration_page()
ABSENT = ['tank3tab', 'tank3CalibrationTable', 'tank3PlotLayout']

TRANSLATIONS = {
    "ТАРИРОВКА": ("CALIBRATION", "CALIBRACIÓN"),
    "Бак 1": ("Tank 1", "Depósito 1"),
    "Бак 2": ("Tank 2", "Depósito 2"),
    "Завершить тарировку": ("Finish calibration", "Terminar calibración"),
    "Продолжить тарировку": ("Continue calibration", "Continuar calibración"),
}
