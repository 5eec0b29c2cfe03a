"""Writes the page files of the main window form from page descriptions.

A page is described once as a tree of W (widget) and L (layout) nodes; from
that one description this module writes the Designer .ui file, the
conformance table (tests/form/tables) and the English and Spanish .ts files,
so the three can never disagree about names or texts.

The pages were first written in four groups, each with its own file layout
and its own choice of table checks; a Style keeps each group's files exactly
as they are.
"""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
QWIDGETSIZE_MAX = 16777215


# ------------------------------------------------------------ property values
# A plain str is a translated text (Russian source, context "MainWindow").

class Notr(str):
    """A build-time text: the same in every language, never translated."""


class Enum(str):
    pass


class Set(str):
    pass


class Icon(str):
    """Resource path of an icon used for Normal mode, Off state."""


class Pixmap(str):
    pass


class Attribute(str):
    """A property name written as a Designer <attribute> (header settings, tab titles)."""


class Size(tuple):
    def __new__(cls, w, h):
        return super().__new__(cls, (w, h))


class Rect(tuple):
    def __new__(cls, x, y, w, h):
        return super().__new__(cls, (x, y, w, h))


class Policy(tuple):
    """A size policy: (horizontal, vertical) size types, no stretch."""

    def __new__(cls, h, v):
        return super().__new__(cls, (h, v))


class Font(dict):
    """Font parts (family, pointsize, weight, italic, bold, underline,
    stylestrategy) written in the order given."""


def is_text(value):
    return isinstance(value, str) and not isinstance(value, (Enum, Set, Icon, Pixmap))


def is_translated(value):
    return is_text(value) and not isinstance(value, Notr) and value != ""


# ----------------------------------------------------------------------- tree

class W:
    """A widget. props are (name, value) pairs in the order they are written,
    "geometry" and Attribute names included; rect, when given, is put first
    as the geometry. items: fixed combo box or list entries (None: not given);
    columns: table headers, a text or (text, alignment Set); rows: table rows
    with an empty header; cells: (row, column, text, alignment Set or None);
    checks: further "name=value" table checks."""

    def __init__(self, cls, name, rect=None, props=(), children=(), layout=None, items=None,
                 columns=None, rows=0, cells=(), attributes=(), checks=(), cell=None):
        self.cls, self.name = cls, name
        self.props = ([("geometry", Rect(*rect))] if rect is not None else []) + list(props)
        self.props += [(Attribute(n), v) for n, v in attributes]
        self.children = list(children)
        self.layout = layout
        self.items = None if items is None else list(items)
        self.columns = None if columns is None else list(columns)
        self.rows = rows
        self.cells = list(cells)
        self.checks = list(checks)
        self.cell = cell

    def prop(self, name):
        for key, value in self.props:
            if key == name and not isinstance(key, Attribute):
                return value
        return None


class L:
    """A layout. items are (row, column, node) for a grid, bare nodes for a box
    layout; attrs are XML attributes such as ("columnminimumwidth", "25,70")."""

    def __init__(self, cls, name, props=(), items=(), attrs=(), checks=()):
        self.cls, self.name = cls, name
        self.props = list(props)
        self.attrs = list(attrs)
        self.checks = list(checks)
        self.cell = None
        self.items = []
        for item in items:
            if isinstance(item, tuple):
                row, col, item = item
                item.cell = (row, col)
            self.items.append(item)


class Page:
    """A page of the stack: its index, top widget, the names that must not
    exist (just past the end of numbered families) and its focus chain."""

    def __init__(self, index, widget, absent=(), tabstops=()):
        self.index, self.widget = index, widget
        self.absent, self.tabstops = list(absent), list(tabstops)


def walk(node, parent="stackedWidget"):
    """(node, name of its parent) for every widget and layout, in creation
    order. A widget in a layout belongs to the layout's widget, a nested layout
    to its layout; tab pages sit in an unnamed internal stack (None)."""
    yield node, parent
    if isinstance(node, W):
        if node.layout is not None:
            yield from walk(node.layout, node.name)
        for child in node.children:
            yield from walk(child, None if node.cls == "QTabWidget" else node.name)
    else:
        for item in node.items:
            yield from walk(item, node.name if isinstance(item, L) else parent)


