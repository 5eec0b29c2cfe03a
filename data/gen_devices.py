#!/usr/bin/env python3
"""Writes data/devices.sql, the development device catalogue.

Every row it writes is development data made up for building and testing the
configurator; none of it describes a real tracker. Item data values that the
tracker receives are listed in data/README.md and are what the simulated
tracker (tests/support) expects.

Run from anywhere:  python3 data/gen_devices.py [output folder]
It writes devices.sql and README.md into data/ (or the folder given).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else HERE

# ---------------------------------------------------------------------------
# Command identifiers

# Configuration reads and the writes that answer with the same group.
CONFIG_READS = [
    6, 25, 27, 101, 103, 107, 109, 113, 116, 140, 143, 144, 146, 153, 157, 202,
    203, 205, 208, 211, 213, 215, 217, 219, 221, 223, 226, 229, 231, 233, 235,
    237, 239, 241, 243, 245, 247, 250, 254, 256, 258, 260, 262, 264, 266, 268,
    271, 273, 279, 280, 282, 283, 289, 291, 293, 297, 300, 302, 304, 306, 309,
    311, 315, 316, 329, 332, 335, 337, 339, 341, 343, 345, 349, 361, 363, 365,
    367, 369, 371, 373, 375, 378, 380, 384, 388, 390, 392, 396, 397, 400, 403,
    405, 407, 409, 411, 414, 417, 424, 426, 428, 430, 432, 434, 436, 438, 440,
    445, 446, 447, 449, 450, 452, 455, 458, 460, 462, 464, 478, 479, 480, 481,
    482, 484, 486, 488, 490, 493, 496, 497, 498, 499, 502, 504, 506, 508, 510,
    512, 514, 517, 519,
]
WRITES = [
    1, 3, 4, 7, 9, 13, 16, 40, 43, 44, 46, 48, 53, 57, 125, 127, 201, 204, 207,
    212, 214, 216, 218, 220, 222, 224, 227, 230, 232, 234, 236, 238, 240, 242,
    244, 246, 248, 251, 255, 257, 259, 261, 263, 265, 267, 272, 274, 276, 278,
    281, 288, 290, 292, 296, 299, 301, 303, 305, 308, 310, 317, 319, 320, 330,
    333, 336, 338, 346, 350, 362, 364, 366, 368, 370, 372, 374, 376, 379, 381,
    385, 389, 393, 399, 402, 404, 408, 410, 412, 415, 418, 425, 427, 429, 431,
    433, 435, 437, 439, 441, 453, 456, 459, 461, 463, 465, 467, 469, 471, 473,
    475, 477, 483, 485, 487, 489, 491, 494, 495, 501, 503, 505, 507, 509, 511,
    513, 518, 520,
]
# Actions and reads that buttons send. The configuration read walks the
# command column, so nothing whose answer does not continue a read may stand
# in it: the read-table actions TAMPER clear (451), CANRESET ALL (466) and
# BBOX PUSH (359), the CAN speed detection reads (331, 401) and every status
# command (those go to the status column).
ACTIONS = [
    19, 34, 35, 49, 206, 228, 269, 270, 277, 285, 286, 287, 298, 313, 314, 318,
    322, 323, 325, 326, 328, 355, 356, 358, 383, 394, 406, 421, 422,
    442, 443, 454, 468, 470, 472, 474, 476, 492, 516,
]
# Status commands, walked by the status poll.
STATUS = [
    2, 14, 15, 209, 210, 225, 249, 252, 253, 275, 294, 295, 307, 321, 324, 327,
    334, 347, 348, 352, 353, 354, 357, 359, 360, 377, 382, 387, 395, 398, 413,
    416, 419, 420, 423, 444, 448, 457, 500, 515,
]

# Ids that exist only on trackers with a given option.
CAN_IDS = {225, 226, 227, 273, 274, 275, 303, 304, 305, 306, 307, 332, 333,
           334, 335, 336, 355, 356, 357, 358, 371, 372, 399, 400, 411, 412, 413,
           414, 415, 416, 442, 443, 444, 467, 468, 469, 470, 471, 472, 473, 474,
           475, 476, 515, 516, 517, 518, 519, 520}
CAN1_IDS = {399, 400, 469, 470}
BLE_IDS = {296, 297, 325, 326, 327, 328, 329, 330, 348, 363, 364, 365, 366,
           367, 368, 369, 370, 384, 385, 387}
WIFI_IDS = {455, 456, 457, 493, 494, 495, 496, 497, 498, 499, 500, 507, 508}
RS232_IDS = {223, 224}
CAM_IDS = {392, 393, 394, 407, 408, 424, 425, 426, 427, 428, 429, 430, 431,
           432, 433}
TACHO_IDS = {378, 379, 380, 381, 382, 383, 409, 410}
VOICE_IDS = {233, 234, 235, 236, 237, 238, 239, 240}
SECOND_SIM_IDS = {278, 279, 280, 281, 282, 404, 405}
EXT_CAN_BASE_IDS = {515, 516, 517, 518, 519, 520}

# ---------------------------------------------------------------------------
# Pages and form elements

PAGES = [
    "ioPage", "interfacePage", "rs485Page", "voicePage", "oneWirePage",
    "rfidPage", "canLogPage", "iQFreezePage", "scriptPage", "ecoDrivePage",
    "geofencePage", "gnssMonitorPage", "fuelFilterPage", "canScanPage",
    "bleIdBeaconPage", "canPusherPage", "canBasePage", "modbusPage", "tachoPage",
    "fotocamPage", "altNavigationPage", "servicesPage", "bleScanPage",
    "bleFlsPage",
]


def t(ru, en=None, es=None):
    """One text in the three catalogue languages."""
    return (ru, en if en is not None else ru, es if es is not None else (en or ru))


def entries(*items):
    """Combo entries: each item is (text, data...) with text from t()."""
    return [("combo", item[0], [str(part) for part in item[1:]]) for item in items]


def plain(*texts):
    return [("plain", text, []) for text in texts]


def value(*values):
    return [("value", t(str(v)), []) for v in values]


ON = value("true")
OFF = value("false")
HIDE = value("hide")

SPEEDS = plain(*(t(s) for s in ("9600", "19200", "38400", "57600", "115200")))
# Bus speeds in bit/s, as the tracker's answers carry them (5 to 7 digits).
CAN_SPEEDS = plain(*(t(s) for s in ("125000", "250000", "500000", "1000000")))
OFF_TEXT = t("Отключен", "Disabled", "Desactivado")

# Fuel level sensor models by the model code the sensors report (the codes
# the calibration's firmware check knows); 255: serial number typed by hand.
FLS_MODELS = entries(
    (t("ДУТ-Стандарт 100", "FLS-Standard 100", "FLS-Standard 100"), 1),
    (t("ДУТ-Стандарт 150", "FLS-Standard 150", "FLS-Standard 150"), 2),
    (t("ДУТ-Стандарт 500", "FLS-Standard 500", "FLS-Standard 500"), 3),
    (t("ДУТ-Стандарт 600", "FLS-Standard 600", "FLS-Standard 600"), 4),
    (t("ДУТ-Микро 150", "FLS-Micro 150", "FLS-Micro 150"), 96),
    (t("ДУТ-Микро 500", "FLS-Micro 500", "FLS-Micro 500"), 98),
    (t("ДУТ-Микро 600", "FLS-Micro 600", "FLS-Micro 600"), 99),
    (t("Ручной ввод", "Manual entry", "Entrada manual"), 255),
)

INPUT_NAMES = [
    t("Вход 1", "Input 1", "Entrada 1"), t("Вход 2", "Input 2", "Entrada 2"),
    t("Вход 3", "Input 3", "Entrada 3"), t("Вход 4", "Input 4", "Entrada 4"),
    t("Вход 5", "Input 5", "Entrada 5"), t("Вход 6", "Input 6", "Entrada 6"),
]

# Input modes: text, value, pairsNext, useLogLevels, useFuelRange, useBounce,
# outNum, pairedOnly.
MODE_OFF = (t("Выключен", "Off", "Apagado"), "N", 0, 0, 0, 0, 0, 0)
MODE_DIGITAL = (t("Дискретный", "Digital", "Digital"), "D", 0, 1, 0, 1, 0, 0)
MODE_ANALOG = (t("Аналоговый", "Analogue", "Analógico"), "A", 0, 1, 0, 0, 0, 0)
MODE_FREQ = (t("Частотный ДУТ", "Frequency fuel sensor",
               "Sensor de combustible de frecuencia"), "F", 0, 0, 1, 0, 0, 0)
MODE_COUNTER = (t("Счётный", "Pulse counter", "Contador de pulsos"),
                "C", 0, 0, 0, 1, 0, 0)
MODE_RPM = (t("Датчик оборотов (пара)", "Speed sensor (pair)",
              "Sensor de revoluciones (par)"), "R", 1, 0, 0, 0, 0, 0)
MODE_RPM_PARTNER = (MODE_RPM[0], "R", 0, 0, 0, 0, 0, 1)


def mode_output(n):
    return (t("Выход OUT%d" % n, "Output OUT%d" % n, "Salida OUT%d" % n),
            "O", 0, 0, 0, 0, n + 1, 0)


def input_element(k, inputs, outputs):
    """Element in<k>: the input's name, then its modes."""
    if k >= inputs:
        return []
    modes = [MODE_OFF, MODE_DIGITAL, MODE_ANALOG, MODE_FREQ, MODE_COUNTER]
    if k == 0 and inputs > 1:
        modes.append(MODE_RPM)
    if k == 1:
        modes.append(MODE_RPM_PARTNER)
    # The last two inputs share their pin with outputs 2 and 3 where those exist.
    if k >= inputs - 2 and 2 + k - (inputs - 2) < outputs:
        modes.append(mode_output(2 + k - (inputs - 2)))
    return [("plain", INPUT_NAMES[k], [])] + [
        ("combo", m[0], [str(part) for part in m[1:]]) for m in modes]


