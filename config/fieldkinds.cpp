/*
 * Translates between a field's text and what its widgets show, without touching a real widget.
 * shown() turns the text into a widget value, read() turns the values of the widgets that share
 * the field back into text, and differs() compares the result with the read copy. shown() and
 * read() mirror each other kind by kind, so a change to a kind in one has to be weighed against
 * the other. Masks and days with time combine several widgets; the other kinds use the first part
 * alone.
 */
#include "config/fieldkinds.h"

#include "services/masktext.h"

namespace {

constexpr int kSecondsPerDay = 86400;

WidgetValue checkedBox(bool checked)
{
    WidgetValue value;
    value.checked = checked;
    return value;
}

// An index outside the entries gives the default value with index -1, so a number without an entry
// clears the selection instead of reading past the list.
WidgetValue selected(const QList<ComboItem> &entries, int index)
{
    WidgetValue value;
    if (index < 0 || index >= entries.size())
        return value; // nothing selected
    value.index = index;
    value.text = entries.at(index).text;
    value.data = entries.at(index).data;
    return value;
}

// The entry whose data is the field read as an integer; a field that is no
// number counts as 0, as the tracker's own integer fields do.
int entryWithIntData(const QList<ComboItem> &entries, const QString &field)
{
    const int wanted = field.toInt();
    for (int i = 0; i < entries.size(); ++i) {
        bool dataOk = false;
        // Without the flag, an entry whose data is missing or no number would convert to 0 and be
        // chosen for a field of "0".
        const int data = entries.at(i).data.toInt(&dataOk);
        if (dataOk && data == wanted)
            return i;
    }
    return -1;
}

int entryWithTextData(const QList<ComboItem> &entries, const QString &field)
{
    for (int i = 0; i < entries.size(); ++i) {
        // An invalid variant converts to an empty string, so without isValid() an empty field
        // would select the first entry that has no data.
        if (entries.at(i).data.isValid() && entries.at(i).data.toString() == field)
            return i;
    }
    return -1;
}

int entryWithText(const QList<ComboItem> &entries, const QString &field)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).text == field)
            return i;
    }
    return -1;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// One widget's own value, for the kinds that fill a field alone.
QString readOne(const KindUse &use, const WidgetValue &value)
{
    switch (use.kind) {
    case FieldKind::None:
        return QString();
    case FieldKind::Text:
    case FieldKind::ComboItemText:
    case FieldKind::ComboTextKeep:
        return value.text;
    case FieldKind::Check:
    case FieldKind::CheckKeep:
    case FieldKind::CheckNotZero:
    case FieldKind::CheckExactKeep:
        return switchText(value.checked);
    case FieldKind::CheckInverted:
        return switchText(!value.checked);
    case FieldKind::ComboIntData:
        // No selection reads as an empty field here, while ComboIntOrZero below turns it into "0".
        return value.index < 0 ? QString() : QString::number(value.data.toInt());
    case FieldKind::ComboIntOrZero:
        return QString::number(value.index < 0 ? 0 : value.data.toInt());
    case FieldKind::ComboTextData:
        return value.index < 0 ? QString() : value.data.toString();
    case FieldKind::ComboIndex:
    case FieldKind::ComboIndexIfSet:
        // With nothing selected this reads "-1", which shown() turns back into no selection.
        return QString::number(value.index);
    case FieldKind::ComboIndexPlusOne:
        // No selection reads "0" (-1 + 1), and shown() maps "0" to index -1 again.
        return QString::number(value.index + 1);
    case FieldKind::Seconds:
    case FieldKind::Slider:
        return QString::number(value.number);
    case FieldKind::DaysPlusTime:
    case FieldKind::MaskBit:
        break; // shared fields: see read()
    }
    return QString();
}

} // namespace

