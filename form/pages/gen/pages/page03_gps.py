"""Page 3, gpsPage: track quality, coordinate validity, static navigation, receiver."""
from kit_a import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403

FIELD = fixed(56, 20)
PERIOD = [max_size(56, 20)]        # the period fields only have an upper bound
CAPTION = fixed(150, 20)


def cap(name, text, wrap=False):
    return label(name, text, props=CAPTION + ([("wordWrap", True)] if wrap else []))


def track_quality():
    captions = [
        (0, 0, label("label_500", "По умолчанию", props=fixed(150, 16) + [
            ("alignment", Set("Qt::AlignRight|Qt::AlignBottom"))])),
        (0, 2, label("gnssHomeLabel", "Дом", props=[min_size(0, 16), max_size(56, 16),
                                                     ("alignment", Set("Qt::AlignLeft|Qt::AlignVCenter"))])),
        (0, 3, label("gnssRoamingLabel", "Роуминг", props=[min_size(0, 16), max_size(56, 16),
                                                           ("alignment", Set("Qt::AlignLeft|Qt::AlignVCenter"))])),
        (1, 0, cap("useGnssHomeRoamingLabel", "Использовать:")),
        (2, 0, cap("label_27", "Угол в градусах:")),
        (3, 0, cap("label_28", "Расстояние, м:")),
        (4, 0, cap("label_29", "Изменение скорости, км/ч:")),
        (5, 0, cap("label_30", "Период в движении, сек:")),
        (6, 0, cap("label_31", "Период на стоянке, сек:")),
        (7, 0, cap("label_26", "Минимальная скорость, км/ч:")),
        (8, 0, cap("label_230", "Минимум между точками, м:")),
        (9, 0, cap("label_236", "Динамический угол:")),
        (10, 0, cap("label_142", "Фиксация остановок:", wrap=True)),
        (11, 0, cap("label_48", "Сглаживание трека:")),
    ]
    # Fields in creation order, which is also the keyboard focus order.
    fields = [
        (6, 3, line("periodStaticRoamingLineEdit", max_length=4, props=PERIOD)),
        (10, 1, check("pointsForMinSpeedCheckBox", props=FIELD)),
        (4, 3, line("speedChangeRoamingLineEdit", max_length=3, props=FIELD)),
        (1, 2, check("useGnssHomeCheckBox", props=FIELD)),
        (5, 1, line("periodMinLine", max_length=4, props=PERIOD)),
        (4, 1, line("speedChange_line", max_length=3, props=FIELD)),
        (3, 3, line("distanceRoamingLineEdit", max_length=5, props=FIELD)),
        (2, 3, line("angelRoamingLineEdit", max_length=3, props=FIELD)),
        (3, 2, line("distanceHomeLineEdit", max_length=5, props=FIELD)),
        (5, 2, line("periodMotionHomeLineEdit", max_length=4, props=PERIOD)),
        (2, 2, line("angelHomeLineEdit", max_length=3, props=FIELD)),
        (3, 1, line("distance_line", max_length=5, props=FIELD)),
        (6, 2, line("periodStaticHomeLineEdit", max_length=4, props=PERIOD)),
        (7, 1, line("speedMin_line", max_length=3, props=FIELD)),
        (2, 1, line("angel_line", max_length=3, props=FIELD)),
        (8, 1, line("minBetweenPointsLine", props=FIELD)),
        (4, 2, line("speedChangeHomeLineEdit", max_length=3, props=FIELD)),
        (9, 1, line("thresholdSpeedLine", props=FIELD)),
        (1, 3, check("useGnssRoamingCheckBox", props=FIELD)),
        (5, 3, line("periodMotionRoamingLineEdit", max_length=4, props=PERIOD)),
        (6, 1, line("periodMaxLine", max_length=4, props=PERIOD)),
        (11, 1, line("filterCoeffLine", max_length=3, props=FIELD)),
    ]
    layout = grid("trackQualityGridLayout", spacing=5, constraint="SetFixedSize", items=captions + fields)
    return group("trackQualityGroupBox", "Качество прорисовки маршрута", (5, 0, 351, 321), [
        holder("gridLayoutWidget_33", (10, 15, 336, 293), layout)])


