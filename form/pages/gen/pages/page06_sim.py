"""Page 6, simPage: packet data of the two SIM cards, SIM switching, network registration."""
from kit_a import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


# The APN passwords are secrets: shown masked.
MASKED = ("echoMode", Enum("QLineEdit::Password"))


def sim_box(k):
    # Caption label numbers of SIM 0 and SIM 1.
    n = {0: dict(prof="label_18", apn="label_19", login="label_20", pw="label_21", pin="label_63",
                 roam="label_35"),
         1: dict(prof="label_22", apn="label_23", login="label_24", pw="label_25", pin="label_64",
                 roam="label_37")}[k]
    pin_check = check("usePin%dCheckBox" % k, (205, 140, 21, 20))
    pin_label = label(n["pin"], "Использовать PIN код:", (10, 140, 121, 20))
    children = [
        label(n["prof"], "Профили:", (10, 20, 51, 21)),
        combo("provider%dBox" % k, (70, 20, 151, 22)),
        label(n["apn"], "APN:", (10, 50, 31, 21)),
        line("gprs%d_apn_line" % k, (70, 50, 151, 20), max_length=32),
        label(n["login"], "Логин:", (10, 85, 41, 21) if k == 0 else (10, 80, 41, 21)),
        label(n["pw"], "Пароль:", (10, 110, 58, 21)),
        line("gprs%d_login_line" % k, (70, 80, 151, 20), max_length=16),
        line("gprs%d_pass_line" % k, (70, 110, 151, 20), max_length=16, props=[MASKED]),
    ]
    children += [pin_check, pin_label] if k == 0 else [pin_label, pin_check]
    children += [
        label(n["roam"], "Разрешить роуминг на SIM карте:", (10, 165, 171, 20)),
        check("roamingSim%dCheck" % k, (205, 165, 21, 20)),
        button("preferredNetworks%dPushButton" % k, "Предпочтительный список сетей", (10, 195, 211, 23)),
        button("blackNetworks%dPushButton" % k, "Чёрный список сетей", (10, 230, 211, 23)),
    ]
    if k == 0:
        return group("groupBox_5", "SIM 0", (5, 0, 241, 261), children)
    return group("sim1GroupBox", "SIM 1", (255, 0, 241, 271), children)


sim_mode = group("simModeGroupBox", "Переключение SIM карт", (5, 260, 241, 81), [
    combo("simModeBox", (70, 20, 151, 20)),
    label("label_79", "Интервал:", (10, 50, 86, 20)),
    W("QTimeEdit", "switchTimeEdit", (110, 50, 111, 20), [("displayFormat", Notr("HH:mm:ss"))]),
    label("label_237", "Режим:", (10, 20, 66, 20)),
])

net_reg = group("netRegGroupBox", "Параметры регистрации в сети", (255, 260, 286, 76), [
    label("label_394", "Пауза между сериями попыток, сек:", (10, 20, 186, 20)),
    label("label_395", "Переключаться в 2G при ограничениях 3G/4G:", (10, 50, 241, 20)),
    check("gsmBypassModeCheckBox", (255, 50, 21, 21)),
    line("netRegPauseLineEdit", (210, 20, 61, 20), max_length=5),
])

PAGE = page("simPage", [sim_box(0), sim_box(1), sim_mode, net_reg])

ABSENT = ["provider2Box", "gprs2_apn_line", "gprs2_login_line", "gprs2_pass_line",
          "usePin2CheckBox", "roamingSim2Check", "preferredNetworks2PushButton", "blackNetworks2PushButton"]

BINDINGS = [
    *[bind("gprs%d_%s_line" % (k, part), 3 + k, "gprs_settings_%d" % k, field, TEXT)
      for k in range(2) for part, field in (("apn", "apn"), ("login", "user"), ("pass", "pass"))],
    bind("simModeBox", 11, "sim_mode", "mode", COMBO_INT0),
    # Never below 00:10:00 (config/hooks_sim.cpp).
    bind("switchTimeEdit", 11, "sim_mode", "switch_time", SECONDS),
    # One number, two groups: each is stored, and changed, on its own.
    bind("roamingSim0Check", 17, "roaming_sim0", "param", CHECK_01),
    bind("roamingSim1Check", 17, "roaming_sim1", "param", CHECK_01),
    # Kept within 60..86400 once the typing is over (config/hooks_sim.cpp).
    checked("netRegPauseLineEdit", 146, "net_reg_pause", "time", TEXT, validator=DIGITS),
    bind("gsmBypassModeCheckBox", 147, "gsm_bypass_mode", "enable", CHECK),
]

TRANSLATIONS = {
    "SIM 0": ("SIM 0", "SIM 0"),
    "SIM 1": ("SIM 1", "SIM 1"),
    "Профили:": ("Profiles:", "Perfiles:"),
    "APN:": ("APN:", "APN:"),
    "Логин:": ("Login:", "Usuario:"),
    "Пароль:": ("Password:", "Contraseña:"),
    "Использовать PIN код:": ("Use PIN code:", "Usar código PIN:"),
    "Разрешить роуминг на SIM карте:": ("Allow roaming on the SIM card:", "Permitir itinerancia en la SIM:"),
    "Предпочтительный список сетей": ("Preferred network list", "Lista de redes preferidas"),
    "Чёрный список сетей": ("Network black list", "Lista negra de redes"),
    "Переключение SIM карт": ("SIM card switching", "Cambio de tarjetas SIM"),
    "Интервал:": ("Interval:", "Intervalo:"),
    "Режим:": ("Mode:", "Modo:"),
    "Параметры регистрации в сети": ("Network registration", "Registro en la red"),
    "Пауза между сериями попыток, сек:": ("Pause between attempt series, s:", "Pausa entre series de intentos, s:"),
    "Переключаться в 2G при ограничениях 3G/4G:": ("Fall back to 2G when 3G/4G is limited:",
                                                  "Pasar a 2G con restricciones de 3G/4G:"),
}

INDEX = 6
