"""Page 15, generalInfoPage: tank calibration: general information."""
from kit_b import *  # noqa: F401,F403


def general_info_page():
    rows = [  # caption, text, caption rect, line edit, line edit rect
        ("label_154", "Контрагент*:", (15, 20, 66, 20), "contrAgentLine", (155, 20, 146, 20)),
        ("label_156", "Представитель заказчика*:", (15, 50, 136, 20), "customerLine",
         (155, 50, 146, 20)),
        ("label_157", "Должность*:", (15, 80, 126, 20), "postCustomerLine", (155, 80, 146, 20)),
        ("label_158", "Установщик 1*:", (15, 125, 86, 20), "installer1Line", (155, 125, 146, 20)),
        ("label_159", "Установщик 2:", (15, 155, 91, 16), "installer2Line", (155, 155, 146, 20)),
        ("label_160", "Марка ТС*:", (400, 20, 56, 20), "vehicleBrandLine", (465, 20, 146, 20)),
        ("label_161", "Модель ТС*:", (400, 55, 66, 20), "vehicleModelLine", (465, 55, 146, 20)),
        ("label_162", "Гос. номер*:", (400, 85, 61, 20), "vehicleNumLine", (465, 85, 146, 20)),
    ]
    fields = []
    for cap, text, cap_rect, line, line_rect in rows:
        fields.append(label(cap, text, cap_rect))
        fields.append(edit(line, line_rect, checks=["maxLength=32767", "text="]))
    return page(
        "generalInfoPage",
        button("gotoTankCalibrationPage", "Далее", (609, 370, 86, 26)),
        box("groupBox_18", "Общая информация", (5, 0, 691, 191), *fields),
        label("label_176",
              "Для продолжения необходимо заполнить все обязательные поля отмеченные *",
              (160, 370, 396, 26), props=[("textFormat", Enum("Qt::RichText"))]),
        label("label_177", "", (125, 370, 26, 26),
              props=[("pixmap", ATTENTION), ("scaledContents", True)]),
    )


INDEX = 15
PAGE = general_info_page()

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
}
