"""Page 39, systemPage: system: name, password, power, storage, management phones."""
from kit_d import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


PHONE_LIST_COUNT = 5


def small_group(name, title, *children):
    """A group box of the system page's left column: fixed height 43."""
    return group(name, title, None, *children,
                 minimumSize=Size(0, 43), maximumSize=Size(MAXSIZE, 43))


def power_group(name, title, height, *children):
    return group(name, title, None, *children,
                 minimumSize=Size(0, height), maximumSize=Size(MAXSIZE, height))


def system_page():
    left_column = grid("gridLayout_6", [
        (6, 0, small_group("tamperGroupBox", "Датчик вскрытия",
                           button("clearTamperPushButton", "Сброс состояния датчика",
                                  (10, 20, 161, 23)))),
        (4, 0, small_group("storgeGroupBox", "Черный ящик",
                           label("label_150", "Место хранения:", (10, 20, 86, 21)),
                           combo("storgeComboBox", (95, 20, 116, 20)))),
        (1, 0, small_group("remoteCfgGroupBox", "Удаленное конфигурирование",
                           label("label_153", "Постоянное соединение:", (10, 25, 126, 16)),
                           checkbox("enableRemCfg", (195, 25, 16, 17), text=Notr("")))),
        (5, 0, small_group("timeZoneGroupBox", "Часовой пояс",
                           combo("timeZoneComboBox", (10, 20, 201, 20)))),
        (2, 0, small_group("groupBox_44", "Привязка терминала",
                           label("label_428", "ID пользователя:", (10, 20, 86, 20)),
                           edit("userDrcIdLineEdit", (110, 20, 101, 20)))),
        (0, 0, small_group("btParamsGroupBox", "Bluetooth",
                           label("label_38", "Режим:", (10, 20, 41, 20)),
                           combo("bleModeComboBox", (50, 20, 161, 20)))),
    ], sizeConstraint=MIN_AND_MAX)

    # The voltage group is taller than the others so that its third row
    # (the standby threshold at y = 85) is visible.
    right_column = grid("gridLayout_8", [
        (0, 0, power_group("backUpStaticPowerGroup", "Энергосбережение в статике", 78,
                           W("QSpinBox", "standbyDaysEdit", (135, 50, 42, 20), toolTip="Дни",
                             minimum=0, maximum=6),
                           label("label_147", "Режим ожидания, через:", (10, 50, 126, 20)),
                           label("label_148", "Режим бездействия, через:", (10, 20, 136, 20)),
                           time_edit("idleTimeEdit", (180, 20, 101, 20)),
                           time_edit("standbyTimeEdit", (180, 50, 101, 20), toolTip="Часы"))),
        (2, 0, power_group("akbGroupBox", "Энергосбережение от аккумулятора", 78,
                           time_edit("idleBackupTimeEdit", (180, 20, 101, 20)),
                           label("label_146", "Режим бездействия, через:", (10, 20, 146, 20),
                                 wordWrap=True),
                           label("label_143", "Отключение, через:", (10, 50, 131, 20)),
                           time_edit("backUpTimeEdit", (180, 50, 101, 20)))),
        (1, 0, power_group("backUpVoltagePowerGroup", "Энергосбережение по напряжению", 108,
                           edit("idleVoltageLineEdit", (180, 55, 101, 20), mask=True),
                           label("label_33", "Контролируемый вход:", (10, 25, 136, 20)),
                           label("label_43", "Нижний порог ожидания, мВ:", (10, 85, 151, 20),
                                 wordWrap=True),
                           label("label_44", "Нижний порог бездействия, мВ:", (10, 55, 181, 20),
                                 wordWrap=True),
                           combo("inVoltageSaveComboBox", (150, 25, 131, 20)),
                           edit("standbyVoltageLineEdit", (180, 85, 101, 20), mask=True))),
        (3, 0, power_group("activWinGroupBox", "Окно активности", 78,
                           label("label_45", "Начало окна, UTC:", (10, 20, 121, 20)),
                           time_edit("activWinStartTimeEdit", (180, 20, 101, 20)),
                           label("label_46", "Продолжительность:", (10, 50, 131, 20)),
                           time_edit("activWinDurationTimeEdit", (180, 50, 101, 20)))),
    ], sizeConstraint=MIN_AND_MAX)

    phones = []
    for n in range(PHONE_LIST_COUNT):
        phones += [
            (n, 0, label("label_%d" % (407 + n), "№%d:" % (n + 1), **fixed(25, 20))),
            (n, 1, edit("managementTelList%dLineEdit" % n, **fixed(130, 20))),
        ]

    return page(
        "systemPage",
        group("groupBox_13", "Общие параметры", (5, 0, 181, 196),
              edit("nameLine", (85, 20, 86, 20), mask=True, maxLength=10),
              label("nameLineLabel", "Имя прибора:", (10, 20, 71, 21)),
              button("changePasspushButton", "Изменить пароль", (10, 80, 161, 23)),
              label("label_144", "Новый пароль:", (10, 50, 76, 21)),
              # A new tracker password is masked except while being typed.
              edit("passLine", (85, 50, 86, 20), mask=True, maxLength=8,
                   echoMode=Enum("QLineEdit::PasswordEchoOnEdit"))),
        W("QWidget", "gridLayoutWidget_25", (195, 0, 226, 290), layout=left_column),
        W("QWidget", "gridLayoutWidget_26", (420, 0, 286, 362), layout=right_column),
        group("managementTelListGroupBox", "Телефоны для управления", (5, 110, 196, 151),
              W("QWidget", "gridLayoutWidget_29", (15, 20, 171, 131),
                layout=grid("managementTelListGroupBoxGridLayout", phones,
                            sizeConstraint=FIXED_SIZE))),
        edit("capasityLineEdit", (130, 320, 51, 20), mask=True, maxLength=4),
        label("label_149", "Индикация терминала:", (20, 265, 116, 17)),
        checkbox("lightCheckBox", (165, 265, 16, 17)),
        label("fastChargeNameLbl", "Быстрый заряд АКБ:", (20, 290, 106, 21)),
        checkbox("fastChargeCheckBox", (165, 290, 16, 21)),
        label("capasityNameLbl", "Ёмкость АКБ, мА·ч:", (20, 320, 101, 20)),
    )


