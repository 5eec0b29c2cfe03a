/*
 * Gives each entry the text of the first pair whose data equals its own; unmatched entries keep
 * their text, and a null box does nothing.
 */
#include "services/combotexts.h"

#include <QComboBox>

namespace ComboTexts {

void retitle(QComboBox *box, const QList<QPair<QVariant, QString>> &names)
{
    for (int i = 0; box && i < box->count(); ++i) {
        for (const QPair<QVariant, QString> &name : names) {
            if (name.first == box->itemData(i)) {
                box->setItemText(i, name.second);
                break;
            }
        }
    }
}

} // namespace ComboTexts
