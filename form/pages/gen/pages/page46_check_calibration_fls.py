"""Page 46, checkCalibrationFlsPage: the spill wizard: sensors."""
from kit_d import *  # noqa: F401,F403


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


INDEX = 46
PAGE = check_calibration_fls_page()
ABSENT = CHECK_CALIBRATION_FLS_ABSENT

TRANSLATIONS = {
    "Параметры пролива": ("Spill parameters", "Parámetros del vertido"),
    "Объем пролива, л:": ("Portion volume, l:", "Volumen por vertido, l:"),
    "Кол-во проливов, шт:": ("Number of portions:", "Número de vertidos:"),
    "Режим:": ("Mode:", "Modo:"),
    "Сливаем": ("Drain", "Vaciar"),
    "Заливаем": ("Fill", "Llenar"),
    "Объем бака, л:": ("Tank volume, l:", "Volumen del tanque, l:"),
    "Назад": ("Back", "Atrás"),
    "ДУТ 1": ("FLS 1", "Sensor 1"),
    "Источник данных:": ("Data source:", "Fuente de datos:"),
    "Модель:": ("Model:", "Modelo:"),
    "Серийный номер:": ("Serial number:", "Número de serie:"),
    "Тип ДУТа:": ("FLS type:", "Tipo de sensor:"),
    "Zeriza": ("Zeriza", "Zeriza"),
    "Italon": ("Italon", "Italon"),
    "ДУТ 2": ("FLS 2", "Sensor 2"),
    "Далее": ("Next", "Siguiente"),
    "Бак с медленным перетеканием:": ("Tank with slow overflow:", "Tanque de trasvase lento:"),
    "Задать уровни ДУТ перед проливом:": ("Set FLS levels before spill:", "Fijar niveles antes del vertido:"),
}
