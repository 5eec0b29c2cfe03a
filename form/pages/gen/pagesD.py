"""Pages 34 to 50 of the main window: script, eco-driving, geofences, WiFi,
services, system, console, service wizard, spill wizard and files pages.

Widgets take their Qt properties as keyword arguments, in the order they are
written; keys starting with "attr_" become Designer attributes. A plain str
value is translated only under a text key (TRANSLATED_KEYS).
"""

import uiwriter
from uiwriter import Attribute, Enum, Font, Icon, Notr, Pixmap, Set, Size
from pagesD_texts import TEXTS

STYLE = uiwriter.Style(uiwriter.table_parent_first_all_enums, inline_items=True)
TRANSLATED_KEYS = {"text", "title", "toolTip", "inputMask", "placeholderText"}


def _value(key, value):
    plain = uiwriter.is_text(value) and not isinstance(value, Notr)
    return Notr(value) if plain and key not in TRANSLATED_KEYS else value


def W(cls, name, rect=None, *children, items=None, columns=None, layout=None, check=None,
      **props):
    """A widget; columns: table headers, None for a header item without text;
    check: table checks that replace the ones the properties give."""
    entries = [(Attribute(k[5:]), v) if k.startswith("attr_") else (k, _value(k, v))
               for k, v in props.items()]
    if columns is not None:
        columns = [Notr("") if c is None else c for c in columns]
    return uiwriter.W(cls, name, rect, entries, children, layout, items, columns,
                      checks=["%s=%s" % kv for kv in (check or {}).items()])


def L(cls, name, items, rowminimumheight=None, **props):
    attrs = [("rowminimumheight", ",".join(map(str, rowminimumheight)))] if rowminimumheight else []
    return uiwriter.L(cls, name, list(props.items()), items, attrs)


TEXT_LABEL = Notr("TextLabel")
CENTER = Set("Qt::AlignCenter")
SELECTABLE = Set("Qt::LinksAccessibleByMouse|Qt::TextSelectableByMouse")
MAXSIZE = uiwriter.QWIDGETSIZE_MAX


def label(name, text, rect=None, **kw):
    return W("QLabel", name, rect, text=text, **kw)


def button(name, text, rect=None, **kw):
    return W("QPushButton", name, rect, text=text, **kw)


def checkbox(name, rect=None, text="", **kw):
    """A check box whose caption is a separate label (empty text)."""
    return W("QCheckBox", name, rect, text=text, **kw)


def edit(name, rect=None, mask=False, **kw):
    """A line edit with an empty initial text (and an empty input mask if asked)."""
    props = {"inputMask": ""} if mask else {}
    props["text"] = Notr("")
    props.update(kw)
    return W("QLineEdit", name, rect, **props)


def combo(name, rect=None, **kw):
    return W("QComboBox", name, rect, **kw)


def group(name, title, rect, *children, **kw):
    return W("QGroupBox", name, rect, *children, title=title, **kw)


def time_edit(name, rect, **kw):
    return W("QTimeEdit", name, rect, displayFormat=Notr("HH:mm:ss"), **kw)


def fixed(w, h):
    return {"minimumSize": Size(w, h), "maximumSize": Size(w, h)}


def grid(name, items, **kw):
    props = {"spacing": 6, "leftMargin": 0, "topMargin": 0, "rightMargin": 0,
             "bottomMargin": 0}
    props.update(kw)
    return L("QGridLayout", name, items, **props)


MIN_AND_MAX = Enum("QLayout::SetMinAndMaxSize")
FIXED_SIZE = Enum("QLayout::SetFixedSize")


def page(name, *children):
    return W("QWidget", name, None, *children)


# ------------------------------------------------------------ page 34

# Number labels of the script parameters, by parameter number.
SCRIPT_NUMBER_LABELS = [
    328, 323, 324, 327, 317, 319, 326, 325,
    322, 320, 318, 321, 308, 312, 310, 311,
    300, 304, 305, 302, 315, 301, 306, 298,
    330, 331, 332, 333, 334, 335, 336, 337,
]
SCRIPT_HEADER_LABELS = [(313, 348, 314), (307, 353, 316), (309, 354, 303), (299, 355, 329)]
SCRIPT_PARAM_COUNT = 32


