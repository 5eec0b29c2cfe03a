"""Page 38, servicesPage: time synchronisation and roaming update."""
from kit_d import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def services_page():
    return page(
        "servicesPage",
        group("timeSyncGroupBox", "Синхронизация времени", (5, 0, 251, 191),
              label("label_501", "Синхронизация по NITZ:", (10, 20, 131, 16)),
              label("label_502", "Синхронизация по NTP:", (10, 45, 121, 16)),
              label("label_503", "Сервер NTP 1:", (10, 70, 76, 20)),
              label("label_504", "Сервер NTP 2:", (10, 100, 76, 20)),
              label("label_505", "Сервер NTP 3:", (10, 130, 76, 20)),
              edit("ntpServ0LineEdit", (85, 70, 156, 20), mask=True),
              edit("ntpServ1LineEdit", (85, 100, 156, 20), mask=True),
              edit("ntpServ2LineEdit", (85, 130, 156, 20), mask=True),
              checkbox("nitzSyncCheckBox", (225, 20, 16, 16), text=Notr("")),
              checkbox("ntpSyncCheckBox", (225, 45, 16, 16), text=Notr("")),
              label("label_507", "Сервер NTP 4:", (10, 160, 76, 20)),
              edit("ntpServ3LineEdit", (85, 160, 156, 20), mask=True)),
        group("autoUpdGroupBox", "Обновление прошивки ", (5, 185, 251, 51),
              label("label_506", "Запретить обновление в роуминге:", (10, 25, 196, 16)),
              checkbox("updNotRoamingCheckBox", (225, 25, 16, 16))),
        group("connectDrcParamsGroupBox", "Подключение к DRC", (5, 235, 256, 106)),
    )


SERVICES_ABSENT = ["ntpServ4LineEdit"]


INDEX = 38
PAGE = services_page()
ABSENT = SERVICES_ABSENT

BINDINGS = [
    bind("nitzSyncCheckBox", 154, "nitz_mode", "enable", CHECK),
    # The tracker's ntp_serv_mask of this group is shown nowhere and never written.
    bind("ntpSyncCheckBox", 155, "ntp_mode", "enable", CHECK),
    *family("ntpServ{i}LineEdit", range(4), 155, "ntp_mode", "ntp_serv_{i}", TEXT, validated=True),
    bind("updNotRoamingCheckBox", 156, "roaming_upd_stat", "enable", CHECK),
]

TRANSLATIONS = {
    "Синхронизация времени": ("Time synchronisation", "Sincronización horaria"),
    "Синхронизация по NITZ:": ("Sync by NITZ:", "Sincronizar por NITZ:"),
    "Синхронизация по NTP:": ("Sync by NTP:", "Sincronizar por NTP:"),
    "Сервер NTP 1:": ("NTP server 1:", "Servidor NTP 1:"),
    "Сервер NTP 2:": ("NTP server 2:", "Servidor NTP 2:"),
    "Сервер NTP 3:": ("NTP server 3:", "Servidor NTP 3:"),
    "Сервер NTP 4:": ("NTP server 4:", "Servidor NTP 4:"),
    "Обновление прошивки ": ("Firmware update ", "Actualización de firmware "),
    "Запретить обновление в роуминге:": ("No update while roaming:", "Sin actualizar en roaming:"),
    "Подключение к DRC": ("DRC connection", "Conexión a DRC"),
}