def input_choice(inputs):
    items = [(t("Не используется", "Not used", "No se usa"), 0)]
    items += [(t("IN%d" % k), k + 1) for k in range(inputs)]
    return entries(*items)


SCENARIOS = entries(
    (t("Вручную", "Manual", "Manual"), 0),
    (t("При движении", "While moving", "En movimiento"), 1),
    (t("При превышении скорости", "Overspeed", "Exceso de velocidad"), 2),
    (t("При тревоге", "On alarm", "En alarma"), 3),
    (t("По состоянию входа", "By input state", "Según la entrada"), 4),
)

COMMON_ELEMENTS = {
    # Behaviour of the firmware
    "multiCommands": ON,
    "newStyleComands": ON,
    "statusBitMask": value(4294967295),
    "ioCount": value(6, 4),
    "fmtVer": value(2),
    # Fuel sensors
    "fls1Model": FLS_MODELS,
    "fls2Model": FLS_MODELS,
    "allFls": ON,
    "llsReport": ON,
    "updateFls": ON,
    "ffModeComboBox": entries(
        (t("Выключен", "Off", "Apagado"), 0),
        (t("RS-485", "RS-485", "RS-485"), 1),
        (t("BLE", "BLE", "BLE"), 2),
        (t("Частотный вход", "Frequency input", "Entrada de frecuencia"), 3),
        (t("CAN", "CAN", "CAN"), 4),
    ),
    "bleSensorTypeComboBox": entries(
        (OFF_TEXT, 0),
        (t("Датчик топлива", "Fuel sensor", "Sensor de combustible"), 1),
        (t("Датчик температуры", "Temperature sensor", "Sensor de temperatura"), 2),
        (t("Датчик влажности", "Humidity sensor", "Sensor de humedad"), 3),
        (t("Датчик наклона", "Tilt sensor", "Sensor de inclinación"), 4),
    ),
    # Navigation
    "pstatic_checkBox": ON,
    "accOperationCountLineEdit": ON,
    "thresholdSpeedLine": ON,
    "filterCoeffLine": ON,
    "hdopGroupBox": ON,
    "useAgnssCheckBox": ON,
    "minBetweenPointsLine": ON,
    "pointsForMinSpeedCheckBox": ON,
    "gnssAdvancedParams": ON,
    "extendedTrackQuality": ON,
    "gnssModeGroupBox": ON,
    "gnssModeComboBox": entries(
        (t("GPS+ГЛОНАСС", "GPS+GLONASS", "GPS+GLONASS"), 0),
        (t("GPS", "GPS", "GPS"), 1),
        (t("ГЛОНАСС", "GLONASS", "GLONASS"), 2),
        (t("GPS+ГЛОНАСС+Galileo", "GPS+GLONASS+Galileo", "GPS+GLONASS+Galileo"), 3),
        (t("GPS+BeiDou", "GPS+BeiDou", "GPS+BeiDou"), 4),
    ),
    "posServiceGroupBox": ON,
    "posServiceComboBox": entries(
        (OFF_TEXT, 0),
        (t("Сервис позиционирования 1", "Positioning service 1",
           "Servicio de posicionamiento 1"), 1),
        (t("Сервис позиционирования 2", "Positioning service 2",
           "Servicio de posicionamiento 2"), 2),
    ),
    "altGnssStrategyComboBox": entries(
        (t("Не заменять", "Do not replace", "No reemplazar"), 0),
        (t("Замена по LBS", "Replace by LBS", "Reemplazar por LBS"), 1),
        (t("Замена по Wi-Fi", "Replace by Wi-Fi", "Reemplazar por Wi-Fi"), 2),
        (t("LBS и Wi-Fi", "LBS and Wi-Fi", "LBS y Wi-Fi"), 3),
    ),
    "timeZoneGroupBox": ON,
    "nameGeoCheckBox": ON,
    "updNotRoamingCheckBox": ON,
    "odometrCheckBox": ON,
    # SIM cards and servers
    "twoSim": ON,
    "simPermission": ON,
    "simModeGroupBox": ON,
    "simModeBox": entries(
        (t("Только SIM0", "SIM0 only", "Solo SIM0"), 0),
        (t("Только SIM1", "SIM1 only", "Solo SIM1"), 1),
        (t("Приоритет SIM0", "SIM0 preferred", "Prioridad SIM0"), 2),
        (t("Переключение по времени", "Switch by time", "Cambio por tiempo"), 3),
    ),
    "roamingSim0Check": ON,
    "roamingSim1Check": ON,
    "supportNetList": ON,
    "longNetList": ON,
    "netRegPause": ON,
    "gsmBypassMode": ON,
    "mainServProtoComboBox": [
        ("combo", t("Wialon IPS"), ["0"]),
        ("combo", t("EGTS"), ["1"]),
        ("combo", t("Wialon Combine"), ["2"]),
        ("combo", t("Orvik"), ["3"]),
        ("combo", t("NDTP", "NDTP", "NDTP"), ["4", "1"]),
    ],
    "serverBox_2": ON,
    "extParamsGroupBox": ON,
    "uploadPriorityBox": plain(
        t("Сначала новые данные", "Newest data first", "Primero los datos nuevos"),
        t("Сначала старые данные", "Oldest data first", "Primero los datos antiguos"),
    ),
    "onLineGroupBox": ON,
    "remoteCfgGroupBox": ON,
    "maxPackSizeLine": ON,
    # Inputs and outputs
    "inStaticInputComboBox": input_choice(6),
    "outputGroup": ON,
    "inSosGroupBox": ON,
    "inSosNumComboBox": input_choice(6),
    # Interfaces
    "rs485GroupBox": ON,
    "rs485ComboBox": entries(
        (OFF_TEXT, 0),
        (t("ДУТ по LLS", "LLS fuel sensors", "Sensores de combustible LLS"), 1),
        (t("Modbus RTU"), 2),
        (t("Тахограф", "Tachograph", "Tacógrafo"), 3),
    ),
    "rs485SpeedComboBox": SPEEDS,
    "rs232GroupBox": ON,
    "rs232ComboBox": entries(
        (OFF_TEXT, 0),
        (t("ДУТ по LLS", "LLS fuel sensor", "Sensor de combustible LLS"), 1),
        (t("Камера", "Camera", "Cámara"), 2),
        (t("Тахограф", "Tachograph", "Tacógrafo"), 3),
    ),
    "rs232SpeedComboBox": SPEEDS,
    "canGroupBox": ON,
    "can1GroupBox": ON,
    "canModeComboBox": entries(
        (OFF_TEXT, 0),
        (t("FMS"), 1),
        (t("CAN-LOG"), 2),
        (t("J1939"), 3),
        (t("База CAN", "CAN base", "Base CAN"), 4),
        (t("Внешняя база CAN", "External CAN base", "Base CAN externa"), 5),
    ),
    "canSpeedComboBox": CAN_SPEEDS,
    "canFlyUpdate": ON,
    "canLogGroupBox": ON,
    "iQFreezeGroupBox": ON,
    # Types 2, 3, 6 and 7 are little-endian: offset and length in whole bytes.
    "canFilterTypeCpmboBox": entries(
        (t("Беззнаковое целое", "Unsigned integer", "Entero sin signo"), 0),
        (t("Знаковое целое", "Signed integer", "Entero con signo"), 1),
        (t("Беззнаковое целое LE", "Unsigned integer LE", "Entero sin signo LE"), 2),
        (t("Знаковое целое LE", "Signed integer LE", "Entero con signo LE"), 3),
        (t("Число с плавающей точкой", "Floating point", "Coma flotante"), 4),
        (t("Битовое поле", "Bit field", "Campo de bits"), 5),
        (t("Число с плавающей точкой LE", "Floating point LE", "Coma flotante LE"), 6),
        (t("Счётчик LE", "Counter LE", "Contador LE"), 7),
    ),
    "rsToUsbGroupBox": ON,
    "rsSourseComboBox": plain(t("RS-485"), t("RS-232")),
    "rsSpeedComboBox": SPEEDS,
    "sourceDbgComboBox": entries(
        (t("Все", "All", "Todos"), "ALL"),
        (t("GSM"), "GSM"),
        (t("GNSS"), "GNSS"),
        (t("CAN"), "CAN"),
        (t("Скрипты", "Scripts", "Scripts"), "AMX"),
        (t("Система", "System", "Sistema"), "SYS"),
    ),
    "levelDbgcomboBox": entries(
        (t("Только критические", "Fatal only", "Solo fatales"), "F"),
        (t("Ошибки", "Errors", "Errores"), "E"),
        (t("Предупреждения", "Warnings", "Advertencias"), "W"),
        (t("Информация", "Information", "Información"), "I"),
        (t("Отладка", "Debug", "Depuración"), "D"),
    ),
    # 1-Wire, RFID, BLE identification
    "owTempCheckBox": ON,
    "owBtnCheckBox": ON,
    "alwaysTransmitCheckBox": ON,
    "owAdrGroupBox": ON,
    "rfidAdrGroupBox": ON,
    "rfidModeComboBox": entries(
        (OFF_TEXT, 0),
        (t("Считыватель карт", "Card reader", "Lector de tarjetas"), 1),
        (t("Датчик температуры", "Temperature sensor", "Sensor de temperatura"), 2),
    ),
    "bleModeComboBox": entries(
        (OFF_TEXT, 0),
        (t("Датчики", "Sensors", "Sensores"), 1),
        # The two modes that serve BLE fuel sensors: the BLE scan names them.
        (t("ДУТы BLE", "BLE fuel sensors", "Sensores de combustible BLE"), 2),
        (t("Конфигурирование и ДУТы BLE", "Configuration and BLE fuel sensors",
           "Configuración y sensores de combustible BLE"), 3),
    ),
    "bleIdListenModeComboBox": entries(
        (OFF_TEXT, 0),
        (t("Присутствие", "Presence", "Presencia"), 1),
        (t("Расстояние", "Distance", "Distancia"), 2),
    ),
    "btParamsGroupBox": ON,
    # Modbus, tachograph, camera
    "modbusReqTypeComboBox": entries(
        (t("Coil (0x01)"), 1),
        (t("Discrete input (0x02)"), 2),
        (t("Holding register (0x03)"), 3),
        (t("Input register (0x04)"), 4),
    ),
    "tachoTypeComboBox": entries(
        (OFF_TEXT, 0, 0, 0),
        (t("Тахограф с ключом и ID", "Tachograph with key and ID",
           "Tacógrafo con clave e ID"), 1, 1, 1),
        (t("Тахограф с ID", "Tachograph with ID", "Tacógrafo con ID"), 2, 1, 0),
        (t("Тахограф с ключом", "Tachograph with key", "Tacógrafo con clave"), 3, 0, 1),
    ),
    "userDrcIdLineEdit": ON,
    "camResolutionComboBox": entries(
        (t("160x120"), 0), (t("320x240"), 1), (t("640x480"), 2)),
    "camChanelComboBox": entries(
        (t("Камера 0", "Camera 0", "Cámara 0"), 0),
        (t("Камера 1", "Camera 1", "Cámara 1"), 1),
    ),
    "analogCamConfigGroupBox": ON,
    "sendLastSnapshotTimeCheckBox": ON,
    # Voice
    "autoAnswerComboBox": plain(
        t("Выключен", "Off", "Apagado"),
        t("После 1 звонка", "After 1 ring", "Tras 1 tono"),
        t("После 3 звонков", "After 3 rings", "Tras 3 tonos"),
        t("После 5 звонков", "After 5 rings", "Tras 5 tonos"),
    ),
    "melodyComboBox": plain(*(t("Мелодия %d" % n, "Melody %d" % n, "Melodía %d" % n)
                              for n in range(1, 6))),
    # System and power
    "extVoltageCb": ON,
    "akbVoltageCb": ON,
    "intTempCheckBox": ON,
    "lbsCheckBox": ON,
    "accVibCheckBox": ON,
    "internalTemp": ON,
    "akbGroupBox": ON,
    "powerParamsGroupBox": ON,
    "backUpPowerGroup": ON,
    "inVoltageSaveComboBox": entries(
        (t("Основное питание", "Main supply", "Alimentación principal"), 0),
        (t("IN0"), 1), (t("IN1"), 2)),
    "standbyVoltageLineEdit": ON,
    "idleVoltageLineEdit": ON,
    "idleBackupTimeEdit": ON,
    "standbyTimeEdit": ON,
    "idleTimeEdit": ON,
    "standbyDaysEdit": ON,
    "activWinStartTimeEdit": ON,
    "activWinDurationTimeEdit": ON,
    "lightCheckBox": ON,
    "storgeGroupBox": ON,
    "storgeComboBox": plain(t("Терминал", "Tracker", "Terminal"),
                            t("SD карта", "SD card", "Tarjeta SD")),
    "view3dGridLayout": ON,
    # Scripts, Wi-Fi
    "scriptArguments": ON,
    "wifiStatus": ON,
    "enWifiOpenCheckBox": ON,
    "wifiRoleComboBox": entries(
        (t("Клиент", "Client", "Cliente"), 0),
        (t("Точка доступа", "Access point", "Punto de acceso"), 1),
        (t("Клиент и точка доступа", "Client and access point",
           "Cliente y punto de acceso"), 2),
    ),
}
for n in range(4):
    COMMON_ELEMENTS["out%dScenarioComboBox" % n] = SCENARIOS

