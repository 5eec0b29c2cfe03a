"""Page 1, gnssMonitorPage: satellites, sky plot, legend and 3D position."""
from kit_a import *  # noqa: F401,F403

TL = Notr("TextLabel")


def square(name, geo, colour):
    return label(name, Notr(""), geo, props=[
        ("styleSheet", Notr("background-color: %s;" % colour)),
        ("frameShape", Enum("QFrame::Box")), ("frameShadow", Enum("QFrame::Plain")), RICH])


sats_layout = L("QHBoxLayout", "satsLayout", [
    ("spacing", 6), ("leftMargin", 0), ("topMargin", 0), ("rightMargin", 2), ("bottomMargin", 0)])

PAGE = page("gnssMonitorPage", [group("satsGroupBox", "Информация по спутникам", (5, 0, 701, 406), [
    W("QWidget", "horizontalLayoutWidget", (0, 25, 701, 126), layout=sats_layout),
    W("QGraphicsView", "satsView", (210, 160, 260, 221), [("frameShape", Enum("QFrame::NoFrame"))]),
    label("label_178", "Активные спутники:", (5, 230, 161, 16)),
    label("label_258", "Видимые спутники:", (5, 255, 161, 16)),
    label("countActiveSatLbl", TL, (160, 230, 36, 16)),
    label("countVisibleSatLbl", TL, (160, 255, 36, 16)),
    square("label_261", (5, 170, 16, 16), "rgb(0, 0, 128)"),
    label("label_262", Notr("= GPS"), (25, 170, 31, 16)),
    label("label_263", Notr("= GLONASS"), (90, 170, 61, 16)),
    square("label_264", (70, 170, 16, 16), "rgb(128, 0, 0)"),
    label("label_265", Notr("= WAAS"), (170, 170, 41, 16)),
    square("label_266", (150, 170, 16, 16), "rgb(0, 128, 0)"),
    label("label_259", "Не отслеживаемые спутники:", (5, 280, 151, 16)),
    label("countNotTrackedSatLbl", TL, (160, 280, 36, 16)),
    W("QWidget", "gridLayoutWidget_17", (475, 180, 221, 181),
      layout=L("QGridLayout", "view3dGridLayout", [("spacing", 6)] + margins0())),
    label("logoPosLabel", TL, (480, 375, 20, 20)),
    label("textPosLabel", TL, (505, 375, 191, 20)),
    square("label_482", (5, 200, 16, 16), "rgb(128, 128, 128)"),
    label("label_483", Notr("= GALILEO"), (90, 200, 61, 16)),
    label("label_484", Notr("= BDS"), (25, 200, 46, 16)),
    square("label_485", (70, 200, 16, 16), "rgb(128, 128, 0)"),
    square("label_486", (150, 200, 16, 16), "rgb(0, 128, 128)"),
    label("label_487", Notr("= QZSS"), (170, 200, 41, 16)),
])])

TRANSLATIONS = {
    "Информация по спутникам": ("Satellite information", "Información de satélites"),
    "Активные спутники:": ("Active satellites:", "Satélites activos:"),
    "Видимые спутники:": ("Visible satellites:", "Satélites visibles:"),
    "Не отслеживаемые спутники:": ("Untracked satellites:", "Satélites no seguidos:"),
}

INDEX = 1