def script_params_grid():
    items = []
    for block, (num, value, send) in enumerate(SCRIPT_HEADER_LABELS):
        col = 3 * block
        items += [
            (0, col, label("label_%d" % num, Notr("№:"), alignment=CENTER)),
            (0, col + 1, label("label_%d" % value, "Значение", alignment=CENTER)),
            (0, col + 2, label("label_%d" % send, "Передавать", alignment=CENTER,
                               wordWrap=True)),
        ]
    for n in range(SCRIPT_PARAM_COUNT):
        row, col = n % 8 + 1, 3 * (n // 8)
        items += [
            (row, col, label("label_%d" % SCRIPT_NUMBER_LABELS[n], Notr("%d:" % n),
                             alignment=CENTER)),
            (row, col + 1, label("amx%dValLabel" % n, TEXT_LABEL, alignment=CENTER,
                                 textInteractionFlags=SELECTABLE)),
            (row, col + 2, checkbox("scriptParam%d_checkBox" % n, check={"checked": "false"})),
        ]
    return grid("scriptParamsGridLayout_2", items, rowminimumheight=[16] * 9)


def script_page():
    return page(
        "scriptPage",
        group("groupBox_3", " Управление", (5, 255, 286, 156),
              button("selectScriptPushButton", "Выбрать", (15, 130, 86, 23)),
              label("label_240", "Состояние:", (15, 45, 71, 16)),
              label("label_241", "Имя скрипта:", (15, 25, 71, 16)),
              label("scriptNameLabel", TEXT_LABEL, (85, 25, 196, 16)),
              label("scriptStateLabel", TEXT_LABEL, (85, 45, 196, 16)),
              button("runStopScriptPushButton", "Запустить", (115, 130, 86, 23)),
              label("label_243", "Автозапуск:", (15, 85, 66, 16)),
              checkbox("scriptAutoRunCheckBox", (85, 85, 16, 17), check={"checked": "false"}),
              label("label_36", "Ошибка:", (15, 65, 56, 16)),
              label("scriptErrStateLabel", TEXT_LABEL, (85, 65, 196, 16))),
        group("groupBox_6", "Параметры", (5, 0, 706, 256),
              W("QWidget", "gridLayoutWidget_8", (10, 45, 681, 206),
                layout=script_params_grid()),
              checkbox("enableScriptParamsCheckBox", (200, 25, 16, 17),
                       check={"checked": "false"}),
              label("label_338", "Разрешить передачу параметров:", (15, 25, 181, 16))),
        button("runPawnEditorPushButton", "Редактор", (588, 385, 86, 23)),
        group("groupBox_37", "Аргументы", (305, 255, 381, 80),
              edit("scriptArgLineEdit", (11, 25, 358, 20), mask=True)),
    )


SCRIPT_ABSENT = ["amx%dValLabel" % SCRIPT_PARAM_COUNT, "scriptParam%d_checkBox" % SCRIPT_PARAM_COUNT,
                 "amx-1ValLabel"]


# ------------------------------------------------------------ page 35

def eco_drive_page():
    return page(
        "ecoDrivePage",
        group("groupBox_47", "Экодрайвинг", (5, 0, 686, 401),
              checkbox("enableEcoDriveParamsCheckBox", (195, 25, 16, 17)),
              label("label_443", "Разрешить передачу параметров:", (10, 25, 181, 16)),
              group("groupBox_48", "Режим и калибровки", (245, 25, 196, 216),
                    label("label_444", "Режим:", (10, 25, 56, 16)),
                    label("ecoConfModeLabel", TEXT_LABEL, (55, 25, 136, 16)),
                    label("label_445", "W:", (10, 45, 41, 16)),
                    label("ecoConfWLabel", TEXT_LABEL, (55, 45, 86, 16)),
                    label("label_446", "X:", (10, 65, 41, 16)),
                    label("label_447", "Y:", (10, 85, 41, 16)),
                    label("label_448", "Z:", (10, 105, 41, 16)),
                    label("label_450", "G:", (10, 125, 41, 16)),
                    label("ecoConfXLabel", TEXT_LABEL, (55, 65, 86, 16)),
                    label("ecoConfYLabel", TEXT_LABEL, (55, 85, 86, 16)),
                    label("ecoConfZLabel", TEXT_LABEL, (55, 105, 86, 16)),
                    label("ecoConfGLabel", TEXT_LABEL, (55, 125, 86, 16)),
                    button("calibrationPosPushButton", "Калибровка положения",
                           (10, 150, 161, 24)),
                    button("calibrationInclPushButton", "Калибровка инклинометра",
                           (10, 185, 161, 24))),
              group("groupBox_49", "Текущие масимальные значения", (0, 50, 246, 111),
                    label("label_451", "Ускорение ТС, g:", (10, 25, 136, 16)),
                    label("label_452", "Замедление ТС, g:", (10, 45, 141, 16)),
                    label("label_453", "Центробежная сила, g:", (10, 65, 146, 16)),
                    label("label_454", "Вертикальное ускорение ТС, g:", (10, 85, 171, 16)),
                    label("ecoMaxVrtLabel", TEXT_LABEL, (175, 85, 71, 16)),
                    label("ecoMaxCrnLabel", TEXT_LABEL, (175, 65, 71, 16)),
                    label("ecoMaxBrkLabel", TEXT_LABEL, (175, 45, 71, 16)),
                    label("ecoMaxAccLabel", TEXT_LABEL, (175, 25, 71, 16)))),
    )


# ------------------------------------------------------------ page 36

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


# ------------------------------------------------------------ page 37

WIFI_BSSID_LIST_COUNT = 4
WIFI_STA_COUNT = 4


def wifi_bssid_grid():
    items = [
        (0, 0, label("label_59", Notr("№"), alignment=CENTER, **fixed(20, 20))),
        (0, 1, label("label_73", Notr("BSSID"), alignment=CENTER, **fixed(110, 20))),
        (0, 2, label("label_74", Notr("RSSI"), alignment=CENTER, **fixed(50, 20))),
    ]
    none = Set("Qt::NoTextInteraction")
    for n in range(WIFI_BSSID_LIST_COUNT):
        items += [
            (n + 1, 0, label("wifiBssid%dNumLabel" % n, TEXT_LABEL, alignment=CENTER,
                             textInteractionFlags=none, **fixed(20, 16))),
            (n + 1, 1, label("wifiBssid%dLabel" % n, TEXT_LABEL, alignment=CENTER,
                             textInteractionFlags=Set("Qt::TextSelectableByMouse"),
                             **fixed(110, 16))),
            (n + 1, 2, label("wifiBssid%dRssiLabel" % n, TEXT_LABEL, alignment=CENTER,
                             textInteractionFlags=none, **fixed(50, 16))),
        ]
    return grid("gridLayout_10", items, sizeConstraint=MIN_AND_MAX)


def wifi_station_grid():
    items = [
        (0, 0, label("label_400", Notr("SSID"), alignment=CENTER, **fixed(130, 20))),
        (0, 1, label("label_401", "Пароль", alignment=CENTER,
                     maximumSize=Size(MAXSIZE, 20))),
    ]
    for n in range(WIFI_STA_COUNT):
        items += [
            (n + 1, 0, edit("wifiStaSsid%dLineEdit" % n, **fixed(130, 20))),
            # Stored network passwords are masked except while being typed.
            (n + 1, 1, edit("wifiStaPass%dLineEdit" % n,
                            echoMode=Enum("QLineEdit::PasswordEchoOnEdit"), **fixed(130, 20))),
        ]
    items.append((5, 0, button("scanWifiApPushButton", "Сканировать", **fixed(130, 20))))
    return grid("gridLayout_3", items, verticalSpacing=8, sizeConstraint=FIXED_SIZE)


def wifi_page():
    return page(
        "wifiPage",
        group("wifiPositioningGroupBox", "Позиционирование по WiFi", (5, 50, 236, 126),
              label("label_5", "Макс. видимых WiFi точек:", (10, 25, 141, 20)),
              edit("maxWiFiSendPointLineEdit", (170, 25, 51, 20), maxLength=3),
              label("label_6", "Запись новых WiFi точек:", (10, 55, 141, 20)),
              label("label_49", "Передача локальных MAC:", (10, 80, 141, 20)),
              label("label_52", "Передача широковещательных MAC:", (10, 105, 191, 20)),
              checkbox("writeWifiEventPointCheckBox", (205, 55, 16, 20)),
              checkbox("sendWifiLocalMacCheckBox", (205, 80, 16, 20)),
              checkbox("sendWifiBroadcastMacCheckBox", (205, 105, 16, 20))),
        group("groupBox_54", "Список видимых WiFi точек", (5, 180, 216, 151),
              W("QWidget", "gridLayoutWidget_27", (5, 20, 196, 121),
                layout=wifi_bssid_grid())),
        group("groupBox_55", "Основные настройки WiFi", (5, 0, 236, 51),
              label("label_399", "Режим:", (10, 25, 41, 20)),
              combo("wifiRoleComboBox", (55, 25, 166, 20))),
        group("wifiStationGroupBox", "Режим WiFi станции", (245, 0, 326, 221),
              W("QWidget", "gridLayoutWidget_28", (10, 45, 276, 162),
                layout=wifi_station_grid()),
              checkbox("enWifiOpenCheckBox", (205, 20, 16, 20)),
              label("label_499", "Подключаться к открытым сетям:", (10, 20, 181, 20))),
    )


WIFI_ABSENT = ["wifiBssid4NumLabel", "wifiBssid4Label", "wifiBssid4RssiLabel",
               "wifiStaSsid4LineEdit", "wifiStaPass4LineEdit"]


# ------------------------------------------------------------ page 38

def services_page():
    return page(
        "servicesPage",
        group("timeSyncGroupBox", "Синхронизация времени", (5, 0, 251, 191),
              label("label_501", "Синхронизация по NITZ:", (10, 20, 131, 16)),
              label("label_502", "Синхронизация по NTP:", (10, 45, 121, 16)),
              label("label_503", "Сервер NTP 1:", (10, 70, 76, 20)),
              label("label_504", "Сервер NTP 2:", (10, 100, 76, 20)),
              label("label_505", "Сервер NTP 3:", (10, 130, 76, 20)),
              edit("ntpServ0LineEdit", (85, 70, 156, 20), mask=True),
              edit("ntpServ1LineEdit", (85, 100, 156, 20), mask=True),
              edit("ntpServ2LineEdit", (85, 130, 156, 20), mask=True),
              checkbox("nitzSyncCheckBox", (225, 20, 16, 16), text=Notr("")),
              checkbox("ntpSyncCheckBox", (225, 45, 16, 16), text=Notr("")),
              label("label_507", "Сервер NTP 4:", (10, 160, 76, 20)),
              edit("ntpServ3LineEdit", (85, 160, 156, 20), mask=True)),
        group("autoUpdGroupBox", "Обновление прошивки ", (5, 185, 251, 51),
              label("label_506", "Запретить обновление в роуминге:", (10, 25, 196, 16)),
              checkbox("updNotRoamingCheckBox", (225, 25, 16, 16))),
        group("connectDrcParamsGroupBox", "Подключение к DRC", (5, 235, 256, 106)),
    )


SERVICES_ABSENT = ["ntpServ4LineEdit"]


# ------------------------------------------------------------ page 39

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
                           label("label_33", "Контролируемый вход:", (10, 25, 171, 20)),
                           label("label_43", "Нижний порог ожидания, мВ:", (10, 85, 151, 20),
                                 wordWrap=True),
                           label("label_44", "Нижний порог бездействия, мВ:", (10, 55, 181, 20),
                                 wordWrap=True),
                           combo("inVoltageSaveComboBox", (180, 25, 101, 20)),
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


# ------------------------------------------------------------ page 40

def terminal_page():
    return page(
        "terminalPage",
        group("consoleGroupBox", "", (5, 0, 701, 361),
              # "Lucida Console" is rare on Linux: the style sheet names
              # fallbacks, and Qt tries the families of the list in order.
              W("QPlainTextEdit", "terminalEdit", (0, 10, 700, 311),
                font=Font(family="Lucida Console", pointsize=10, weight=50, italic=False,
                          bold=False),
                contextMenuPolicy=Enum("Qt::CustomContextMenu"),
                styleSheet=Notr('QPlainTextEdit {font: 10pt "Lucida Console", '
                             '"DejaVu Sans Mono", monospace;}'),
                readOnly=True),
              button("sendCommand", "Отправить", (505, 330, 81, 23)),
              combo("cmdLine", (0, 330, 490, 21), editable=True, maxCount=20,
                    insertPolicy=Enum("QComboBox::InsertAtTop")),
              button("debugModeButton", "Режим отладки", (598, 330, 101, 23))),
    )


# ------------------------------------------------------------ page 41

def service_page():
    return page(
        "servicePage",
        group("groupBox_24", "Сервис", (5, 0, 701, 396),
              button("newInstallPushButton", "Новая установка", (15, 95, 151, 26)),
              button("checkObjectPushButton", "Проверка объекта", (15, 140, 151, 26)),
              button("connectToHostingPushButton", "Подключиться к хостингу",
                     (15, 50, 151, 26)),
              label("label_127", "Подключение к хостингу:", (15, 20, 126, 16)),
              label("connectToHostingLabel", TEXT_LABEL, (150, 20, 101, 16)),
              button("systemInfoPushButton", "Сведения о системе", (15, 185, 151, 26)),
              button("checkTankCalibrationPushButton", "Пролив бака", (15, 225, 151, 26))),
    )


# ------------------------------------------------------------ page 42

REQUIRED_FIELDS_NOTE = "Для продолжения необходимо заполнить все обязательные поля отмеченные *"


def new_install_page():
    return page(
        "newInstallPage",
        group("groupBox_34", "Добавление нового объекта", (5, 5, 696, 391),
              label("label_69", "Установщик 1*:", (10, 25, 76, 20)),
              combo("installer1ComboBox", (90, 25, 166, 20)),
              label("label_71", "Гос. номер*:", (10, 85, 61, 20)),
              edit("gosNumLineEdit", (90, 85, 81, 20)),
              label("label_72", "Модель ТС*:", (10, 115, 61, 20)),
              edit("modelNameLineEdit", (90, 115, 166, 20)),
              W("QPlainTextEdit", "installNotePlainTextEdit", (10, 190, 246, 111)),
              label("label_81", "Описание, что установлено*:", (10, 165, 151, 21)),
              label("label_282", REQUIRED_FIELDS_NOTE, (45, 360, 396, 26),
                    textFormat=Enum("Qt::RichText")),
              label("label_271", "", (10, 360, 26, 26), pixmap=Pixmap(":/pict/svg/attention.svg")),
              button("cancelAddObjectPushButton", "Отмена", (475, 360, 91, 26)),
              button("addObjectPushButton", "Добавить", (590, 360, 91, 26)),
              combo("installer2ComboBox", (90, 55, 166, 20)),
              label("label_85", "Установщик 2:", (10, 55, 76, 20)),
              group("groupBox_35", "Комментарии статусов (опционально)", (275, 0, 416, 316),
                    label("label_87", "Проверен:", (10, 20, 96, 16)),
                    W("QPlainTextEdit", "verifiedStatPlainTextEdit", (10, 40, 401, 61)),
                    label("label_126", "Активен:", (10, 110, 96, 16)),
                    W("QPlainTextEdit", "activeStatPlainTextEdit", (10, 130, 401, 66))),
              label("label_86", "Клиент*:", (10, 145, 76, 16)),
              edit("clientNameLineEdit", (90, 145, 166, 20))),
    )


# ------------------------------------------------------------ pages 43, 44

def report_table(name, rect, headers, **kw):
    """A read-only table whose first two columns have headers without text."""
    return W("QTableWidget", name, rect,
             editTriggers=Set("QAbstractItemView::NoEditTriggers"),
             alternatingRowColors=True, **kw,
             attr_horizontalHeaderMinimumSectionSize=16,
             attr_verticalHeaderVisible=False,
             attr_verticalHeaderMinimumSectionSize=20,
             attr_verticalHeaderDefaultSectionSize=20,
             columns=[None, None] + headers)


def check_object_page():
    return page(
        "checkObjectPage",
        group("groupBox_36", "Проверка объекта", (5, 0, 701, 396),
              button("backToServicePushButton_2", "Назад", (10, 370, 75, 23)),
              report_table("checkObjectTableWidget", (10, 25, 696, 331),
                           ["Параметр", "Значение", "Примечание"]),
              button("refreshObjectTablePushButton", "Обновить", (620, 370, 75, 23))),
    )


def system_info_page():
    return page(
        "systemInfoPage",
        group("groupBox_26", "Сведения о системе", (5, 0, 701, 396),
              report_table("sysInfoTableWidget", (5, 25, 696, 336),
                           ["Параметр", "Результат", "Примечание", "Рекомендации"],
                           textElideMode=Enum("Qt::ElideNone")),
              button("createSysReportPushButton", "Сформировать отчет", (570, 370, 131, 26)),
              button("backToServicePushButton", "Назад", (10, 370, 75, 26)),
              button("exportSysInfoPushButton", "Экспорт в CSV", (455, 370, 101, 26))),
    )


# ------------------------------------------------------------ page 45

def check_calibration_page():
    return page(
        "checkCalibrationPage",
        button("gotoSpiilTankInformationPage", "Далее", (605, 370, 86, 26)),
        group("groupBox_38", "Общая информация", (0, 0, 691, 191),
              edit("contrAgentSpillLine", (155, 20, 166, 20)),
              label("label_283", "Контрагент*:", (15, 20, 66, 20)),
              label("label_383", "Представитель заказчика*:", (15, 50, 136, 20)),
              edit("customerSpillLine", (155, 50, 166, 20)),
              label("label_384", "Должность*:", (15, 80, 126, 20)),
              edit("postCustomerSpillLine", (155, 80, 166, 20)),
              label("label_387", "Установщик 1*:", (15, 125, 86, 20)),
              label("label_388", "Установщик 2:", (15, 155, 91, 16)),
              label("label_392", "Марка ТС*:", (400, 20, 56, 20)),
              edit("vehicleBrandSpillLine", (465, 20, 166, 20)),
              label("label_416", "Модель ТС*:", (400, 55, 66, 20)),
              edit("vehicleModelSpillLine", (465, 55, 166, 20)),
              label("label_417", "Гос. номер*:", (400, 85, 61, 20)),
              edit("vehicleNumSpillLine", (465, 85, 166, 20)),
              combo("installer2SpillComboBox", (155, 155, 166, 20)),
              combo("installer1SpillComboBox", (155, 125, 166, 20))),
        label("label_419", "", (121, 370, 26, 26), pixmap=Pixmap(":/pict/svg/attention.svg")),
        label("label_424", REQUIRED_FIELDS_NOTE, (156, 370, 396, 26),
              textFormat=Enum("Qt::RichText")),
        button("backToServicePushButton_3", "Назад", (15, 370, 75, 26)),
    )


# ------------------------------------------------------------ page 46

FLS_SPILL_LABELS = {1: (431, 432, 433, 434), 2: (435, 436, 437, 438)}


def fls_spill_group(k, name, rect):
    source, model, serial, kind = FLS_SPILL_LABELS[k]
    manufacturer = combo("fls%dSpillManufacturer" % k, (125, 20, 116, 20),
                         items=["Zeriza", "Italon"],
                         **({"enabled": False} if k == 2 else {}),
                         check={"currentText": "Zeriza"})
    kind_label = label("label_%d" % kind, "Тип ДУТа:", (10, 20, 101, 20))
    tail = [kind_label, manufacturer] if k == 1 else [manufacturer, kind_label]
    return group(
        name, "ДУТ %d" % k, rect,
        label("label_%d" % source, "Источник данных:", (10, 50, 96, 20)),
        combo("fls%dSpillSource" % k, (125, 50, 116, 20)),
        label("label_%d" % model, "Модель:", (10, 80, 91, 20)),
        combo("fls%dSpillModel" % k, (125, 80, 116, 20), editable=True),
        label("label_%d" % serial, "Серийный номер:", (10, 110, 96, 20)),
        edit("fls%dSnSpillLine" % k, (125, 110, 116, 20), enabled=True, readOnly=True),
        *tail)


def check_calibration_fls_page():
    return page(
        "checkCalibrationFlsPage",
        group("groupBox_39", "Параметры пролива", (10, 140, 246, 136),
              label("label_425", "Объем пролива, л:", (10, 55, 131, 20)),
              edit("calibrationTank1VolSpillLine", (160, 55, 81, 20)),
              label("label_426", "Кол-во проливов, шт:", (10, 85, 141, 20)),
              W("QLineEdit", "calibrationTank1StepsSpillLine", (160, 85, 81, 20),
                text=Notr("2"), readOnly=True),
              label("label_427", "Режим:", (10, 115, 66, 17)),
              W("QRadioButton", "spillDrainRadioButton", (85, 115, 71, 17), text="Сливаем",
                checked=True),
              W("QRadioButton", "radioButton_2", (165, 115, 81, 17), text="Заливаем",
                check={"checked": "false"}),
              label("label_429", "Объем бака, л:", (10, 25, 121, 20)),
              edit("volTank1SpillLine", (160, 25, 81, 20))),
        checkbox("useFls2Spill", (300, 1, 16, 17), check={"checked": "false"}),
        button("backToCheckCalibrationPage", "Назад", (15, 370, 86, 26)),
        fls_spill_group(1, "groupBox_41", (10, 0, 271, 141)),
        fls_spill_group(2, "groupBox_42", (315, 0, 271, 141)),
        button("goToCheckCalibrationSpillPage", "Далее", (555, 370, 146, 26)),
        label("label_458", "Бак с медленным перетеканием:", (20, 280, 181, 21)),
        checkbox("slowFlowTankCheckBox", (235, 280, 16, 20), check={"checked": "false"}),
        label("label_475", "Задать уровни ДУТ перед проливом:", (20, 305, 206, 16)),
        checkbox("setFlsLevelsBeforeSpillCheckBox", (235, 305, 16, 16), checked=True),
    )


CHECK_CALIBRATION_FLS_ABSENT = ["fls3SpillSource", "fls3SpillModel", "fls3SnSpillLine",
                                "fls3SpillManufacturer", "fls0SpillSource"]


# ------------------------------------------------------------ page 47

FLS_LEVEL_LABELS = {1: (476, 477, 478, 151), 2: (479, 480, 481, 151)}


def fls_level_group(k, name, rect):
    full, current, empty, empty_width = FLS_LEVEL_LABELS[k]
    if k == 1:
        empty_width = 156
    return group(
        name, "Установка уровня пустой/полный ДУТа %d" % k, rect,
        button("fls%dSetMaxLevelPushButton" % k, "Установить полный", (140, 110, 116, 23)),
        label("fls%dCurLevelLabel" % k, TEXT_LABEL, (190, 25, 81, 16)),
        label("label_%d" % full, "Текущий уровень полного:", (10, 65, 151, 16)),
        label("fls%dMaxLevelLabel" % k, TEXT_LABEL, (190, 65, 81, 16)),
        label("fls%dMinLevelLabel" % k, TEXT_LABEL, (190, 45, 81, 16)),
        button("fls%dSetMinLevelPushButton" % k, "Установить пустой", (10, 110, 116, 23)),
        label("label_%d" % current, "Текущий уровень:", (10, 25, 146, 16)),
        label("label_%d" % empty, "Текущий уровень пустого:", (10, 45, empty_width, 16)))


def fls_level_spill_page():
    return page(
        "flsLevelSpillPage",
        fls_level_group(1, "setFlsLevelsGroupBox_2", (5, 0, 271, 141)),
        fls_level_group(2, "setFlsLevelsGroupBox_3", (290, 0, 271, 141)),
        button("backToSpiilTankInformationPage", "Назад", (15, 370, 86, 26)),
        button("goToCheckCalibrationSpillPage_2", "Начать пролив", (555, 370, 146, 26)),
    )


FLS_LEVEL_ABSENT = ["fls3SetMaxLevelPushButton", "fls3SetMinLevelPushButton", "fls3CurLevelLabel",
                    "fls3MaxLevelLabel", "fls3MinLevelLabel"]


# ------------------------------------------------------------ page 48

SPILL_TABLE_HEADERS = [
    "Объём порции",
    "Значение\nДУТ1",
    "Значение\nДУТ2",
    "Значение\nсервера, л",
    "Ожидаемое\nзначение, л",
    "Отклонение \nот пролива, л",
    "Отклонение \nот пролива, %",
]


def check_calibration_spill_page():
    return page(
        "checkCalibrationSpillPage",
        group("groupBox_40", "ПРОЛИВ", (0, 0, 711, 361),
              W("QTableWidget", "checkCalibrationSpillTable", (10, 25, 696, 341),
                alternatingRowColors=True,
                attr_horizontalHeaderHighlightSections=False,
                attr_verticalHeaderVisible=True,
                attr_verticalHeaderMinimumSectionSize=21,
                attr_verticalHeaderDefaultSectionSize=21,
                attr_verticalHeaderHighlightSections=False,
                columns=SPILL_TABLE_HEADERS)),
        button("goToSpillReportPage", "Завершить пролив", (495, 375, 201, 26)),
        button("continueSpill", "Продолжить пролив", (300, 375, 146, 26)),
    )


# ------------------------------------------------------------ page 49

def check_calibration_report_page():
    return page(
        "checkCalibrationReportPage",
        group("groupBox_43", "ОТЧЕТ О ПРОЛИВЕ", (5, 0, 701, 336),
              button("exportSpillPdfButton", "Выгрузить паспорт (PDF)", (40, 80, 171, 31)),
              label("endCalibrationMsg_2", "Поздравляем! Процедура пролива успешно завершена.",
                    (30, 30, 571, 36)),
              button("exportSpillCsvButton", "Выгрузить в CSV (для 1С)", (260, 80, 171, 31)),
              button("abortCheckCalibrationSpillButton", "Сбросить пролив", (485, 80, 171, 31)),
              W("QCheckBox", "openSpillPdfAfterSave", (45, 120, 166, 17),
                text="Открыть после сохранения", checked=False)),
        button("endCheckCalibrationSpillButton", "Закрыть мастер", (595, 370, 101, 26)),
    )


# ------------------------------------------------------------ page 50

def fs_page():
    return page(
        "fsPage",
        W("QTreeView", "pcFs_view", (5, 0, 346, 321), iconSize=Size(16, 16), animated=True,
          attr_headerDefaultSectionSize=173),
        W("QTableWidget", "deviceFs", (360, 0, 346, 321),
          editTriggers=Set("QAbstractItemView::NoEditTriggers"),
          tabKeyNavigation=False,
          selectionMode=Enum("QAbstractItemView::SingleSelection"),
          selectionBehavior=Enum("QAbstractItemView::SelectRows"),
          showGrid=False,
          gridStyle=Enum("Qt::NoPen"),
          cornerButtonEnabled=False,
          attr_horizontalHeaderDefaultSectionSize=114,
          attr_horizontalHeaderHighlightSections=False,
          attr_verticalHeaderVisible=False,
          attr_verticalHeaderDefaultSectionSize=26,
          columns=["Имя", "Атрибуты", "Размер"],
          check={"showGrid": "false", "tabKeyNavigation": "false"}),
        button("sendFileToDevice", "Отправить >", (250, 330, 91, 23)),
        button("reciveFileFromDevice", "< Получить", (370, 330, 91, 23)),
        button("abortFSOperate", "Прервать операцию", (570, 330, 121, 23)),
    )


PAGES = [
    (34, script_page, SCRIPT_ABSENT),
    (35, eco_drive_page, []),
    (36, geofence_page, []),
    (37, wifi_page, WIFI_ABSENT),
    (38, services_page, SERVICES_ABSENT),
    (39, system_page, SYSTEM_ABSENT),
    (40, terminal_page, []),
    (41, service_page, []),
    (42, new_install_page, []),
    (43, check_object_page, []),
    (44, system_info_page, []),
    (45, check_calibration_page, []),
    (46, check_calibration_fls_page, CHECK_CALIBRATION_FLS_ABSENT),
    (47, fls_level_spill_page, FLS_LEVEL_ABSENT),
    (48, check_calibration_spill_page, []),
    (49, check_calibration_report_page, []),
    (50, fs_page, []),
]



def pages():
    """(Page, texts) for every page of the group."""
    return [(uiwriter.Page(index, build(), absent), TEXTS) for index, build, absent in PAGES]
