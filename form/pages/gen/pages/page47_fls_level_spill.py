"""Page 47, flsLevelSpillPage: the spill wizard: levels."""
from kit_d import *  # noqa: F401,F403


FLS_LEVEL_LABELS = {1: (476, 477, 478, 151), 2: (479, 480, 481, 151)}


def fls_level_group(k, name, rect):
    full, current, empty, empty_width = FLS_LEVEL_LABELS[k]
    if k == 1:
        empty_width = 156
    return group(
        name, "Установка уровня пустой/полный ДУТа %d" % k, rect,
        button("fls%dSetMaxLevelPushButton" % k, "Установить полный", (140, 110, 116, 23)),
        label("fls%dCurLevelLabel" % k, TEXT_LABEL, (190, 25, 81, 16)),
        label("label_%d" % full, "Текущий уровень полного:", (10, 65, 151, 16)),
        label("fls%dMaxLevelLabel" % k, TEXT_LABEL, (190, 65, 81, 16)),
        label("fls%dMinLevelLabel" % k, TEXT_LABEL, (190, 45, 81, 16)),
        button("fls%dSetMinLevelPushButton" % k, "Установить пустой", (10, 110, 116, 23)),
        label("label_%d" % current, "Текущий уровень:", (10, 25, 146, 16)),
        label("label_%d" % empty, "Текущий уровень пустого:", (10, 45, empty_width, 16)))


def fls_level_spill_page():
    return page(
        "flsLevelSpillPage",
        fls_level_group(1, "setFlsLevelsGroupBox_2", (5, 0, 271, 141)),
        fls_level_group(2, "setFlsLevelsGroupBox_3", (290, 0, 271, 141)),
        button("backToSpiilTankInformationPage", "Назад", (15, 370, 86, 26)),
        button("goToCheckCalibrationSpillPage_2", "Начать пролив", (555, 370, 146, 26)),
    )


FLS_LEVEL_ABSENT = ["fls3SetMaxLevelPushButton", "fls3SetMinLevelPushButton", "fls3CurLevelLabel",
                    "fls3MaxLevelLabel", "fls3MinLevelLabel"]


INDEX = 47
PAGE = fls_level_spill_page()
ABSENT = FLS_LEVEL_ABSENT

TRANSLATIONS = {
    "Установка уровня пустой/полный ДУТа 1": ("FLS 1 empty/full levels", "Niveles vacío/lleno del sensor 1"),
    "Установить полный": ("Set full", "Fijar lleno"),
    "Текущий уровень полного:": ("Current full level:", "Nivel lleno actual:"),
    "Установить пустой": ("Set empty", "Fijar vacío"),
    "Текущий уровень:": ("Current level:", "Nivel actual:"),
    "Текущий уровень пустого:": ("Current empty level:", "Nivel vacío actual:"),
    "Установка уровня пустой/полный ДУТа 2": ("FLS 2 empty/full levels", "Niveles vacío/lleno del sensor 2"),
    "Назад": ("Back", "Atrás"),
    "Начать пролив": ("Start spill", "Iniciar vertido"),
}
