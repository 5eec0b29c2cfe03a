"""A tiny description language for main window pages and its three writers.

One page description yields the Designer .ui file of the page, its
conformance table (.tsv) and the list of translated texts for the .ts files,
so the three can never disagree.
"""

from xml.sax.saxutils import escape


# ----------------------------------------------------------------------------
# Property values

class Str:
    """A text; translated unless tr is False (build-time text)."""

    def __init__(self, text, tr=True):
        self.text = text
        self.tr = tr


def notr(text=""):
    return Str(text, tr=False)


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h


class Size:
    def __init__(self, w, h):
        self.w, self.h = w, h


class Enum:
    def __init__(self, value):
        self.value = value


class Set:
    def __init__(self, value):
        self.value = value


class Font:
    def __init__(self, family="PT Sans", bold=None, strategy=None):
        self.family, self.bold, self.strategy = family, bold, strategy


class Icon:
    def __init__(self, path):
        self.path = path


class Policy:
    def __init__(self, h, v):
        self.h, self.v = h, v


def bold_font():
    return Font(bold=True)


def regular_font():
    return Font(bold=False)


CENTER = Set("Qt::AlignCenter")
ITEM_CENTER = Set("AlignCenter")   # item properties take flags without their scope


def rich(*paragraphs):
    """Rich text in Designer's form; a paragraph given as ("italic", text)
    is set in italics."""
    body = []
    for p in paragraphs:
        if isinstance(p, tuple):
            body.append('<p><span style=" font-style:italic;">%s</span></p>' % p[1])
        else:
            body.append("<p>%s</p>" % p)
    return "<html><head/><body>%s</body></html>" % "".join(body)


# ----------------------------------------------------------------------------
# Tree

class W:
    """A widget: class, object name, place (rectangle or grid cell),
    properties in order, optional layout, children in creation order."""

    def __init__(self, cls, name, rect=None, props=(), children=(), layout=None,
                 attrs=(), items=(), columns=(), rows=0, cells=(), checks=()):
        self.cls = cls
        self.name = name
        self.rect = rect
        self.cell = None
        self.props = list(props)
        self.attrs = list(attrs)        # Designer <attribute>s (table headers)
        self.children = list(children)
        self.layout = layout
        self.items = list(items)        # combo box entries (translated)
        self.columns = list(columns)    # table column header texts
        self.rows = rows                # table rows, each with an empty header item
        self.cells = list(cells)        # (row, column, Str, alignment Set or None)
        self.checks = list(checks)      # extra conformance checks: (name, value)

    def prop(self, name):
        for n, v in self.props:
            if n == name:
                return v
        return None


class L:
    """A layout with its properties and (row, column, widget) items."""

    def __init__(self, cls, name, props=(), items=(), rowmin=None, colmin=None):
        self.cls = cls
        self.name = name
        self.props = list(props)
        self.items = list(items)
        self.rowmin = rowmin
        self.colmin = colmin
        for row, col, w in self.items:
            w.cell = (row, col)


def grid_props(spacing=6, vspacing=None, constraint=True):
    props = []
    if constraint:
        props.append(("sizeConstraint", Enum("QLayout::SetMinAndMaxSize")))
    if vspacing is None:
        props.append(("spacing", spacing))
    else:
        props.append(("horizontalSpacing", spacing))
        props.append(("verticalSpacing", vspacing))
    for side in ("leftMargin", "topMargin", "rightMargin", "bottomMargin"):
        props.append((side, 0))
    return props


# ----------------------------------------------------------------------------
# .ui writer

def _value_xml(value):
    if isinstance(value, bool):
        return "<bool>%s</bool>" % ("true" if value else "false")
    if isinstance(value, int):
        return "<number>%d</number>" % value
    if isinstance(value, Str):
        notr_attr = "" if value.tr else ' notr="true"'
        if value.text == "":
            return "<string%s/>" % notr_attr
        return "<string%s>%s</string>" % (notr_attr, escape(value.text))
    if isinstance(value, Rect):
        return ("<rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect>"
                % (value.x, value.y, value.w, value.h))
    if isinstance(value, Size):
        return "<size><width>%d</width><height>%d</height></size>" % (value.w, value.h)
    if isinstance(value, Enum):
        return "<enum>%s</enum>" % value.value
    if isinstance(value, Set):
        return "<set>%s</set>" % value.value
    if isinstance(value, Font):
        parts = ["<family>%s</family>" % escape(value.family)]
        if value.bold is not None:
            parts.append("<bold>%s</bold>" % ("true" if value.bold else "false"))
        if value.strategy:
            parts.append("<stylestrategy>%s</stylestrategy>" % value.strategy)
        return "<font>%s</font>" % "".join(parts)
    if isinstance(value, Icon):
        return "<iconset><normaloff>%s</normaloff>%s</iconset>" % (value.path, value.path)
    if isinstance(value, Policy):
        return ('<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch>'
                "<verstretch>0</verstretch></sizepolicy>" % (value.h, value.v))
    raise TypeError("unsupported property value %r" % (value,))


