"""Page 36, geofencePage: geofences."""
from kit_d import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def geofence_page():
    return page(
        "geofencePage",
        group("groupBox_50", "Геозоны", (5, 0, 701, 406),
              button("openKmlFilePushButton", "Открыть KML файл", (10, 25, 126, 24)),
              W("QWidget", "gridLayoutWidget_14", (150, 10, 546, 391),
                layout=grid("mapGridLayout", [])),
              W("QPushButton", "openGeoMapPushButton", (660, 365, 31, 31),
                icon=Icon(":/pict/svg/big_map.svg"), iconSize=Size(20, 20)),
              label("label_459", "Место хранения:", (10, 55, 116, 16)),
              combo("kmlStorgeComboBox", (10, 75, 126, 20)),
              button("writeKmlPushButton", "Записать в терминал", (10, 105, 126, 24)),
              group("groupBox_51", "Текущая геозона", (0, 215, 126, 66),
                    label("label_461", "Номер:", (10, 20, 41, 16)),
                    label("label_462", "Имя:", (10, 40, 41, 16)),
                    label("curGeoNumLabel", TEXT_LABEL, (50, 20, 66, 16)),
                    label("curGeoNameLabel", TEXT_LABEL, (50, 40, 66, 16))),
              group("groupBox_52", "Параметры передачи", (0, 275, 136, 96),
                    label("label_472", "Разрешить передачу:", (10, 20, 111, 20)),
                    checkbox("enableGeoSendCheckBox", (120, 20, 16, 20)),
                    label("label_473", "Высокий приоритет:", (10, 70, 111, 20)),
                    checkbox("priorityGeoCheckBox", (120, 70, 16, 20)),
                    label("label_474", "Внеочередные точки:", (10, 45, 111, 20)),
                    checkbox("extraPoinGeoCheckBox", (120, 45, 16, 20))),
              button("readKmlPushButton", "Считать из терминала", (10, 140, 126, 24)),
              button("saveKmlFilePushButton", "Сохранить KML файл", (10, 175, 126, 24)),
              checkbox("nameGeoCheckBox", (120, 370, 16, 20)),
              label("nameGeoLabel", "Имя геозоны:", (10, 370, 111, 20))),
    )


INDEX = 36
PAGE = geofence_page()

BINDINGS = [bind(name, 136, "geo_config", field, CHECK) for name, field in (
    ("enableGeoSendCheckBox", "enable"), ("extraPoinGeoCheckBox", "extra_point"),
    ("priorityGeoCheckBox", "priority_point"), ("nameGeoCheckBox", "name"))]

TRANSLATIONS = {
    "Геозоны": ("Geofences", "Geocercas"),
    "Открыть KML файл": ("Open KML file", "Abrir archivo KML"),
    "Место хранения:": ("Storage:", "Almacenamiento:"),
    "Записать в терминал": ("Write to tracker", "Escribir al terminal"),
    "Текущая геозона": ("Current geofence", "Geocerca actual"),
    "Номер:": ("No.:", "N.º:"),
    "Имя:": ("Name:", "Nombre:"),
    "Параметры передачи": ("Transmission", "Transmisión"),
    "Разрешить передачу:": ("Allow sending:", "Permitir envío:"),
    "Высокий приоритет:": ("High priority:", "Alta prioridad:"),
    "Внеочередные точки:": ("Extra points:", "Puntos extra:"),
    "Считать из терминала": ("Read from tracker", "Leer del terminal"),
    "Сохранить KML файл": ("Save KML file", "Guardar archivo KML"),
    "Имя геозоны:": ("Geofence name:", "Nombre de geocerca:"),
}