# ---------------------------------------------------------------------------
# Models

class Model:
    def __init__(self, code, name, dev_id, req_ver, opt, inputs, outputs,
                 features, ranges, status_mask=4294967295, overrides=None,
                 input_overrides=None):
        self.code = code
        self.name = name
        self.dev_id = dev_id
        self.req_ver = req_ver
        self.opt = opt
        self.inputs = inputs
        self.outputs = outputs
        self.features = set(features)
        # (firmware range, group) or (firmware range, group, model variant
        # whose elements that group lists)
        self.ranges = ranges
        self.status_mask = status_mask
        self.overrides = overrides or {}
        self.input_overrides = input_overrides or {}


FULL = {"can", "can1", "ble", "wifi", "rs232", "camera", "tacho", "voice",
        "sim2", "extbase", "sd"}

ORVIK702_OVERRIDES = {"multiCommands": OFF, "newStyleComands": OFF, "allFls": HIDE,
                      "longNetList": OFF}

# Firmware 2.x of the Orvik702 ran on the first board: two inputs and one
# output, plus a third contact (in2) that is either a digital input or an
# analogue input sharing the pin of output 2.
ORVIK702_V2 = Model(
    "702", "Orvik702", 702, "3.1.0", "RS485 1-Wire KEY", 2, 1, {"voice", "sim2"}, [],
    0x0057F6FF, ORVIK702_OVERRIDES,
    {2: [("plain", INPUT_NAMES[2], []),
         ("combo", MODE_DIGITAL[0], [str(part) for part in MODE_DIGITAL[1:]]),
         ("combo", MODE_ANALOG[0], [str(part) for part in MODE_ANALOG[1:6]] + ["2", "0"])]})

