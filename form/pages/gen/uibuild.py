"""Small builder for main-window page files.

A page is described as a tree of W (widget) and L (layout) nodes; from that
tree this module writes the Designer .ui file of the page, its conformance
table (.tsv) and the English and Spanish translation files (.ts).

Children are written in the order they are given, which is the order uic
creates them in (it decides overlap and focus order).
"""

import os
from xml.sax.saxutils import escape


class N(str):
    """A text that stays the same in every language (notr="true")."""


class Enum(str):
    pass


class Set(str):
    pass


class Size(tuple):
    def __new__(cls, w, h):
        return tuple.__new__(cls, (w, h))


class Icon(str):
    pass


class Pixmap(str):
    pass


class Font(dict):
    pass


class W:
    """A widget: class, object name, rectangle (x, y, w, h) or None.

    Keyword arguments are Qt properties in the order they are written;
    keys starting with "attr_" become <attribute> elements. Special keys:
    items (fixed combo entries), columns (table headers; None for a header
    item without text), layout (an L), check (extra table props, a dict).
    """

    def __init__(self, cls, name, rect=None, *children, **props):
        self.cls = cls
        self.name = name
        self.rect = rect
        self.children = list(children)
        self.items = props.pop("items", None)
        self.columns = props.pop("columns", None)
        self.layout = props.pop("layout", None)
        self.check = props.pop("check", {})
        self.props = props
        self.cell = None


class L:
    """A layout with its items: a list of (row, col, widget-or-layout)."""

    def __init__(self, cls, name, items, rowminimumheight=None, **props):
        self.cls = cls
        self.name = name
        self.items = items
        self.rowminimumheight = rowminimumheight
        self.props = props
        self.cell = None


TRANSLATED_KEYS = {"text", "title", "toolTip", "inputMask", "placeholderText"}


def _is_translated(key, value):
    return isinstance(value, str) and not isinstance(value, (N, Enum, Set, Icon, Pixmap)) \
        and key in TRANSLATED_KEYS


# ---------------------------------------------------------------- .ui writer

def _value_xml(key, value):
    if isinstance(value, bool):
        return "<bool>%s</bool>" % ("true" if value else "false")
    if isinstance(value, int):
        return "<number>%d</number>" % value
    if isinstance(value, Enum):
        return "<enum>%s</enum>" % value
    if isinstance(value, Set):
        return "<set>%s</set>" % value
    if isinstance(value, Size):
        return "<size><width>%d</width><height>%d</height></size>" % value
    if isinstance(value, Icon):
        return "<iconset><normaloff>%s</normaloff>%s</iconset>" % (value, value)
    if isinstance(value, Pixmap):
        return "<pixmap>%s</pixmap>" % value
    if isinstance(value, Font):
        parts = []
        for k in ("family", "pointsize", "weight", "italic", "bold"):
            if k in value:
                v = value[k]
                if isinstance(v, bool):
                    v = "true" if v else "false"
                parts.append("<%s>%s</%s>" % (k, escape(str(v)), k))
        return "<font>%s</font>" % "".join(parts)
    if isinstance(value, str):
        notr = isinstance(value, N) or not _is_translated(key, value)
        attr = ' notr="true"' if notr else ""
        if value == "":
            return "<string%s/>" % attr
        return "<string%s>%s</string>" % (attr, escape(value))
    raise TypeError("unsupported value for %s: %r" % (key, value))


def _props_xml(props, ind):
    out = []
    for key, value in props.items():
        tag = "property"
        if key.startswith("attr_"):
            tag, key = "attribute", key[5:]
        out.append('%s<%s name="%s">%s</%s>' % (ind, tag, key, _value_xml(key, value), tag))
    return out


def _rect_xml(rect, ind):
    return ['%s<property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width>'
            '<height>%d</height></rect></property>' % ((ind,) + tuple(rect))]


def _widget_xml(w, ind):
    out = ['%s<widget class="%s" name="%s">' % (ind, w.cls, w.name)]
    sub = ind + " "
    if w.rect is not None:
        out += _rect_xml(w.rect, sub)
    out += _props_xml(w.props, sub)
    for item in w.items or []:
        out.append('%s<item><property name="text">%s</property></item>'
                   % (sub, _value_xml("text", item)))
    for col in w.columns or []:
        if col is None:
            # A header item without text (an empty notr text still makes uic create it).
            out.append('%s<column><property name="text"><string notr="true"/></property></column>'
                       % sub)
        else:
            out.append('%s<column><property name="text">%s</property></column>'
                       % (sub, _value_xml("text", col)))
    if w.layout is not None:
        out += _layout_xml(w.layout, sub)
    for child in w.children:
        out += _widget_xml(child, sub)
    out.append("%s</widget>" % ind)
    return out


def _layout_xml(lay, ind):
    extra = ""
    if lay.rowminimumheight:
        extra = ' rowminimumheight="%s"' % ",".join(str(v) for v in lay.rowminimumheight)
    out = ['%s<layout class="%s" name="%s"%s>' % (ind, lay.cls, lay.name, extra)]
    sub = ind + " "
    out += _props_xml(lay.props, sub)
    for row, col, node in lay.items:
        out.append('%s<item row="%d" column="%d">' % (sub, row, col))
        if isinstance(node, L):
            out += _layout_xml(node, sub + " ")
        else:
            out += _widget_xml(node, sub + " ")
        out.append("%s</item>" % sub)
    out.append("%s</layout>" % ind)
    return out


