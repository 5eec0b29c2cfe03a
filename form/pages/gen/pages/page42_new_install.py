"""Page 42, newInstallPage: the service wizard: new installation."""
from kit_d import *  # noqa: F401,F403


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


INDEX = 42
PAGE = new_install_page()

TRANSLATIONS = {
    "Добавление нового объекта": ("Add a new vehicle", "Añadir un vehículo nuevo"),
    "Установщик 1*:": ("Installer 1*:", "Instalador 1*:"),
    "Гос. номер*:": ("Plate*:", "Matrícula*:"),
    "Модель ТС*:": ("Model*:", "Modelo*:"),
    "Описание, что установлено*:": ("What was installed*:", "Qué se instaló*:"),
    "Для продолжения необходимо заполнить все обязательные поля отмеченные *": (
        "To continue, fill in all required fields marked with *",
        "Para continuar, rellene todos los campos obligatorios marcados con *"),
    "Отмена": ("Cancel", "Cancelar"),
    "Добавить": ("Add", "Añadir"),
    "Установщик 2:": ("Installer 2:", "Instalador 2:"),
    "Комментарии статусов (опционально)": ("Status comments (optional)", "Comentarios de estado (opcional)"),
    "Проверен:": ("Tested:", "Comprobado:"),
    "Активен:": ("Active:", "Activo:"),
    "Клиент*:": ("Client*:", "Cliente*:"),
}
