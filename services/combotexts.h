#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

// Combo box entries named again in the window's language after a change of
// language: the entries, their data and the choice stay.
namespace ComboTexts {

// Each entry whose data one of (data, text) pairs holds takes its text.
void retitle(QComboBox *box, const QList<QPair<QVariant, QString>> &names);

} // namespace ComboTexts