MODELS = [
    Model("702", "Orvik702", 702, "3.1.0", "RS485 1-Wire KEY", 4, 2,
          {"voice", "sim2"},
          [("2.0.0-2.99.99", "group_702_v2", ORVIK702_V2), ("3.0.0-3.9.99", "group_702")],
          0x0057F6FF, ORVIK702_OVERRIDES),
    Model("703", "Orvik703", 703, "3.1.0", "RS485 1-Wire BLE", 4, 2,
          {"ble"}, [("3.0.0-3.9.99", "group_703")], 0x0057F6FF,
          {"twoSim": OFF, "roamingSim1Check": OFF, "allFls": HIDE}),
    Model("704", "Orvik704", 704, "3.2.0", "CAN RS485 1-Wire BLE SDCARD KEY", 6, 4,
          {"can", "ble", "sim2", "sd", "tacho"}, [("3.0.0-3.9.99", "group_704")]),
    Model("710", "Orvik710", 710, "3.2.0",
          "CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting", 6, 4, FULL,
          [("2.0.0-2.99.99", "group_710_v2"), ("3.0.0-3.9.99", "group_710")]),
    Model("710_B", "Orvik710.B", 7102, "3.2.0", "CAN RS485 1-Wire SDCARD", 6, 4,
          {"can", "ble", "sim2", "sd"}, [("3.0.0-3.9.99", "group_710_B")]),
    Model("711", "Orvik711", 711, "3.2.0", "CAN RS485 1-Wire BLE KEY SoftAcc", 4, 2,
          {"can", "ble", "sim2"}, [("3.0.0-3.9.99", "group_711")]),
    Model("712", "Orvik712", 712, "3.2.0",
          "CAN CAN1 RS485 RS232 1-Wire BLE SDCARD KEY", 6, 4,
          {"can", "can1", "ble", "rs232", "sim2", "sd", "tacho", "camera", "extbase"},
          [("3.0.0-3.9.99", "group_712")]),
    Model("714", "Orvik714", 714, "3.2.0", "CAN RS485 1-Wire BLE WIFI KEY", 6, 2,
          {"can", "ble", "wifi", "sim2"}, [("3.0.0-3.9.99", "group_714")]),
    Model("715", "Orvik715", 715, "3.2.0",
          "CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting", 6, 4, FULL,
          [("3.0.0-3.9.99", "group_715")]),
]

