"""Page 9, interfacesPage: RS-485, RS-232 and the two CAN interfaces."""
from kit_b import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def can_tooltips(x):
    accept = ("<html><head/><body>"
              f"<p>Применить настройки интерфейса CAN{x}</p>"
              "<p>При нажатии текущие настройки вступят в силу сразу - без перезагрузки</p>"
              "<p><span style=\" font-style:italic;\">Принятые данной кнопкой изменения будут "
              "сброшены при перезагрузке терминала</span></p>"
              "<p><span style=\" font-style:italic;\">Для сохранения изменений воспользуйтесь "
              "кнопкой &quot;Записать конфигурацию в терминал&quot;</span></p>"
              "</body></html>")
    if x == 0:
        reset = "Сбросить настройки интерфейса CAN0 до текущей конфигурации"
    else:
        nb = "\u00a0"
        reset = f"Сбросить{nb}настройки интерфейса{nb}CAN1{nb}до{nb}текущей{nb}конфигурации"
    return accept, f"<html><head/><body><p>{reset}</p></body></html>"


def can_box(x, names):
    """One CAN group box; names holds the object names that differ between CAN0 and CAN1."""
    accept_tip, reset_tip = can_tooltips(x)
    font = Font(family="PT Sans", italic=False, bold=False, underline=False)
    status_font = Font(family="PT Sans", italic=False, bold=False, strategy="PreferAntialias")
    reset_x = 145 if x == 0 else 146
    return box(
        names["box"], f"CAN{x}", (5 + 230 * x, 120, 226, 156),
        label(names["mode_label"], "Режим:", (10, 25, 41, 21)),
        label(names["speed_label"], "Скорость:", (10, 60, 49, 21)),
        combo(names["mode"], (60, 25, 161, 20)),
        combo(names["speed"], (60, 60, 76, 20)),
        check(names["active"], (205, 95, 16, 17)),
        label(names["active_label"], "Активный режим:", (10, 95, 136, 16)),
        button(names["detect"], "Определить", (145, 60, 76, 21)),
        button(f"acceptCan{x}ParamsPushButton", "Применить", (60, 120, 76, 21),
               props=[("font", font), ("toolTip", accept_tip)]),
        button(f"discartCan{x}ParamsPushButton", "Сбросить", (reset_x, 120, 76, 21),
               props=[("font", font), ("toolTip", reset_tip)]),
        W("QLabel", names["status"], (40, -4, 24, 24), props=[
            ("sizePolicy", Policy("Fixed", "Fixed")),
            ("minimumSize", Size(24, 24)),
            ("maximumSize", Size(24, 24)),
            ("font", status_font),
            ("lineWidth", 1),
            ("text", Notr("")),
            ("textFormat", Enum("Qt::PlainText")),
            ("alignment", CENTER),
            ("margin", 0),
            ("indent", 4),
        ]),
    )


def serial_box(name, title, dx, n):
    """RS-485 (dx 0) or RS-232 (dx 5) group box; n holds its object names."""
    mode_label = label(n["mode_label"], "Режим:", (10, 25, 41, 21))
    speed_label = label(n["speed_label"], "Скорость:", (10, 55, 49, 21))
    captions = [mode_label, speed_label] if dx == 0 else [speed_label, mode_label]
    return box(
        name, title, n["rect"],
        combo(n["mode"], (55 + dx, 25, 161, 20)),
        combo(n["speed"], (130 + dx, 55, 86, 20)),
        *captions,
        label(n["parity_label"], "Чётность:", (10, 85, 61, 21)),
        combo(n["parity"], (130 + dx, 85, 86, 20)),
    )


def interfaces_page():
    rs485 = serial_box("rs485GroupBox", "RS-485", 0, dict(
        rect=(5, 0, 226, 111), mode="rs485ComboBox", speed="rs485SpeedComboBox",
        mode_label="label_50", speed_label="label_53", parity_label="rs485ParityLabel",
        parity="rs485ParityComboBox"))
    rs232 = serial_box("rs232GroupBox", "RS-232", 5, dict(
        rect=(235, 0, 226, 121), mode="rs232ComboBox", speed="rs232SpeedComboBox",
        mode_label="label_57", speed_label="label_54", parity_label="rs232ParityLabel",
        parity="rs232ParityComboBox"))
    to_usb = box("rsToUsbGroupBox", "Прозрачный режим", (485, 0, 206, 131),
                 combo("rsSourseComboBox", (70, 25, 121, 20)),
                 label("label_111", "Источник:", (10, 25, 51, 21)),
                 button("rsToUsbButton", "Включить", (65, 95, 126, 21)),
                 combo("rsSpeedComboBox", (105, 60, 86, 20)),
                 label("label_112", "Скорость:", (10, 60, 49, 21)))
    can0 = can_box(0, dict(box="canGroupBox", mode_label="label_51", speed_label="label_56",
                           mode="canModeComboBox", speed="canSpeedComboBox",
                           active="canActivCheckBox", active_label="label_47",
                           detect="getCanSpeedPushButton", status="canStatusLabel"))
    can1 = can_box(1, dict(box="can1GroupBox", mode_label="label_80", speed_label="label_129",
                           mode="can1ModeComboBox", speed="can1SpeedComboBox",
                           active="can1ActivCheckBox", active_label="label_145",
                           detect="getCan1SpeedPushButton", status="can1StatusLabel"))
    return page("interfacesPage", rs485, rs232, to_usb, can0, can1)


