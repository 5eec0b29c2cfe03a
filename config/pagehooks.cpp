/*
 * Reads the number out of a group key and shows or hides widgets by name, passing over names for
 * which find() returns null.
 */
#include "config/pagehooks.h"

namespace PageHooks {

int indexOf(const QString &group, const QString &prefix)
{
    if (!group.startsWith(prefix))
        return -1;
    bool ok = false;
    const int index = group.mid(prefix.size()).toInt(&ok);
    return ok ? index : -1;
}

void setShown(const QWidget *root, const QStringList &names, bool shown)
{
    for (const QString &name : names) {
        if (QWidget *widget = find<QWidget>(root, name))
            widget->setVisible(shown);
    }
}

} // namespace PageHooks