# The group used with -noreadcfg: every page, command and element.
TEST_MODEL = Model("test", "test", 0, "", "", 6, 4, FULL, [], 4294967295)


def model_elements(model):
    elements = dict(COMMON_ELEMENTS)
    f = model.features
    elements["statusBitMask"] = value(model.status_mask)
    elements["ioCount"] = value(model.inputs, model.outputs)
    elements["inStaticInputComboBox"] = input_choice(model.inputs)
    elements["inSosNumComboBox"] = input_choice(model.inputs)
    for n in range(4):
        if n >= model.outputs:
            elements["out%dScenarioComboBox" % n] = []
    if "can" not in f:
        for name in ("canGroupBox", "canFlyUpdate", "canLogGroupBox", "iQFreezeGroupBox"):
            elements[name] = OFF
    if "can1" not in f:
        elements["can1GroupBox"] = OFF
    if "extbase" not in f:
        del elements["fmtVer"]
    if "rs232" not in f:
        elements["rs232GroupBox"] = HIDE
    if "wifi" not in f:
        for name in ("wifiStatus", "enWifiOpenCheckBox"):
            elements[name] = OFF
        del elements["wifiRoleComboBox"]
        elements["altGnssStrategyComboBox"] = elements["altGnssStrategyComboBox"][:2]
    if "sd" not in f:
        elements["storgeGroupBox"] = HIDE
        del elements["lightCheckBox"]
    if "sim2" not in f:
        for name in ("twoSim", "roamingSim1Check", "simModeGroupBox"):
            elements[name] = OFF
    if "camera" not in f:
        elements["analogCamConfigGroupBox"] = OFF
        elements["sendLastSnapshotTimeCheckBox"] = OFF
    if "tacho" not in f:
        elements["userDrcIdLineEdit"] = OFF
    if "SoftAcc" in model.opt:
        elements["view3dGridLayout"] = OFF
    elements.update(model.overrides)
    return elements


def model_commands(model):
    f = model.features
    dropped = set()
    if "can" not in f:
        dropped |= CAN_IDS
    if "can1" not in f:
        dropped |= CAN1_IDS
    if "ble" not in f:
        dropped |= BLE_IDS
    if "wifi" not in f:
        dropped |= WIFI_IDS
    if "rs232" not in f:
        dropped |= RS232_IDS
    if "camera" not in f:
        dropped |= CAM_IDS
    if "tacho" not in f:
        dropped |= TACHO_IDS
    if "voice" not in f:
        dropped |= VOICE_IDS
    if "sim2" not in f:
        dropped |= SECOND_SIM_IDS
    if "extbase" not in f:
        dropped |= EXT_CAN_BASE_IDS
    commands = [c for c in CONFIG_READS + WRITES + ACTIONS if c not in dropped]
    status = [c for c in STATUS if c not in dropped]
    return commands, status


def element_cell(name, values, lang):
    texts = []
    for kind, text, data in values:
        shown = text[lang]
        # ";", "," and ":" separate names, entries and fields of an entry.
        for part in [shown] + data:
            assert not any(sep in part for sep in ";,:"), (name, part)
        texts.append(":".join([shown] + data) if kind == "combo" else shown)
    return name + ";" + ",".join(texts)


def group_rows(model):
    commands, status = model_commands(model)
    elements = model_elements(model)
    for k in range(6):
        elements["in%d" % k] = input_element(k, model.inputs, model.outputs)
    elements.update({"in%d" % k: v for k, v in model.input_overrides.items()})
    # An element with no entries is simply not listed.
    cells = [(name, vals) for name, vals in sorted(elements.items()) if vals]
    rows = []
    for i in range(max(len(commands), len(PAGES), len(cells), len(status))):
        cell = cells[i] if i < len(cells) else None
        rows.append((
            commands[i] if i < len(commands) else None,
            PAGES[i] if i < len(PAGES) else None,
            element_cell(cell[0], cell[1], 0) if cell else None,
            status[i] if i < len(status) else None,
            element_cell(cell[0], cell[1], 1) if cell else None,
            element_cell(cell[0], cell[1], 2) if cell else None,
        ))
    return rows


# ---------------------------------------------------------------------------
# Other tables

