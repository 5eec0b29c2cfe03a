"""Page 16, tankAndFlsPage: tank calibration: tanks and sensors."""
from kit_b import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def fls_box(k, name, title, rect, manufacturer_first):
    """Sensor k (1 or 2) of the calibration; only the second sensor's type is disabled."""
    manufacturer_props = [] if k == 1 else [("enabled", False)]
    manufacturer = combo(f"fls{k}Manufacturer", (125, 15, 116, 21), props=manufacturer_props,
                         items=["Zeriza", "Italon"],
                         checks=["currentIndex=0"] + (["enabled=true"] if k == 1 else []))
    type_caption = label({1: "label_420", 2: "label_421"}[k], "Тип ДУТа:", (10, 15, 101, 20))
    captions = {1: ("label_164", "label_166", "label_167"), 2: ("label_168", "label_169", "label_170")}
    src, mdl, sn = captions[k]
    children = [
        label(src, "Источник данных:", (10, 45, 96, 20)),
        combo(f"fls{k}Source", (125, 45, 116, 21), items=[]),
        label(mdl, "Модель:", (10, 75, 91, 20)),
        combo(f"fls{k}Model", (125, 75, 116, 21), props=[("editable", True)], items=[]),
        label(sn, "Серийный номер:", (10, 105, 96, 20)),
        edit(f"fls{k}SnLine", (125, 105, 116, 20), props=[("readOnly", True)]),
    ]
    children += [manufacturer, type_caption] if manufacturer_first else [type_caption, manufacturer]
    return box(name, title, rect, *children)


def tank_and_fls_page():
    return page(
        "tankAndFlsPage",
        box("groupBox_9", "Баки ТС", (5, 0, 701, 51),
            label("label_163", "БАК 1    Объем бака, л:", (10, 20, 121, 20)),
            edit("volTank1Line", (130, 20, 116, 20)),
            edit("volTank2Line", (435, 20, 116, 20)),
            label("label_165", "БАК 2    Объем бака, л:", (315, 20, 116, 20)),
            check("useTank2", (290, 20, 16, 17), Notr(""), checked=False)),
        button("backToGeneralInfoPage", "Назад", (15, 370, 86, 26)),
        button("goToTankCalibrationPage", "Начать тарировку", (550, 370, 146, 26)),
        fls_box(1, "groupBox_19", "ДУТ 1", (10, 45, 271, 131), manufacturer_first=False),
        fls_box(2, "groupBox_20", "ДУТ 2", (315, 45, 271, 131), manufacturer_first=True),
        check("useFls2", (295, 45, 16, 17), Notr(""), checked=False),
        box("tankTypesGroup", "", (10, 175, 296, 26),
            label("label_171", "Тип баков:", (10, 5, 61, 16)),
            radio("independentTanks", "Независимые", (80, 5, 91, 16), checked=True),
            radio("communicatingTanks", "Сообщающиеся", (180, 5, 106, 16), checked=False)),
        box("groupBox_22", "Настройка тарировочной таблицы", (10, 205, 676, 81),
            label("label_172", "Объем пролива бака 1, л:", (10, 25, 131, 20)),
            edit("calibrationTank1VolLine", (160, 25, 81, 20)),
            label("label_173", "Кол-во проливов бака 1, шт:", (10, 55, 141, 20)),
            edit("calibrationTank1StepsLine", (160, 55, 81, 20), props=[("readOnly", True)]),
            edit("calibrationTank2VolLine", (465, 25, 81, 20)),
            edit("calibrationTank2StepsLine", (465, 55, 81, 20), props=[("readOnly", True)]),
            label("label_174", "Объем пролива бака 2, л:", (315, 25, 131, 20)),
            label("label_175", "Кол-во проливов бака 2, шт:", (315, 55, 141, 20))),
        box("maxFlsValGroup", "", (310, 175, 371, 26),
            label("label_192", "Тип алгоритма расчета тарировки:", (15, 5, 176, 16)),
            radio("amountType", "\"Сумма\"", (290, 5, 82, 16), checked=True),
            radio("averageType", "\"Среднее\"", (200, 5, 82, 16), checked=False)),
        label("label_179", "", (125, 370, 26, 26),
              props=[("pixmap", ATTENTION), ("scaledContents", True), ("wordWrap", True)]),
        label("label_180", "Для продолжения необходимо заполнить все активные поля ",
              (160, 370, 396, 26), props=[("textFormat", Enum("Qt::RichText"))]),
        box("groupBox_2", "Автопродолжение тарировки", (10, 300, 316, 51),
            label("label_189", "Включить:", (10, 25, 51, 16)),
            check("autoContinuationcheckBox", (65, 25, 16, 17), Notr(""), checked=False),
            label("label_190", "Автопродолжение через, мин:", (100, 25, 151, 16)),
            edit("autoContinuationTimeLine", (255, 23, 46, 20), props=[("maxLength", 2)])),
    )