namespace FieldKinds {

WidgetValue shown(const KindUse &use, const QString &field, const WidgetValue &current,
                  const QList<ComboItem> &entries)
{
    WidgetValue value;
    switch (use.kind) {
    case FieldKind::None:
        return current;
    case FieldKind::Text:
        value.text = field;
        return value;
    case FieldKind::Check:
        return checkedBox(field == QLatin1String("1"));
    case FieldKind::CheckKeep: {
        const int number = field.toInt(); // no number reads as 0
        if (number != 0 && number != 1)
            return current;
        return checkedBox(number == 1);
    }
    case FieldKind::CheckNotZero:
        // An empty field is not "0", so it checks the box.
        return checkedBox(field != QLatin1String("0"));
    case FieldKind::CheckInverted:
        return checkedBox(field != QLatin1String("1"));
    case FieldKind::CheckExactKeep:
        // Compared as text: "01" and an empty field keep the box as it is, where CheckKeep would
        // check it for the first and uncheck it for the second.
        if (field != QLatin1String("0") && field != QLatin1String("1"))
            return current;
        return checkedBox(field == QLatin1String("1"));
    case FieldKind::ComboIntData:
    case FieldKind::ComboIntOrZero:
        return selected(entries, entryWithIntData(entries, field));
    case FieldKind::ComboTextKeep: {
        const int index = entryWithText(entries, field);
        return index < 0 ? current : selected(entries, index);
    }
    case FieldKind::ComboIndexIfSet:
        // The empty field has to be caught first, because toInt() would make it 0 and select the
        // first entry.
        return field.isEmpty() ? current : selected(entries, field.toInt());
    case FieldKind::ComboTextData:
        return selected(entries, entryWithTextData(entries, field));
    case FieldKind::ComboIndex:
        return selected(entries, field.toInt());
    case FieldKind::ComboIndexPlusOne:
        return selected(entries, field.toInt() - 1);
    case FieldKind::ComboItemText:
        return selected(entries, entryWithText(entries, field));
    case FieldKind::Seconds:
        // A time edit cannot show a day or more: 90000 becomes 3600, that is 01:00.
        value.number = field.toInt() % kSecondsPerDay;
        return value;
    case FieldKind::DaysPlusTime:
        // 90061 gives 1 in the days box and 3661 (01:01:01) in the time edit; read() adds them up
        // to 90061 again.
        value.number = use.arg == 0 ? field.toInt() / kSecondsPerDay : field.toInt() % kSecondsPerDay;
        return value;
    case FieldKind::Slider:
        value.number = field.toInt();
        return value;
    case FieldKind::MaskBit:
        return checkedBox((MaskText::value(field, use.digits) >> use.arg) & 1u);
    }
    return current;
}

// The first part decides how all of them are combined, so the parts must belong to one field and
// be of one kind. Without parts the text is empty.
QString read(const QList<QPair<KindUse, WidgetValue>> &parts, const QString &base)
{
    if (parts.isEmpty())
        return QString();
    const KindUse &first = parts.first().first;
    if (first.kind == FieldKind::MaskBit) {
        quint32 shown = 0;
        quint32 mask = 0;
        for (const auto &part : parts) {
            shown |= 1u << part.first.arg;
            if (part.second.checked)
                mask |= 1u << part.first.arg;
        }
        // With a base of 0x13 and boxes for bits 0 and 1, of which only bit 1 is checked, shown is
        // 3 and mask is 2. The base gives 0x10 outside the boxes, so the result is 0x12.
        return MaskText::text(mask | (MaskText::value(base, first.digits) & ~shown), first.digits);
    }
    if (first.kind == FieldKind::DaysPlusTime) {
        // Summed in 64 bits, since 24856 days in seconds already exceed a 32-bit int.
        qint64 seconds = 0;
        for (const auto &part : parts)
            seconds += part.first.arg == 0 ? qint64(part.second.number) * kSecondsPerDay : part.second.number;
        return QString::number(seconds);
    }
    return readOne(first, parts.first().second);
}

bool differs(const KindUse &use, const WidgetValue &value, const QString &field,
             const QString &readValue)
{
    if (use.kind == FieldKind::MaskBit) {
        // Only the widget's own bit is compared; otherwise one changed box would make all the
        // boxes of the mask count as edited.
        const bool readBit = (MaskText::value(readValue, use.digits) >> use.arg) & 1u;
        return value.checked != readBit;
    }
    // Compared as text, so "01" and "1" count as different.
    return field != readValue;
}

bool isMarked(FieldKind kind)
{
    return kind != FieldKind::Slider && kind != FieldKind::None;
}

} // namespace FieldKinds