INDEX = 9
PAGE = interfaces_page()

BINDINGS = [
    *[row for number, s in ((23, "rs485"), (24, "rs232")) for row in (
        bind(s + "ComboBox", number, s, s + "_mode", COMBO_INT0),
        bind(s + "SpeedComboBox", number, s, s + "_speed", COMBO_TEXT_KEEP),
        bind(s + "ParityComboBox", number, s, s + "_parity", COMBO_INDEX_SET))],
    # The CAN edit states follow these groups: config/hooks_interfaces.cpp.
    *[row for number, c in ((52, "can"), (53, "can1")) for row in (
        bind(c + "ModeComboBox", number, c, c + "_mode", COMBO_INT0),
        bind(c + "SpeedComboBox", number, c, c + "_speed", COMBO_TEXT_KEEP),
        bind(c + "ActivCheckBox", number, c, c + "_activ", CHECK))],
]

TRANSLATIONS = {
    "RS-485": ("RS-485", "RS-485"),
    "Режим:": ("Mode:", "Modo:"),
    "Скорость:": ("Speed:", "Velocidad:"),
    "Чётность:": ("Parity:", "Paridad:"),
    "RS-232": ("RS-232", "RS-232"),
    "Прозрачный режим": ("Transparent mode", "Modo transparente"),
    "Источник:": ("Source:", "Origen:"),
    "Включить": ("Turn on", "Activar"),
    "CAN0": ("CAN0", "CAN0"),
    "Активный режим:": ("Active mode:", "Modo activo:"),
    "Определить": ("Detect", "Detectar"),
    "<html><head/><body><p>Применить настройки интерфейса CAN0</p><p>При нажатии текущие "
    'настройки вступят в силу сразу - без перезагрузки</p><p><span style=" '
    'font-style:italic;">Принятые данной кнопкой изменения будут сброшены при '
    'перезагрузке терминала</span></p><p><span style=" font-style:italic;">Для '
    "сохранения изменений воспользуйтесь кнопкой &quot;Записать конфигурацию в "
    "терминал&quot;</span></p></body></html>": (
        "<html><head/><body><p>Apply the settings of interface CAN0</p><p>The current "
        'settings take effect at once, without a restart</p><p><span style=" '
        'font-style:italic;">Changes applied with this button are discarded when the tracker '
        'restarts</span></p><p><span style=" font-style:italic;">To keep the changes use the '
        "button &quot;Write configuration to tracker&quot;</span></p></body></html>",
        "<html><head/><body><p>Aplicar los ajustes de la interfaz CAN0</p><p>Los ajustes "
        'actuales entran en vigor de inmediato, sin reiniciar</p><p><span style=" '
        'font-style:italic;">Los cambios aplicados con este botón se descartan al reiniciar '
        'el terminal</span></p><p><span style=" font-style:italic;">Para conservar los '
        "cambios use el botón &quot;Escribir la configuración en el terminal&quot;</span></p>"
        "</body></html>"),
    "Применить": ("Apply", "Aplicar"),
    "<html><head/><body><p>Сбросить настройки интерфейса CAN0 до текущей конфигурации</p>"
    "</body></html>": (
        "<html><head/><body><p>Reset the settings of interface CAN0 to the current "
        "configuration</p></body></html>",
        "<html><head/><body><p>Restablecer los ajustes de la interfaz CAN0 a la "
        "configuración actual</p></body></html>"),
    "Сбросить": ("Reset", "Restablecer"),
    "CAN1": ("CAN1", "CAN1"),
    "<html><head/><body><p>Применить настройки интерфейса CAN1</p><p>При нажатии текущие "
    'настройки вступят в силу сразу - без перезагрузки</p><p><span style=" '
    'font-style:italic;">Принятые данной кнопкой изменения будут сброшены при '
    'перезагрузке терминала</span></p><p><span style=" font-style:italic;">Для '
    "сохранения изменений воспользуйтесь кнопкой &quot;Записать конфигурацию в "
    "терминал&quot;</span></p></body></html>": (
        "<html><head/><body><p>Apply the settings of interface CAN1</p><p>The current "
        'settings take effect at once, without a restart</p><p><span style=" '
        'font-style:italic;">Changes applied with this button are discarded when the tracker '
        'restarts</span></p><p><span style=" font-style:italic;">To keep the changes use the '
        "button &quot;Write configuration to tracker&quot;</span></p></body></html>",
        "<html><head/><body><p>Aplicar los ajustes de la interfaz CAN1</p><p>Los ajustes "
        'actuales entran en vigor de inmediato, sin reiniciar</p><p><span style=" '
        'font-style:italic;">Los cambios aplicados con este botón se descartan al reiniciar '
        'el terminal</span></p><p><span style=" font-style:italic;">Para conservar los '
        "cambios use el botón &quot;Escribir la configuración en el terminal&quot;</span></p>"
        "</body></html>"),
    "<html><head/><body><p>Сбросить\xa0настройки интерфейса\xa0CAN1\xa0до\xa0текущей\xa0конфигурации</p>"
    "</body></html>": (
        "<html><head/><body><p>Reset the settings of interface CAN1 to the current "
        "configuration</p></body></html>",
        "<html><head/><body><p>Restablecer los ajustes de la interfaz CAN1 a la "
        "configuración actual</p></body></html>"),
}