def properties(node):
    """The node's Qt properties: neither its geometry nor Designer attributes."""
    return [(k, v) for k, v in node.props if k != "geometry" and not isinstance(k, Attribute)]


def translated_texts(page):
    """The page's translated texts in creation order, once each."""
    texts = []
    for node, _ in walk(page):
        if isinstance(node, L):
            continue
        values = [v for _, v in node.props] + (node.items or [])
        values += [c[0] if isinstance(c, tuple) else c for c in node.columns or ()]
        values += [text for _, _, text, _ in node.cells]
        texts += [v for v in values if is_translated(v) and v not in texts]
    return texts


# ------------------------------------------------------------------ XML output

class Style:
    """How one group of pages writes its files.

    table: the function giving a table row's maxLength and props cells.
    banner: a comment line under the XML declaration of the .ui file, or None
      (it names the generator of the time the files were first written).
    indented: every XML element on its own line (.ui and .ts), and .ts files
      without a source language; else a property is written on one line and
      the .ts context is not indented.
    inline_items: (not indented) a combo item or table column on one line.
    """

    def __init__(self, table, banner=None, indented=False, inline_items=False):
        self.table, self.banner = table, banner
        self.indented, self.inline_items = indented, inline_items


class E:
    """An XML element: tag, attributes (name, value) and content (str or E)."""

    def __init__(self, tag, attrs=(), content=()):
        self.tag, self.attrs, self.content = tag, list(attrs), list(content)


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _flat(e, spaced_empty):
    attrs = "".join(' %s="%s"' % a for a in e.attrs)
    if not e.content:
        return "<%s%s%s>" % (e.tag, attrs, " /" if spaced_empty else "/")
    inner = "".join(_escape(c) if isinstance(c, str) else _flat(c, spaced_empty) for c in e.content)
    return "<%s%s>%s</%s>" % (e.tag, attrs, inner, e.tag)


def _is_leaf(e):
    return all(isinstance(c, str) for c in e.content)


def _lines(e, depth, pad, one_line, spaced_empty):
    """e as indented lines; one_line(e) tells whether e is written on one line."""
    if one_line(e):
        return [pad(depth) + _flat(e, spaced_empty)]
    attrs = "".join(' %s="%s"' % a for a in e.attrs)
    out = ["%s<%s%s>" % (pad(depth), e.tag, attrs)]
    for child in e.content:
        out += _lines(child, depth + 1, pad, one_line, spaced_empty)
    return out + ["%s</%s>" % (pad(depth), e.tag)]


def _leaf(tag, text):
    return E(tag, content=[str(text)])


def _bool(value):
    return "true" if value else "false"


def value_element(value):
    """A property value in Designer's form."""
    if isinstance(value, bool):
        return _leaf("bool", _bool(value))
    if isinstance(value, int):
        return _leaf("number", value)
    for kind, tag in ((Enum, "enum"), (Set, "set"), (Pixmap, "pixmap")):
        if isinstance(value, kind):
            return _leaf(tag, value)
    if isinstance(value, Icon):
        return E("iconset", content=[_leaf("normaloff", value), str(value)])
    if isinstance(value, str):
        return E("string", [("notr", "true")] if isinstance(value, Notr) else [],
                 [str(value)] if value else [])
    if isinstance(value, Size):
        return E("size", content=[_leaf("width", value[0]), _leaf("height", value[1])])
    if isinstance(value, Rect):
        return E("rect", content=[_leaf(t, v) for t, v in zip(("x", "y", "width", "height"), value)])
    if isinstance(value, Policy):
        return E("sizepolicy", [("hsizetype", value[0]), ("vsizetype", value[1])],
                 [_leaf("horstretch", 0), _leaf("verstretch", 0)])
    if isinstance(value, Font):
        return E("font", content=[_leaf(k, _bool(v) if isinstance(v, bool) else v)
                                  for k, v in value.items()])
    raise TypeError("unsupported property value %r" % (value,))


# Designer properties without a setter of their own name.
_NOT_STDSET = ("showDropIndicator",)


def _property(name, value):
    tag = "attribute" if isinstance(name, Attribute) else "property"
    attrs = [("name", name)] + ([("stdset", "0")] if tag == "property" and name in _NOT_STDSET else [])
    return E(tag, attrs, [value_element(value)])


