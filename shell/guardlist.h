#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

// Questions asked before the window leaves a page or closes: each guard
// answers false to keep things as they are. Guards are asked in the order
// they were added; one whose owner is gone is skipped.
class GuardList
{
public:
    void add(QObject *owner, std::function<bool()> guard) { guards.append({owner, std::move(guard)}); }

    // True when every guard whose owner still exists allows it.
    bool allow() const
    {
        // A copy: a guard may show a box, during which guards may be added.
        const QList<Guard> asked = guards;
        for (const Guard &guard : asked) {
            if (guard.owner && !guard.ask())
                return false;
        }
        return true;
    }

private:
    struct Guard
    {
        QPointer<QObject> owner;
        std::function<bool()> ask;
    };
    QList<Guard> guards;
};
