/*
 * Collects a table row as a flat list of field, value, field, value while marking each widget
 * against the tracker's value. A caller makes a Group, adds every field of the row, then passes it
 * to store, which hands over the list and whether anything differed.
 */
#include "monitor/tablegroups.h"

#include "config/configcontroller.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace TableGroups {

int rowOf(const QString &objectName)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D"));
    // All digits are joined, so a name with a digit elsewhere, such as "fls2Type3", would give 23;
    // a name without digits gives 0.
    return QString(objectName).remove(nonDigits).toInt();
}

Group::Group(std::function<QString(const QString &field)> trackerValue)
    : trackerValue(std::move(trackerValue))
{
}

bool Group::differs(const QString &field, const QString &value)
{
    fields << field << value;
    const bool different = value != trackerValue(field);
    // Stays true once set: a later field that agrees does not clear it.
    anyChanged = anyChanged || different;
    return different;
}

void Group::add(const QString &field, const QString &value, QLineEdit *editor)
{
    FormStyles::apply(editor, differs(field, value) ? FormStyles::cellChanged : FormStyles::cellNormal);
}

void Group::add(const QString &field, const QString &value, QComboBox *box)
{
    FormStyles::apply(box, differs(field, value) ? FormStyles::comboBoxCellChanged : FormStyles::comboBoxCellNormal);
}

void Group::add(const QString &field, bool checked, QCheckBox *box)
{
    // The comparison is textual, so an empty tracker value differs from "0" and an unchecked box
    // is then marked edited.
    const bool different = differs(field, checked ? QStringLiteral("1") : QStringLiteral("0"));
    if (checked)
        FormStyles::apply(box, different ? FormStyles::checkBoxChecked : FormStyles::checkBoxUncheckedCheck);
    else
        FormStyles::apply(box, different ? FormStyles::checkBoxUncheckedEdit : FormStyles::checkBoxNormal);
}

void markNormal(QLineEdit *editor)
{
    FormStyles::apply(editor, FormStyles::cellNormal);
}

void markNormal(QComboBox *box)
{
    FormStyles::apply(box, FormStyles::comboBoxCellNormal);
}

void store(ConfigController &config, const QString &group, const Group &rebuilt)
{
    config.storeGroup(group, rebuilt.keyValues(), rebuilt.changed());
}

} // namespace TableGroups