SYSTEM_ABSENT = ["managementTelList5LineEdit"]


INDEX = 39
PAGE = system_page()
ABSENT = SYSTEM_ABSENT

BINDINGS = [
    bind("nameLine", 1, "device_name", "name", TEXT, validator=NAME),
    *family("managementTelList{i}LineEdit", range(5), 2, "phones", "number_{i}", TEXT, validated=True,
            validator=PHONE),
    bind("fastChargeCheckBox", 40, "charge_settings", "enabled", CHECK_KEEP),
    bind("capasityLineEdit", 40, "charge_settings", "capasity", TEXT, validator=DIGITS),
    bind("backUpTimeEdit", 41, "discharge_settings", "shutdown", SECONDS),
    bind("idleBackupTimeEdit", 41, "discharge_settings", "idleBat", SECONDS),
    bind("standbyDaysEdit", 42, "powersave_settings", "standbyTime", DAYS_TIME, arg=0),
    bind("standbyTimeEdit", 42, "powersave_settings", "standbyTime", DAYS_TIME, arg=1),
    bind("idleTimeEdit", 42, "powersave_settings", "idleTime", SECONDS),
    bind("lightCheckBox", 43, "leds_settings", "param", CHECK_KEEP),
    bind("storgeComboBox", 44, "storge_settings", "param", COMBO_INDEX),
    bind("bleModeComboBox", 49, "ble_mode", "param", COMBO_INT),
    bind("inVoltageSaveComboBox", 50, "voltsave", "in_num", COMBO_INT),
    bind("standbyVoltageLineEdit", 50, "voltsave", "standby_voltage", TEXT, validator=DIGITS),
    bind("idleVoltageLineEdit", 50, "voltsave", "idle_voltage", TEXT, validator=DIGITS),
    bind("activWinStartTimeEdit", 51, "activewin", "start_win_time", SECONDS),
    bind("activWinDurationTimeEdit", 51, "activewin", "duration_time", SECONDS),
    bind("userDrcIdLineEdit", 127, "drc_id", "user_id", TEXT, validator=DIGITS),
    bind("timeZoneComboBox", 138, "time_zone", "value", COMBO_DATA),
    # Shown only: a click switches remote configuration at the tracker at once.
    bind("enableRemCfg", 0, "remote_config", "param", CHECK_KEEP),
    # The new tracker password is sent by its own button, never with the configuration.
    only_validator("passLine", PASSWORD),
]