def ui_text(page, customwidgets=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
           " <class>%s</class>" % page.name]
    out += _widget_xml(page, " ")
    if customwidgets:
        out.append(" <customwidgets>")
        for cls, base, header in customwidgets:
            out.append("  <customwidget><class>%s</class><extends>%s</extends>"
                       "<header>%s</header></customwidget>" % (cls, base, header))
        out.append(" </customwidgets>")
    out += [" <resources/>", " <connections/>", "</ui>", ""]
    return "\n".join(out)


# ---------------------------------------------------------- table writer

def _walk(node, parent):
    """Yields (node, parent name) for every named widget and layout, in document order."""
    if isinstance(node, W):
        yield node, parent
        if node.layout is not None:
            yield from _walk(node.layout, node.name)
        for child in node.children:
            yield from _walk(child, node.name)
    else:
        yield node, parent
        for row, col, item in node.items:
            item.cell = (row, col)
            # A widget in a layout belongs to the layout's widget; a nested
            # layout to its parent layout.
            yield from _walk(item, node.name if isinstance(item, L) else parent)


def _esc(value, separator):
    value = value.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
    return value.replace(separator, "\\" + separator)


# Qt properties that the table checks whenever the page sets them.
CHECKED_PROPERTIES = ("text", "title", "toolTip", "readOnly", "checked", "enabled", "editable",
                      "minimum", "maximum", "maxCount", "wordWrap", "animated", "styleSheet",
                      "tabKeyNavigation", "showGrid", "cornerButtonEnabled",
                      "alternatingRowColors", "minimumSize", "maximumSize", "iconSize")


def _prop_text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, Size):
        return "%d,%d" % value
    if isinstance(value, Font):
        parts = [value["family"], str(value["pointsize"])]
        parts += [k for k in ("bold", "italic") if value.get(k)]
        return ",".join(parts)
    return str(value)


def _table_props(node, parent):
    props = [("parent", parent)]
    p = node.props
    if isinstance(node, W):
        for key, value in p.items():
            if key.startswith("attr_") or (isinstance(value, str) and value == ""):
                continue
            if key in CHECKED_PROPERTIES or isinstance(value, (Enum, Set, Font)):
                props.append((key, _prop_text(value)))
            elif isinstance(value, Icon):
                props.append(("icon", str(value)))
        if node.cls == "QComboBox" and node.items is None:
            props.append(("count", "0"))
        if node.cls == "QTableWidget":
            props.append(("columnCount", str(len(node.columns))))
            props.append(("rowCount", "0"))
        for key, value in node.check.items():
            props = [(k, x) for k, x in props if k != key] + [(key, value)]
    else:
        spacing = p.get("spacing")
        if "verticalSpacing" in p:
            props += [("horizontalSpacing", str(spacing)), ("verticalSpacing", str(p["verticalSpacing"]))]
        elif spacing is not None:
            props.append(("spacing", str(spacing)))
        if all(p.get(m) == 0 for m in ("leftMargin", "topMargin", "rightMargin", "bottomMargin")):
            props.append(("margin", "0"))
        if "sizeConstraint" in p:
            props.append(("sizeConstraint", str(p["sizeConstraint"])))
    return ";".join("%s=%s" % (k, _esc(v, ";")) for k, v in props)


def _items(node):
    if not isinstance(node, W):
        return "-"
    if node.items:
        return "|".join(_esc(i, "|") for i in node.items)
    if node.columns:
        return "|".join(_esc(c or "", "|") for c in node.columns)
    return "-"


def tsv_text(page, absent=()):
    rows = ["name\tclass\tgeometry\tmaxLength\titems\tprops"]
    for node, parent in _walk(page, "stackedWidget"):
        if isinstance(node, W) and node.rect is not None:
            geo = "%d,%d,%d,%d" % tuple(node.rect)
        elif node.cell is not None:
            geo = "cell:%d,%d" % node.cell
        else:
            geo = "-"
        maxlen = str(node.props["maxLength"]) if "maxLength" in node.props else "-"
        rows.append("\t".join([node.name, node.cls, geo, maxlen, _items(node),
                               _table_props(node, parent)]))
    for name in absent:
        rows.append("\t".join([name, "absent", "-", "-", "-", "-"]))
    return "\n".join(rows) + "\n"


# ----------------------------------------------------------- .ts writer

def translated_texts(page):
    seen = []
    for node, _ in _walk(page, None):
        if not isinstance(node, W):
            continue
        for key, value in node.props.items():
            if _is_translated(key, value) and value and value not in seen:
                seen.append(value)
        for value in (node.items or []) + [c for c in (node.columns or []) if c]:
            if not isinstance(value, N) and value not in seen:
                seen.append(value)
    return seen


def ts_text(texts, translations, lang_index, language):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s" sourcelanguage="ru_RU">' % language,
           "<context>", "    <name>MainWindow</name>"]
    for text in texts:
        if text not in translations:
            raise KeyError("no translation for %r" % text)
        out += ["    <message>",
                "        <source>%s</source>" % escape(text),
                "        <translation>%s</translation>" % escape(translations[text][lang_index]),
                "    </message>"]
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


# ---------------------------------------------------------------- output

def write_page(root, index, page, translations, absent=(), customwidgets=None):
    base = "%02d_%s" % (index, page.name)
    files = {
        os.path.join(root, "form", "pages", base + ".ui"): ui_text(page, customwidgets),
        os.path.join(root, "tests", "form", "tables", base + ".tsv"): tsv_text(page, absent),
    }
    texts = translated_texts(page)
    files[os.path.join(root, "translations", "en", base + ".ts")] = \
        ts_text(texts, translations, 0, "en_US")
    files[os.path.join(root, "translations", "es", base + ".ts")] = \
        ts_text(texts, translations, 1, "es_ES")
    for path, content in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