STATUS_BITS = [
    # bit, name, clear, set, icon label, bold when set
    (0, t("Движение", "Motion", "Movimiento"), t("Нет", "No", "No"),
     t("Да", "Yes", "Sí"), "", False),
    (1, t("Активная SIM-карта", "Active SIM card", "Tarjeta SIM activa"),
     t("SIM0"), t("SIM1"), "simStatusLabel", False),
    (2, t("Основной сервер", "Main server", "Servidor principal"),
     t("Установлено", "Connected", "Conectado"),
     t("Не установлено", "Not connected", "No conectado"), "mainServerStatusLabel", True),
    (3, t("Регистрация в сети", "Network registration", "Registro en la red"),
     t("Есть", "Registered", "Registrado"), t("Нет", "Not registered", "No registrado"),
     "", True),
    (4, t("АКБ", "Backup battery", "Batería de respaldo"), t("Норма", "Normal", "Normal"),
     t("Разряжен", "Discharged", "Descargada"), "batStatusLabel", True),
    (5, t("Координаты недостоверны", "Position not valid", "Posición no válida"),
     t("Нет", "No", "No"), t("Недостоверны", "Not valid", "No válida"),
     "fixStatusLabel", True),
    (6, t("Стоянка", "Parking", "Estacionado"), t("Нет", "No", "No"),
     t("Стоянка", "Parked", "Estacionado"), "", False),
    (7, t("Напряжение питания низкое", "Supply voltage low",
          "Tensión de alimentación baja"), t("Норма", "Normal", "Normal"),
     t("Низкое", "Low", "Baja"), "powerStatusLabel", True),
    (8, t("Тревога", "Alarm", "Alarma"), t("Нет", "No", "No"),
     t("Тревога", "Alarm", "Alarma"), "", True),
    (9, t("Подавление GNSS", "GNSS jamming", "Interferencia GNSS"),
     t("Не обнаружено", "Not detected", "No detectada"),
     t("Обнаружено", "Detected", "Detectada"), "jamStatusLabel", True),
    (10, t("GPRS сессия", "GPRS session", "Sesión GPRS"), t("Нет", "No", "No"),
     t("Установлена", "Open", "Abierta"), "", False),
    (11, t("Напряжение питания высокое", "Supply voltage high",
           "Tensión de alimentación alta"), t("Норма", "Normal", "Normal"),
     t("Высокое", "High", "Alta"), "", True),
    (12, t("Зажигание", "Ignition", "Encendido"), t("Выключено", "Off", "Apagado"),
     t("Включено", "On", "Encendido"), "", False),
    (13, t("Вскрытие корпуса", "Case opened", "Carcasa abierta"),
     t("Нет", "No", "No"), t("Вскрыт", "Opened", "Abierta"), "tamperStatusLabel", True),
    (14, t("Геозона", "Geofence", "Geocerca"), t("Вне зоны", "Outside", "Fuera"),
     t("В зоне", "Inside", "Dentro"), "", False),
    (15, t("Превышение скорости", "Overspeed", "Exceso de velocidad"),
     t("Нет", "No", "No"), t("Да", "Yes", "Sí"), "", True),
    (16, t("Сеанс конфигурации", "Configuration session", "Sesión de configuración"),
     t("Нет", "No", "No"), t("Активен", "Active", "Activa"), "", False),
    (17, t("Карта памяти", "Memory card", "Tarjeta de memoria"),
     t("Норма", "Normal", "Normal"), t("Ошибка", "Error", "Error"), "", True),
    (18, t("Удар", "Impact", "Impacto"), t("Нет", "No", "No"),
     t("Зафиксирован", "Detected", "Detectado"), "", True),
    (19, t("Альтернативный сервер", "Alternative server", "Servidor alternativo"),
     t("Установлено", "Connected", "Conectado"),
     t("Не установлено", "Not connected", "No conectado"), "altServerStatusLabel", True),
    (20, t("Сервер конфигурации", "Configuration server", "Servidor de configuración"),
     t("Нет соединения", "Not connected", "No conectado"),
     t("Соединение установлено", "Connected", "Conectado"), "remoteStatusLabel", False),
    (21, t("Перезагрузка", "Restart", "Reinicio"), t("Нет", "No", "No"),
     t("Ожидается", "Pending", "Pendiente"), "", False),
    (22, t("Сервер обновлений", "Update server", "Servidor de actualizaciones"),
     t("Нет соединения", "Not connected", "No conectado"),
     t("Соединение установлено", "Connected", "Conectado"), "updateStatusLabel", False),
    (23, t("Скрипт", "Script", "Script"), t("Остановлен", "Stopped", "Detenido"),
     t("Выполняется", "Running", "En ejecución"), "", False),
    (24, t("Роуминг", "Roaming", "Itinerancia"), t("Домашняя сеть", "Home network",
                                                     "Red propia"),
     t("Роуминг", "Roaming", "Itinerancia"), "roamingStatusLabel", False),
    (25, t("CAN шина", "CAN bus", "Bus CAN"), t("Нет данных", "No data", "Sin datos"),
     t("Данные есть", "Data present", "Hay datos"), "", False),
    (26, t("BLE", "BLE", "BLE"), t("Выключен", "Off", "Apagado"),
     t("Включен", "On", "Encendido"), "", False),
    (27, t("Wi-Fi"), t("Выключен", "Off", "Apagado"), t("Включен", "On", "Encendido"),
     "", False),
    (28, t("Ошибка RS-485", "RS-485 error", "Error RS-485"), t("Нет", "No", "No"),
     t("Да", "Yes", "Sí"), "", True),
    (29, t("Ошибка 1-Wire", "1-Wire error", "Error 1-Wire"), t("Нет", "No", "No"),
     t("Да", "Yes", "Sí"), "", True),
    (30, t("Третий сервер", "Third server", "Tercer servidor"),
     t("Установлено", "Connected", "Conectado"),
     t("Не установлено", "Not connected", "No conectado"), "thirdServerStatusLabel", True),
    (31, t("Энергосбережение", "Power saving", "Ahorro de energía"),
     t("Выключено", "Off", "Apagado"), t("Включено", "On", "Encendido"), "", False),
]

MODEM_STATUS = [
    (0, t("Модем включен", "Modem on", "Módem encendido")),
    (1, t("SIM-карта обнаружена", "SIM card present", "Tarjeta SIM presente")),
    (2, t("PIN-код принят", "PIN accepted", "PIN aceptado")),
    (3, t("Регистрация в сети", "Registered in the network", "Registrado en la red")),
    (4, t("Роуминг", "Roaming", "Itinerancia")),
    (5, t("GPRS подключен", "GPRS attached", "GPRS conectado")),
    (6, t("Соединение с сервером", "Connected to the server", "Conectado al servidor")),
    (7, t("Ошибка SIM-карты", "SIM card error", "Error de tarjeta SIM")),
]

WIFI_STATUS = [
    (0, t("Wi-Fi включен", "Wi-Fi on", "Wi-Fi encendido")),
    (1, t("Подключен к точке доступа", "Connected to an access point",
          "Conectado a un punto de acceso")),
    (2, t("Получен IP-адрес", "IP address obtained", "Dirección IP obtenida")),
    (3, t("Режим точки доступа", "Access point mode", "Modo punto de acceso")),
    (4, t("Есть подключенные клиенты", "Clients connected", "Clientes conectados")),
]