def _texted(tag, text, align=None, attrs=()):
    content = [_property("text", text)]
    if align is not None:
        content.append(_property("textAlignment", align))
    return E(tag, attrs, content)


def _widget(w):
    content = [_property(n, v) for n, v in w.props]
    content += [_texted("item", t) for t in w.items or ()]
    content += [_texted("row", "") for _ in range(w.rows)]
    content += [_texted("column", *(c if isinstance(c, tuple) else (c,))) for c in w.columns or ()]
    content += [_texted("item", t, a, [("row", r), ("column", c)]) for r, c, t, a in w.cells]
    if w.layout is not None:
        content.append(_layout(w.layout))
    content += [_widget(child) for child in w.children]
    return E("widget", [("class", w.cls), ("name", w.name)], content)


def _layout(lay):
    content = [_property(n, v) for n, v in lay.props]
    for node in lay.items:
        cell = [("row", node.cell[0]), ("column", node.cell[1])] if node.cell else []
        content.append(E("item", cell, [_layout(node) if isinstance(node, L) else _widget(node)]))
    return E("layout", [("class", lay.cls), ("name", lay.name)] + lay.attrs, content)


def ui_text(page, style):
    w = page.widget
    content = [_leaf("class", w.name), _widget(w)]
    if page.tabstops:
        content.append(E("tabstops", content=[_leaf("tabstop", n) for n in page.tabstops]))
    content += [E("resources"), E("connections")]

    def one_line(e):
        if style.indented:
            return _is_leaf(e)
        if e.tag in ("property", "attribute"):
            return True
        if style.inline_items and e.tag in ("item", "row", "column"):
            return all(c.tag == "property" for c in e.content)
        return e.tag not in ("widget", "layout") and _is_leaf(e)

    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    if style.banner:
        out.append("<!-- %s -->" % style.banner)
    out += _lines(E("ui", [("version", "4.0")], content), 0, lambda d: " " * d, one_line,
                  style.indented)
    return "\n".join(out) + "\n"


def ts_text(texts, language, translations, style):
    """A Qt Linguist file of context "MainWindow"; translations maps a Russian
    source text to its text in the language."""
    messages = [E("message", content=[_leaf("source", t), _leaf("translation", translations[t])])
                for t in texts]
    attrs = [("version", "2.1"), ("language", language)]
    if not style.indented:
        attrs.append(("sourcelanguage", "ru_RU"))
    ts = E("TS", attrs, [E("context", content=[_leaf("name", "MainWindow")] + messages)])
    if style.indented:
        pad = lambda d: "    " * d  # noqa: E731
    else:
        pad = lambda d: "    " * max(d - 1, 0)  # noqa: E731
    lines = _lines(ts, 0, pad, _is_leaf, style.indented)
    return '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + "\n".join(lines) + "\n"


# --------------------------------------------------------- conformance tables

def escape_cell(text, separators=";|"):
    """Escapes backslashes, line breaks, tabs and the given separators of a table cell."""
    text = text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")
    for sep in separators:
        text = text.replace(sep, "\\" + sep)
    return text


def _geometry(node):
    rect = node.prop("geometry") if isinstance(node, W) else None
    if rect is not None:
        return "%d,%d,%d,%d" % rect
    if node.cell is not None:
        return "cell:%d,%d" % node.cell
    return "-"


def _fixed_items(node):
    """The items cell: combo/list entries, table headers or tab titles."""
    if not isinstance(node, W):
        return "-"
    texts = node.items or [c[0] if isinstance(c, tuple) else c for c in node.columns or ()]
    if not texts and node.cls == "QTabWidget":
        texts = [dict(child.props)[Attribute("title")] for child in node.children]
    return "|".join(escape_cell(t) for t in texts) if texts else "-"


def _with_checks(checks, node):
    """checks ("name=value") followed by the node's own, which replace same-named ones."""
    own = node.checks
    keys = {c.split("=", 1)[0] for c in own}
    return [c for c in checks if c.split("=", 1)[0] not in keys] + own


def _max_length(node):
    value = node.prop("maxLength") if isinstance(node, W) else None
    return "-" if value is None else str(value)