TRANSLATIONS = {
    "Общие параметры": ("General", "General"),
    "Имя прибора:": ("Device name:", "Nombre:"),
    "Изменить пароль": ("Change password", "Cambiar contraseña"),
    "Новый пароль:": ("New password:", "Nueva clave:"),
    "Датчик вскрытия": ("Tamper sensor", "Sensor de apertura"),
    "Сброс состояния датчика": ("Reset sensor state", "Restablecer el sensor"),
    "Черный ящик": ("Black box", "Caja negra"),
    "Место хранения:": ("Storage:", "Almacenamiento:"),
    "Удаленное конфигурирование": ("Remote configuration", "Configuración remota"),
    "Постоянное соединение:": ("Permanent connection:", "Conexión permanente:"),
    "Часовой пояс": ("Time zone", "Zona horaria"),
    "Привязка терминала": ("Tracker binding", "Vinculación del terminal"),
    "ID пользователя:": ("User ID:", "ID de usuario:"),
    "Bluetooth": ("Bluetooth", "Bluetooth"),
    "Режим:": ("Mode:", "Modo:"),
    "Энергосбережение в статике": ("Power saving when parked", "Ahorro de energía en reposo"),
    "Дни": ("Days", "Días"),
    "Режим ожидания, через:": ("Standby after:", "Espera tras:"),
    "Режим бездействия, через:": ("Idle after:", "Inactividad tras:"),
    "Часы": ("Hours", "Horas"),
    "Энергосбережение от аккумулятора": ("Power saving on battery", "Ahorro con batería"),
    "Отключение, через:": ("Shutdown after:", "Apagado tras:"),
    "Энергосбережение по напряжению": ("Power saving by voltage", "Ahorro por tensión"),
    "Контролируемый вход:": ("Monitored input:", "Entrada vigilada:"),
    "Нижний порог ожидания, мВ:": ("Standby threshold, mV:", "Umbral de espera, mV:"),
    "Нижний порог бездействия, мВ:": ("Idle threshold, mV:", "Umbral de inactividad, mV:"),
    "Окно активности": ("Activity window", "Ventana de actividad"),
    "Начало окна, UTC:": ("Window start, UTC:", "Inicio, UTC:"),
    "Продолжительность:": ("Duration:", "Duración:"),
    "Телефоны для управления": ("Control phones", "Teléfonos de control"),
    "№1:": ("#1:", "N.º 1:"),
    "№2:": ("#2:", "N.º 2:"),
    "№3:": ("#3:", "N.º 3:"),
    "№4:": ("#4:", "N.º 4:"),
    "№5:": ("#5:", "N.º 5:"),
    "Индикация терминала:": ("Tracker LEDs:", "Indicadores LED:"),
    "Быстрый заряд АКБ:": ("Battery fast charge:", "Carga rápida:"),
    "Ёмкость АКБ, мА·ч:": ("Battery, mAh:", "Batería, mAh:"),
}
