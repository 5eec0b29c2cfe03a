"""Page 19, canLogPage: CAN log values and what is sent."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


# (half, caption object, caption text, value label number, check box number)
CANLOG_ROWS = [
    ("L", "label_58", "Полный расход топлива, л", 0, 3),
    ("L", "label_61", "Обороты двигателя, об/мин", 1, 5),
    ("L", "label_62", "Температура двигателя", 2, 6),
    ("L", "label_70", "Полное время работы двигателя, ч ", 3, 1),
    ("L", "label_91", "Полный пробег ТС, км", 4, 2),
    ("L", "label_430", "Скорость ТС, км/ч", 20, 7),
    ("L", "label_92", "Уровень топлива в баке, % или л", 5, 4),
    ("L", "label_93", "Нагрузка на ось 1, кг", 8, 8),
    ("L", "label_94", "Нагрузка на ось 2, кг", 9, 9),
    ("L", "label_95", "Нагрузка на ось 3, кг", 10, 10),
    ("L", "label_96", "Нагрузка на ось 4, кг", 11, 11),
    ("R", "label_97", "Нагрузка на ось 5, кг", 12, 12),
    ("R", "label_98", "Время жатки, ч", 13, 16),
    ("R", "label_99", "Убранная площадь, га", 14, 17),
    ("R", "label_100", "Количество собранного урожая, т", 15, 18),
    ("R", "label_101", "Влажность зерна, %", 16, 19),
    ("R", "label_103", "Нагрузка на двигатель, %", 18, 20),
    ("R", "label_104", "Уровень жидкости AdBLUE, л", 19, 14),
    ("R", "label_102", "Охранная система", 6, 0),
    ("R", "label_105", "Контроллеры аварий", 7, 13),
    ("R", "label_106", "Состояние сельхозтехники", 17, 15),
]


def can_log_page():
    rows = []
    left = [r for r in CANLOG_ROWS if r[0] == "L"]
    right = [r for r in CANLOG_ROWS if r[0] == "R"]
    for half_rows in (left, right):
        for i, (half, caption, text, value, check) in enumerate(half_rows):
            cx, cw, vx, vw, kx = HALVES[half]
            y = 82 + 22 * i
            rows += [label(caption, text, Rect(cx, y, cw, 16)),
                     value_label("can%d_lbl" % value, Rect(vx, y, vw, 16)),
                     check_box("can%d_checkBox" % check, Rect(kx, y, 22, 16))]
    box = group("canLogGroupBox", "CAN-LOG", Rect(5, 0, 696, 366), [
        label("label_107", "Разрешить передачу параметров:", Rect(10, 25, 171, 16)),
        check_box("pollCanLogcheckBox", Rect(185, 25, 21, 17)),
        label("label_108", "Параметр", Rect(11, 57, 76, 16)),
        label("label_109", "Значение", Rect(187, 57, 47, 16)),
        send_header("label_110", Rect(240, 57, 90, 16)),
        label("label_132", "Параметр", Rect(336, 57, 126, 16)),
        label("label_133", "Значение", Rect(503, 57, 47, 16)),
        send_header("label_131", Rect(579, 57, 91, 16)),
        button("showSecurityStateFlags", "Расшифровать состояние техники", Rect(475, 335, 201, 23)),
    ] + rows)
    return page("canLogPage", [box]), ["can21_lbl", "can21_checkBox"]


INDEX = 19
PAGE, ABSENT = can_log_page()

BINDINGS = [
    bind("pollCanLogcheckBox", 25, "can_log_settings", "mode", CHECK),
    *mask_bits("can{i}_checkBox", range(21), 25, "can_log_settings", "params"),
]

TRANSLATIONS = {
    "CAN-LOG": ("CAN-LOG", "CAN-LOG"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Параметр": ("Parameter", "Parámetro"),
    "Значение": ("Value", "Valor"),
    "Передавать": ("Transmit", "Transmitir"),
    "Расшифровать состояние техники": ("Decode vehicle state", "Descifrar el estado del vehículo"),
    "Полный расход топлива, л": ("Total fuel used, l", "Consumo total de combustible, l"),
    "Обороты двигателя, об/мин": ("Engine speed, rpm", "Régimen del motor, rpm"),
    "Температура двигателя": ("Engine temperature", "Temperatura del motor"),
    "Полное время работы двигателя, ч ": ("Total engine hours, h ", "Horas totales del motor, h "),
    "Полный пробег ТС, км": ("Total vehicle distance, km", "Distancia total del vehículo, km"),
    "Скорость ТС, км/ч": ("Vehicle speed, km/h", "Velocidad del vehículo, km/h"),
    "Уровень топлива в баке, % или л": ("Fuel level in tank, % or l", "Nivel de combustible, % o l"),
    "Нагрузка на ось 1, кг": ("Axle 1 load, kg", "Carga del eje 1, kg"),
    "Нагрузка на ось 2, кг": ("Axle 2 load, kg", "Carga del eje 2, kg"),
    "Нагрузка на ось 3, кг": ("Axle 3 load, kg", "Carga del eje 3, kg"),
    "Нагрузка на ось 4, кг": ("Axle 4 load, kg", "Carga del eje 4, kg"),
    "Нагрузка на ось 5, кг": ("Axle 5 load, kg", "Carga del eje 5, kg"),
    "Время жатки, ч": ("Header operating time, h", "Tiempo de trabajo del cabezal, h"),
    "Убранная площадь, га": ("Harvested area, ha", "Superficie cosechada, ha"),
    "Количество собранного урожая, т": ("Harvested crop, t", "Cosecha recogida, t"),
    "Влажность зерна, %": ("Grain moisture, %", "Humedad del grano, %"),
    "Нагрузка на двигатель, %": ("Engine load, %", "Carga del motor, %"),
    "Уровень жидкости AdBLUE, л": ("AdBLUE level, l", "Nivel de AdBLUE, l"),
    "Охранная система": ("Security system", "Sistema de seguridad"),
    "Контроллеры аварий": ("Alarm controllers", "Controladores de averías"),
    "Состояние сельхозтехники": ("Farm machinery state", "Estado de la maquinaria agrícola"),
}