# Designer properties without a setter of their own name.
_NOT_STDSET = ("showDropIndicator",)


def _prop_xml(name, value, indent, tag="property"):
    stdset = ' stdset="0"' if tag == "property" and name in _NOT_STDSET else ""
    return '%s<%s name="%s"%s>%s</%s>\n' % (indent, tag, name, stdset, _value_xml(value), tag)


def _widget_xml(w, depth):
    ind = " " * depth
    out = ['%s<widget class="%s" name="%s">\n' % (ind, w.cls, w.name)]
    inner = ind + " "
    if w.rect is not None:
        out.append(_prop_xml("geometry", w.rect, inner))
    for name, value in w.props:
        out.append(_prop_xml(name, value, inner))
    for name, value in w.attrs:
        out.append(_prop_xml(name, value, inner, tag="attribute"))
    for text in w.items:
        out.append("%s<item>\n%s%s</item>\n" % (inner, _prop_xml("text", Str(text), inner + " "), inner))
    for _ in range(w.rows):
        out.append("%s<row>\n%s%s</row>\n" % (inner, _prop_xml("text", Str(""), inner + " "), inner))
    for text in w.columns:
        out.append("%s<column>\n%s%s</column>\n" % (inner, _prop_xml("text", Str(text), inner + " "), inner))
    for row, col, text, align in w.cells:
        out.append('%s<item row="%d" column="%d">\n' % (inner, row, col))
        out.append(_prop_xml("text", text, inner + " "))
        if align is not None:
            out.append(_prop_xml("textAlignment", align, inner + " "))
        out.append("%s</item>\n" % inner)
    if w.layout is not None:
        out.append(_layout_xml(w.layout, depth + 1))
    for child in w.children:
        out.append(_widget_xml(child, depth + 1))
    out.append("%s</widget>\n" % ind)
    return "".join(out)


def _layout_xml(lay, depth):
    ind = " " * depth
    extra = ""
    if lay.rowmin:
        extra += ' rowminimumheight="%s"' % ",".join(str(v) for v in lay.rowmin)
    if lay.colmin:
        extra += ' columnminimumwidth="%s"' % ",".join(str(v) for v in lay.colmin)
    out = ['%s<layout class="%s" name="%s"%s>\n' % (ind, lay.cls, lay.name, extra)]
    for name, value in lay.props:
        out.append(_prop_xml(name, value, ind + " "))
    for row, col, w in lay.items:
        out.append('%s <item row="%d" column="%d">\n' % (ind, row, col))
        out.append(_widget_xml(w, depth + 2))
        out.append("%s </item>\n" % ind)
    out.append("%s</layout>\n" % ind)
    return "".join(out)


def ui_file(page, custom_widgets=(), tabstops=()):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           "<!-- Generated by form/pages/gen/pagesC.py; edit the generator, not this file. -->\n",
           '<ui version="4.0">\n',
           " <class>%s</class>\n" % page.name,
           _widget_xml(page, 1)]
    if tabstops:
        out.append(" <tabstops>\n")
        for name in tabstops:
            out.append("  <tabstop>%s</tabstop>\n" % name)
        out.append(" </tabstops>\n")
    out.append(" <resources/>\n <connections/>\n</ui>\n")
    return "".join(out)


# ----------------------------------------------------------------------------
# Walking the tree

def walk(w):
    """Every widget and layout of the page in creation order."""
    yield w
    if w.layout is not None:
        yield w.layout
        for _, _, child in w.layout.items:
            yield from walk(child)
    for child in w.children:
        yield from walk(child)


def translated_texts(page):
    """The page's non-empty translated texts in creation order, once each."""
    seen, texts = set(), []

    def add(value):
        if isinstance(value, Str) and value.tr and value.text and value.text not in seen:
            seen.add(value.text)
            texts.append(value.text)

    for obj in walk(page):
        if isinstance(obj, L):
            continue
        for name, value in obj.props:
            add(value)
        for text in obj.columns + obj.items:
            add(Str(text))
        for _, _, text, _ in obj.cells:
            add(text)
    return texts


