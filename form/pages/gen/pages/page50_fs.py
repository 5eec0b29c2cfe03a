"""Page 50, fsPage: the tracker's files."""
from kit_d import *  # noqa: F401,F403


def fs_page():
    return page(
        "fsPage",
        W("QTreeView", "pcFs_view", (5, 0, 346, 321), iconSize=Size(16, 16), animated=True,
          attr_headerDefaultSectionSize=173),
        W("QTableWidget", "deviceFs", (360, 0, 346, 321),
          editTriggers=Set("QAbstractItemView::NoEditTriggers"),
          tabKeyNavigation=False,
          selectionMode=Enum("QAbstractItemView::SingleSelection"),
          selectionBehavior=Enum("QAbstractItemView::SelectRows"),
          showGrid=False,
          gridStyle=Enum("Qt::NoPen"),
          cornerButtonEnabled=False,
          attr_horizontalHeaderDefaultSectionSize=114,
          attr_horizontalHeaderHighlightSections=False,
          attr_verticalHeaderVisible=False,
          attr_verticalHeaderDefaultSectionSize=26,
          columns=["Имя", "Атрибуты", "Размер"],
          check={"showGrid": "false", "tabKeyNavigation": "false"}),
        button("sendFileToDevice", "Отправить >", (250, 330, 91, 23)),
        button("reciveFileFromDevice", "< Получить", (370, 330, 91, 23)),
        button("abortFSOperate", "Прервать операцию", (570, 330, 121, 23)),
    )


INDEX = 50
PAGE = fs_page()

TRANSLATIONS = {
    "Имя": ("Name", "Nombre"),
    "Атрибуты": ("Attributes", "Atributos"),
    "Размер": ("Size", "Tamaño"),
    "Отправить >": ("Send >", "Enviar >"),
    "< Получить": ("< Receive", "< Recibir"),
    "Прервать операцию": ("Abort", "Cancelar operación"),
}
