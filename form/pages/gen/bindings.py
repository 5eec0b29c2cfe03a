"""Binding rows: how the configuration widgets of a page meet the configuration
document. A page module lists its rows in BINDINGS; generate.py checks them
against the page and writes all of them, in page order, as
config/bindingrows.cpp (see config/README.md).

A row says which parameter number a widget raises when it changes (and, with
validated=True, when the user leaves it), which field of which group its value
is, by which kind of rule the value is read and shown, and which input
validator the widget carries. Rows for widgets whose group is not bound yet
name only the number; rows of line edits outside the document name only a
validator.
"""
import re

import uiwriter

# Kinds of values: how a widget shows a field and how the field is read back
# (config/fieldkinds.h has the rules).
TEXT = "Text"                      # line edit text as it stands
CHECK = "Check"                    # checked exactly by "1"; "1"/"0"
CHECK_KEEP = "CheckKeep"           # 1 checks, 0 (or no number) unchecks, other numbers keep; "1"/"0"
CHECK_NOT_ZERO = "CheckNotZero"    # checked unless "0"; "1"/"0"
CHECK_INVERTED = "CheckInverted"   # checked unless "1"; "0" when checked
COMBO_INT = "ComboIntData"         # the entry whose item data is that integer
COMBO_DATA = "ComboTextData"       # the entry whose item data is that text
COMBO_INDEX = "ComboIndex"         # the entry at that index
COMBO_INDEX_1 = "ComboIndexPlusOne"  # the entry at that index minus one
COMBO_TEXT = "ComboItemText"       # the entry with that text
SECONDS = "Seconds"                # time edit: seconds since midnight
DAYS_TIME = "DaysPlusTime"         # days (arg 0, spin box) plus time of day (arg 1, time edit)
SLIDER = "Slider"                  # slider position; never marked
MASK_BIT = "MaskBit"               # check box: bit arg of a mask (digits 8 or 4: hexadecimal, 0: decimal)
CHECK_01 = "CheckExactKeep"        # "1" checks, "0" unchecks, anything else keeps; "1"/"0"
COMBO_INT0 = "ComboIntOrZero"      # as COMBO_INT, but no entry reads "0"
COMBO_TEXT_KEEP = "ComboTextKeep"  # the entry with that text; with none the selection stays
COMBO_INDEX_SET = "ComboIndexIfSet"  # the entry at that index; an empty field keeps the selection
KINDS = {TEXT, CHECK, CHECK_KEEP, CHECK_NOT_ZERO, CHECK_INVERTED, COMBO_INT, COMBO_DATA, COMBO_INDEX,
         COMBO_INDEX_1, COMBO_TEXT, SECONDS, DAYS_TIME, SLIDER, MASK_BIT, CHECK_01, COMBO_INT0,
         COMBO_TEXT_KEEP, COMBO_INDEX_SET}

# Input validators (regular expressions of the whole text).
NAME = r"[\._A-Za-z\d]+"
PASSWORD = r"[0-9A-Z\.\@\?\!\/\~\_\#\$\*]+"
DIGITS = r"[\d]+"
SIGNED = r"[-\d]+"
SIGNED_RSSI = r"[\d\-]+"
HEX_DASH = r"[0-9a-fA-F\-]+"
NO_SPACE = r"[^\s]+"
UUID = r"[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"
DECIMAL = r"(?=.+)(?:[1-9]\d*|0)?(?:\.\d+)?"
PHONE = r"\+?[\d]{10,12}"

# The change signal of each widget class, and the one exception.
SIGNALS = {"QLineEdit": "TextChanged", "QCheckBox": "Toggled", "QComboBox": "CurrentIndexChanged",
           "QTimeEdit": "DateTimeChanged", "QSlider": "ValueChanged", "QSpinBox": "TextChanged"}
STATE_CHANGED = "StateChanged"


class Bind:
    def __init__(self, widget, number, group=None, field=None, kind=None, arg=0, digits=8,
                 validated=False, validator=None, signal=None, cls=None, missing=False):
        self.widget, self.number = widget, number
        self.group, self.field, self.kind = group, field, kind
        self.arg, self.digits = arg, digits
        self.validated, self.validator = validated, validator
        self.signal, self.cls, self.missing = signal, cls, missing