def static_navigation():
    small = [max_size(56, 20)]
    captions = [
        (0, 0, label("label_16", "Фиксация по акселерометру:")),
        (1, 0, label("label_17", "Порог срабатывания:")),
        (2, 0, label("label_65", "Время перехода в режим, сек:")),
        (3, 0, label("label_193", "Срабатываний для выхода:")),
        (4, 0, label("label_75", "Вход:")),
        (5, 0, label("label_76", "Логический уровень входа:", props=[("wordWrap", True)])),
    ]
    fields = [
        (4, 1, combo("inStaticInputComboBox", props=[max_size(130, 20)])),
        (2, 1, line("accDelay_line", max_length=5, props=small)),
        (3, 1, line("accOperationCountLineEdit", props=small)),
        (5, 1, combo("inStaticModeComboBox", items=["Лог. 0", "Лог. 1"], props=small)),
        (1, 1, line("accSens_line", max_length=4, props=small)),
        (0, 1, check("pstatic_checkBox")),
    ]
    layout = grid("gridLayout_12", spacing=5, items=captions + fields)
    return group("groupBox_8", "Режим статической навигации", (365, 245, 341, 166), [
        holder("gridLayoutWidget_35", (10, 20, 321, 144), layout)])


def validity():
    h20 = [min_size(0, 20), max_size(QWIDGETSIZE_MAX, 20)]
    captions = [
        (0, 0, label("label_123", "Максимальный HDOP:", props=h20)),
        (1, 0, label("label_124", "Макс. HDOP при мин. спутников:", props=h20)),
        (2, 0, label("label_125", "Минимальное кол-во спутников:", props=h20)),
        (3, 0, label("label_77", "Максимальная скорость, км/ч:", props=h20)),
        (4, 0, label("label_140", "Минимальная высота:", props=h20)),
        (5, 0, label("label_238", "Максимальная высота:", props=h20)),
        (6, 0, label("label_239", "Кол-во отбраковываемых точек:", props=h20)),
        (7, 0, label("label_82", "Макс. ускорение за 1 сек, км/ч:", props=h20)),
        (8, 0, label("label_242", "Макс. перемещение за 2 сек, м:", props=h20)),
    ]
    fields = [
        (4, 1, line("minValidHeightLineEdit", max_length=5, props=FIELD)),
        (5, 1, line("maxValidHeightLineEdit", max_length=5, props=FIELD)),
        (8, 1, line("maxMove2SecLineEdit", max_length=4, props=FIELD)),
        (6, 1, line("countDefectPoitsLineEdit", max_length=3, props=FIELD)),
        (1, 1, line("hdopCoordLine", props=FIELD)),
        (3, 1, line("maxValidSpeedLineEdit", max_length=3, props=FIELD)),
        (2, 1, line("hdopSatLine", props=FIELD)),
        (7, 1, line("maxAccelerateSecLineEdit", max_length=3, props=FIELD)),
        (0, 1, line("maxHdopLine", props=FIELD)),
    ]
    layout = grid("gridLayout_11", spacing=5, items=captions + fields)
    return group("hdopGroupBox", "Валидность координат", (365, 0, 256, 251), [
        holder("gridLayoutWidget_34", (10, 20, 236, 226), layout)])


def receiver():
    return group("gnssModeGroupBox", "Настройки приёмника", (5, 310, 226, 86), [
        label("label_141", "Режим:", (10, 20, 41, 20)),
        combo("gnssModeComboBox", (55, 20, 168, 20)),
        label("label_406", "Использовать AGNSS:", (10, 45, 150, 20),
              props=[("wordWrap", True)] + fixed(150, 20)),
        check("useAgnssCheckBox", (165, 45, 16, 20), props=[min_size(0, 20), max_size(56, 20)]),
    ])


PAGE = page("gpsPage", [track_quality(), static_navigation(), validity(), receiver()])

