"""Page 21, canPage: FMS values and what is sent."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


# In row order: parameter number n and its name; n is the parameter's bit.
FMS_LEFT = [
    (0, "Полный расход топлива, л:"),
    (13, "Полный расход топлива высокоточный, л:"),
    (1, "Уровень топлива в баке, % или л:"),
    (14, "Уровень топлива во втором баке, % или л:"),
    (2, "Температура двигателя, ℃:"),
    (3, "Обороты двигателя, об/мин:"),
    (4, "Полное время работы двигателя, ч :"),
    (5, "Полный пробег ТС, км:"),
    (15, "Скорость ТС, км/ч:"),
    (6, "Нагрузка на двигатель, %:"),
    (7, "Положение педали акселератора, %:"),
    (8, "Нагрузка на ось 1, кг:"),
    (9, "Нагрузка на ось 2, кг:"),
    (10, "Нагрузка на ось 3, кг:"),
    (11, "Нагрузка на ось 4, кг:"),
    (12, "Нагрузка на ось 5, кг:"),
]

FMS_RIGHT = [
    (16, "Давление масла, кПа:"),
    (17, "Температура масла, ℃: "),
    (18, "Уровень масла, %:"),
    (19, "Положение педали тормоза, %:"),
    (20, "Тормозной момент, %: "),
    (21, "Крутящий момент, %: "),
    (22, "Текущая передача:"),
    (23, "Общий вес, кг:"),
    (24, "Давление тормоза 1, кПа:"),
    (25, "Давление тормоза 2, кПа:"),
    (26, "Расход в час, л:"),
    (27, "Уровень AdBlue, %:"),
]

FMS_COUNT = len(FMS_LEFT) + len(FMS_RIGHT)


def fms_page():
    items = [
        (0, 0, label("label_251", "Параметр")),
        (0, 1, label("label_252", "Значение", props=[("alignment", CENTER)])),
        (0, 2, label("label_253", "Передавать", props=[("alignment", CENTER), ("wordWrap", True)])),
        (0, 3, label("label_276", "Параметр")),
        (0, 4, label("label_277", "Значение", props=[("alignment", CENTER)])),
        (0, 5, label("label_278", "Передавать", props=[("alignment", CENTER), ("wordWrap", True)])),
    ]
    for column, block in ((0, FMS_LEFT), (3, FMS_RIGHT)):
        for i, (n, text) in enumerate(block):
            row = i + 1
            value = value_label("fms%d_lbl" % n, centred=True)
            if n == FMS_COUNT - 1:
                value.checks.append("maximumSize=16777215,16777215")  # the one without a limit
            else:
                value.props.append(("maximumSize", Size(75, 16)))
            items += [(row, column, label("fms%d_NameLbl" % n, text)),
                      (row, column + 1, value),
                      (row, column + 2, check_box("fms%d_checkBox" % n,
                                                  props=[("maximumSize", Size(16, 16))]))]
    grid = L("QGridLayout", "fmsGridLayout", grid_props(6, 4), items,
             attrs=[("columnminimumwidth", "0,80,0,0,0,0")])
    box = group("canLogGroupBox_2", "J1939 (FMS)", Rect(5, 0, 696, 406), [
        label("label_139", "Разрешить передачу параметров:", Rect(10, 20, 176, 16)),
        check_box("pollFmsCheckBox", Rect(185, 20, 21, 17)),
        grid_holder("gridLayoutWidget_6", Rect(10, 45, 686, 361), grid),
    ])
    absent = ["fms%d_%s" % (FMS_COUNT, kind) for kind in ("NameLbl", "lbl", "checkBox")]
    return page("canPage", [box]), absent


INDEX = 21
PAGE, ABSENT = fms_page()

BINDINGS = [
    bind("pollFmsCheckBox", 54, "fms_settings", "mode", CHECK),
    *mask_bits("fms{i}_checkBox", range(28), 54, "fms_settings", "params", signal=STATE_CHANGED),
]

TRANSLATIONS = {
    "J1939 (FMS)": ("J1939 (FMS)", "J1939 (FMS)"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Параметр": ("Parameter", "Parámetro"),
    "Значение": ("Value", "Valor"),
    "Передавать": ("Transmit", "Transmitir"),
    "Полный расход топлива, л:": ("Total fuel used, l:", "Consumo total de combustible, l:"),
    "Полный расход топлива высокоточный, л:": (
        "Total fuel used (high resolution), l:",
        "Consumo total de combustible (alta resolución), l:"),
    "Уровень топлива в баке, % или л:": (
        "Fuel level in tank, % or l:",
        "Nivel de combustible en el depósito, % o l:"),
    "Уровень топлива во втором баке, % или л:": (
        "Fuel level in second tank, % or l:",
        "Nivel de combustible en el segundo depósito, % o l:"),
    "Температура двигателя, ℃:": ("Engine temperature, ℃:", "Temperatura del motor, ℃:"),
    "Обороты двигателя, об/мин:": ("Engine speed, rpm:", "Régimen del motor, rpm:"),
    "Полное время работы двигателя, ч :": ("Total engine hours, h :", "Horas totales del motor, h :"),
    "Полный пробег ТС, км:": ("Total vehicle distance, km:", "Distancia total del vehículo, km:"),
    "Скорость ТС, км/ч:": ("Vehicle speed, km/h:", "Velocidad del vehículo, km/h:"),
    "Нагрузка на двигатель, %:": ("Engine load, %:", "Carga del motor, %:"),
    "Положение педали акселератора, %:": (
        "Accelerator pedal position, %:",
        "Posición del pedal del acelerador, %:"),
    "Нагрузка на ось 1, кг:": ("Axle 1 load, kg:", "Carga del eje 1, kg:"),
    "Нагрузка на ось 2, кг:": ("Axle 2 load, kg:", "Carga del eje 2, kg:"),
    "Нагрузка на ось 3, кг:": ("Axle 3 load, kg:", "Carga del eje 3, kg:"),
    "Нагрузка на ось 4, кг:": ("Axle 4 load, kg:", "Carga del eje 4, kg:"),
    "Нагрузка на ось 5, кг:": ("Axle 5 load, kg:", "Carga del eje 5, kg:"),
    "Давление масла, кПа:": ("Oil pressure, kPa:", "Presión del aceite, kPa:"),
    "Температура масла, ℃: ": ("Oil temperature, ℃: ", "Temperatura del aceite, ℃: "),
    "Уровень масла, %:": ("Oil level, %:", "Nivel de aceite, %:"),
    "Положение педали тормоза, %:": ("Brake pedal position, %:", "Posición del pedal de freno, %:"),
    "Тормозной момент, %: ": ("Retarder torque, %: ", "Par de frenado, %: "),
    "Крутящий момент, %: ": ("Engine torque, %: ", "Par motor, %: "),
    "Текущая передача:": ("Current gear:", "Marcha actual:"),
    "Общий вес, кг:": ("Gross weight, kg:", "Peso total, kg:"),
    "Давление тормоза 1, кПа:": ("Brake pressure 1, kPa:", "Presión de freno 1, kPa:"),
    "Давление тормоза 2, кПа:": ("Brake pressure 2, kPa:", "Presión de freno 2, kPa:"),
    "Расход в час, л:": ("Fuel rate per hour, l:", "Consumo por hora, l:"),
    "Уровень AdBlue, %:": ("AdBlue level, %:", "Nivel de AdBlue, %:"),
}
