#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

// The named widgets below a window, found by name without walking the tree.
// findChild() by name walks every widget of the window (some thousands) for
// each name; code that runs per read, per answer or per poll asks this index
// instead. It is built in one walk when the form is set up. A name it does
// not hold, or whose widget is gone, is looked up in the tree once more (a
// widget made later); a name that two widgets share is always looked up in
// the tree, so that every answer is the one findChild() gives.
class WidgetIndex : public QObject
{
    Q_OBJECT

public:
    // The index of `root`, built at its first use; it lives as long as the root.
    static WidgetIndex &of(const QWidget *root);

    // Walks the tree again, for the widgets made since (table cells).
    void rebuild();

    template<class T = QWidget>
    T *find(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        if (shared.contains(name))
            return root->findChild<T *>(name);
        return qobject_cast<T *>(lookUp(name));
    }

    // As find(), for names asked right after rebuild(): a name the walk did
    // not meet has no widget now, so the tree is not walked for it again
    // (a reset table holds names that some forms lack).
    template<class T = QWidget>
    T *findWalked(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        if (shared.contains(name))
            return root->findChild<T *>(name);
        return qobject_cast<T *>(widgets.value(name).data());
    }

private:
    explicit WidgetIndex(QWidget *root);
    QWidget *lookUp(const QString &name) const;

    QWidget *root;
    mutable QHash<QString, QPointer<QWidget>> widgets;
    QSet<QString> shared;
};
