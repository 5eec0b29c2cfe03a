"""Page 41, servicePage: the service wizard's start."""
from kit_d import *  # noqa: F401,F403


def service_page():
    return page(
        "servicePage",
        group("groupBox_24", "Сервис", (5, 0, 701, 396),
              button("newInstallPushButton", "Новая установка", (15, 95, 151, 26)),
              button("checkObjectPushButton", "Проверка объекта", (15, 140, 151, 26)),
              button("connectToHostingPushButton", "Подключиться к хостингу",
                     (15, 50, 151, 26)),
              label("label_127", "Подключение к хостингу:", (15, 20, 126, 16)),
              label("connectToHostingLabel", TEXT_LABEL, (150, 20, 101, 16)),
              button("systemInfoPushButton", "Сведения о системе", (15, 185, 151, 26)),
              button("checkTankCalibrationPushButton", "Пролив бака", (15, 225, 151, 26))),
    )


INDEX = 41
PAGE = service_page()

TRANSLATIONS = {
    "Сервис": ("Service", "Servicio"),
    "Новая установка": ("New installation", "Nueva instalación"),
    "Проверка объекта": ("Vehicle check", "Comprobar vehículo"),
    "Подключиться к хостингу": ("Connect to hosting", "Conectar al hosting"),
    "Подключение к хостингу:": ("Hosting connection:", "Conexión al hosting:"),
    "Сведения о системе": ("System information", "Información del sistema"),
    "Пролив бака": ("Tank spill check", "Prueba de vertido"),
}
