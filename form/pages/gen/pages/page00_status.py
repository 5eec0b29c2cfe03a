"""Page 0, statusPage: live values of the connected tracker (labels only)."""
from kit_a import *  # noqa: F401,F403

H16 = max_size(QWIDGETSIZE_MAX, 16)
TL = Notr("TextLabel")


def lbl(name, text, *extra, height=True):
    props = ([H16] if height else []) + list(extra)
    return label(name, text, props=props)


def fuel_sensors():
    c = ("alignment", Set("Qt::AlignCenter"))
    items = [(0, 0, lbl("label_88", "ДУТ", c)), (0, 1, lbl("label_89", "Уровень", c)),
             (0, 2, lbl("label_90", "Температура", c)), (0, 3, lbl("label_155", "Сигнал/RSSI")),
             (0, 4, lbl("label_285", "Батарея", height=False))]
    for n in range(7):
        r = n + 1
        items += [(r, 0, lbl("dutN%d_lbl" % n, Notr("LLS%d" % n), c)),
                  (r, 1, lbl("dut%d_level" % n, TL, c)),
                  (r, 2, lbl("dut%d_temp" % n, TL, c, RICH)),
                  (r, 3, lbl("dut%d_signal" % n, Notr("T"), c))]
    for n in range(8):
        r = n + 8
        items += [(r, 0, lbl("dutBleN%d_lbl" % n, Notr("BLE%d" % n), c)),
                  (r, 1, lbl("dutBle%d_level" % n, TL, c)),
                  (r, 2, lbl("dutBle%d_temp" % n, TL, c, RICH)),
                  (r, 3, lbl("dutBle%d_rssi" % n, TL, c)),
                  (r, 4, lbl("dutBle%d_bat" % n, Notr("T"), c))]
    for n, name in enumerate(("AIN0", "AIN1", "DIN0", "DIN1")):
        items += [(n + 16, 0, lbl("dutInN%d_lbl" % n, Notr(name), c)),
                  (n + 16, 1, lbl("dutIn%d_level" % n, TL, c))]
    for n, name in enumerate(("FMS0", "FMS1", "CAN0", "CAN1")):
        items += [(n + 20, 0, lbl("dutFmsCanN%d_lbl" % n, Notr(name), c)),
                  (n + 20, 1, lbl("dutFmsCan%d_level" % n, TL, c))]
    items += [(24, 0, lbl("dutBase_lbl", Notr("BASE"), c)), (24, 1, lbl("dutBase_level", TL, c))]
    return group("flsParamsGroupBox", "Датчики уровня топлива", (185, 0, 301, 396), [
        holder("gridLayoutWidget_2", (0, 20, 286, 488), grid("gridLayout_2", vertical=4, items=items))])


def inputs():
    names = ["Вход IN0 (AIN0):", "Вход IN1 (AIN1):", "Вход IN2 (DIN0):",
             "Вход IN3 (DIN1):", "Вход IN4 (AIN1):", "Вход IN5 (DIN0):"]
    items = []
    for n, text in enumerate(names):
        items += [(n, 0, lbl("in%dNameLabel" % n, Notr(text))), (n, 1, lbl("input%d" % n, TL))]
    for m in range(4):
        items += [(m + 6, 0, lbl("out%dNameLabel" % m, "Выход OUT%d:" % m)),
                  (m + 6, 1, lbl("output%dState" % m, TL))]
    return group("inputsGroupBox", "Входы/Выходы", (5, 0, 176, 221), [
        holder("gridLayoutWidget_23", (10, 20, 160, 196), grid("ioGridLayout", vertical=4, items=items))])


def internal_sensors():
    rows = [("accNameLabel", "Акселерометр:", "accXYZ", [("toolTip", "X, Y, Z")]),
            ("accVibValueNameLabel", "Ур. вибрации:", "accVibValueLabel", []),
            ("powerVoltageNameLabel", "Питание:", "powerVoltageLabel", []),
            ("akbVoltageLabelName", "Аккумулятор:", "akbVoltageLabel", []),
            ("interrnalTempNameLabel", "Температура:", "internalTemp", [RICH]),
            ("label_402", "Одометр:", "odomValue", []),
            ("label_393", "Статус модема:", "modemStatusLabel", []),
            ("wifiStatusNameLabel", "Статус WiFi:", "wifiStatusLabel", [])]
    items = []
    for r, (cap, text, val, extra) in enumerate(rows):
        if r == 7:   # the WiFi row has no size limits
            items += [(r, 0, label(cap, text)), (r, 1, label(val, TL, props=extra))]
            continue
        minimum = [min_size(0, 16)] if r in (2, 3) else []
        items += [(r, 0, label(cap, text, props=minimum + [max_size(100, 16)])),
                  (r, 1, label(val, TL, props=minimum + [max_size(80, 16)] + extra))]
    return group("internalSensors", "Внутренние датчики", (5, 225, 181, 176), [
        holder("gridLayoutWidget_20", (10, 20, 161, 151), grid("gridLayout_17", vertical=4, items=items))])


def one_wire():
    items = []
    for n in range(4):
        items += [(n, 0, lbl("tSensor%dName_lbl" % n, "Датчик %d:" % n)),
                  (n, 1, lbl("tSensor%d_lbl" % n, TL, RICH))]
    items += [(4, 0, lbl("iButtonName_lbl", Notr("iButton:"))), (4, 1, lbl("iButton_lbl", TL))]
    return group("oneWireStatGroupBox", "1-wire", (485, 0, 202, 121), [
        holder("gridLayoutWidget_22", (10, 20, 161, 97), grid("gridLayout_19", vertical=4, items=items))])


