"""Page 28, bleIdBeaconPage: BLE identification beacon and receivers."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


BLE_RECEIVER_RULES = 4


def ble_id_beacon_page():
    beacon = group("groupBox_21", "Режим маяка", Rect(5, 135, 331, 161), [
        check_box("bleIdBeaconModeCheckBox", Rect(100, 25, 21, 17)),
        label("label_235", "Включить маяк:", Rect(10, 25, 76, 16)),
        label("label_356", "UUID:", Rect(10, 50, 36, 21)),
        line_edit("bleIdBeaconUuidLineEdit", Rect(45, 50, 266, 20), 36, no_mask=True),
        label("label_357", "Major:", Rect(10, 80, 46, 21)),
        label("label_358", "Minor:", Rect(10, 110, 36, 21)),
        line_edit("bleIdBeaconMajorLineEdit", Rect(45, 80, 56, 20), 5, no_mask=True),
        line_edit("bleIdBeaconMinorLineEdit", Rect(45, 110, 56, 20), 5, no_mask=True),
        label("label_359", "RSSI:", Rect(10, 140, 31, 21)),
        line_edit("bleIdBeaconRssiLineEdit", Rect(45, 140, 56, 20), 3, no_mask=True),
        button("genUuidPushButton", "Сгенерировать UUID", Rect(184, 80, 126, 23)),
    ])
    receiver = group("groupBox_30", "Режим приёмника", Rect(5, 0, 701, 136), [
        table("bleIdBeaconRecvTableWidget", Rect(10, 25, 696, 108),
              ["№", "Режим", "Радиус", "UUID", "Major", "Minor", "Передавать 0", "Событие"],
              rows=BLE_RECEIVER_RULES, numbered=True,
              props=[("verticalScrollBarPolicy", Enum("Qt::ScrollBarAlwaysOff")),
                     ("horizontalScrollBarPolicy", Enum("Qt::ScrollBarAlwaysOff")),
                     ("selectionMode", Enum("QAbstractItemView::NoSelection"))]),
    ])
    return page("bleIdBeaconPage", [beacon, receiver]), []


INDEX = 28
PAGE, ABSENT = ble_id_beacon_page()

BINDINGS = [
    # Under the fixed UUID major and minor are no edits: config/hooks_sensors.cpp.
    bind("bleIdBeaconModeCheckBox", 118, "ble_id_beacon", "mode", CHECK_NOT_ZERO),
    bind("bleIdBeaconUuidLineEdit", 118, "ble_id_beacon", "uuid", TEXT, validator=HEX_DASH),
    bind("bleIdBeaconMajorLineEdit", 118, "ble_id_beacon", "major", TEXT, validator=DIGITS),
    bind("bleIdBeaconMinorLineEdit", 118, "ble_id_beacon", "minor", TEXT, validator=DIGITS),
    bind("bleIdBeaconRssiLineEdit", 118, "ble_id_beacon", "onepwr", TEXT, validator=SIGNED_RSSI),
]

TRANSLATIONS = {
    "Режим маяка": ("Beacon mode", "Modo baliza"),
    "Включить маяк:": ("Enable beacon:", "Activar baliza:"),
    "UUID:": ("UUID:", "UUID:"),
    "Major:": ("Major:", "Major:"),
    "Minor:": ("Minor:", "Minor:"),
    "RSSI:": ("RSSI:", "RSSI:"),
    "Сгенерировать UUID": ("Generate UUID", "Generar UUID"),
    "Режим приёмника": ("Receiver mode", "Modo receptor"),
    "№": ("No.", "N.º"),
    "Режим": ("Mode", "Modo"),
    "Радиус": ("Radius", "Radio"),
    "UUID": ("UUID", "UUID"),
    "Major": ("Major", "Major"),
    "Minor": ("Minor", "Minor"),
    "Передавать 0": ("Transmit 0", "Transmitir 0"),
    "Событие": ("Event", "Evento"),
}
