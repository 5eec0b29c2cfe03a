"""Page 4, altNavigationPage: positioning by online services."""
from kit_a import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403

# The access token is a secret: shown masked.
MASKED = ("echoMode", Enum("QLineEdit::Password"))

PAGE = page("altNavigationPage", [group("posServiceGroupBox", "Позиционирование по сервисам", (5, 0, 481, 101), [
    label("label_247", "Сервис:", (10, 20, 46, 20)),
    combo("posServiceComboBox", (75, 20, 161, 20)),
    label("label_248", "Период запросов к сервису, сек:", (250, 20, 166, 20)),
    line("posServicePeriodLineEdit", (420, 20, 56, 20), max_length=3),
    label("label_249", "Токен:", (10, 50, 61, 20)),
    line("posServiceTokenLineEdit", (75, 50, 401, 20), max_length=36, props=[MASKED]),
    label("altGnssStrategyNameLabel", "Стратегия:", (10, 80, 61, 20)),
    combo("altGnssStrategyComboBox", (75, 80, 291, 20)),
])])

BINDINGS = [
    checked("posServicePeriodLineEdit", 143, "pos_service", "period", TEXT, validator=DIGITS),
    bind("posServiceComboBox", 143, "pos_service", "mode", COMBO_DATA),
    checked("posServiceTokenLineEdit", 143, "pos_service", "token", TEXT, validator=UUID),
    # The tracker's lat and lon of this group are shown nowhere and never written.
    bind("altGnssStrategyComboBox", 145, "gnss_replace", "mode", COMBO_DATA),
]

TRANSLATIONS = {
    "Позиционирование по сервисам": ("Positioning by services", "Posicionamiento por servicios"),
    "Сервис:": ("Service:", "Servicio:"),
    "Период запросов к сервису, сек:": ("Service request period, s:", "Periodo de consultas, s:"),
    "Токен:": ("Token:", "Token:"),
    "Стратегия:": ("Strategy:", "Estrategia:"),
}

INDEX = 4