def bind(widget, number, group=None, field=None, kind=None, **kw):
    """A configuration widget; field and kind may wait for the page that binds them."""
    return Bind(widget, number, group, field, kind, **kw)


def checked(widget, number, group=None, field=None, kind=None, **kw):
    """A line edit whose value is also checked when the user leaves it."""
    return Bind(widget, number, group, field, kind, validated=True, **kw)


def only_validator(widget, pattern):
    """A line edit outside the configuration document that carries a validator."""
    return Bind(widget, 0, validator=pattern)


def family(pattern, indices, number, group=None, field=None, kind=None, **kw):
    """Rows of a numbered family: pattern holds {i}; group and field may too."""
    return [Bind(pattern.format(i=i), number, group and group.format(i=i),
                 field and field.format(i=i), kind, **kw) for i in indices]


def mask_bits(pattern, indices, number, group, field, digits=8, **kw):
    """Check boxes of a mask: the box of index i shows bit i of the field."""
    return [Bind(pattern.format(i=i), number, group, field, MASK_BIT, arg=i, digits=digits, **kw)
            for i in indices]


def line_edits_below(node, part):
    """Names of the line edits inside node whose name contains part."""
    return [n.name for n, _ in uiwriter.walk(node)
            if isinstance(n, uiwriter.W) and n.cls == "QLineEdit" and part in n.name]


def find(node, name):
    """The widget or layout named name inside node, or None."""
    for n, _ in uiwriter.walk(node):
        if n.name == name:
            return n
    return None


# ------------------------------------------------------------- C++ output

def checked_rows(modules):
    """(row, widget class) for every row, in page order, after checking them."""
    everywhere = {}
    for m in modules:
        for n, _ in uiwriter.walk(m.PAGE):
            everywhere[n.name] = n
    seen, out = set(), []
    for m in modules:
        for row in getattr(m, "BINDINGS", ()):
            where = "page %d, %s" % (m.INDEX, row.widget)
            if row.widget in seen:
                raise SystemExit("%s: bound twice" % where)
            seen.add(row.widget)
            node = find(m.PAGE, row.widget)
            if row.missing:
                if row.widget in everywhere or not row.cls:
                    raise SystemExit("%s: a missing widget must not exist and needs its class" % where)
                cls = row.cls
            else:
                if node is None:
                    raise SystemExit("%s: no such widget on the page" % where)
                cls = node.cls
            if cls not in SIGNALS:
                raise SystemExit("%s: %s cannot be bound" % (where, cls))
            if (row.field is None) != (row.kind is None) or (row.field and not row.group):
                raise SystemExit("%s: a field needs its group and its kind" % where)
            if row.kind is not None and row.kind not in KINDS:
                raise SystemExit("%s: unknown kind %s" % (where, row.kind))
            if (row.validated or row.validator) and cls != "QLineEdit":
                raise SystemExit("%s: only line edits are validated" % where)
            if row.validator:
                re.compile(row.validator)
            out.append((row, cls))
    return out


def _c_string(text):
    if text is None:
        return '""'
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def cpp_text(modules):
    lines = ["// Generated by form/pages/gen/generate.py from the page descriptions; edit those,",
             "// not this file.",
             '#include "config/bindingtable.h"',
             "",
             "const std::vector<BindingRow> &generatedBindingRows()",
             "{",
             "    using C = BindingRow::WidgetClass;",
             "    using S = BindingRow::Signal;",
             "    using K = FieldKind;",
             "    static const std::vector<BindingRow> rows = {"]
    for row, cls in checked_rows(modules):
        signal = row.signal or SIGNALS[cls]
        lines.append("        {%s, C::%s, %d, S::%s, %s, %s, %s, K::%s, %d, %d, %s, %s}," % (
            _c_string(row.widget), cls[1:], row.number, signal, "true" if row.validated else "false",
            _c_string(row.group), _c_string(row.field), row.kind or "None", row.arg, row.digits,
            _c_string(row.validator), "false" if row.missing else "true"))
    lines += ["    };", "    return rows;", "}", ""]
    return "\n".join(lines)
