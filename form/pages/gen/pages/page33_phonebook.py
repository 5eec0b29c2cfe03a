"""Page 33, phonebookPage: event phone numbers."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def phonebook_page():
    box = group("eventTelListGroup", "Список телефонов для оповещения", Rect(255, 0, 241, 186), [
        phone_grid("gridLayoutWidget_30", Rect(15, 20, 171, 161), "eventTelListGridLayout",
                   ["label_413", "label_414", "label_439", "label_412", "label_488"], "eventTelList"),
    ])
    return page("phonebookPage", [box]), ["eventTelList%dLineEdit" % PHONE_NUMBERS]


INDEX = 33
PAGE, ABSENT = phonebook_page()

# The event numbers are not part of the change mapping; they carry the phone validator.
BINDINGS = [only_validator("eventTelList%dLineEdit" % i, PHONE) for i in range(5)]

TRANSLATIONS = {
    "Список телефонов для оповещения": ("Notification phone numbers", "Teléfonos para notificaciones"),
    "№1:": ("#1:", "N.º 1:"),
    "№2:": ("#2:", "N.º 2:"),
    "№3:": ("#3:", "N.º 3:"),
    "№4:": ("#4:", "N.º 4:"),
    "№5:": ("#5:", "N.º 5:"),
}
