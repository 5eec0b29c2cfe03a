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
    anyChanged = anyChanged || different;
    return different;
}

void Group::add(const QString &field, const QString &value, QLineEdit *editor)
{
    editor->setStyleSheet(QLatin1String(differs(field, value) ? FormStyles::cellChanged : FormStyles::cellNormal));
}

void Group::add(const QString &field, const QString &value, QComboBox *box)
{
    box->setStyleSheet(
        QLatin1String(differs(field, value) ? FormStyles::comboBoxCellChanged : FormStyles::comboBoxCellNormal));
}

void Group::add(const QString &field, bool checked, QCheckBox *box)
{
    const bool different = differs(field, checked ? QStringLiteral("1") : QStringLiteral("0"));
    if (checked)
        box->setStyleSheet(QLatin1String(different ? FormStyles::checkBoxChecked : FormStyles::checkBoxUncheckedCheck));
    else
        box->setStyleSheet(QLatin1String(different ? FormStyles::checkBoxUncheckedEdit : FormStyles::checkBoxNormal));
}

void markNormal(QLineEdit *editor)
{
    editor->setStyleSheet(QLatin1String(FormStyles::cellNormal));
}

void markNormal(QComboBox *box)
{
    box->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
}

void store(ConfigController &config, const QString &group, const Group &rebuilt)
{
    config.storeGroup(group, rebuilt.keyValues(), rebuilt.changed());
}

} // namespace TableGroups
