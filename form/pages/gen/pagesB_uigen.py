"""Small builder for page files of the main window form.

A page is described once as a tree of W (widgets) and L (layouts); from that
one description we write the Designer .ui file, the conformance table and the
English and Spanish translation files, so the three cannot drift apart.
"""

import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path
from typing import Optional

ROOT = Path(__file__).resolve().parents[3]
QWIDGETSIZE_MAX = 16777215


# ---- typed property values -------------------------------------------------

@dataclass
class Tr:
    """A translated text (Russian source, context "MainWindow")."""
    text: str


@dataclass
class NoTr:
    """A build-time text that reads the same in every language."""
    text: str


@dataclass
class Enum:
    value: str


@dataclass
class Set:
    value: str


@dataclass
class Size:
    w: int
    h: int


@dataclass
class Pixmap:
    path: str


@dataclass
class Font:
    family: Optional[str] = None
    bold: Optional[bool] = None
    italic: Optional[bool] = None
    underline: Optional[bool] = None
    strategy: Optional[str] = None


@dataclass
class SizePolicy:
    h: str
    v: str


# ---- tree ------------------------------------------------------------------

@dataclass
class W:
    cls: str
    name: str
    rect: Optional[tuple] = None
    cell: Optional[tuple] = None
    props: list = field(default_factory=list)      # [(name, value)] in order
    children: list = field(default_factory=list)
    layout: Optional["L"] = None
    items: Optional[list] = None                    # combo box entries (Tr)
    columns: Optional[list] = None                  # table headers: Tr or (Tr, Set)
    attrs: list = field(default_factory=list)       # [(attribute, value)]
    checks: list = field(default_factory=list)      # extra table props "k=v"


@dataclass
class L:
    cls: str
    name: str
    props: list = field(default_factory=list)
    items: list = field(default_factory=list)       # W with cell (row, col)
    cell: Optional[tuple] = None
    checks: list = field(default_factory=list)


@dataclass
class Absent:
    """A name that must not exist (one past the end of a numbered family)."""
    name: str


def grid(name, spacing=6, constraint="QLayout::SetMinAndMaxSize", items=(), cls="QGridLayout"):
    props = [("spacing", spacing)]
    if constraint:
        props.append(("sizeConstraint", Enum(constraint)))
    props += [("leftMargin", 0), ("topMargin", 0), ("rightMargin", 0), ("bottomMargin", 0)]
    return L(cls, name, props, list(items))


# ---- .ui writer ------------------------------------------------------------

def _string(parent, value):
    el = ET.SubElement(parent, "string")
    if isinstance(value, NoTr):
        el.set("notr", "true")
    if value.text:
        el.text = value.text
    return el


def _value(parent, value):
    if isinstance(value, (Tr, NoTr)):
        _string(parent, value)
    elif isinstance(value, bool):
        ET.SubElement(parent, "bool").text = "true" if value else "false"
    elif isinstance(value, int):
        ET.SubElement(parent, "number").text = str(value)
    elif isinstance(value, Enum):
        ET.SubElement(parent, "enum").text = value.value
    elif isinstance(value, Set):
        ET.SubElement(parent, "set").text = value.value
    elif isinstance(value, Size):
        s = ET.SubElement(parent, "size")
        ET.SubElement(s, "width").text = str(value.w)
        ET.SubElement(s, "height").text = str(value.h)
    elif isinstance(value, Pixmap):
        ET.SubElement(parent, "pixmap").text = value.path
    elif isinstance(value, SizePolicy):
        s = ET.SubElement(parent, "sizepolicy", hsizetype=value.h, vsizetype=value.v)
        ET.SubElement(s, "horstretch").text = "0"
        ET.SubElement(s, "verstretch").text = "0"
    elif isinstance(value, Font):
        f = ET.SubElement(parent, "font")
        if value.family is not None:
            ET.SubElement(f, "family").text = value.family
        for tag in ("italic", "bold", "underline"):
            v = getattr(value, tag)
            if v is not None:
                ET.SubElement(f, tag).text = "true" if v else "false"
        if value.strategy is not None:
            ET.SubElement(f, "stylestrategy").text = value.strategy
    else:
        raise TypeError(f"unsupported property value {value!r}")


