#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// How a configuration widget shows a field of the document, and how the field
// is read back from it. The rules are pure: a widget is seen as a WidgetValue,
// and the window side only copies WidgetValues to and from real widgets.
enum class FieldKind {
    None,              // the widget raises its number; no field is bound to it yet
    Text,              // line edit: the text as it stands
    Check,             // checked exactly by "1"; reads "1" / "0"
    CheckKeep,         // 1 checks, 0 or no number unchecks, other numbers keep; reads "1" / "0"
    CheckNotZero,      // checked unless "0"; reads "1" / "0"
    CheckInverted,     // checked unless "1"; reads "0" when checked, "1" when not
    ComboIntData,      // the entry whose item data is that integer; reads the data in decimal
    ComboTextData,     // the entry whose item data is that text; reads the data as text
    ComboIndex,        // the entry at that index; reads the index
    ComboIndexPlusOne, // the entry at that index minus one; reads the index plus one
    ComboItemText,     // the entry with that text; reads the text
    Seconds,           // time edit: seconds since midnight
    DaysPlusTime,      // days (arg 0, spin box) and time of day (arg 1, time edit), in seconds
    Slider,            // slider position; a slider is never marked
    MaskBit,           // check box: bit `arg` of a mask (digits 8 or 4: "0x" hexadecimal, 0: decimal)
    CheckExactKeep,    // "1" checks, "0" unchecks, anything else keeps; reads "1" / "0"
    ComboIntOrZero,    // as ComboIntData, but no entry (or data that is no number) reads "0"
    ComboTextKeep,     // the entry with that text; with none the selection stays; reads the text
    ComboIndexIfSet,   // an empty field keeps the selection, else the entry at that index; reads the index
};

// What one widget shows, whatever its class makes of it: the text of a line
// edit; the state of a check box; the current index of a combo box with the
// text and item data of that entry; the seconds since midnight of a time
// edit; the value of a spin box or a slider.
struct WidgetValue
{
    QString text;
    bool checked = false;
    int index = -1;
    QVariant data;
    int number = 0;
};

struct ComboItem
{
    QString text;
    QVariant data;
};

// One widget's share of a field: its kind and the kind's argument.
struct KindUse
{
    FieldKind kind = FieldKind::None;
    int arg = 0;     // bit of a mask; 0 days or 1 time of day
    int digits = 8;  // hexadecimal digits of a mask, 0 for a decimal mask
};

namespace FieldKinds {

// What a widget shows once the fill has set it from the field's text.
// `current` is what it shows now (a rule may keep it); `entries` are the
// entries of a combo box.
WidgetValue shown(const KindUse &use, const QString &field, const WidgetValue &current,
                  const QList<ComboItem> &entries = {});

// The field's text read back from the widgets that share it, in row order.
// For a mask, the bits no widget shows are taken from `base` (the text the
// widgets were filled from), so a bit the page cannot show is not lost.
QString read(const QList<QPair<KindUse, WidgetValue>> &parts, const QString &base = QString());

// Whether the widget's share of the field differs from the read copy's
// value: for a mask bit its own bit, for every other kind the whole field.
bool differs(const KindUse &use, const WidgetValue &value, const QString &field,
             const QString &readValue);

// Whether a widget of this kind gets the edited and normal styles.
bool isMarked(FieldKind kind);

} // namespace FieldKinds
