"""Page 45, checkCalibrationPage: the spill wizard's start."""
from kit_d import *  # noqa: F401,F403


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


INDEX = 45
PAGE = check_calibration_page()

TRANSLATIONS = {
    "Далее": ("Next", "Siguiente"),
    "Общая информация": ("General information", "Información general"),
    "Контрагент*:": ("Company*:", "Contraparte*:"),
    "Представитель заказчика*:": ("Customer's representative*:", "Representante del cliente*:"),
    "Должность*:": ("Position*:", "Cargo*:"),
    "Установщик 1*:": ("Installer 1*:", "Instalador 1*:"),
    "Установщик 2:": ("Installer 2:", "Instalador 2:"),
    "Марка ТС*:": ("Make*:", "Marca*:"),
    "Модель ТС*:": ("Model*:", "Modelo*:"),
    "Гос. номер*:": ("Plate*:", "Matrícula*:"),
    "Для продолжения необходимо заполнить все обязательные поля отмеченные *": (
        "To continue, fill in all required fields marked with *",
        "Para continuar, rellene todos los campos obligatorios marcados con *"),
    "Назад": ("Back", "Atrás"),
}