SELECTABLE = ("textInteractionFlags", Set("Qt::LinksAccessibleByMouse|Qt::TextSelectableByMouse"))


def rfid():
    c = ("alignment", Set("Qt::AlignCenter"))
    items = [(0, 0, lbl("label_397", Notr("№"), c)), (0, 1, lbl("label_396", "Ключ", c)),
             (0, 2, lbl("label_398", "Метка", c))]
    for n in range(4):
        items += [(n + 1, 0, lbl("rfidN%d_lbl" % n, str(n), c)),
                  (n + 1, 1, lbl("rfid%dKey_lbl" % n, TL, c, SELECTABLE)),
                  (n + 1, 2, lbl("rfid%dLabel_lbl" % n, TL, c, SELECTABLE))]
    layout = grid("gridLayout_15", vertical=4, items=items,
                  attrs=[("rowminimumheight", "16,16,16,16,16"), ("columnminimumwidth", "25,70,55")])
    return group("rfidGroupBox", "Считыватели RFID", (485, 125, 202, 121), [
        holder("gridLayoutWidget_3", (0, 19, 181, 98), layout)])


def beacons():
    c = ("alignment", Set("Qt::AlignCenter"))
    items = [(0, 0, lbl("label_403", Notr("№"), c)), (0, 1, lbl("label_404", Notr("ID"), c)),
             (0, 2, lbl("label_405", "Расстояние", c))]
    for n in range(4):
        items += [(n + 1, 0, lbl("ibSensNum%d_lbl" % n, Notr(str(n)), c)),
                  (n + 1, 1, lbl("bleBeaconId%d_lbl" % n, TL, c, SELECTABLE)),
                  (n + 1, 2, lbl("bleBeaconDist%d_lbl" % n, TL, c))]
    return group("bleBeaconGroupBox", "iBeacon", (485, 250, 202, 131), [
        holder("gridLayoutWidget_21", (0, 20, 181, 109), grid("gridLayout_18", vertical=4, items=items))])


PAGE = page("statusPage", [fuel_sensors(), inputs(), internal_sensors(), one_wire(), rfid(), beacons()])

ABSENT = ["dutN7_lbl", "dut7_level", "dut7_temp", "dut7_signal",
          "dutBleN8_lbl", "dutBle8_level", "dutBle8_temp", "dutBle8_rssi", "dutBle8_bat",
          "dutInN4_lbl", "dutIn4_level", "dutFmsCanN4_lbl", "dutFmsCan4_level",
          "in6NameLabel", "input6", "out4NameLabel", "output4State",
          "tSensor4Name_lbl", "tSensor4_lbl", "rfidN4_lbl", "rfid4Key_lbl", "rfid4Label_lbl",
          "ibSensNum4_lbl", "bleBeaconId4_lbl", "bleBeaconDist4_lbl"]

TRANSLATIONS = {
    "Датчики уровня топлива": ("Fuel level sensors", "Sensores de nivel de combustible"),
    "ДУТ": ("FLS", "SNC"),
    "Уровень": ("Level", "Nivel"),
    "Температура": ("Temperature", "Temperatura"),
    "Сигнал/RSSI": ("Signal/RSSI", "Señal/RSSI"),
    "Батарея": ("Battery", "Batería"),
    "Входы/Выходы": ("Inputs/Outputs", "Entradas/Salidas"),
    "Выход OUT0:": ("Output OUT0:", "Salida OUT0:"),
    "Выход OUT1:": ("Output OUT1:", "Salida OUT1:"),
    "Выход OUT2:": ("Output OUT2:", "Salida OUT2:"),
    "Выход OUT3:": ("Output OUT3:", "Salida OUT3:"),
    "Внутренние датчики": ("Internal sensors", "Sensores internos"),
    "Акселерометр:": ("Accelerometer:", "Acelerómetro:"),
    "X, Y, Z": ("X, Y, Z", "X, Y, Z"),
    "Ур. вибрации:": ("Vibration level:", "Nivel de vibración:"),
    "Питание:": ("Supply:", "Alimentación:"),
    "Аккумулятор:": ("Battery:", "Batería:"),
    "Температура:": ("Temperature:", "Temperatura:"),
    "Одометр:": ("Odometer:", "Odómetro:"),
    "Статус модема:": ("Modem state:", "Estado del módem:"),
    "Статус WiFi:": ("WiFi state:", "Estado de WiFi:"),
    "1-wire": ("1-wire", "1-wire"),
    "Датчик 0:": ("Sensor 0:", "Sensor 0:"),
    "Датчик 1:": ("Sensor 1:", "Sensor 1:"),
    "Датчик 2:": ("Sensor 2:", "Sensor 2:"),
    "Датчик 3:": ("Sensor 3:", "Sensor 3:"),
    "Считыватели RFID": ("RFID readers", "Lectores RFID"),
    "Ключ": ("Key", "Clave"),
    "Метка": ("Tag", "Etiqueta"),
    "0": ("0", "0"), "1": ("1", "1"), "2": ("2", "2"), "3": ("3", "3"),
    "iBeacon": ("iBeacon", "iBeacon"),
    "Расстояние": ("Distance", "Distancia"),
}

INDEX = 0