CME_ERRORS = [
    (0, t("Ошибка телефона", "Phone failure", "Fallo del teléfono")),
    (3, t("Операция запрещена", "Operation not allowed", "Operación no permitida")),
    (4, t("Операция не поддерживается", "Operation not supported",
          "Operación no admitida")),
    (10, t("SIM-карта не вставлена", "SIM not inserted", "SIM no insertada")),
    (11, t("Требуется PIN-код", "SIM PIN required", "Se requiere el PIN")),
    (12, t("Требуется PUK-код", "SIM PUK required", "Se requiere el PUK")),
    (13, t("Ошибка SIM-карты", "SIM failure", "Fallo de la SIM")),
    (14, t("SIM-карта занята", "SIM busy", "SIM ocupada")),
    (16, t("Неверный пароль", "Incorrect password", "Contraseña incorrecta")),
    (30, t("Нет обслуживания сети", "No network service", "Sin servicio de red")),
    (100, t("Неизвестная ошибка", "Unknown error", "Error desconocido")),
]

SCRIPT_ERR_STATES = [
    (2, "Ошибка утверждения (assert)"),
    (3, "Переполнение стека"),
    (4, "Выход за границы массива"),
    (5, "Недопустимый доступ к памяти"),
    (6, "Недопустимая инструкция"),
    (7, "Недостаточно стека"),
    (8, "Недостаточно кучи"),
    (10, "Ошибка вызова функции"),
    (11, "Деление на ноль"),
    (16, "Нет памяти для скрипта"),
    (17, "Неверный формат файла скрипта"),
]

GPRS_PRESETS = [
    ("Оператор А", "internet.operator-a.example", "a", "a", ""),
    ("Оператор Б", "internet.operator-b.example", "b", "b", ""),
    ("Оператор В", "internet.operator-v.example", "", "", ""),
]

GPS_PRESETS = [
    ("Тестовый сервер", "Test server", "127.0.0.1", "20332", "", None),
    ("Сервер мониторинга А", "Monitoring server A", "monitoring-a.example.net",
     "20332", "", None),
    ("Сервер мониторинга Б", "Monitoring server B", "monitoring-b.example.net",
     "21000", "", "Orvik710"),
]

CAN_BASE = [
    (1, "Грузовик А", "Евро-5"),
    (2, "Грузовик Б", ""),
    (5, "Автобус В", "дизель"),
    (12, "Трактор Г", ""),
]

MAIN_INFO = [
    ("db_ver", "dev-2026.12"),
    ("max_status_mask", str(4294967295)),
]


# ---------------------------------------------------------------------------
# SQL output

def q(v):
    if v is None:
        return "NULL"
    if isinstance(v, int):
        return str(v)
    return "'" + str(v).replace("'", "''") + "'"


def insert(out, table, rows):
    for row in rows:
        out.append("INSERT INTO %s VALUES(%s);" % (table, ",".join(q(v) for v in row)))


