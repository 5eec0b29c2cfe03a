/*
 * Finds a combo box entry by number; data that fails to parse is skipped, not taken for 0.
 */
#include "can/canwidgets.h"

#include <QComboBox>

int indexOfNumber(const QComboBox *box, unsigned long long number)
{
    for (int i = 0; i < box->count(); ++i) {
        bool ok = false;
        const unsigned long long data = box->itemData(i).toString().toULongLong(&ok);
        if (ok && data == number)
            return i;
    }
    return -1;
}
