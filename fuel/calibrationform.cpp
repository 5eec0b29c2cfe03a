/*
 * Copies the state of form widgets into a JSON object and back, finding each widget by its object
 * name anywhere below the root and choosing the property by its class.
 */
#include "fuel/calibrationform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace CalibrationForm {

QJsonObject values(QWidget *root, const QStringList &names)
{
    QJsonObject object;
    for (const QString &name : names) {
        QWidget *widget = root->findChild<QWidget *>(name);
        // A null pointer fails all three casts, so a missing widget adds no key.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            object.insert(name, line->text());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            object.insert(name, combo->currentText());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            object.insert(name, button->isChecked());
    }
    return object;
}

void apply(QWidget *root, const QJsonObject &object, const QStringList &names)
{
    for (const QString &name : names) {
        QWidget *widget = root->findChild<QWidget *>(name);
        const QJsonValue value = object.value(name);
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            line->setText(value.toString());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const int index = combo->findText(value.toString());
            if (index >= 0)
                combo->setCurrentIndex(index);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Qt ignores clearing the checked button of an exclusive group; the old choice goes
            // only when another button of that group is set.
            button->setChecked(value.toBool());
        }
    }
}

} // namespace CalibrationForm
