"""Shorthands and file style of pages 8 to 18; one module a page in pages/."""

import uiwriter
from uiwriter import Enum, Notr, Pixmap, Policy, Set, Size, QWIDGETSIZE_MAX  # noqa: F401 (also for the pages)


STYLE = uiwriter.Style(uiwriter.table_parent_first, indented=True)


def Font(family=None, bold=None, italic=None, underline=None, strategy=None):
    parts = {"family": family, "italic": italic, "bold": bold, "underline": underline,
             "stylestrategy": strategy}
    return uiwriter.Font((k, v) for k, v in parts.items() if v is not None)


def W(cls, name, rect=None, cell=None, props=(), children=(), layout=None, items=None,
      columns=None, attrs=(), checks=()):
    """A widget; attrs (Designer attributes) are written before the geometry;
    columns are table headers, a text or (text, alignment)."""
    entries = [(uiwriter.Attribute(n), v) for n, v in attrs]
    entries += [("geometry", uiwriter.Rect(*rect))] if rect is not None else []
    return uiwriter.W(cls, name, None, entries + list(props), children, layout, items, columns,
                      checks=checks, cell=cell)


def grid(name, spacing=6, constraint="QLayout::SetMinAndMaxSize", items=(), cls="QGridLayout"):
    props = [("spacing", spacing)]
    if constraint:
        props.append(("sizeConstraint", Enum(constraint)))
    props += [("leftMargin", 0), ("topMargin", 0), ("rightMargin", 0), ("bottomMargin", 0)]
    return uiwriter.L(cls, name, props, items)


CENTER = Set("Qt::AlignCenter")


def page(name, *children):
    return W("QWidget", name, children=list(children))


def box(name, title, rect, *children, **kw):
    return W("QGroupBox", name, rect, props=[("title", title)], children=list(children), **kw)


def label(name, text, rect=None, cell=None, props=(), **kw):
    return W("QLabel", name, rect, cell, props=[("text", text)] + list(props), **kw)


def edit(name, rect=None, cell=None, props=(), **kw):
    return W("QLineEdit", name, rect, cell, props=list(props), **kw)


def combo(name, rect=None, cell=None, props=(), items=(), **kw):
    return W("QComboBox", name, rect, cell, props=list(props), items=list(items), **kw)


def button(name, text, rect, props=()):
    return W("QPushButton", name, rect, props=list(props) + [("text", text)])


def check(name, rect, text="", checked=None):
    props = [("text", text)]
    if checked is not None:
        props.append(("checked", checked))
    return W("QCheckBox", name, rect, props=props)


def radio(name, text, rect, checked=None):
    props = [("text", text)]
    if checked is not None:
        props.append(("checked", checked))
    return W("QRadioButton", name, rect, props=props)


def holder(name, rect, layout):
    return W("QWidget", name, rect, layout=layout)


ATTENTION = Pixmap(":/pict/svg/attention.svg")
