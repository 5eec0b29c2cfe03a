"""Page 8, oneWirePage: 1-Wire addresses and what is sent."""
from kit_b import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def one_wire_page():
    sensors = []
    for n in range(4):
        sensors.append(label(f"label_{185 + n}", f"Датчик {n}:", (20 + 100 * n, 20, 51, 16)))
        sensors.append(edit(f"ow_adr{n}", (20 + 100 * n, 40, 81, 20), props=[("maxLength", 9)]))
    return page(
        "oneWirePage",
        box("owAdrGroupBox", "Настройка адресов термодатчиков 1-Wire", (5, 95, 691, 81),
            *sensors),
        box("groupBox", "Параметры передачи на сервер", (5, 0, 361, 91),
            label("oneWireIbuttonNameLabel", "1-wire iButton:", (15, 40, 76, 21)),
            label("oneWireTempNameLabel", "1-wire температура:", (15, 15, 111, 21)),
            check("owBtnCheckBox", (125, 45, 21, 17)),
            check("owTempCheckBox", (125, 20, 21, 17)),
            check("alwaysTransmitCheckBox", (125, 70, 21, 17)),
            label("label_233", "Передавать 0:", (15, 70, 76, 16))),
    )


INDEX = 8
PAGE = one_wire_page()
ABSENT = ['ow_adr4']

BINDINGS = [
    bind("owTempCheckBox", 19, "owtemp_upload", "param", CHECK_KEEP),
    bind("owBtnCheckBox", 20, "owbtn_upload", "param", CHECK),  # any number 1 checks it: config/hooks_sensors.cpp
    bind("alwaysTransmitCheckBox", 20, "owbtn_upload", "always_transmit", CHECK_KEEP),
    *family("ow_adr{i}", range(4), 45, "ow_adr_settings", "ow_adr{i}", TEXT, validator=DIGITS),
]

TRANSLATIONS = {
    "Настройка адресов термодатчиков 1-Wire": (
        "1-Wire temperature sensor addresses",
        "Direcciones de los sensores de temperatura 1-Wire"),
    "Датчик 0:": ("Sensor 0:", "Sensor 0:"),
    "Датчик 1:": ("Sensor 1:", "Sensor 1:"),
    "Датчик 2:": ("Sensor 2:", "Sensor 2:"),
    "Датчик 3:": ("Sensor 3:", "Sensor 3:"),
    "Параметры передачи на сервер": ("Sending to the server", "Envío al servidor"),
    "1-wire iButton:": ("1-Wire iButton:", "iButton 1-Wire:"),
    "1-wire температура:": ("1-Wire temperature:", "Temperatura 1-Wire:"),
    "Передавать 0:": ("Send 0:", "Enviar 0:"),
}
