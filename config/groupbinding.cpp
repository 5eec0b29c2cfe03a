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
        // What the widgets show in place of a kept text they cannot show
        // (FieldKinds::showsOtherValue): the value once the group is written.
        std::optional<QString> shownInstead;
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
        const QString shown = FieldKinds::read(parts, filled.value_or(QString()));
        // A mask is always written in its own form; the rest is kept as filled.
        if (kind == FieldKind::MaskBit || !allShowFilled) {
            values.append({field.first, shown, present, std::nullopt});
            continue;
        }
        std::optional<QString> instead;
        if (shown != *filled && FieldKinds::showsOtherValue(kind, *filled))
            instead = shown;
        values.append({field.first, *filled, present, instead});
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

    const auto compared = [&](bool writtenAsShown) {
        GroupRebuild out;
        out.marks.fill(WidgetMark::Keep, widgets.size());
        for (const FieldValue &v : values) {
            const QString value = writtenAsShown && v.shownInstead ? *v.shownInstead : v.value;
            const QString readValue = document.readValue(group, v.field);
            out.keyValues << v.field << value;
            for (int i : v.widgets) {
                const BoundWidget &widget = widgets.at(i);
                const bool edited = FieldKinds::differs(widget.row->use(), widget.value, value, readValue);
                out.changed = out.changed || edited;
                if (FieldKinds::isMarked(widget.row->kind))
                    out.marks[i] = edited ? WidgetMark::Edited : WidgetMark::Normal;
            }
        }
        return out;
    };
    // A group that stands as it was read keeps every text a widget cannot
    // show; once it is to be written, those fields go as their widgets show
    // them, and are marked where that differs from the tracker.
    const GroupRebuild asRead = compared(false);
    const bool corrected = std::any_of(values.cbegin(), values.cend(),
                                       [](const FieldValue &v) { return v.shownInstead.has_value(); });
    return asRead.changed && corrected ? compared(true) : asRead;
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
