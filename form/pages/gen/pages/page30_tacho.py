"""Page 30, tachoPage: tachograph."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


# Row k + 1: name label, its text, value label; the check box is tachoSend<k>_checkBox.
TACHO_ROWS = [
    ("label_367", "Режим работы тахографа:", "tachoMode_lbl"),
    ("label_368", "Время тахографа Unix time:", "tachoTime_lbl"),
    ("label_369", "Флаги состояния тахографа:", "tachoFlags_lbl"),
    ("label_371", "Скорость по тахографу км/ч:", "tachoSpeed_lbl"),
    ("label_372", "Пройденная дистанция км:", "tachoDist_lbl"),
    ("label_362", "Дистанция поездки км:", "tachoTrip_lbl"),
    ("label_373", "Состояние слота и деятельности 1:", "tachoCard1_lbl"),
    ("label_370", "Состояние слота и деятельности 2:", "tachoCard2_lbl"),
    ("label_363", "Номер карты в слоте 1:", "tachoCnum1_lbl"),
    ("label_374", "Номер карты в слоте 2:", "tachoCnum2_lbl"),
    ("label_375", "Время текущей деятельности 1:", "tachoCtime1_lbl"),
    ("label_376", "Время текущей деятельности 2:", "tachoCtime2_lbl"),
]


def tacho_page():
    items = [
        (0, 0, label("label_364", "Параметр")),
        (0, 1, label("label_366", "Значение", props=[("alignment", CENTER)])),
        (0, 2, label("label_365", "Передавать", props=[("alignment", CENTER), ("wordWrap", True)])),
    ]
    for k, (name, text, value) in enumerate(TACHO_ROWS):
        items += [(k + 1, 0, label(name, text)),
                  (k + 1, 1, value_label(value, centred=True)),
                  (k + 1, 2, check_box("tachoSend%d_checkBox" % k))]
    grid = L("QGridLayout", "tachoGridLayout", grid_props(constraint=False), items)
    ddd = group("groupBox_32", "DDD файлы", Rect(0, 140, 221, 156), [
        label("label_380", "Номер слота карты:", Rect(10, 20, 101, 20)),
        combo("dddSlotComboBox", Rect(110, 20, 106, 20), items=["Слот 1", "Слот 2"]),
        label("label_381", "Сервер:", Rect(10, 50, 61, 20)),
        combo("dddServerComboBox", Rect(110, 50, 106, 20)),
        button("sendDddToServerPushButton", "Передать на сервер", Rect(95, 80, 121, 23)),
        button("saveDddToPcPushButton", "Сохранить", Rect(95, 120, 121, 23)),
    ])
    box = group("groupBox_31", "Тахографы", Rect(5, 0, 696, 386), [
        label("label_361", "Разрешить передачу параметров:", Rect(10, 20, 171, 16)),
        check_box("enableSendTachoCheckBox", Rect(200, 20, 21, 17)),
        grid_holder("gridLayoutWidget_15", Rect(240, 15, 426, 293), grid),
        label("label_377", "Тип тахографа:", Rect(10, 50, 81, 20)),
        combo("tachoTypeComboBox", Rect(110, 50, 106, 20)),
        label("label_378", "ID пользователя:", Rect(10, 80, 91, 20)),
        line_edit("tachoUserIdLineEdit", Rect(110, 80, 106, 20), 16, no_mask=True),
        label("label_379", "Ключ авторизации:", Rect(10, 110, 96, 20)),
        # The key is a secret: shown only while it is being edited.
        line_edit("tachoAuthKeyLineEdit", Rect(110, 110, 106, 20), 16, no_mask=True,
                  props=[("echoMode", Enum("QLineEdit::PasswordEchoOnEdit"))]),
        ddd,
    ])
    return page("tachoPage", [box]), ["tachoSend%d_checkBox" % len(TACHO_ROWS)]


INDEX = 30
PAGE, ABSENT = tacho_page()

BINDINGS = [
    bind("enableSendTachoCheckBox", 120, "tacho_send_params", "enable", CHECK),
    *mask_bits("tachoSend{i}_checkBox", range(12), 120, "tacho_send_params", "mask", digits=4),
    bind("tachoTypeComboBox", 121, "tacho_config", "type", COMBO_INT),
    bind("tachoUserIdLineEdit", 121, "tacho_config", "user_id", TEXT),
    bind("tachoAuthKeyLineEdit", 121, "tacho_config", "auth_key", TEXT),
]

TRANSLATIONS = {
    "Тахографы": ("Tachographs", "Tacógrafos"),
    "Разрешить передачу параметров:": ("Allow sending parameters:", "Permitir envío de parámetros:"),
    "Параметр": ("Parameter", "Parámetro"),
    "Значение": ("Value", "Valor"),
    "Передавать": ("Transmit", "Transmitir"),
    "Режим работы тахографа:": ("Tachograph mode:", "Modo del tacógrafo:"),
    "Время тахографа Unix time:": ("Tachograph time, Unix time:", "Hora del tacógrafo, tiempo Unix:"),
    "Флаги состояния тахографа:": ("Tachograph state flags:", "Indicadores de estado del tacógrafo:"),
    "Скорость по тахографу км/ч:": ("Tachograph speed, km/h:", "Velocidad del tacógrafo, km/h:"),
    "Пройденная дистанция км:": ("Distance travelled, km:", "Distancia recorrida, km:"),
    "Дистанция поездки км:": ("Trip distance, km:", "Distancia del viaje, km:"),
    "Состояние слота и деятельности 1:": ("Slot 1 state and activity:", "Estado y actividad de la ranura 1:"),
    "Состояние слота и деятельности 2:": ("Slot 2 state and activity:", "Estado y actividad de la ranura 2:"),
    "Номер карты в слоте 1:": ("Card number in slot 1:", "Número de tarjeta en la ranura 1:"),
    "Номер карты в слоте 2:": ("Card number in slot 2:", "Número de tarjeta en la ranura 2:"),
    "Время текущей деятельности 1:": ("Current activity time 1:", "Tiempo de la actividad actual 1:"),
    "Время текущей деятельности 2:": ("Current activity time 2:", "Tiempo de la actividad actual 2:"),
    "Тип тахографа:": ("Tachograph type:", "Tipo tacógrafo:"),
    "ID пользователя:": ("User ID:", "ID de usuario:"),
    "Ключ авторизации:": ("Authorization key:", "Clave de acceso:"),
    "DDD файлы": ("DDD files", "Archivos DDD"),
    "Номер слота карты:": ("Card slot number:", "Ranura de tarjeta:"),
    "Слот 1": ("Slot 1", "Ranura 1"),
    "Слот 2": ("Slot 2", "Ranura 2"),
    "Сервер:": ("Server:", "Servidor:"),
    "Передать на сервер": ("Send to server", "Enviar al servidor"),
    "Сохранить": ("Save", "Guardar"),
}