def _prop(parent, name, value, tag="property"):
    p = ET.SubElement(parent, tag, name=name)
    _value(p, value)


def _widget(parent, w):
    el = ET.SubElement(parent, "widget", {"class": w.cls, "name": w.name})
    for name, value in w.attrs:
        _prop(el, name, value, "attribute")
    if w.rect is not None:
        p = ET.SubElement(el, "property", name="geometry")
        r = ET.SubElement(p, "rect")
        for tag, v in zip(("x", "y", "width", "height"), w.rect):
            ET.SubElement(r, tag).text = str(v)
    for name, value in w.props:
        _prop(el, name, value)
    for col in w.columns or ():
        c = ET.SubElement(el, "column")
        text, align = (col if isinstance(col, tuple) else (col, None))
        _prop(c, "text", text)
        if align is not None:
            _prop(c, "textAlignment", align)
    for item in w.items or ():
        i = ET.SubElement(el, "item")
        _prop(i, "text", item)
    if w.layout is not None:
        _layout(el, w.layout)
    for child in w.children:
        _widget(el, child)
    return el


def _layout(parent, lay):
    el = ET.SubElement(parent, "layout", {"class": lay.cls, "name": lay.name})
    for name, value in lay.props:
        _prop(el, name, value)
    for item in lay.items:
        attrs = {}
        if item.cell is not None:
            attrs = {"row": str(item.cell[0]), "column": str(item.cell[1])}
        it = ET.SubElement(el, "item", attrs)
        if isinstance(item, L):
            _layout(it, item)
        else:
            _widget(it, item)


