"""Page 35, ecoDrivePage: eco-driving."""
from kit_d import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def eco_drive_page():
    return page(
        "ecoDrivePage",
        group("groupBox_47", "Экодрайвинг", (5, 0, 686, 401),
              checkbox("enableEcoDriveParamsCheckBox", (195, 25, 16, 17)),
              label("label_443", "Разрешить передачу параметров:", (10, 25, 181, 16)),
              group("groupBox_48", "Режим и калибровки", (245, 25, 196, 216),
                    label("label_444", "Режим:", (10, 25, 56, 16)),
                    label("ecoConfModeLabel", TEXT_LABEL, (55, 25, 136, 16)),
                    label("label_445", "W:", (10, 45, 41, 16)),
                    label("ecoConfWLabel", TEXT_LABEL, (55, 45, 86, 16)),
                    label("label_446", "X:", (10, 65, 41, 16)),
                    label("label_447", "Y:", (10, 85, 41, 16)),
                    label("label_448", "Z:", (10, 105, 41, 16)),
                    label("label_450", "G:", (10, 125, 41, 16)),
                    label("ecoConfXLabel", TEXT_LABEL, (55, 65, 86, 16)),
                    label("ecoConfYLabel", TEXT_LABEL, (55, 85, 86, 16)),
                    label("ecoConfZLabel", TEXT_LABEL, (55, 105, 86, 16)),
                    label("ecoConfGLabel", TEXT_LABEL, (55, 125, 86, 16)),
                    button("calibrationPosPushButton", "Калибровка положения",
                           (10, 150, 161, 24)),
                    button("calibrationInclPushButton", "Калибровка инклинометра",
                           (10, 185, 161, 24))),
              group("groupBox_49", "Текущие масимальные значения", (0, 50, 246, 111),
                    label("label_451", "Ускорение ТС, g:", (10, 25, 136, 16)),
                    label("label_452", "Замедление ТС, g:", (10, 45, 141, 16)),
                    label("label_453", "Центробежная сила, g:", (10, 65, 146, 16)),
                    label("label_454", "Вертикальное ускорение ТС, g:", (10, 85, 171, 16)),
                    label("ecoMaxVrtLabel", TEXT_LABEL, (175, 85, 71, 16)),
                    label("ecoMaxCrnLabel", TEXT_LABEL, (175, 65, 71, 16)),
                    label("ecoMaxBrkLabel", TEXT_LABEL, (175, 45, 71, 16)),
                    label("ecoMaxAccLabel", TEXT_LABEL, (175, 25, 71, 16)))),
    )


INDEX = 35
PAGE = eco_drive_page()

BINDINGS = [bind("enableEcoDriveParamsCheckBox", 130, "eco_send_param", "enable", CHECK)]

TRANSLATIONS = {
    "Экодрайвинг": ("Eco-driving", "Conducción eficiente"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Режим и калибровки": ("Mode and calibration", "Modo y calibración"),
    "Режим:": ("Mode:", "Modo:"),
    "W:": ("W:", "W:"),
    "X:": ("X:", "X:"),
    "Y:": ("Y:", "Y:"),
    "Z:": ("Z:", "Z:"),
    "G:": ("G:", "G:"),
    "Калибровка положения": ("Position calibration", "Calibración de posición"),
    "Калибровка инклинометра": ("Inclinometer calibration", "Calibrar inclinómetro"),
    "Текущие масимальные значения": ("Current peak values", "Valores máximos actuales"),
    "Ускорение ТС, g:": ("Acceleration, g:", "Aceleración, g:"),
    "Замедление ТС, g:": ("Braking, g:", "Frenado, g:"),
    "Центробежная сила, g:": ("Cornering force, g:", "Fuerza centrífuga, g:"),
    "Вертикальное ускорение ТС, g:": ("Vertical acceleration, g:", "Aceleración vertical, g:"),
}
