"""Page 37, wifiPage: WiFi."""
from kit_d import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


WIFI_BSSID_LIST_COUNT = 4

WIFI_STA_COUNT = 4


def wifi_bssid_grid():
    items = [
        (0, 0, label("label_59", Notr("№"), alignment=CENTER, **fixed(20, 20))),
        (0, 1, label("label_73", Notr("BSSID"), alignment=CENTER, **fixed(110, 20))),
        (0, 2, label("label_74", Notr("RSSI"), alignment=CENTER, **fixed(50, 20))),
    ]
    none = Set("Qt::NoTextInteraction")
    for n in range(WIFI_BSSID_LIST_COUNT):
        items += [
            (n + 1, 0, label("wifiBssid%dNumLabel" % n, TEXT_LABEL, alignment=CENTER,
                             textInteractionFlags=none, **fixed(20, 16))),
            (n + 1, 1, label("wifiBssid%dLabel" % n, TEXT_LABEL, alignment=CENTER,
                             textInteractionFlags=Set("Qt::TextSelectableByMouse"),
                             **fixed(110, 16))),
            (n + 1, 2, label("wifiBssid%dRssiLabel" % n, TEXT_LABEL, alignment=CENTER,
                             textInteractionFlags=none, **fixed(50, 16))),
        ]
    return grid("gridLayout_10", items, sizeConstraint=MIN_AND_MAX)


def wifi_station_grid():
    items = [
        (0, 0, label("label_400", Notr("SSID"), alignment=CENTER, **fixed(130, 20))),
        (0, 1, label("label_401", "Пароль", alignment=CENTER,
                     maximumSize=Size(MAXSIZE, 20))),
    ]
    for n in range(WIFI_STA_COUNT):
        items += [
            (n + 1, 0, edit("wifiStaSsid%dLineEdit" % n, **fixed(130, 20))),
            # Stored network passwords are masked except while being typed.
            (n + 1, 1, edit("wifiStaPass%dLineEdit" % n,
                            echoMode=Enum("QLineEdit::PasswordEchoOnEdit"), **fixed(130, 20))),
        ]
    items.append((5, 0, button("scanWifiApPushButton", "Сканировать", **fixed(130, 20))))
    return grid("gridLayout_3", items, verticalSpacing=8, sizeConstraint=FIXED_SIZE)


def wifi_page():
    return page(
        "wifiPage",
        group("wifiPositioningGroupBox", "Позиционирование по WiFi", (5, 50, 236, 126),
              label("label_5", "Макс. видимых WiFi точек:", (10, 25, 141, 20)),
              edit("maxWiFiSendPointLineEdit", (170, 25, 51, 20), maxLength=3),
              label("label_6", "Запись новых WiFi точек:", (10, 55, 141, 20)),
              label("label_49", "Передача локальных MAC:", (10, 80, 141, 20)),
              label("label_52", "Передача широковещательных MAC:", (10, 105, 191, 20)),
              checkbox("writeWifiEventPointCheckBox", (205, 55, 16, 20)),
              checkbox("sendWifiLocalMacCheckBox", (205, 80, 16, 20)),
              checkbox("sendWifiBroadcastMacCheckBox", (205, 105, 16, 20))),
        group("groupBox_54", "Список видимых WiFi точек", (5, 180, 216, 151),
              W("QWidget", "gridLayoutWidget_27", (5, 20, 196, 121),
                layout=wifi_bssid_grid())),
        group("groupBox_55", "Основные настройки WiFi", (5, 0, 236, 51),
              label("label_399", "Режим:", (10, 25, 41, 20)),
              combo("wifiRoleComboBox", (55, 25, 166, 20))),
        group("wifiStationGroupBox", "Режим WiFi станции", (245, 0, 326, 221),
              W("QWidget", "gridLayoutWidget_28", (10, 45, 276, 162),
                layout=wifi_station_grid()),
              checkbox("enWifiOpenCheckBox", (205, 20, 16, 20)),
              label("label_499", "Подключаться к открытым сетям:", (10, 20, 181, 20))),
    )


WIFI_ABSENT = ["wifiBssid4NumLabel", "wifiBssid4Label", "wifiBssid4RssiLabel",
               "wifiStaSsid4LineEdit", "wifiStaPass4LineEdit"]


INDEX = 37
PAGE = wifi_page()
ABSENT = WIFI_ABSENT

BINDINGS = [
    checked("maxWiFiSendPointLineEdit", 139, "wifi_positioning", "max_send_point", TEXT, validator=DIGITS),
    bind("writeWifiEventPointCheckBox", 139, "wifi_positioning", "write_event_point", CHECK),
    bind("sendWifiLocalMacCheckBox", 139, "wifi_positioning", "send_local_mac", CHECK),
    bind("sendWifiBroadcastMacCheckBox", 139, "wifi_positioning", "send_broadcast_mac", CHECK),
    bind("wifiRoleComboBox", 148, "wifi_role", "param", COMBO_DATA),
    *[row for i in range(4) for row in (
        checked("wifiStaSsid%dLineEdit" % i, 149, "wifi_sta_%d" % i, "ssid", TEXT),
        checked("wifiStaPass%dLineEdit" % i, 149, "wifi_sta_%d" % i, "pass", TEXT))],
    bind("enWifiOpenCheckBox", 153, "wifi_open", "enable", CHECK),
]

TRANSLATIONS = {
    "Позиционирование по WiFi": ("WiFi positioning", "Posicionamiento por WiFi"),
    "Макс. видимых WiFi точек:": ("Max. visible access points:", "Máx. puntos WiFi visibles:"),
    "Запись новых WiFi точек:": ("Record new access points:", "Registrar nuevos puntos WiFi:"),
    "Передача локальных MAC:": ("Send local MACs:", "Enviar MAC locales:"),
    "Передача широковещательных MAC:": ("Send broadcast MACs:", "Enviar MAC de difusión:"),
    "Список видимых WiFi точек": ("Visible access points", "Puntos WiFi visibles"),
    "Основные настройки WiFi": ("WiFi settings", "Ajustes de WiFi"),
    "Режим:": ("Mode:", "Modo:"),
    "Режим WiFi станции": ("WiFi station mode", "Modo estación WiFi"),
    "Пароль": ("Password", "Contraseña"),
    "Сканировать": ("Scan", "Escanear"),
    "Подключаться к открытым сетям:": ("Join open networks:", "Conectar a redes abiertas:"),
}
