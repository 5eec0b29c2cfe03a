#pragma once

#include <QJsonObject>
#include <QStringList>

class QWidget;

// The wizard's form fields as the state file keeps them: line edits and
// combo boxes by their text, check boxes and radio buttons by their state,
// each under its object name.
namespace CalibrationForm {

// The fields of `names` found under `root` (a name without a widget is left out).
QJsonObject values(QWidget *root, const QStringList &names);
// Sets the fields back in the order of `names`; a missing key reads as an
// empty text or unchecked, and a combo box text it does not list leaves its
// choice as it is.
void apply(QWidget *root, const QJsonObject &object, const QStringList &names);

} // namespace CalibrationForm
