#pragma once

#include "config/fieldkinds.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// One configuration widget of the form: which parameter number it raises
// when it changes (and, when validated, when the user leaves it), which field
// of which group it shows, by which kind of rule, and which input validator
// it carries. The rows of the form's widgets are generated from the page
// descriptions (config/bindingrows.cpp); see config/README.md.
struct BindingRow
{
    enum class WidgetClass { LineEdit, CheckBox, ComboBox, TimeEdit, SpinBox, Slider };
    enum class Signal { TextChanged, Toggled, StateChanged, CurrentIndexChanged, DateTimeChanged, ValueChanged };

    QString widget;          // object name
    WidgetClass widgetClass = WidgetClass::LineEdit;
    int number = 0;          // parameter number 1..157; 0: the row only carries a validator
    Signal signal = Signal::TextChanged;
    bool validated = false;  // leaving the line edit raises the number's edit check too
    QString group;           // group key (numbered groups complete: "input_limits_3")
    QString field;           // empty while no field is bound
    FieldKind kind = FieldKind::None;
    int arg = 0;
    int digits = 8;
    QString validator;       // regular expression of the whole text, or empty
    bool inForm = true;      // false: a family member the form does not have
    // Without a number: true for a table cell whose change rebuilds its own
    // group (ConfigForm::changeGroup); false for a widget that only shows its field.
    bool ownGroup = false;

    KindUse use() const { return {kind, arg, digits}; }
    bool bindsField() const { return kind != FieldKind::None; }
};

const std::vector<BindingRow> &generatedBindingRows();

// Look-ups over binding rows. The form's table holds the generated rows;
// tables built by hand serve tests, and rows of widgets made at run time
// (table cells) are added to the form's table by their page.
class BindingTable
{
public:
    explicit BindingTable(std::vector<BindingRow> rows = {});

    // The table of the main window form.
    static BindingTable &form();

    void add(const BindingRow &row);

    const std::vector<BindingRow> &rows() const { return m_rows; }
    const BindingRow *row(const QString &widget) const;

    // The groups that parameter `number` rebuilds, in row order.
    QStringList groupsOf(int number) const;
    // The rows that bind a field of `group`, in row order (valid until the next add()).
    QVector<const BindingRow *> fieldRows(const QString &group) const;
    // The parameter number of a group (0 when no row names it).
    int numberOf(const QString &group) const;

private:
    std::vector<BindingRow> m_rows;
    QHash<QString, int> m_byWidget;
};
