"""Page 11, bleScanPage: the tracker's BLE scan."""
from kit_b import *  # noqa: F401,F403


def ble_scan_page():
    table = W("QTableWidget", "bleDevsTable", (10, 20, 696, 361), props=[
        ("editTriggers", Set("QAbstractItemView::NoEditTriggers")),
        ("alternatingRowColors", True),
        ("selectionMode", Enum("QAbstractItemView::SingleSelection")),
        ("selectionBehavior", Enum("QAbstractItemView::SelectRows")),
        ("sortingEnabled", True),
    ], attrs=[
        ("horizontalHeaderMinimumSectionSize", 25),
        ("horizontalHeaderHighlightSections", False),
        ("verticalHeaderVisible", False),
        ("verticalHeaderMinimumSectionSize", 20),
        ("verticalHeaderDefaultSectionSize", 20),
        ("verticalHeaderHighlightSections", False),
    ], columns=["№", "MAC-адрес", "RSSI", "Имя"],
)
    return page("bleScanPage",
                box("groupBox_10", "BLE сканер", (0, 0, 706, 416),
                    table,
                    button("scanBlePushButton", "Поиск BLE устройств", (570, 390, 131, 23))))


INDEX = 11
PAGE = ble_scan_page()

TRANSLATIONS = {
    "BLE сканер": ("BLE scanner", "Escáner BLE"),
    "№": ("No.", "N.º"),
    "MAC-адрес": ("MAC address", "Dirección MAC"),
    "RSSI": ("RSSI", "RSSI"),
    "Имя": ("Name", "Nombre"),
    "Поиск BLE устройств": ("Find BLE devices", "Buscar dispositivos BLE"),
}
