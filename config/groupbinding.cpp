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
    for (const auto &field : fieldsOf(widgets)) {
        QList<QPair<KindUse, WidgetValue>> parts;
        QVector<int> present;
        for (int i : field.second) {
            if (!widgets.at(i).present)
                continue;
            parts.append({widgets.at(i).row->use(), widgets.at(i).value});
            present.append(i);
        }
        if (!present.isEmpty())
            values.append({field.first, FieldKinds::read(parts), present});
    }

    // An address list with every field empty is the list without entries.
    const QString dash = dashField(group);
    if (!dash.isEmpty() && !values.isEmpty()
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
    const QString dash = dashField(group);
    const bool emptyList = !dash.isEmpty() && values.value(dash).toString() == QLatin1String("-");
    QVector<WidgetValue> shown;
    shown.reserve(widgets.size());
    for (const BoundWidget &widget : widgets) {
        if (!widget.row || !widget.row->bindsField()) {
            shown.append(widget.value);
            continue;
        }
        const QString text = emptyList ? QString() : values.value(widget.row->field).toString();
        shown.append(FieldKinds::shown(widget.row->use(), text, widget.value, widget.entries));
    }
    return shown;
}

} // namespace GroupBinding
