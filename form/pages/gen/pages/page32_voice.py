"""Page 32, voicePage: voice: handset, calls, white and dial lists."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def slider(name, rect, minimum, maximum, tick_interval, page_step=None):
    props = [("minimum", minimum), ("maximum", maximum)]
    if page_step is not None:
        props.append(("pageStep", page_step))
    props += [("orientation", Enum("Qt::Horizontal")),
              ("tickPosition", Enum("QSlider::TicksBelow")),
              ("tickInterval", tick_interval)]
    return W("QSlider", name, rect, props)


def phone_group(name, title, rect, check, caption, caption_text, holder, layout, captions, prefix):
    return group(name, title, rect, [
        check_box(check, Rect(15, 155, 16, 17)),
        label(caption, caption_text, Rect(40, 155, 156, 16)),
        phone_grid(holder, Rect(15, 20, 171, 131), layout, captions, prefix),
    ])


def voice_page():
    handset = group("tangentaGroupBox", "Параметры тангенты", Rect(5, 0, 161, 136), [
        label("label_114", "Громкость динамика, %:", Rect(10, 20, 121, 16)),
        slider("speakerVolumeSlider", Rect(10, 40, 116, 26), 0, 100, 10),
        slider("micGainSlider", Rect(10, 95, 116, 26), 0, 15, 2, page_step=5),
        label("label_115", "Усиление микрофона, dB:", Rect(10, 75, 126, 16)),
    ])
    calls = group("callsGroupBox", "Параметры вызова", Rect(5, 135, 161, 211), [
        label("label_116", "Автоподъем трубки после:", Rect(10, 20, 136, 16)),
        combo("autoAnswerComboBox", Rect(10, 40, 116, 21)),
        label("label_117", "Громкость звонка, %:", Rect(15, 75, 111, 16)),
        slider("ringVolumeSlider", Rect(10, 95, 116, 26), 40, 100, 10),
        label("label_118", "Мелодия звонка:", Rect(10, 125, 116, 16)),
        combo("melodyComboBox", Rect(10, 145, 116, 21)),
        button("ringTestBtn", "Тест", Rect(10, 177, 116, 21)),
    ])
    white = phone_group("whiteTelsGroupBox", "Телефоны для приёма вызова", Rect(180, 0, 236, 176),
                        "enableWhiteList", "label_119", "Принимать с любых номеров",
                        "gridLayoutWidget_31", "whiteTelsGridLayout",
                        ["label_490", "label_491", "label_492", "label_489", "label_493"], "whiteTelList")
    dial = phone_group("dialTelsGroupBox", "Телефоны для исходящего вызова", Rect(430, 0, 241, 176),
                       "enableDialList", "label_120", "Разрешить исходящие вызовы",
                       "gridLayoutWidget_32", "dialTelsGridLayout",
                       ["label_495", "label_496", "label_497", "label_494", "label_498"], "dialTelList")
    absent = ["whiteTelList%dLineEdit" % PHONE_NUMBERS, "dialTelList%dLineEdit" % PHONE_NUMBERS]
    return page("voicePage", [handset, calls, white, dial]), absent


INDEX = 32
PAGE, ABSENT = voice_page()

BINDINGS = [
    bind("speakerVolumeSlider", 29, "voice_param", "loudness", SLIDER),
    bind("micGainSlider", 29, "voice_param", "mic_gain", SLIDER),
    bind("autoAnswerComboBox", 30, "rings_param", "auto_answer", COMBO_INDEX),
    bind("melodyComboBox", 30, "rings_param", "ring_melody", COMBO_INDEX_1),
    # The slider holds 40 at least (config/hooks_phones.cpp).
    bind("ringVolumeSlider", 30, "rings_param", "ring_vol", SLIDER),
    # Checked: calls from any number, "enabled" 0.
    bind("enableWhiteList", 31, "white_list", "enabled", CHECK_INVERTED),
    # The numbers of both lists count from 1, their line edits from 0.
    *[checked("whiteTelList%dLineEdit" % i, 31, "white_list", "number_%d" % (i + 1), TEXT, validator=PHONE)
      for i in range(5)],
    bind("enableDialList", 32, "dial_list", "enabled", CHECK_NOT_ZERO),
    *[checked("dialTelList%dLineEdit" % i, 32, "dial_list", "number_%d" % (i + 1), TEXT, validator=PHONE)
      for i in range(5)],
]

TRANSLATIONS = {
    "Параметры тангенты": ("Handset settings", "Ajustes del microteléfono"),
    "Громкость динамика, %:": ("Speaker volume, %:", "Volumen del altavoz, %:"),
    "Усиление микрофона, dB:": ("Microphone gain, dB:", "Ganancia micro, dB:"),
    "Параметры вызова": ("Call settings", "Ajustes de llamada"),
    "Автоподъем трубки после:": ("Auto answer after:", "Respuesta automática tras:"),
    "Громкость звонка, %:": ("Ring volume, %:", "Volumen del timbre, %:"),
    "Мелодия звонка:": ("Ring melody:", "Melodía del timbre:"),
    "Тест": ("Test", "Prueba"),
    "Телефоны для приёма вызова": ("Numbers allowed to call in", "Números para llamadas entrantes"),
    "Принимать с любых номеров": ("Accept from any number", "Aceptar de cualquier número"),
    "№1:": ("#1:", "N.º 1:"),
    "№2:": ("#2:", "N.º 2:"),
    "№3:": ("#3:", "N.º 3:"),
    "№4:": ("#4:", "N.º 4:"),
    "№5:": ("#5:", "N.º 5:"),
    "Телефоны для исходящего вызова": ("Numbers for outgoing calls", "Números para llamadas salientes"),
    "Разрешить исходящие вызовы": ("Allow outgoing calls", "Permitir llamadas salientes"),
}
