"""Page 12, bleFlsPage: BLE fuel sensors."""
from kit_b import *  # noqa: F401,F403


def ble_fls_page():
    headers = ["№", "Тип", "MAC-адрес", "Уровень", "Темп-ра"]
    headers += [f"Парам.{i}" for i in range(8)]
    headers[5] = (headers[5], Set("AlignLeft|AlignVCenter"))  # uic adds the Qt:: scope here
    table = W("QTableWidget", "bleSensorsTableWidget", (10, 20, 696, 366), props=[
        ("editTriggers", Set("QAbstractItemView::NoEditTriggers")),
    ], attrs=[
        ("horizontalHeaderMinimumSectionSize", 25),
        ("verticalHeaderVisible", False),
        ("verticalHeaderMinimumSectionSize", 20),
        ("verticalHeaderDefaultSectionSize", 20),
    ], columns=headers, checks=["sortingEnabled=false"])
    return page("bleFlsPage",
                box("groupBox_12", "Настройка датчиков BLE", (0, 0, 706, 391), table))


INDEX = 12
PAGE = ble_fls_page()

TRANSLATIONS = {
    "Настройка датчиков BLE": ("BLE sensors", "Sensores BLE"),
    "№": ("No.", "N.º"),
    "Тип": ("Type", "Tipo"),
    "MAC-адрес": ("MAC address", "Dirección MAC"),
    "Уровень": ("Level", "Nivel"),
    "Темп-ра": ("Temp.", "Temp."),
    "Парам.0": ("Param.0", "Parám.0"),
    "Парам.1": ("Param.1", "Parám.1"),
    "Парам.2": ("Param.2", "Parám.2"),
    "Парам.3": ("Param.3", "Parám.3"),
    "Парам.4": ("Param.4", "Parám.4"),
    "Парам.5": ("Param.5", "Parám.5"),
    "Парам.6": ("Param.6", "Parám.6"),
    "Парам.7": ("Param.7", "Parám.7"),
}