def _value_text(value):
    if isinstance(value, bool):
        return _bool(value)
    if isinstance(value, (Size, Rect)):
        return ",".join(str(v) for v in value)
    return str(value)


def table_text(page, style):
    rows = [["name", "class", "geometry", "maxLength", "items", "props"]]
    for node, parent in walk(page.widget):
        max_length, props = style.table(node, parent)
        rows.append([node.name, node.cls, _geometry(node), max_length, _fixed_items(node), props])
    rows += [[name, "absent", "-", "-", "-", "-"] for name in page.absent]
    return "".join("\t".join(r) + "\n" for r in rows)


# The groups' choices of table checks. Each gives (maxLength cell, props cell).

def table_all_properties(node, parent):
    """(Pages 0-7) every property the description sets; a line edit's
    maxLength defaults to 32767."""
    checks = ["%s=%s" % (k, escape_cell(_value_text(v))) for k, v in properties(node)
              if k != "maxLength"]
    if isinstance(node, L):
        return "-", ";".join(checks + ["parent=" + parent])
    if node.cls == "QComboBox":
        checks.append("count=%d" % len(node.items or ()))
    max_length = _max_length(node)
    if max_length == "-" and node.cls == "QLineEdit":
        max_length = "32767"
    return max_length, ";".join(_with_checks(checks, node)) or "-"


_B_BOOLS = {"enabled", "readOnly", "checked", "editable", "wordWrap", "scaledContents",
            "sortingEnabled", "alternatingRowColors", "dragDropOverwriteMode"}
_B_INTS = {"currentIndex", "spacing", "lineWidth", "margin", "indent", "leftMargin",
           "topMargin", "rightMargin", "bottomMargin"}
_B_ENUMS = {"alignment", "editTriggers", "selectionMode", "selectionBehavior",
            "verticalScrollBarPolicy", "tabPosition", "tabShape", "elideMode",
            "textFormat", "sizeConstraint"}


def table_parent_first(node, parent):
    """(Pages 8-18) the parent, then texts without separators, chosen flags, numbers, enums,
    font families and sizes."""
    checks = []
    for name, value in properties(node):
        if name in ("text", "title") and is_text(value):
            if not any(c in value for c in ";=\t\n|<"):
                checks.append("%s=%s" % (name, value))
        elif name in _B_BOOLS and isinstance(value, bool):
            checks.append("%s=%s" % (name, _bool(value)))
        elif name in _B_INTS and isinstance(value, int) and not isinstance(value, bool):
            checks.append("%s=%d" % (name, value))
        elif name in _B_ENUMS and isinstance(value, (Enum, Set)):
            checks.append("%s=%s" % (name, value))
        elif name == "font" and isinstance(value, Font) and value.get("family"):
            checks.append("font=" + value["family"])
        elif name in ("minimumSize", "maximumSize") and isinstance(value, Size):
            checks.append("%s=%s" % (name, _value_text(value)))
    if isinstance(node, W):
        if node.items == []:
            checks.append("count=0")
        if node.columns is not None:
            checks += ["columnCount=%d" % len(node.columns), "rowCount=0"]
        if node.cls == "QTabWidget":
            checks.append("count=%d" % len(node.children))
    checks = _with_checks(checks, node)
    if parent is not None:
        checks.insert(0, "parent=" + parent)
    return _max_length(node), ";".join(checks) or "-"


_C_CHECKED = ("text", "title", "toolTip",
              "enabled", "readOnly", "minimum", "maximum", "singleStep", "pageStep",
              "tickInterval", "wordWrap", "editable", "maxVisibleItems", "maxCount",
              "sortingEnabled", "alternatingRowColors", "margin", "indent", "lineWidth",
              "dragDropOverwriteMode", "showDropIndicator", "spacing", "currentText",
              "focusPolicy", "contextMenuPolicy", "insertPolicy", "selectionMode",
              "selectionBehavior", "tickPosition", "orientation", "textFormat", "alignment",
              "horizontalScrollBarPolicy", "verticalScrollBarPolicy", "editTriggers",
              "sizeConstraint", "echoMode",
              "minimumSize", "maximumSize", "iconSize", "icon", "font")


