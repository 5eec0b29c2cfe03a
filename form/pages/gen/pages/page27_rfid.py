"""Page 27, rfidPage: RFID readers."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


RFID_READERS = 4


def rfid_page():
    items = [
        (0, 1, label("label_234", "Адрес", props=[("alignment", CENTER)])),
        (0, 2, label("rfidTempLabel", "Температура",
                     props=[("maximumSize", Size(63, 16777215)), ("alignment", CENTER)])),
        (0, 3, label("rfidModeLabel", "Режим", props=[("alignment", CENTER)])),
    ]
    for n in range(RFID_READERS):
        address_limits = [("sizePolicy", Policy("Fixed", "Fixed"))]
        if n == 0:
            address_limits.append(("minimumSize", Size(40, 20)))
        address_limits.append(("maximumSize", Size(40, 20)))
        items += [(n + 1, 0, label("label_%d" % (134 + n), "RFID %d:" % n, props=fixed_size(36, 20))),
                  (n + 1, 1, line_edit("rfid_adr%d" % n, max_length=3, props=address_limits)),
                  (n + 1, 2, check_box("rfid_temp%d" % n, props=[("maximumSize", Size(16, 16))])),
                  (n + 1, 3, combo("rfid%dModeComboBox" % n))]
    grid = L("QGridLayout", "rfidGridLayout", grid_props(), items)
    box = group("rfidAdrGroupBox", "Настройка параметров считывателей RFID", Rect(5, 0, 691, 286), [
        grid_holder("gridLayoutWidget_4", Rect(5, 20, 399, 126), grid),
    ])
    absent = ["rfid_adr%d" % RFID_READERS, "rfid_temp%d" % RFID_READERS,
              "rfid%dModeComboBox" % RFID_READERS]
    return page("rfidPage", [box]), absent


INDEX = 27
PAGE, ABSENT = rfid_page()

BINDINGS = [
    *family("rfid_adr{i}", range(4), 37, "rfid", "rfid_adr{i}", TEXT, validated=True, validator=DIGITS),
    *family("rfid_temp{i}", range(4), 46, "rfid_temp", "rfid_{i}_temp_param", CHECK_01),
    *family("rfid{i}ModeComboBox", range(4), 117, "rfid_mode", "rfid{i}", COMBO_DATA),
]

TRANSLATIONS = {
    "Настройка параметров считывателей RFID": ("RFID reader settings", "Ajustes de los lectores RFID"),
    "Адрес": ("Address", "Dirección"),
    "Температура": ("Temperature", "Temperatura"),
    "Режим": ("Mode", "Modo"),
    "RFID 0:": ("RFID 0:", "RFID 0:"),
    "RFID 1:": ("RFID 1:", "RFID 1:"),
    "RFID 2:": ("RFID 2:", "RFID 2:"),
    "RFID 3:": ("RFID 3:", "RFID 3:"),
}
