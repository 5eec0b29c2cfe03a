#pragma once

#include <QString>
#include <QStringList>

class BindingTable;
class QObject;
class QValidator;
class QWidget;

// The input validators of the form's line edits, as the binding table names
// them: each restricts what can be typed to the whole-text pattern of its row.
namespace BindingValidators {

QValidator *create(const QString &pattern, QObject *parent);

// Gives every line edit below `root` that has a validator row its own
// validator (owned by the line edit). Returns the names not found.
QStringList attach(QWidget *root, const BindingTable &table);

} // namespace BindingValidators
