"""Shorthands and file style of pages 34 to 50; one module a page in pages/.

Widgets take their Qt properties as keyword arguments, in the order they are
written; keys starting with "attr_" become Designer attributes. A plain str
value is translated only under a text key (TRANSLATED_KEYS).
"""

import uiwriter
from uiwriter import Attribute, Enum, Font, Icon, Notr, Pixmap, Set, Size  # noqa: F401 (also for the pages)


STYLE = uiwriter.Style(uiwriter.table_parent_first_all_enums, inline_items=True)

TRANSLATED_KEYS = {"text", "title", "toolTip", "inputMask", "placeholderText"}


def _value(key, value):
    plain = uiwriter.is_text(value) and not isinstance(value, Notr)
    return Notr(value) if plain and key not in TRANSLATED_KEYS else value


def W(cls, name, rect=None, *children, items=None, columns=None, layout=None, check=None,
      **props):
    """A widget; columns: table headers, None for a header item without text;
    check: table checks that replace the ones the properties give."""
    entries = [(Attribute(k[5:]), v) if k.startswith("attr_") else (k, _value(k, v))
               for k, v in props.items()]
    if columns is not None:
        columns = [Notr("") if c is None else c for c in columns]
    return uiwriter.W(cls, name, rect, entries, children, layout, items, columns,
                      checks=["%s=%s" % kv for kv in (check or {}).items()])


def L(cls, name, items, rowminimumheight=None, **props):
    attrs = [("rowminimumheight", ",".join(map(str, rowminimumheight)))] if rowminimumheight else []
    return uiwriter.L(cls, name, list(props.items()), items, attrs)


TEXT_LABEL = Notr("TextLabel")

CENTER = Set("Qt::AlignCenter")

SELECTABLE = Set("Qt::LinksAccessibleByMouse|Qt::TextSelectableByMouse")

MAXSIZE = uiwriter.QWIDGETSIZE_MAX


def label(name, text, rect=None, **kw):
    return W("QLabel", name, rect, text=text, **kw)


def button(name, text, rect=None, **kw):
    return W("QPushButton", name, rect, text=text, **kw)


def checkbox(name, rect=None, text="", **kw):
    """A check box whose caption is a separate label (empty text)."""
    return W("QCheckBox", name, rect, text=text, **kw)


def edit(name, rect=None, mask=False, **kw):
    """A line edit with an empty initial text (and an empty input mask if asked)."""
    props = {"inputMask": ""} if mask else {}
    props["text"] = Notr("")
    props.update(kw)
    return W("QLineEdit", name, rect, **props)


def combo(name, rect=None, **kw):
    return W("QComboBox", name, rect, **kw)


def group(name, title, rect, *children, **kw):
    return W("QGroupBox", name, rect, *children, title=title, **kw)


def time_edit(name, rect, **kw):
    return W("QTimeEdit", name, rect, displayFormat=Notr("HH:mm:ss"), **kw)


def fixed(w, h):
    return {"minimumSize": Size(w, h), "maximumSize": Size(w, h)}


def grid(name, items, **kw):
    props = {"spacing": 6, "leftMargin": 0, "topMargin": 0, "rightMargin": 0,
             "bottomMargin": 0}
    props.update(kw)
    return L("QGridLayout", name, items, **props)


MIN_AND_MAX = Enum("QLayout::SetMinAndMaxSize")

FIXED_SIZE = Enum("QLayout::SetFixedSize")


def page(name, *children):
    return W("QWidget", name, None, *children)


REQUIRED_FIELDS_NOTE = "Для продолжения необходимо заполнить все обязательные поля отмеченные *"


def report_table(name, rect, headers, **kw):
    """A read-only table whose first two columns have headers without text."""
    return W("QTableWidget", name, rect,
             editTriggers=Set("QAbstractItemView::NoEditTriggers"),
             alternatingRowColors=True, **kw,
             attr_horizontalHeaderMinimumSectionSize=16,
             attr_verticalHeaderVisible=False,
             attr_verticalHeaderMinimumSectionSize=20,
             attr_verticalHeaderDefaultSectionSize=20,
             columns=[None, None] + headers)
