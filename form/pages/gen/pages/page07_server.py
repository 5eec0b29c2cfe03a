"""Page 7, serverPage: the three telematics servers, optional values, on-line transfer."""
from kit_a import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403

# "Cписок:" of the main server begins with the Latin C (U+0043); the others with the Cyrillic С.
LIST_LATIN = "\u0043писок:"
LIST = "Список:"
NO_MASK = ("inputMask", "")     # the text pass re-sets an empty mask on address and port fields


def permissions(s, holder_name, holder_x, layout_name):
    center = ("alignment", Set("Qt::AlignCenter"))
    row16 = [max_size(QWIDGETSIZE_MAX, 16)]
    items = [(0, 0, label(s + "PermLabel", "Разрешения", props=[center])),
             (0, 1, label(s + "PermHomeLabel", "Дом", props=[center])),
             (0, 2, label(s + "PermRoamingLabel", "Роуминг", props=[center]))]
    for k in range(2):
        home = "%sSim%dHomePermCheckBox" % (s, k)
        items += [(k + 1, 0, label("%sSim%dNameLabel" % (s, k), Notr("SIM%d" % k), props=[center] + row16)),
                  (k + 1, 1, check(home, props=[] if home == "mainSim1HomePermCheckBox" else row16)),
                  (k + 1, 2, check("%sSim%dRoamingPermCheckBox" % (s, k), props=row16))]
    return holder(holder_name, (holder_x, 145, 216, 63), grid(layout_name, items=items))


main_box = group("serverBox_0", "Основной сервер", (5, 0, 231, 216), [
    label("label_14", "Адрес сервера:", (10, 50, 78, 20)),
    label("label_15", "Порт:", (10, 80, 41, 20)),
    line("host0_ip_line", (90, 50, 136, 20), props=[NO_MASK]),
    line("port0_line", (90, 80, 51, 20), max_length=5, props=[NO_MASK]),
    combo("mainGpsServiceComboBox", (90, 20, 136, 22)),
    label("label_83", LIST_LATIN, (10, 20, 101, 20)),
    combo("mainServProtoComboBox", (90, 110, 136, 20)),
    label("label_151", "Протокол:", (10, 110, 56, 20)),
    permissions("main", "gridLayoutWidget_5", 10, "mainSimPermGridLayout"),
])

alt_box = group("serverBox_1", "Альтернативный сервер", (235, 0, 231, 216), [
    line("url_line", (90, 50, 136, 20), props=[NO_MASK]),
    label("label_55", "Адрес сервера:", (10, 50, 78, 20)),
    label("label_60", "Порт:", (10, 80, 41, 20)),
    line("url_port_line", (90, 80, 51, 20), max_length=5, props=[NO_MASK]),
    combo("altGpsServicecomboBox", (90, 20, 136, 22)),
    label("label_84", LIST, (10, 20, 71, 20)),
    label("label_152", "Протокол:", (10, 110, 56, 20)),
    combo("altServProtoComboBox", (90, 110, 136, 20)),
    permissions("alt", "gridLayoutWidget_9", 10, "altSimPermGridLayout"),
])

third_box = group("serverBox_2", "Дополнительный сервер", (465, 0, 231, 216), [
    line("url_line_3", (90, 50, 136, 20), props=[NO_MASK]),
    label("label_181", "Адрес сервера:", (10, 50, 78, 20)),
    label("label_182", "Порт:", (10, 80, 41, 20)),
    line("url_port_line_3", (90, 80, 51, 20), max_length=5, props=[NO_MASK]),
    combo("thirdGpsServicecomboBox", (90, 20, 136, 22)),
    label("label_183", LIST, (10, 20, 66, 20)),
    label("label_184", "Протокол:", (10, 110, 56, 20)),
    combo("thirdServProtoComboBox", (90, 110, 136, 20)),
    permissions("third", "gridLayoutWidget_10", 5, "thirdSimPermGridLayout"),
])


def ext_params():
    h16 = [max_size(QWIDGETSIZE_MAX, 16)]

    def cap(name, text, row, col):
        return (row, col, label(name, text, props=h16))

    def box(name, row, col):
        return (row, col, check(name, props=h16))

    items = [box("accVibCheckBox", 1, 3), cap("accVibNameLabel", "Уровень вибрации:", 1, 2),
             box("intAccCheckBox", 0, 3), cap("intAccNameLabel", "Акселерометр:", 0, 2),
             cap("label_113", "Уровень сигнала RSSI:", 0, 0), box("rssiSigCheckBox", 0, 1),
             cap("lbsNameLabel", "Данные LBS:", 1, 0), box("lbsCheckBox", 1, 1),
             cap("label_130", "Виртуальный одометр:", 2, 0), box("odometrCheckBox", 2, 1),
             cap("extVoltageNameLabel", "Напряжение питания:", 3, 0), box("extVoltageCb", 3, 1),
             cap("intTempNameLabel", "Температура:", 2, 2), box("intTempCheckBox", 2, 3),
             cap("akbVoltageNameLabel", "Напряжение аккумулятора:", 3, 2), box("akbVoltageCb", 3, 3)]
    return group("extParamsGroupBox", "Дополнительные параметры", (5, 225, 401, 121), [
        holder("gridLayoutWidget_19", (10, 20, 366, 86), grid("gridLayout_4", vertical=5, items=items))])


