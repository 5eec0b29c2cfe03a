#pragma once

#include "config/bindingtable.h"
#include "config/configdocument.h"
#include "config/fieldkinds.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVector>

#include <optional>

// One bound widget of a group as the fill and the change tracking see it.
struct BoundWidget
{
    const BindingRow *row = nullptr;
    bool present = true;         // found in the form (and shown, where its group asks it)
    WidgetValue value;           // what it shows now
    QList<ComboItem> entries;   // the entries of a combo box
    // The field's text as the last fill gave it, and whether the widget
    // still shows what that fill put there. While it does, the field keeps
    // that text: a value the widget cannot show exactly (an entry no item
    // carries, a "2" in a check box, an empty or missing number) is kept as
    // it was read, not replaced by the widget's stand-in.
    std::optional<QString> filled;
    bool showsFilled = false;
    std::optional<QString> kept() const { return showsFilled ? filled : std::nullopt; }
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
// widgets is present. A field whose widgets all still show what the last
// fill gave them takes the text that fill had (BoundWidget::kept()), also
// where the widget shows another value in its place (a switch "2" shown off,
// a time past a day shown as its time of day): a field the user did not
// edit goes back as the tracker gave it, whatever else of its group is
// written. The bits of a mask that no box shows stay as they were filled.
GroupRebuild rebuild(const QString &group, const QVector<BoundWidget> &widgets,
                     const ConfigDocument &document);

// What each widget shows once the group is filled from `values`.
QVector<WidgetValue> fill(const QString &group, const QJsonObject &values,
                          const QVector<BoundWidget> &widgets);

// The field that stands for a whole empty list ("-" in it, alone), or empty
// for a group without one.
QString dashField(const QString &group);

} // namespace GroupBinding
