"""Page 20, iQFreezePage: iQFreeze values and what is sent."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


# Row k: caption object, caption text, value label.
IQFREEZE_ROWS = [
    ("label_210", "Бинарные параметры", "iqfr_flags_lbl"),
    ("label_212", "Температура ХОУ, °C", "iqfr_mt_lbl"),
    ("label_206", "Темп. рефрижератора в секции 2, °C", "iqfr_t2_lbl"),
    ("label_214", "Темп. рефрижератора в секции 3, °C", "iqfr_t3_lbl"),
    ("label_199", "Температура установленная, °C", "iqfr_sp_lbl"),
    ("label_208", "Температура установленная 2, °C", "iqfr_sp2_lbl"),
    ("label_205", "Температура установленная 3, °C", "iqfr_sp3_lbl"),
    ("label_198", "Температура окр. воздуха, C°", "iqfr_ambt_lbl"),
    ("label_209", "Температура ОЖ, °C", "iqfr_afzt_lbl"),
    ("label_202", "Обороты двигателя", "iqfr_rpm_lbl"),
    ("label_221", "Конфигурация компрессора", "iqfr_conf_lbl"),
    ("label_222", "Состояние системы", "iqfr_state_lbl"),
    ("label_223", "Состояние системы в секции 2", "iqfr_state2_lbl"),
    ("label_224", "Состояние системы в секции 3", "iqfr_state3_lbl"),
    ("label_225", "Напряжение аккумулятора, В", "iqfr_batv_lbl"),
    ("label_195", "Сила тока аккумулятора, А", "iqfr_bata_lbl"),
    ("label_207", "Данные датчика температуры 1", "iqfr_adc1_lbl"),
    ("label_211", "Данные датчика температуры 2", "iqfr_adc2_lbl"),
    ("label_197", "Данные датчика температуры 3", "iqfr_adc3_lbl"),
    ("label_196", "Данные датчика температуры 4", "iqfr_adc4_lbl"),
    ("label_213", "Данные датчика температуры 5", "iqfr_adc5_lbl"),
    ("label_203", "Данные датчика температуры 6", "iqfr_adc6_lbl"),
    ("label_200", "Моточасы работы от двигателя, ч", "iqfr_hm_lbl"),
    ("label_201", "Моточасы работы от сети, ч", "iqfr_hme_lbl"),
    ("label_204", "Моточасы общие, ч", "iqfr_hmt_lbl"),
    ("label_226", "Кол-во секунд с начала работы", "iqfr_uptime_lbl"),
    ("label_227", "Время по UTC", "iqfr_time_lbl"),
    ("label_229", "Последняя запись (UTC)", "iqfr_regtime_lbl"),
    ("label_228", "Количество ошибок", "iqfr_alcount_lbl"),
]

IQFREEZE_LEFT = 15  # rows 0..14 in the left half, 15..28 in the right half


def iqfreeze_row_y(k):
    """The first row of each half stands at 79, the next ones every 20 from 100."""
    i = k if k < IQFREEZE_LEFT else k - IQFREEZE_LEFT
    return 79 if i == 0 else 100 + 20 * (i - 1)


def iqfreeze_page():
    rows = []
    for k, (caption, text, value) in enumerate(IQFREEZE_ROWS):
        cx, cw, vx, vw, kx = HALVES["L" if k < IQFREEZE_LEFT else "R"]
        if k >= len(IQFREEZE_ROWS) - 4:
            cx, cw = 337, 160
        y = iqfreeze_row_y(k)
        text_y = 218 if k == 7 else y
        rows += [label(caption, text, Rect(cx, text_y, cw, 16)),
                 value_label(value, Rect(vx, text_y, vw, 16)),
                 check_box("iqfr%d_checkBox" % k, Rect(kx, y, 22, 16))]
    box = group("iQFreezeGroupBox", "iQFreeze", Rect(5, 0, 706, 376), [
        label("label_194", "Разрешить передачу параметров:", Rect(10, 20, 166, 16)),
        check_box("pollIqfreezeCheckBox", Rect(180, 20, 21, 17)),
        label("label_215", "Параметр", Rect(11, 47, 61, 16)),
        label("label_216", "Значение", Rect(187, 46, 47, 16)),
        send_header("label_217", Rect(240, 46, 90, 16)),
        label("label_219", "Параметр", Rect(336, 46, 96, 16)),
        label("label_220", "Значение", Rect(503, 46, 47, 16)),
        send_header("label_218", Rect(579, 46, 91, 16)),
    ] + rows)
    return page("iQFreezePage", [box]), ["iqfr%d_checkBox" % len(IQFREEZE_ROWS)]


INDEX = 20
PAGE, ABSENT = iqfreeze_page()

BINDINGS = [
    bind("pollIqfreezeCheckBox", 26, "iqfreeze_settings", "mode", CHECK),
    *mask_bits("iqfr{i}_checkBox", range(29), 26, "iqfreeze_settings", "params"),
    # The family runs to 31 in the mapping; the page holds 0 to 28.
    *mask_bits("iqfr{i}_checkBox", range(29, 32), 26, "iqfreeze_settings", "params", cls="QCheckBox",
               missing=True),
]

TRANSLATIONS = {
    "iQFreeze": ("iQFreeze", "iQFreeze"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Параметр": ("Parameter", "Parámetro"),
    "Значение": ("Value", "Valor"),
    "Передавать": ("Transmit", "Transmitir"),
    "Бинарные параметры": ("Binary parameters", "Parámetros binarios"),
    "Температура ХОУ, °C": ("Refrigeration unit temperature, °C", "Temperatura del equipo de frío, °C"),
    "Темп. рефрижератора в секции 2, °C": (
        "Reefer temp. in compartment 2, °C",
        "Temp. refrigerador secc. 2, °C"),
    "Темп. рефрижератора в секции 3, °C": (
        "Reefer temp. in compartment 3, °C",
        "Temp. refrigerador secc. 3, °C"),
    "Температура установленная, °C": ("Set point temperature, °C", "Temperatura de consigna, °C"),
    "Температура установленная 2, °C": ("Set point temperature 2, °C", "Temperatura de consigna 2, °C"),
    "Температура установленная 3, °C": ("Set point temperature 3, °C", "Temperatura de consigna 3, °C"),
    "Температура окр. воздуха, C°": ("Ambient air temperature, °C", "Temperatura ambiente, °C"),
    "Температура ОЖ, °C": ("Coolant temperature, °C", "Temperatura del refrigerante, °C"),
    "Обороты двигателя": ("Engine speed", "Régimen del motor"),
    "Конфигурация компрессора": ("Compressor configuration", "Configuración del compresor"),
    "Состояние системы": ("System state", "Estado del sistema"),
    "Состояние системы в секции 2": ("System state in compartment 2", "Estado del sistema, secc. 2"),
    "Состояние системы в секции 3": ("System state in compartment 3", "Estado del sistema, secc. 3"),
    "Напряжение аккумулятора, В": ("Battery voltage, V", "Tensión de la batería, V"),
    "Сила тока аккумулятора, А": ("Battery current, A", "Corriente de la batería, A"),
    "Данные датчика температуры 1": ("Temperature sensor 1 data", "Sensor de temperatura 1"),
    "Данные датчика температуры 2": ("Temperature sensor 2 data", "Sensor de temperatura 2"),
    "Данные датчика температуры 3": ("Temperature sensor 3 data", "Sensor de temperatura 3"),
    "Данные датчика температуры 4": ("Temperature sensor 4 data", "Sensor de temperatura 4"),
    "Данные датчика температуры 5": ("Temperature sensor 5 data", "Sensor de temperatura 5"),
    "Данные датчика температуры 6": ("Temperature sensor 6 data", "Sensor de temperatura 6"),
    "Моточасы работы от двигателя, ч": ("Engine-driven running hours, h", "Horas con motor, h"),
    "Моточасы работы от сети, ч": ("Mains-powered running hours, h", "Horas con red eléctrica, h"),
    "Моточасы общие, ч": ("Total running hours, h", "Horas totales, h"),
    "Кол-во секунд с начала работы": ("Seconds since start", "Segundos desde el arranque"),
    "Время по UTC": ("UTC time", "Hora UTC"),
    "Последняя запись (UTC)": ("Last record (UTC)", "Último registro (UTC)"),
    "Количество ошибок": ("Error count", "Número de errores"),
}