on_line = group("onLineGroupBox", "Режим on-line", (460, 225, 251, 131), [
    label("label_121", "Группировать записи по:", (10, 20, 136, 20)),
    line("recordCountLine", (185, 20, 46, 20), max_length=2),
    label("label_122", "Отправка каждые, сек:", (10, 45, 181, 20)),
    line("keepAliveLine", (185, 45, 46, 20), max_length=4),
    label("label_138", "Максимальный размер пакета:", (10, 70, 181, 20)),
    line("maxPackSizeLine", (185, 70, 46, 20), max_length=4),
    label("label_32", "Порядок выгрузки:", (10, 95, 91, 20)),
    combo("uploadPriorityBox", (102, 95, 146, 20)),
])

PAGE = page("serverPage", [main_box, alt_box, ext_params(), on_line, third_box])

ABSENT = ["mainSim2NameLabel", "mainSim2HomePermCheckBox", "mainSim2RoamingPermCheckBox",
          "altSim2NameLabel", "altSim2HomePermCheckBox", "altSim2RoamingPermCheckBox",
          "thirdSim2NameLabel", "thirdSim2HomePermCheckBox", "thirdSim2RoamingPermCheckBox",
          "serverBox_3"]

SERVERS = [("host0_ip_line", "ip"), ("port0_line", "port"), ("url_line", "dn"),
           ("url_port_line", "dn_port"), ("url_line_3", "third_ip"), ("url_port_line_3", "third_port")]
PERMISSION_BITS = (("main", 0), ("alt", 1), ("third", 2))
BINDINGS = [
    *[checked(name, 5, "server_params", field, TEXT, validator=DIGITS if "port" in field else None)
      for name, field in SERVERS],
    # Empty alt and third: shown as the main protocol, disabled (config/hooks_servers.cpp).
    bind("mainServProtoComboBox", 16, "protocol", "main", COMBO_DATA),
    bind("altServProtoComboBox", 16, "protocol", "alt", COMBO_DATA),
    bind("thirdServProtoComboBox", 16, "protocol", "third", COMBO_DATA),
    bind("uploadPriorityBox", 18, "upload_mode", "param", COMBO_INDEX),
    bind("intTempCheckBox", 21, "inttemp_upload", "param", CHECK_KEEP),
    bind("intAccCheckBox", 22, "acc_upload", "param", CHECK_KEEP),
    bind("rssiSigCheckBox", 28, "rssi_upload", "param", CHECK_KEEP),
    checked("recordCountLine", 33, "traffic", "record_count", TEXT, validator=DIGITS),
    checked("keepAliveLine", 33, "traffic", "keepalive", TEXT, validator=DIGITS),
    checked("maxPackSizeLine", 33, "traffic", "max_pack_size", TEXT, validator=DIGITS),
    bind("odometrCheckBox", 36, "odometr", "param", CHECK),
    bind("extVoltageCb", 38, "ext_voltage_upload", "param", CHECK_KEEP),
    bind("akbVoltageCb", 39, "akb_voltage_upload", "param", CHECK_KEEP),
    bind("lbsCheckBox", 47, "lbs_upload", "param", CHECK_KEEP),
    bind("accVibCheckBox", 48, "accvib_upload", "param", CHECK_KEEP),
    # The servers a SIM card may use: one bit per server, decimal masks.
    *[bind("%sSim%d%sPermCheckBox" % (server, sim, net), 124 + sim, "sim%d_perm" % sim,
           "%s_net" % ("home" if net == "Home" else "roaming"), MASK_BIT, arg=bit, digits=0)
      for sim in range(2) for net in ("Home", "Roaming") for server, bit in PERMISSION_BITS],
]

TRANSLATIONS = {
    "Основной сервер": ("Main server", "Servidor principal"),
    "Альтернативный сервер": ("Alternative server", "Servidor alternativo"),
    "Дополнительный сервер": ("Additional server", "Servidor adicional"),
    "Адрес сервера:": ("Server address:", "Dirección:"),
    "Порт:": ("Port:", "Puerto:"),
    LIST_LATIN: ("List:", "Lista:"),
    LIST: ("List:", "Lista:"),
    "Протокол:": ("Protocol:", "Protocolo:"),
    "Разрешения": ("Permissions", "Permisos"),
    "Дом": ("Home", "Local"),
    "Роуминг": ("Roaming", "Itinerancia"),
    "Дополнительные параметры": ("Additional parameters", "Parámetros adicionales"),
    "Уровень вибрации:": ("Vibration level:", "Nivel de vibración:"),
    "Акселерометр:": ("Accelerometer:", "Acelerómetro:"),
    "Уровень сигнала RSSI:": ("RSSI signal level:", "Nivel de señal RSSI:"),
    "Данные LBS:": ("LBS data:", "Datos LBS:"),
    "Виртуальный одометр:": ("Virtual odometer:", "Odómetro virtual:"),
    "Напряжение питания:": ("Supply voltage:", "Tensión de alimentación:"),
    "Температура:": ("Temperature:", "Temperatura:"),
    "Напряжение аккумулятора:": ("Battery voltage:", "Tensión de la batería:"),
    "Режим on-line": ("On-line mode", "Modo en línea"),
    "Группировать записи по:": ("Group records by:", "Agrupar registros por:"),
    "Отправка каждые, сек:": ("Send every, s:", "Enviar cada, s:"),
    "Максимальный размер пакета:": ("Maximum packet size:", "Tamaño máximo del paquete:"),
    "Порядок выгрузки:": ("Upload order:", "Orden de envío:"),
}

INDEX = 7