def main():
    out = [
        "-- DEVELOPMENT DATA. Every row of this catalogue is development data made",
        "-- up for building and testing the configurator; it describes no real tracker.",
        "-- Generated by data/gen_devices.py; edit the generator, not this file.",
        "BEGIN TRANSACTION;",
        "CREATE TABLE mainInfo(param TEXT PRIMARY KEY, value TEXT);",
        "CREATE TABLE ids(name TEXT, id INTEGER, reqVer TEXT);",
        "CREATE TABLE gprsList(name TEXT, apn TEXT, login TEXT, password TEXT, icon TEXT);",
        "CREATE TABLE gpsList(name TEXT, name_en TEXT, host TEXT, port TEXT, icon TEXT,"
        " model TEXT);",
        "CREATE TABLE scriptErrStates(stateNum INTEGER, stateName TEXT);",
        "CREATE TABLE can_base(id INTEGER, vehicle TEXT, vehicle_opt TEXT);",
    ]
    insert(out, "mainInfo", MAIN_INFO)
    insert(out, "ids", [(m.name, m.dev_id, m.req_ver) for m in MODELS])
    insert(out, "gprsList", GPRS_PRESETS)
    insert(out, "gpsList", GPS_PRESETS)
    insert(out, "scriptErrStates", SCRIPT_ERR_STATES)
    insert(out, "can_base", CAN_BASE)

    for lang, suffix in ((0, ""), (1, "_en"), (2, "_es")):
        out.append("CREATE TABLE statusBits%s(bit INTEGER, bitName TEXT, textClear TEXT,"
                   " textSet TEXT, hasIcon TEXT, iconLabel TEXT, boldWhenSet TEXT,"
                   " toolTip TEXT, rowIndex INTEGER);" % suffix)
        insert(out, "statusBits" + suffix, [
            (bit, name[lang], clear[lang], set_[lang], "true" if icon else "false", icon,
             "true" if bold else "false", name[lang], bit)
            for bit, name, clear, set_, icon, bold in STATUS_BITS])
        for table, rows in (("modemStatus", MODEM_STATUS), ("wifiStatus", WIFI_STATUS)):
            out.append("CREATE TABLE %s%s(code INTEGER, text TEXT);" % (table, suffix))
            insert(out, table + suffix, [(code, text[lang]) for code, text in rows])
        out.append("CREATE TABLE cmeerr%s(err_code INTEGER, err_name TEXT);" % suffix)
        insert(out, "cmeerr" + suffix, [(code, text[lang]) for code, text in CME_ERRORS])

    groups = {"group_test": TEST_MODEL}
    for model in MODELS:
        out.append("CREATE TABLE orvik%s(fwRange TEXT, fwGroup TEXT);" % model.code)
        insert(out, "orvik" + model.code, [r[:2] for r in model.ranges])
        for r in model.ranges:
            groups[r[1]] = r[2] if len(r) > 2 else model
    for group, model in groups.items():
        out.append("CREATE TABLE %s(cmd INTEGER, page TEXT, elements TEXT,"
                   " statusCmd INTEGER, elements_en TEXT, elements_es TEXT);" % group)
        rows = group_rows(model)
        if group == "group_710_v2":
            # The older firmware takes one command per line.
            rows = [tuple(cell.replace("multiCommands;true", "multiCommands;false")
                          if isinstance(cell, str) else cell for cell in row)
                    for row in rows]
        insert(out, group, rows)
    out.append("COMMIT;")

    with open(os.path.join(OUT, "devices.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# ---------------------------------------------------------------------------
# README

README_HEAD = """# Development catalogue

`devices.sql` and `sharedbase.sql` are **development data**: rows made up for
building and testing the configurator. They describe no real tracker, vehicle
or server. The build turns them into `devices.db` and `sharedbase.db` in the
build folder, beside the program (`data/CMakeLists.txt`, with the `sqlite3`
tool); the `orvik7xx` target depends on them.

`devices.sql` and this file's tables are written by `gen_devices.py`:
change the generator, run `python3 data/gen_devices.py`, commit all three.
`sharedbase.sql` is written by hand.

## Where the program looks for them

- `devices.db`: beside the program (`AppPaths::shippedPath`), opened read-only.
  A missing file, one whose `PRAGMA integrity_check` is not `ok` or one
  without a fixed table the catalogue reads (`DB_Worker::missingTables`)
  makes `DB_Worker::checkDb()` fail.
- `sharedbase.db`: the copy under the writable root (`AppPaths::writablePath`,
  where a downloaded base is stored: `DB_Worker::canBaseDownloadPath()`) when it
  exists, otherwise the development copy beside the program. Nothing is copied:
  the shipped copy is only read until the first download replaces it.

## Models

The simulated tracker answers "WHO" with these device strings and option words.
The device table is "orvik" + model code (the device string without "Orvik",
"." replaced by "_"); every firmware group table holds the columns
`cmd`, `page`, `elements`, `statusCmd`, `elements_en`, `elements_es`.

"""

README_TAIL = """
## Command columns

- `cmd` (the configuration read walks it from its end): every configuration
  read, every write id and every action a button sends, of the features the
  model has. Left out on purpose, since their answers do not continue a read:
  the actions that the read table also knows (451 TAMPER clear, 466 CANRESET
  ALL, 359 BBOX PUSH), the CAN speed detection reads 331 and 401, and every
  status command.
- `statusCmd`: the status commands of the status poll that the model has.
- `group_710_v2` (firmware 2.x of the Orvik710) is `group_710` with
  `multiCommands` false: one command per line.
- `group_702_v2` (firmware 2.x of the Orvik702, the first board) has
  `ioCount` 2,1 and a third input `in2` named "Вход 3" with two modes:
  digital, and analogue taking the pin of output 2 (so output 1's widgets
  are disabled).

## Item data the tracker receives

Combo entries are written `text:data` (further fields after more colons).
The data values are the same in every language; the texts below are the
Russian ones. Elements of plain entries store the entry's text or index.

"""


def write_readme():
    lines = [README_HEAD]
    lines.append("| Model | Code | Id | Firmware -> group | Option words | In/Out |")
    lines.append("|---|---|---|---|---|---|")
    for m in MODELS:
        ranges = ", ".join("%s -> %s" % r[:2] for r in m.ranges)
        lines.append("| %s | %s | %d | %s | %s | %d/%d |" % (
            m.name, m.code, m.dev_id, ranges, m.opt, m.inputs, m.outputs))
    lines.append("")
    lines.append("A firmware version inside a range (for example 3.1.12) selects its group; a")
    lines.append("version above every range uses the group of the newest one; a version below")
    lines.append("or between the ranges is not supported. `reqVer` (the lowest firmware for tank")
    lines.append("calibration, control spill and the system report) is %s for the 702 and 703," % MODELS[0].req_ver)
    lines.append("%s for the others. `group_test` (option -noreadcfg) lists every page," % MODELS[2].req_ver)
    lines.append("command and element.")
    lines.append(README_TAIL)
    lines.append("| Element | Entries (text = data) |")
    lines.append("|---|---|")
    for name, vals in sorted(COMMON_ELEMENTS.items()):
        if not vals or vals[0][0] == "value":
            continue
        cells = []
        for kind, text, data in vals:
            cells.append(text[0] + (" = " + ":".join(data) if data else ""))
        lines.append("| `%s` | %s |" % (name, "; ".join(cells)))
    lines.append("")
    lines.append("Notes: `mainServProtoComboBox` entries with a third field 1 are hidden in the")
    lines.append("list; `tachoTypeComboBox` data is type:uses user id:uses key; fuel sensor")
    lines.append("model 255 means the serial number is typed by hand; `inStaticInputComboBox`,")
    lines.append("`inSosNumComboBox` list the model's inputs only.")
    lines.append("")
    lines.append("### Inputs")
    lines.append("")
    lines.append("Element `in<k>`: the input's name, then modes of eight fields")
    lines.append("text:value:pairsNext:useLogLevels:useFuelRange:useBounce:outNum:pairedOnly.")
    lines.append("")
    lines.append("| Mode | Value | Where |")
    lines.append("|---|---|---|")
    for mode, where in ((MODE_OFF, "every input"), (MODE_DIGITAL, "every input"),
                        (MODE_ANALOG, "every input"), (MODE_FREQ, "every input"),
                        (MODE_COUNTER, "every input"),
                        (MODE_RPM, "in0, takes in1 as its partner (pairedOnly on in1)"),
                        (mode_output(2), "the last two inputs of 6-input models: outputs 2 and 3")):
        lines.append("| %s | %s | %s |" % (mode[0][0], mode[1], where))
    lines.append("")
    lines.append("### Other elements")
    lines.append("")
    lines.append("Flags read `true` (`false` or `hide` where a model lacks the feature);")
    lines.append("`statusBitMask` is decimal (all 32 bits on full models, 0x0057F6FF on 702/703);")
    lines.append("`ioCount` is inputs,outputs; `fmtVer` is 2 on models with the external CAN base.")
    lines.append("")
    lines.append("## Status bits with icons")
    lines.append("")
    lines.append("| Bit | Name | Icon label |")
    lines.append("|---|---|---|")
    for bit, name, clear, set_, icon, bold in STATUS_BITS:
        if icon:
            lines.append("| %d | %s | %s |" % (bit, name[0], icon))
    lines.append("")
    lines.append("## CAN program base (sharedbase.sql)")
    lines.append("")
    lines.append("Programs 10 and 11 have format 1, programs 20 and 21 format 2; trackers whose")
    lines.append("`fmtVer` is 2 are offered all four. Program 11 has revision 3, 20 revision 2.")
    lines.append("Program 20 also reports the flag words Flags0 (index 40, bit 8 of mask block 1),")
    lines.append("Flags1 (41, bits 0, 32 and 63) and FlagsTrouble (42), and index 70; program 21")
    lines.append("reports Flags1 too. Rows with pMode 1 exist only in the vehicle's active mode.")
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
    write_readme()
