/*
 * Enters a window's named widgets in one walk and answers from that, with a tree search as the
 * fallback whose result is kept. The index is a direct child of its root, which is how of() finds
 * it again and why it is deleted with the root.
 */
#include "shell/widgetindex.h"

WidgetIndex &WidgetIndex::of(const QWidget *root)
{
    auto *owner = const_cast<QWidget *>(root);
    if (auto *index = owner->findChild<WidgetIndex *>(QString(), Qt::FindDirectChildrenOnly))
        return *index;
    return *new WidgetIndex(owner);
}

WidgetIndex::WidgetIndex(QWidget *root) : QObject(root), root(root)
{
    rebuild();
}

void WidgetIndex::rebuild()
{
    widgets.clear();
    shared.clear();
    const auto all = root->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (widgets.contains(name))
            shared.insert(name);
        else
            widgets.insert(name, widget);
    }
    // Shared names go only after the walk: if removed at the second widget, a third of that name
    // would be entered as if it were alone.
    for (const QString &name : qAsConst(shared))
        widgets.remove(name);
}

QWidget *WidgetIndex::lookUp(const QString &name) const
{
    const auto known = widgets.constFind(name);
    if (known != widgets.constEnd() && *known)
        return known->data();
    QWidget *found = root->findChild<QWidget *>(name);
    if (found)
        widgets.insert(name, found);
    return found;
}