# ----------------------------------------------------------------------------
# Conformance table writer

# Properties whose value the table checks when the description sets them.
_PLAIN_CHECKS = ("enabled", "readOnly", "minimum", "maximum", "singleStep", "pageStep",
                 "tickInterval", "wordWrap", "editable", "maxVisibleItems", "maxCount",
                 "sortingEnabled", "alternatingRowColors", "margin", "indent", "lineWidth",
                 "dragDropOverwriteMode", "showDropIndicator", "spacing", "currentText")
_ENUM_CHECKS = ("focusPolicy", "contextMenuPolicy", "insertPolicy", "selectionMode",
                "selectionBehavior", "tickPosition", "orientation", "textFormat", "alignment",
                "horizontalScrollBarPolicy", "verticalScrollBarPolicy", "editTriggers",
                "sizeConstraint", "echoMode")
_TEXT_CHECKS = ("text", "title", "toolTip")
_SIZE_CHECKS = ("minimumSize", "maximumSize", "iconSize")


def _escape_cell(text):
    """Escapes the separators of the table's items and props cells."""
    for plain, escaped in (("\\", "\\\\"), (";", "\\;"), ("|", "\\|"),
                           ("\t", "\\t"), ("\n", "\\n")):
        text = text.replace(plain, escaped)
    return text


def _check_value(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, (Enum, Set)):
        return value.value.split("::")[-1]
    if isinstance(value, Str):
        return value.text
    if isinstance(value, Size):
        return "%d,%d" % (value.w, value.h)
    if isinstance(value, Icon):
        return value.path
    if isinstance(value, Font) and value.bold:
        return "%s,bold" % value.family
    return None


def _checks(obj):
    checks = []
    for name, value in obj.props:
        if name in _TEXT_CHECKS + _PLAIN_CHECKS + _ENUM_CHECKS + _SIZE_CHECKS + ("icon", "font"):
            shown = _check_value(value)
            if shown is not None:
                checks.append((name, shown))
        elif name in ("horizontalSpacing", "verticalSpacing"):
            checks.append((name, str(value)))
        elif name in ("leftMargin", "topMargin", "rightMargin", "bottomMargin"):
            if ("margin", "0") not in checks and value == 0:
                checks.append(("margin", "0"))
    if isinstance(obj, W):
        checks.extend(obj.checks)
    return checks


def _geometry(obj):
    if isinstance(obj, W) and obj.rect is not None:
        r = obj.rect
        return "%d,%d,%d,%d" % (r.x, r.y, r.w, r.h)
    if isinstance(obj, W) and obj.cell is not None:
        return "cell:%d,%d" % obj.cell
    return "-"


def _parents(w, parent=None):
    """(object, name of the widget that owns it) in creation order."""
    yield w, parent
    if w.layout is not None:
        yield w.layout, w.name
        for _, _, child in w.layout.items:
            yield from _parents(child, w.name)
    for child in w.children:
        yield from _parents(child, w.name)


def tsv_file(page, absent=()):
    lines = ["name\tclass\tgeometry\tmaxLength\titems\tprops"]
    for obj, parent in _parents(page):
        max_length = obj.prop("maxLength") if isinstance(obj, W) else None
        fixed = (obj.items or obj.columns) if isinstance(obj, W) else []
        items = "|".join(_escape_cell(t) for t in fixed) if fixed else "-"
        checks = _checks(obj) + ([("parent", parent)] if parent else [])
        props = ";".join("%s=%s" % (n, _escape_cell(v)) for n, v in checks) if checks else "-"
        lines.append("\t".join([obj.name, obj.cls, _geometry(obj),
                                str(max_length) if max_length is not None else "-",
                                items, props]))
    for name in absent:
        lines.append("\t".join([name, "absent", "-", "-", "-", "-"]))
    return "\n".join(lines) + "\n"


# ----------------------------------------------------------------------------
# Translation file writer

def ts_file(texts, language, translations):
    """A Qt Linguist file of context MainWindow; translations maps a Russian
    source text to its text in the language."""
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', "<!DOCTYPE TS>\n",
           '<TS version="2.1" language="%s" sourcelanguage="ru_RU">\n' % language,
           "<context>\n", "    <name>MainWindow</name>\n"]
    for text in texts:
        out.append("    <message>\n")
        out.append("        <source>%s</source>\n" % escape(text))
        out.append("        <translation>%s</translation>\n" % escape(translations[text]))
        out.append("    </message>\n")
    out.append("</context>\n</TS>\n")
    return "".join(out)
