#pragma once

#include "config/bindingtable.h"
#include "config/configdocument.h"
#include "config/fieldkinds.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVector>

// One bound widget of a group as the fill and the change tracking see it.
struct BoundWidget
{
    const BindingRow *row = nullptr;
    bool present = true;         // found in the form (and shown, where its group asks it)
    WidgetValue value;           // what it shows now
    QList<ComboItem> entries;   // the entries of a combo box
};

// What a widget's style becomes after its group was rebuilt.
enum class WidgetMark { Keep, Normal, Edited };

struct GroupRebuild
{
    QStringList keyValues;   // field, value, field, value ... in row order
    bool changed = false;    // a field differs from the read copy
    QVector<WidgetMark> marks;     // one per widget handed in
};

// The two directions between a group of the document and its widgets, by the
// binding rows. Pure: the window side reads the widgets into BoundWidgets and
// applies the results.
namespace GroupBinding {

// The group rebuilt from its widgets and compared with the read copy. A
// widget that is not present is left out, and so is a field none of whose
// widgets is present.
GroupRebuild rebuild(const QString &group, const QVector<BoundWidget> &widgets,
                     const ConfigDocument &document);

// What each widget shows once the group is filled from `values`.
QVector<WidgetValue> fill(const QString &group, const QJsonObject &values,
                          const QVector<BoundWidget> &widgets);

// The field that stands for a whole empty list ("-" in it, alone), or empty
// for a group without one.
QString dashField(const QString &group);

} // namespace GroupBinding
