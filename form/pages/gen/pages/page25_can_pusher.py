"""Page 25, canPusherPage: the CAN pusher."""
from kit_c import *  # noqa: F401,F403


PUSHER_ROWS = 16


def can_pusher_page():
    columns = ["№", "Период", "ID", "Размер ID", "RTR", "Длина"] + ["Байт %d" % i for i in range(8)]
    box = group("groupBox_28", "CAN пушер", Rect(5, 0, 696, 416), [
        table("canPusherTableWidget", Rect(10, 25, 696, 356), columns, rows=PUSHER_ROWS, numbered=True),
        state_picture("canPusherStatusLabel", Rect(74, -3, 24, 24)),
        button("acceptCarPusherPushButton", "Применить", Rect(500, 390, 91, 23), [
            ("font", regular_font()), tip("Применить настройки CAN пушера", *ACCEPT_TIP)]),
        button("discartCarPusherPushButton", "Сбросить", Rect(600, 390, 91, 23), [
            ("font", regular_font()),
            tip("Cбросить настройки CAN пушера до рабочей конфигурации")]),
    ], props=[("toolTip", ""), ("font", bold_font())])
    return page("canPusherPage", [box]), []


INDEX = 25
PAGE, ABSENT = can_pusher_page()

TRANSLATIONS = {
    "CAN пушер": ("CAN pusher", "Emisor CAN"),
    "№": ("No.", "N.º"),
    "Период": ("Period", "Periodo"),
    "ID": ("ID", "ID"),
    "Размер ID": ("ID size", "Tamaño de ID"),
    "RTR": ("RTR", "RTR"),
    "Длина": ("Length", "Longitud"),
    "Байт 0": ("Byte 0", "Byte 0"),
    "Байт 1": ("Byte 1", "Byte 1"),
    "Байт 2": ("Byte 2", "Byte 2"),
    "Байт 3": ("Byte 3", "Byte 3"),
    "Байт 4": ("Byte 4", "Byte 4"),
    "Байт 5": ("Byte 5", "Byte 5"),
    "Байт 6": ("Byte 6", "Byte 6"),
    "Байт 7": ("Byte 7", "Byte 7"),
    "<html><head/><body><p>Применить настройки CAN пушера</p><p>При нажатии текущие "
    'настройки вступят в силу сразу - без перезагрузки</p><p><span style=" '
    'font-style:italic;">Принятые данной кнопкой изменения будут сброшены при '
    'перезагрузке терминала</span></p><p><span style=" font-style:italic;">Для '
    "сохранения изменений воспользуйтесь кнопкой &quot;Записать конфигурацию в "
    "терминал&quot;</span></p></body></html>": (
        "<html><head/><body><p>Apply the CAN pusher settings</p><p>When pressed, the current "
        'settings take effect at once, without a restart</p><p><span style=" '
        'font-style:italic;">Changes applied with this button are lost when the tracker '
        'restarts</span></p><p><span style=" font-style:italic;">To keep the changes, use '
        "the &quot;Write configuration to tracker&quot; button</span></p></body></html>",
        "<html><head/><body><p>Aplicar los ajustes del emisor CAN</p><p>Al pulsarlo, los "
        'ajustes actuales entran en vigor al instante, sin reiniciar</p><p><span style=" '
        'font-style:italic;">Los cambios aplicados con este botón se perderán al reiniciar '
        'el terminal</span></p><p><span style=" font-style:italic;">Para conservar los '
        "cambios, use el botón &quot;Escribir la configuración en el terminal&quot;</span>"
        "</p></body></html>"),
    "Применить": ("Apply", "Aplicar"),
    "<html><head/><body><p>Cбросить настройки CAN пушера до рабочей конфигурации</p>"
    "</body></html>": (
        "<html><head/><body><p>Reset the CAN pusher settings to the working configuration</p>"
        "</body></html>",
        "<html><head/><body><p>Restablecer los ajustes del emisor CAN a la configuración de "
        "trabajo</p></body></html>"),
    "Сбросить": ("Reset", "Restablecer"),
}
