"""Page 31, fotocamPage: cameras."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def fotocam_page():
    digital = group("groupBox_33", "Настройки цифровых фотокамер", Rect(5, 0, 201, 106), [
        label("label_39", "Адрес камеры:", Rect(10, 20, 76, 21)),
        line_edit("camAddrLineEdit", Rect(90, 20, 106, 20), 3),
        label("label_41", "Разрешение:", Rect(10, 50, 71, 21)),
        label("label_66", "Степень сжатия:", Rect(10, 80, 86, 21)),
        combo("camResolutionComboBox", Rect(90, 50, 106, 20)),
        line_edit("camCompressionLineEdit", Rect(90, 80, 106, 20), 3),
    ])
    snapshot = group("groupBox_14", "Передача снимка", Rect(260, 0, 261, 176), [
        combo("camChanelComboBox", Rect(100, 20, 151, 20)),
        label("label_422", "Канал камеры:", Rect(10, 20, 81, 21)),
        button("sendSnapToServerPushButton", "Передать или сохранить", Rect(100, 105, 151, 23)),
        combo("camServerComboBox", Rect(100, 50, 151, 20)),
        label("label_382", "Получатель:", Rect(10, 50, 76, 20)),
        label("label_423", "Передача времени UTC последнего снимка:", Rect(10, 80, 216, 16)),
        check_box("sendLastSnapshotTimeCheckBox", Rect(235, 80, 16, 17)),
        button("getSnapShotPushButton", "Получить снимок", Rect(100, 140, 151, 21)),
    ])
    analog_items = [
        (0, 0, label("label_463", "Параметр", props=[("alignment", CENTER)])),
        (0, 1, label("label_466", "Камера 0", props=[("alignment", CENTER)])),
        (0, 2, label("label_467", "Камера 1", props=[("alignment", CENTER)])),
        (1, 0, label("label_464", "Наложение времени")),
        (1, 1, check_box("cam0TimeOverlayCheckBox")),
        (1, 2, check_box("cam1TimeOverlayCheckBox")),
        (2, 0, label("label_465", "Наложение координат")),
        (2, 1, check_box("cam0CoordOverlayCheckBox")),
        (2, 2, check_box("cam1CoordOverlayCheckBox")),
        (3, 0, label("label_468", "Коэффициент сжатия")),
        (3, 1, line_edit("cam0RatioLineEdit", max_length=3)),
        (3, 2, line_edit("cam1RatioLineEdit", max_length=3)),
    ]
    analog = group("analogCamConfigGroupBox", "Настройки аналоговых фотокамер", Rect(5, 110, 261, 111), [
        grid_holder("gridLayoutWidget_16", Rect(10, 20, 246, 89),
                    L("QGridLayout", "analogCamConfigGridLayout", grid_props(), analog_items,
                      attrs=[("rowminimumheight", "16,16,16,20")])),
    ])
    power = group("powerCamGroupBox", "Питание аналоговых фотокамер", Rect(5, 230, 341, 111), [
        label("label_469", "Постоянное питание камер:", Rect(10, 20, 226, 20)),
        check_box("alwaysPowerCamCheckBox", Rect(280, 20, 16, 20)),
        label("label_470", "Время до фотоснимка после включения питания, сек:", Rect(10, 50, 261, 20)),
        label("label_471", "Выключение питания после фотоснимка через, сек:", Rect(10, 80, 256, 20)),
        line_edit("powerCamOnDelayLineEdit", Rect(280, 50, 51, 20), 2),
        line_edit("powerCamOffDelayLineEdit", Rect(280, 80, 51, 20), 5),
    ])
    absent = ["cam2TimeOverlayCheckBox", "cam2CoordOverlayCheckBox", "cam2RatioLineEdit"]
    return page("fotocamPage", [digital, snapshot, analog, power]), absent


INDEX = 31
PAGE, ABSENT = fotocam_page()

BINDINGS = [
    bind("camAddrLineEdit", 123, "cam_config", "address", TEXT, validator=DIGITS),
    bind("camResolutionComboBox", 123, "cam_config", "resolution", COMBO_INT),
    bind("camCompressionLineEdit", 123, "cam_config", "compression", TEXT, validator=DIGITS),
    bind("sendLastSnapshotTimeCheckBox", 126, "sanpshot_send_last_time", "enabled", CHECK),
    checked("cam0RatioLineEdit", 131, "analog_cam0_param", "ratio", TEXT, validator=DIGITS),
    checked("cam1RatioLineEdit", 132, "analog_cam1_param", "ratio", TEXT, validator=DIGITS),
    bind("cam0TimeOverlayCheckBox", 133, "cam0_overlay", "time_overlay", CHECK),
    bind("cam0CoordOverlayCheckBox", 133, "cam0_overlay", "coord_overlay", CHECK),
    bind("cam1TimeOverlayCheckBox", 134, "cam1_overlay", "time_overlay", CHECK),
    bind("cam1CoordOverlayCheckBox", 134, "cam1_overlay", "coord_overlay", CHECK),
    bind("alwaysPowerCamCheckBox", 135, "power_cam_config", "always_on", CHECK),
    checked("powerCamOnDelayLineEdit", 135, "power_cam_config", "on_delay", TEXT, validator=DIGITS),
    checked("powerCamOffDelayLineEdit", 135, "power_cam_config", "off_delay", TEXT, validator=DIGITS),
]

TRANSLATIONS = {
    "Настройки цифровых фотокамер": ("Digital camera settings", "Ajustes de cámaras digitales"),
    "Адрес камеры:": ("Camera address:", "Dir. cámara:"),
    "Разрешение:": ("Resolution:", "Resolución:"),
    "Степень сжатия:": ("Compression:", "Compresión:"),
    "Передача снимка": ("Snapshot sending", "Envío de la foto"),
    "Канал камеры:": ("Camera channel:", "Canal cámara:"),
    "Передать или сохранить": ("Send or save", "Enviar o guardar"),
    "Получатель:": ("Recipient:", "Destinatario:"),
    "Передача времени UTC последнего снимка:": (
        "Send UTC time of last snapshot:",
        "Enviar la hora UTC de la última foto:"),
    "Получить снимок": ("Take snapshot", "Obtener foto"),
    "Настройки аналоговых фотокамер": ("Analogue camera settings", "Ajustes de cámaras analógicas"),
    "Параметр": ("Parameter", "Parámetro"),
    "Камера 0": ("Camera 0", "Cámara 0"),
    "Камера 1": ("Camera 1", "Cámara 1"),
    "Наложение времени": ("Time overlay", "Superponer la hora"),
    "Наложение координат": ("Coordinates overlay", "Superponer coordenadas"),
    "Коэффициент сжатия": ("Compression ratio", "Factor de compresión"),
    "Питание аналоговых фотокамер": ("Analogue camera power", "Alimentación de cámaras analógicas"),
    "Постоянное питание камер:": ("Cameras always powered:", "Alimentación permanente de las cámaras:"),
    "Время до фотоснимка после включения питания, сек:": (
        "Delay from power-on to snapshot, s:",
        "Retardo entre encendido y foto, s:"),
    "Выключение питания после фотоснимка через, сек:": (
        "Power off after snapshot in, s:",
        "Apagado tras la foto en, s:"),
}