def _c_value(value):
    if isinstance(value, bool):
        return _bool(value)
    if isinstance(value, (Enum, Set)):
        return value.split("::")[-1]
    if isinstance(value, (int, str, Size)):
        return _value_text(value)
    if isinstance(value, Font) and value.get("bold"):
        return "%s,bold" % value["family"]
    return None


def table_parent_last(node, parent):
    """(Pages 19-33) chosen properties (enums by their last key name, zero margins as
    margin=0), then the parent."""
    checks = []
    for name, value in properties(node):
        if name in _C_CHECKED:
            shown = _c_value(value)
            if shown is not None:
                checks.append((name, shown))
        elif name in ("horizontalSpacing", "verticalSpacing"):
            checks.append((name, str(value)))
        elif name.endswith("Margin") and value == 0 and ("margin", "0") not in checks:
            checks.append(("margin", "0"))
    checks = _with_checks(["%s=%s" % (n, escape_cell(v)) for n, v in checks], node)
    if parent is not None:
        checks.append("parent=" + escape_cell(parent))
    return _max_length(node), ";".join(checks) or "-"


_D_CHECKED = ("text", "title", "toolTip", "readOnly", "checked", "enabled", "editable",
              "minimum", "maximum", "maxCount", "wordWrap", "animated", "styleSheet",
              "tabKeyNavigation", "showGrid", "cornerButtonEnabled",
              "alternatingRowColors", "minimumSize", "maximumSize", "iconSize")


def _d_value(value):
    if isinstance(value, Font):
        parts = [value["family"], str(value["pointsize"])]
        return ",".join(parts + [k for k in ("bold", "italic") if value.get(k)])
    return _value_text(value)


def table_parent_first_all_enums(node, parent):
    """(Pages 34-50) the parent, chosen properties, every enum, flag, font and icon; layouts
    by spacing, zero margins as margin=0 and size constraint."""
    checks = ["parent=" + parent]
    p = dict(properties(node))
    if isinstance(node, W):
        for key, value in properties(node):
            if isinstance(value, str) and value == "":
                continue
            if key in _D_CHECKED or isinstance(value, (Enum, Set, Font)):
                checks.append("%s=%s" % (key, _d_value(value)))
            elif isinstance(value, Icon):
                checks.append("icon=" + value)
        if node.cls == "QComboBox" and node.items is None:
            checks.append("count=0")
        if node.cls == "QTableWidget":
            checks += ["columnCount=%d" % len(node.columns), "rowCount=0"]
        checks = _with_checks(checks, node)
    else:
        if "verticalSpacing" in p:
            checks += ["horizontalSpacing=%s" % p.get("spacing"),
                       "verticalSpacing=%s" % p["verticalSpacing"]]
        elif "spacing" in p:
            checks.append("spacing=%s" % p["spacing"])
        if all(p.get(m) == 0 for m in ("leftMargin", "topMargin", "rightMargin", "bottomMargin")):
            checks.append("margin=0")
        if "sizeConstraint" in p:
            checks.append("sizeConstraint=" + p["sizeConstraint"])
    cell = ";".join("%s=%s" % (c.split("=", 1)[0], escape_cell(c.split("=", 1)[1], ";"))
                    for c in checks)
    return _max_length(node), cell


# ---------------------------------------------------------------------- output

def write_page(page, style, texts):
    """Writes the page's .ui file, table and .ts files; texts maps each
    Russian source text to its (English, Spanish) texts."""
    stem = "%02d_%s" % (page.index, page.widget.name)
    translated = translated_texts(page.widget)
    missing = [t for t in translated if t not in texts]
    if missing:
        raise SystemExit("%s: no translation for %r" % (page.widget.name, missing))
    outputs = {
        ("form", "pages", stem + ".ui"): ui_text(page, style),
        ("tests", "form", "tables", stem + ".tsv"): table_text(page, style),
    }
    if translated:  # a page without texts has no translation files
        for i, (lang, language) in enumerate((("en", "en_US"), ("es", "es_ES"))):
            table = {t: texts[t][i] for t in translated}
            outputs[("translations", lang, stem + ".ts")] = ts_text(translated, language, table,
                                                                      style)
    for parts, text in outputs.items():
        path = os.path.join(ROOT, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
