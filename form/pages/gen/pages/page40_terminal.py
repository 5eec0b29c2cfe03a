"""Page 40, terminalPage: the terminal console."""
from kit_d import *  # noqa: F401,F403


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


INDEX = 40
PAGE = terminal_page()

TRANSLATIONS = {
    "Отправить": ("Send", "Enviar"),
    "Режим отладки": ("Debug mode", "Depuración"),
}