INDEX = 16
PAGE = tank_and_fls_page()

BINDINGS = [only_validator(name, DIGITS) for name in (
    "volTank1Line", "volTank2Line", "calibrationTank1VolLine", "calibrationTank1StepsLine",
    "calibrationTank2VolLine", "calibrationTank2StepsLine", "autoContinuationTimeLine")]

TRANSLATIONS = {
    "Баки ТС": ("Vehicle tanks", "Depósitos del vehículo"),
    "БАК 1    Объем бака, л:": ("TANK 1    Volume, l:", "DEP. 1    Volumen, l:"),
    "БАК 2    Объем бака, л:": ("TANK 2    Volume, l:", "DEP. 2    Volumen, l:"),
    "Назад": ("Back", "Atrás"),
    "Начать тарировку": ("Start calibration", "Iniciar calibración"),
    "ДУТ 1": ("FLS 1", "Sensor 1"),
    "Источник данных:": ("Data source:", "Fuente de datos:"),
    "Модель:": ("Model:", "Modelo:"),
    "Серийный номер:": ("Serial number:", "Número de serie:"),
    "Тип ДУТа:": ("FLS type:", "Tipo de sensor:"),
    "Zeriza": ("Zeriza", "Zeriza"),
    "Italon": ("Italon", "Italon"),
    "ДУТ 2": ("FLS 2", "Sensor 2"),
    "Тип баков:": ("Tank type:", "Depósitos:"),
    "Независимые": ("Independent", "Separados"),
    "Сообщающиеся": ("Connected", "Comunicados"),
    "Настройка тарировочной таблицы": ("Calibration table set-up", "Ajuste de la tabla de calibración"),
    "Объем пролива бака 1, л:": ("Tank 1 fill step, l:", "Llenado por paso dep. 1, l:"),
    "Кол-во проливов бака 1, шт:": ("Tank 1 fill steps:", "Pasos de llenado dep. 1:"),
    "Объем пролива бака 2, л:": ("Tank 2 fill step, l:", "Llenado por paso dep. 2, l:"),
    "Кол-во проливов бака 2, шт:": ("Tank 2 fill steps:", "Pasos de llenado dep. 2:"),
    "Тип алгоритма расчета тарировки:": ("Calibration algorithm:", "Algoritmo de calibración:"),
    '"Сумма"': ('"Sum"', '"Suma"'),
    '"Среднее"': ('"Average"', '"Media"'),
    "Для продолжения необходимо заполнить все активные поля ": (
        "To continue, fill in all active fields ",
        "Para continuar, rellene todos los campos activos "),
    "Автопродолжение тарировки": ("Calibration auto-continue", "Continuación automática"),
    "Включить:": ("Enable:", "Activar:"),
    "Автопродолжение через, мин:": ("Continue after, min:", "Continuar tras, min:"),
}