def write_ui(page, path):
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = page.name
    _widget(ui, page)
    ET.SubElement(ui, "resources")
    ET.SubElement(ui, "connections")
    ET.indent(ui, space=" ")
    data = ET.tostring(ui, encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="UTF-8"?>\n' + data + "\n", encoding="utf-8")


# ---- conformance table -----------------------------------------------------

def _plain(text):
    """A text that fits in a props cell of the table."""
    return not any(c in text for c in ";=\t\n|<")


# Properties whose value the table states directly, in the form QObject::property gives it.
_CHECKED_BOOLS = {"enabled", "readOnly", "checked", "editable", "wordWrap", "scaledContents",
                  "sortingEnabled", "alternatingRowColors", "dragDropOverwriteMode"}
_CHECKED_INTS = {"currentIndex", "spacing", "lineWidth", "margin", "indent", "leftMargin",
                 "topMargin", "rightMargin", "bottomMargin"}
# Enum and flag properties, stated by their key names.
_CHECKED_ENUMS = {"alignment", "editTriggers", "selectionMode", "selectionBehavior",
                  "verticalScrollBarPolicy", "tabPosition", "tabShape", "elideMode",
                  "textFormat", "sizeConstraint"}
# Sizes, stated as "w,h".
_CHECKED_SIZES = {"minimumSize", "maximumSize"}


def _props_of(obj):
    out = []
    for name, value in obj.props:
        if name in ("text", "title") and isinstance(value, (Tr, NoTr)) and _plain(value.text):
            out.append(f"{name}={value.text}")
        elif name in _CHECKED_BOOLS and isinstance(value, bool):
            out.append(f"{name}={'true' if value else 'false'}")
        elif name in _CHECKED_INTS and isinstance(value, int) and not isinstance(value, bool):
            out.append(f"{name}={value}")
        elif name in _CHECKED_ENUMS and isinstance(value, (Enum, Set)):
            out.append(f"{name}={value.value}")
        elif name == "font" and isinstance(value, Font) and value.family:
            out.append(f"font={value.family}")
        elif name in _CHECKED_SIZES and isinstance(value, Size):
            out.append(f"{name}={value.w},{value.h}")
    if isinstance(obj, W) and obj.items == []:
        out.append("count=0")
    if isinstance(obj, W) and obj.columns is not None:
        out.append(f"columnCount={len(obj.columns)}")
        out.append("rowCount=0")
    if isinstance(obj, W) and obj.cls == "QTabWidget":
        out.append(f"count={len(obj.children)}")
    out += obj.checks
    return ";".join(out) or "-"


def _rows(obj, rows, parent="stackedWidget"):
    """Appends the table rows of obj and its descendants; parent is the name of the
    widget obj sits in (None where Qt puts an unnamed widget in between)."""
    if isinstance(obj, Absent):
        rows.append((obj.name, "absent", "-", "-", "-", "-"))
        return
    if getattr(obj, "rect", None) is not None:
        geo = ",".join(str(v) for v in obj.rect)
    elif obj.cell is not None:
        geo = "cell:%d,%d" % obj.cell
    else:
        geo = "-"
    maxlen = "-"
    items = "-"
    if isinstance(obj, W):
        for name, value in obj.props:
            if name == "maxLength":
                maxlen = str(value)
        if obj.items:
            items = "|".join(i.text for i in obj.items)
        elif obj.columns:
            items = "|".join((c[0] if isinstance(c, tuple) else c).text for c in obj.columns)
        elif obj.cls == "QTabWidget":
            items = "|".join(dict(t.attrs)["title"].text for t in obj.children)
    props = _props_of(obj)
    if parent is not None:
        props = f"parent={parent}" + ("" if props == "-" else ";" + props)
    rows.append((obj.name, obj.cls, geo, maxlen, items, props))
    if isinstance(obj, W):
        if obj.layout is not None:
            _rows(obj.layout, rows, obj.name)
        # the pages of a tab widget sit in its internal stack
        child_parent = None if obj.cls == "QTabWidget" else obj.name
        for child in obj.children:
            _rows(child, rows, child_parent)
    else:
        for item in obj.items:
            _rows(item, rows, parent)


def write_table(page, absent, path):
    rows = []
    _rows(page, rows)
    for a in absent:
        _rows(Absent(a), rows)
    names = [r[0] for r in rows]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise SystemExit(f"{page.name}: duplicate object names {sorted(dup)}")
    lines = ["name\tclass\tgeometry\tmaxLength\titems\tprops"]
    lines += ["\t".join(r) for r in rows]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


# ---- translations ----------------------------------------------------------

def _texts(obj, out):
    if isinstance(obj, W):
        for _, value in obj.attrs:
            if isinstance(value, Tr):
                out.append(value.text)
    for _, value in obj.props:
        if isinstance(value, Tr):
            out.append(value.text)
    if isinstance(obj, W):
        for col in obj.columns or ():
            out.append((col[0] if isinstance(col, tuple) else col).text)
        for item in obj.items or ():
            if isinstance(item, Tr):
                out.append(item.text)
        if obj.layout is not None:
            _texts(obj.layout, out)
        for child in obj.children:
            _texts(child, out)
    else:
        for item in obj.items:
            _texts(item, out)


def translated_texts(page):
    out = []
    _texts(page, out)
    seen, unique = set(), []
    for t in out:
        if t and t not in seen:
            seen.add(t)
            unique.append(t)
    return unique


def write_ts(page, language, table, path):
    ts = ET.Element("TS", version="2.1", language=language)
    ctx = ET.SubElement(ts, "context")
    ET.SubElement(ctx, "name").text = "MainWindow"
    missing = []
    for text in translated_texts(page):
        if text not in table:
            missing.append(text)
            continue
        m = ET.SubElement(ctx, "message")
        ET.SubElement(m, "source").text = text
        ET.SubElement(m, "translation").text = table[text]
    if missing:
        raise SystemExit(f"{page.name}: no {language} text for {missing}")
    ET.indent(ts, space="    ")
    data = ET.tostring(ts, encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + data + "\n",
                    encoding="utf-8")


def write_page(index, page, absent, en, es):
    stem = f"{index:02d}_{page.name}"
    write_ui(page, ROOT / "form" / "pages" / f"{stem}.ui")
    write_table(page, absent, ROOT / "tests" / "form" / "tables" / f"{stem}.tsv")
    if translated_texts(page):  # a page without texts has no translation files
        write_ts(page, "en_US", en, ROOT / "translations" / "en" / f"{stem}.ts")
        write_ts(page, "es_ES", es, ROOT / "translations" / "es" / f"{stem}.ts")
