#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ConfigController;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// What the editable tables of the BLE pages share: the row a cell widget
// belongs to (its object name ends with the row number), the rebuilt group
// of a row with each field compared with the tracker's value and its widget
// marked, and the store of that group in the changed set.
namespace TableGroups {

// Every non-digit of the object name removed ("mac3" and "sensType3" are row 3).
int rowOf(const QString &objectName);

class Group
{
public:
    // trackerValue: the tracker's value of a field of this group.
    explicit Group(std::function<QString(const QString &field)> trackerValue);

    // Appends the field and marks the widget: edited when the value differs
    // from the tracker's.
    void add(const QString &field, const QString &value, QLineEdit *editor);
    void add(const QString &field, const QString &value, QComboBox *box);
    void add(const QString &field, bool checked, QCheckBox *box);

    const QStringList &keyValues() const { return fields; }
    bool changed() const { return anyChanged; }

private:
    bool differs(const QString &field, const QString &value);

    std::function<QString(const QString &field)> trackerValue;
    QStringList fields;
    bool anyChanged = false;
};

// The normal look of a cell editor or combo box.
void markNormal(QLineEdit *editor);
void markNormal(QComboBox *box);

// The group goes into the working copy, and into the changed set when it
// differs from the tracker's (it leaves it otherwise); writing is offered
// while the tracker is ready.
void store(ConfigController &config, const QString &group, const Group &rebuilt);

} // namespace TableGroups