TABSTOPS = [
    "periodStaticRoamingLineEdit", "pointsForMinSpeedCheckBox", "speedChangeRoamingLineEdit",
    "useGnssHomeCheckBox", "periodMinLine", "speedChange_line", "distanceRoamingLineEdit",
    "angelRoamingLineEdit", "distanceHomeLineEdit", "periodMotionHomeLineEdit", "angelHomeLineEdit",
    "distance_line", "periodStaticHomeLineEdit", "speedMin_line", "angel_line", "minBetweenPointsLine",
    "speedChangeHomeLineEdit", "thresholdSpeedLine", "useGnssRoamingCheckBox",
    "periodMotionRoamingLineEdit", "periodMaxLine", "filterCoeffLine",
    "inStaticInputComboBox", "accDelay_line", "accOperationCountLineEdit", "inStaticModeComboBox",
    "accSens_line", "pstatic_checkBox",
    "minValidHeightLineEdit", "maxValidHeightLineEdit", "maxMove2SecLineEdit",
    "countDefectPoitsLineEdit", "hdopCoordLine", "maxValidSpeedLineEdit", "hdopSatLine",
    "maxAccelerateSecLineEdit", "maxHdopLine",
    "gnssModeComboBox", "useAgnssCheckBox",
]

QUALITY = [("speedMin_line", "speed_min"), ("angel_line", "angle"), ("distance_line", "distance"),
           ("speedChange_line", "speed_change"), ("minBetweenPointsLine", "min_diastance_between_points"),
           ("thresholdSpeedLine", "threshold_speed")]
# Home and roaming columns of the track quality box: name part -> field.
NETWORK_QUALITY = [("angel", "angle"), ("distance", "distance"), ("speedChange", "speed_change"),
                   ("periodMotion", "period_motion"), ("periodStatic", "period_static")]
BINDINGS = [
    *[bind(name, 6, "quality_track", field, TEXT, validator=DIGITS) for name, field in QUALITY],
    # Left out of the group while the box is disabled (config/hooks_navigation.cpp).
    bind("pointsForMinSpeedCheckBox", 6, "quality_track", "additional_points", CHECK),
    checked("periodMinLine", 7, "period", "min", TEXT, validator=DIGITS),
    checked("periodMaxLine", 7, "period", "max", TEXT, validator=DIGITS),
    bind("pstatic_checkBox", 8, "pstatic", "param", CHECK_KEEP),
    bind("inStaticInputComboBox", 14, "in_static", "param", COMBO_INT0),
    bind("inStaticModeComboBox", 14, "in_static", "log_level", COMBO_INDEX),
    bind("accSens_line", 15, "max_acc", "sensitivity", TEXT, validator=DIGITS),
    bind("accDelay_line", 15, "max_acc", "delay", TEXT, validator=DIGITS),
    bind("accOperationCountLineEdit", 15, "max_acc", "operation_count", TEXT, validator=DIGITS),
    bind("maxHdopLine", 34, "maxhdop", "param", TEXT, validator=DECIMAL),
    bind("hdopCoordLine", 35, "sathdop", "coordinates", TEXT, validator=DECIMAL),
    bind("hdopSatLine", 35, "sathdop", "satellites", TEXT, validator=DIGITS),
    bind("filterCoeffLine", 55, "track_smooth", "param", TEXT),
    # Read as its data text, found by number (config/hooks_navigation.cpp).
    bind("gnssModeComboBox", 137, "gnss_mode", "param", COMBO_DATA),
    checked("maxValidSpeedLineEdit", 140, "gnss_limits", "max_valid_speed", TEXT, validator=DIGITS),
    checked("minValidHeightLineEdit", 140, "gnss_limits", "min_valid_height", TEXT, validator=SIGNED),
    checked("maxValidHeightLineEdit", 140, "gnss_limits", "max_valid_height", TEXT, validator=DIGITS),
    checked("countDefectPoitsLineEdit", 141, "gnss_broken", "count_defect_points", TEXT, validator=DIGITS),
    checked("maxAccelerateSecLineEdit", 141, "gnss_broken", "max_accelerate_sec", TEXT, validator=DIGITS),
    checked("maxMove2SecLineEdit", 141, "gnss_broken", "max_move_2sec", TEXT, validator=DIGITS),
    bind("useAgnssCheckBox", 150, "use_agnss", "enable", CHECK),
    # Inside the track quality box the names decide: "Home" and "Roaming".
    *[row for net, number in (("Home", 151), ("Roaming", 152))
      for row in [bind("useGnss%sCheckBox" % net, number, "%s_quality_track" % net.lower(), "use", CHECK)]
      + [checked("%s%sLineEdit" % (part, net), number, "%s_quality_track" % net.lower(), field, TEXT)
         for part, field in NETWORK_QUALITY]],
]

