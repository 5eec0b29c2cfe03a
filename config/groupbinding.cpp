#include "config/groupbinding.h"

#include <QPair>

namespace {

// Groups that hold an empty list as their first field alone, with "-".
struct DashGroup
{
    const char *group;
    const char *field;
};

const DashGroup kDashGroups[] = {
    {"lls_adreses", "lls_adr0"},
    {"rfid", "rfid_adr0"},
};

// The fields of the group in row order, each with the indices of its widgets.
QVector<QPair<QString, QVector<int>>> fieldsOf(const QVector<BoundWidget> &widgets)
{
    QVector<QPair<QString, QVector<int>>> fields;
    for (int i = 0; i < widgets.size(); ++i) {
        const BindingRow *row = widgets.at(i).row;
        if (!row || !row->bindsField())
            continue;
        auto it = std::find_if(fields.begin(), fields.end(),
                               [row](const auto &field) { return field.first == row->field; });
        if (it == fields.end())
            fields.append({row->field, {i}});
        else
            it->second.append(i);
    }
    return fields;
}

} // namespace

namespace GroupBinding {

QString dashField(const QString &group)
{
    for (const DashGroup &dash : kDashGroups) {
        if (group == QLatin1String(dash.group))
            return QString::fromLatin1(dash.field);
    }
    return QString();
}

GroupRebuild rebuild(const QString &group, const QVector<BoundWidget> &widgets,
                     const ConfigDocument &document)
{
    GroupRebuild result;
    result.marks.fill(WidgetMark::Keep, widgets.size());

    struct FieldValue
    {
        QString field;
        QString value;
        QVector<int> widgets;
    };
    QVector<FieldValue> values;
    bool everyFieldKept = true;
    for (const auto &field : fieldsOf(widgets)) {
        QList<QPair<KindUse, WidgetValue>> parts;
        QVector<int> present;
        std::optional<QString> filled;
        bool allShowFilled = true;
        for (int i : field.second) {
            const BoundWidget &widget = widgets.at(i);
            if (!widget.present)
                continue;
            parts.append({widget.row->use(), widget.value});
            present.append(i);
            allShowFilled = allShowFilled && widget.showsFilled && widget.filled;
            if (!filled)
                filled = widget.filled;
        }
        if (present.isEmpty())
            continue;
        const FieldKind kind = widgets.at(present.first()).row->kind;
        everyFieldKept = everyFieldKept && allShowFilled;
        // A mask is always written in its own form; the rest is kept as
        // filled, also where the widget shows another value in its place (a
        // switch "2" shown off, a time past a day shown as its time of day):
        // a field the user did not edit goes back as the tracker gave it.
        if (kind == FieldKind::MaskBit || !allShowFilled)
            values.append({field.first, FieldKinds::read(parts, filled.value_or(QString())), present});
        else
            values.append({field.first, *filled, present});
    }

    // An address list with every field empty is the list without entries,
    // unless it stands as it was read (then it is written as it was read).
    // Once a field is edited, a first field kept as "-" is what it shows: empty.
    const QString dash = dashField(group);
    if (!dash.isEmpty() && !everyFieldKept) {
        for (FieldValue &v : values) {
            if (v.field == dash && v.value == QLatin1String("-"))
                v.value.clear();
        }
    }
    if (!dash.isEmpty() && !values.isEmpty() && !everyFieldKept
        && std::all_of(values.cbegin(), values.cend(), [](const FieldValue &v) { return v.value.isEmpty(); })) {
        const QString dashValue = QStringLiteral("-");
        result.keyValues = QStringList{dash, dashValue};
        result.changed = document.differsFromRead(group, dash, dashValue);
        for (const FieldValue &v : values) {
            if (v.field == dash) {
                for (int i : v.widgets)
                    result.marks[i] = result.changed ? WidgetMark::Edited : WidgetMark::Normal;
            }
        }
        return result;
    }

    for (const FieldValue &v : values) {
        const QString readValue = document.readValue(group, v.field);
        result.keyValues << v.field << v.value;
        for (int i : v.widgets) {
            const BoundWidget &widget = widgets.at(i);
            const bool edited = FieldKinds::differs(widget.row->use(), widget.value, v.value, readValue);
            result.changed = result.changed || edited;
            if (FieldKinds::isMarked(widget.row->kind))
                result.marks[i] = edited ? WidgetMark::Edited : WidgetMark::Normal;
        }
    }
    return result;
}

QVector<WidgetValue> fill(const QString &group, const QJsonObject &values,
                          const QVector<BoundWidget> &widgets)
{
    QVector<WidgetValue> shown;
    shown.reserve(widgets.size());
    for (const BoundWidget &widget : widgets) {
        if (!widget.row || !widget.row->bindsField()) {
            shown.append(widget.value);
            continue;
        }
        // An empty list (its first field alone, "-") shows as empty fields.
        const QString dash = dashField(group);
        const bool emptyList = !dash.isEmpty() && values.value(dash).toString() == QLatin1String("-");
        const QString text = emptyList ? QString() : values.value(widget.row->field).toString();
        shown.append(FieldKinds::shown(widget.row->use(), text, widget.value, widget.entries));
    }
    return shown;
}

} // namespace GroupBinding
