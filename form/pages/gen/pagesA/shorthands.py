"""Shorthands of the pages 0 to 7: frequent widgets and layouts."""
from uiwriter import *  # noqa: F401,F403
from uiwriter import Enum, L, Notr, Set, Size, W


# ------------------------------------------------------ common shorthands

def margins0():
    return [("leftMargin", 0), ("topMargin", 0), ("rightMargin", 0), ("bottomMargin", 0)]


def grid(name, spacing=6, vertical=None, horizontal=None, constraint="SetMinAndMaxSize", items=(), attrs=()):
    if horizontal is None and vertical is None:
        props = [("spacing", spacing)]
    else:   # as Designer writes it: both directions, so no loader lets one override the other
        props = [("horizontalSpacing", spacing if horizontal is None else horizontal),
                 ("verticalSpacing", spacing if vertical is None else vertical)]
    props += margins0()
    if constraint:
        props.insert(0, ("sizeConstraint", Enum("QLayout::" + constraint)))
    return L("QGridLayout", name, props, items, attrs)


def label(name, text, geo=None, **kw):
    props = [("text", text)] + kw.pop("props", [])
    return W("QLabel", name, geo, props, **kw)


def line(name, geo=None, max_length=None, props=(), **kw):
    p = [("maxLength", max_length)] if max_length is not None else []
    return W("QLineEdit", name, geo, p + list(props) + [("text", Notr(""))], **kw)


def check(name, geo=None, props=(), **kw):
    return W("QCheckBox", name, geo, list(props) + [("text", "")], **kw)


def combo(name, geo=None, items=(), props=(), **kw):
    return W("QComboBox", name, geo, list(props), items=items, **kw)


def button(name, text, geo=None, props=(), **kw):
    return W("QPushButton", name, geo, list(props) + [("text", text)], **kw)


def group(name, title, geo, children=(), props=(), layout=None):
    return W("QGroupBox", name, geo, list(props) + [("title", title)], children=children, layout=layout)


def holder(name, geo, layout):
    return W("QWidget", name, geo, layout=layout)


def page(name, children):
    return W("QWidget", name, None, children=children)


def max_size(w, h):
    return ("maximumSize", Size(w, h))


def min_size(w, h):
    return ("minimumSize", Size(w, h))


def fixed(w, h):
    return [min_size(w, h), max_size(w, h)]


CENTER = ("alignment", Set("Qt::AlignCenter"))
RICH = ("textFormat", Enum("Qt::RichText"))
