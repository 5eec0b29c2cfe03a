"""Page 24, canFilterPage: CAN filters."""
from kit_c import *  # noqa: F401,F403
from bindings import *  # noqa: F401,F403


def can_filter_page():
    box = group("groupBox_15", "Пользовательский CAN фильтр", Rect(5, 0, 701, 405), [
        table("canFilterTableWidget", Rect(10, 54, 696, 351),
              ["№", "Значение", "Передача", "ID", "Смещение", "Длина", "Тип", "Формула", "Описание"],
              props=[("showDropIndicator", False), ("dragDropOverwriteMode", False)]),
        label("label_274", "Разрешить передачу:", Rect(10, 25, 111, 20)),
        check_box("enableSendCanParamsCheckBox", Rect(125, 25, 16, 20)),
        label("carNameLbl", "Название ТС:", Rect(155, 25, 71, 20)),
        line_edit("carNameLineEdit", Rect(227, 25, 146, 20), no_mask=True),
        button("loadCarPushButton", "Загрузить", Rect(549, 25, 70, 23)),
        button("saveCarPushButton", "Сохранить", Rect(626, 25, 70, 23)),
        button("acceptCarFilterPushButton", "Применить", Rect(385, 25, 71, 23), [
            ("font", regular_font()), tip("Применить настройки CAN фильтра", *ACCEPT_TIP)]),
        button("discartCarFilterPushButton", "Сбросить", Rect(463, 25, 71, 23), [
            ("font", regular_font()),
            tip("&nbsp;".join("Сбросить настройки CAN фильтра до текущей конфигурации".split()))]),
        state_picture("canFilterStatusLabel", Rect(187, -3, 24, 24)),
    ], props=[("font", bold_font())])
    return page("canFilterPage", [box]), []


INDEX = 24
PAGE, ABSENT = can_filter_page()

BINDINGS = [bind("enableSendCanParamsCheckBox", 66, "canFilterMask", "enabled", CHECK)]

TRANSLATIONS = {
    "Пользовательский CAN фильтр": ("User CAN filter", "Filtro CAN de usuario"),
    "№": ("No.", "N.º"),
    "Значение": ("Value", "Valor"),
    "Передача": ("Transmit", "Transmisión"),
    "ID": ("ID", "ID"),
    "Смещение": ("Offset", "Desplazamiento"),
    "Длина": ("Length", "Longitud"),
    "Тип": ("Type", "Tipo"),
    "Формула": ("Formula", "Fórmula"),
    "Описание": ("Description", "Descripción"),
    "Разрешить передачу:": ("Allow sending:", "Permitir envío:"),
    "Название ТС:": ("Vehicle name:", "Vehículo:"),
    "Загрузить": ("Load", "Cargar"),
    "Сохранить": ("Save", "Guardar"),
    "<html><head/><body><p>Применить настройки CAN фильтра</p><p>При нажатии текущие "
    'настройки вступят в силу сразу - без перезагрузки</p><p><span style=" '
    'font-style:italic;">Принятые данной кнопкой изменения будут сброшены при '
    'перезагрузке терминала</span></p><p><span style=" font-style:italic;">Для '
    "сохранения изменений воспользуйтесь кнопкой &quot;Записать конфигурацию в "
    "терминал&quot;</span></p></body></html>": (
        "<html><head/><body><p>Apply the CAN filter settings</p><p>When pressed, the current "
        'settings take effect at once, without a restart</p><p><span style=" '
        'font-style:italic;">Changes applied with this button are lost when the tracker '
        'restarts</span></p><p><span style=" font-style:italic;">To keep the changes, use '
        "the &quot;Write configuration to tracker&quot; button</span></p></body></html>",
        "<html><head/><body><p>Aplicar los ajustes del filtro CAN</p><p>Al pulsarlo, los "
        'ajustes actuales entran en vigor al instante, sin reiniciar</p><p><span style=" '
        'font-style:italic;">Los cambios aplicados con este botón se perderán al reiniciar '
        'el terminal</span></p><p><span style=" font-style:italic;">Para conservar los '
        "cambios, use el botón &quot;Escribir la configuración en el terminal&quot;</span>"
        "</p></body></html>"),
    "Применить": ("Apply", "Aplicar"),
    "<html><head/><body><p>"
    "Сбросить&nbsp;настройки&nbsp;CAN&nbsp;фильтра&nbsp;до&nbsp;текущей&nbsp;конфигурации<"
    "/p></body></html>": (
        "<html><head/><body><p>"
        "Reset&nbsp;the&nbsp;CAN&nbsp;filter&nbsp;settings&nbsp;to&nbsp;the&nbsp;current&nbsp;"
        "configuration</p></body></html>",
        "<html><head/><body><p>"
        "Restablecer&nbsp;los&nbsp;ajustes&nbsp;del&nbsp;filtro&nbsp;CAN&nbsp;a&nbsp;la&nbsp;c"
        "onfiguración&nbsp;actual</p></body></html>"),
    "Сбросить": ("Reset", "Restablecer"),
}