TRANSLATIONS = {
    "Качество прорисовки маршрута": ("Track drawing quality", "Calidad del trazado de la ruta"),
    "По умолчанию": ("Default", "Por defecto"),
    "Дом": ("Home", "Local"),
    "Роуминг": ("Roaming", "Itinerancia"),
    "Использовать:": ("Use:", "Usar:"),
    "Угол в градусах:": ("Angle, degrees:", "Ángulo, grados:"),
    "Расстояние, м:": ("Distance, m:", "Distancia, m:"),
    "Изменение скорости, км/ч:": ("Speed change, km/h:", "Cambio de velocidad, km/h:"),
    "Период в движении, сек:": ("Period in motion, s:", "Periodo en movimiento, s:"),
    "Период на стоянке, сек:": ("Period when parked, s:", "Periodo detenido, s:"),
    "Минимальная скорость, км/ч:": ("Minimum speed, km/h:", "Velocidad mínima, km/h:"),
    "Минимум между точками, м:": ("Minimum between points, m:", "Mínimo entre puntos, m:"),
    "Динамический угол:": ("Dynamic angle:", "Ángulo dinámico:"),
    "Фиксация остановок:": ("Record stops:", "Registrar paradas:"),
    "Сглаживание трека:": ("Track smoothing:", "Suavizado del recorrido:"),
    "Режим статической навигации": ("Static navigation mode", "Modo de navegación estática"),
    "Фиксация по акселерометру:": ("Detect by accelerometer:", "Detección por acelerómetro:"),
    "Порог срабатывания:": ("Trigger threshold:", "Umbral de activación:"),
    "Время перехода в режим, сек:": ("Time to enter the mode, s:", "Tiempo para entrar al modo, s:"),
    "Срабатываний для выхода:": ("Triggers to leave:", "Activaciones para salir:"),
    "Вход:": ("Input:", "Entrada:"),
    "Логический уровень входа:": ("Input logic level:", "Nivel lógico de la entrada:"),
    "Лог. 0": ("Logic 0", "Lóg. 0"),
    "Лог. 1": ("Logic 1", "Lóg. 1"),
    "Валидность координат": ("Coordinate validity", "Validez de las coordenadas"),
    "Максимальный HDOP:": ("Maximum HDOP:", "HDOP máximo:"),
    "Макс. HDOP при мин. спутников:": ("Max. HDOP at min. satellites:", "HDOP máx. con mín. de satélites:"),
    "Минимальное кол-во спутников:": ("Minimum satellites:", "Mínimo de satélites:"),
    "Максимальная скорость, км/ч:": ("Maximum speed, km/h:", "Velocidad máxima, km/h:"),
    "Минимальная высота:": ("Minimum altitude:", "Altitud mínima:"),
    "Максимальная высота:": ("Maximum altitude:", "Altitud máxima:"),
    "Кол-во отбраковываемых точек:": ("Points to reject:", "Puntos a descartar:"),
    "Макс. ускорение за 1 сек, км/ч:": ("Max. acceleration in 1 s, km/h:", "Aceleración máx. en 1 s, km/h:"),
    "Макс. перемещение за 2 сек, м:": ("Max. movement in 2 s, m:", "Desplazamiento máx. en 2 s, m:"),
    "Настройки приёмника": ("Receiver settings", "Ajustes del receptor"),
    "Режим:": ("Mode:", "Modo:"),
    "Использовать AGNSS:": ("Use AGNSS:", "Usar AGNSS:"),
}

INDEX = 3
