#include "config/bindingvalidators.h"

#include "config/bindingtable.h"
#include "shell/widgetindex.h"

#include <QLineEdit>
#include <QRegExpValidator>

namespace BindingValidators {

QValidator *create(const QString &pattern, QObject *parent)
{
    // QRegExp, not QRegularExpression: with the look-ahead of the decimal
    // pattern, PCRE's partial matching would let "01" be typed.
    return new QRegExpValidator(QRegExp(pattern), parent);
}

QStringList attach(QWidget *root, const BindingTable &table)
{
    QStringList missing;
    for (const BindingRow &row : table.rows()) {
        if (row.validator.isEmpty() || !row.inForm)
            continue;
        auto *edit = WidgetIndex::of(root).find<QLineEdit>(row.widget);
        if (!edit) {
            missing << row.widget;
            continue;
        }
        edit->setValidator(create(row.validator, edit));
    }
    return missing;
}

} // namespace BindingValidators
