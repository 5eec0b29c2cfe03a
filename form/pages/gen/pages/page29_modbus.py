"""Page 29, modbusPage: Modbus parameters."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


MODBUS_PARAMS = 32


def modbus_page():
    box = group("groupBox_29", "Modbus", Rect(5, 0, 706, 416), [
        table("modbusTableWidget", Rect(10, 50, 696, 366),
              ["№", "Значение", "Передача", "Адрес", "Запрос", "Точность float", "Регистр",
               "Формула", "Описание"],
              rows=MODBUS_PARAMS, numbered=True,
              attrs=[("horizontalHeaderHighlightSections", False)]),
        label("label_360", "Разрешить передачу параметров:", Rect(10, 25, 171, 20)),
        check_box("enableSendModbusParamsCheckBox", Rect(190, 25, 16, 20)),
    ])
    return page("modbusPage", [box]), []


INDEX = 29
PAGE, ABSENT = modbus_page()

BINDINGS = [bind("enableSendModbusParamsCheckBox", 119, "mdb_send_params", "enable", CHECK)]

TRANSLATIONS = {
    "Modbus": ("Modbus", "Modbus"),
    "№": ("No.", "N.º"),
    "Значение": ("Value", "Valor"),
    "Передача": ("Transmit", "Transmisión"),
    "Адрес": ("Address", "Dirección"),
    "Запрос": ("Request", "Solicitud"),
    "Точность float": ("Float precision", "Precisión float"),
    "Регистр": ("Register", "Registro"),
    "Формула": ("Formula", "Fórmula"),
    "Описание": ("Description", "Descripción"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
}
