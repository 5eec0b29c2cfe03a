#pragma once

#include "shell/hookorder.h"

#include <QObject>

#include <functional>

// The questions asked before the window closes: each guard answers false to
// keep it open. Guards are asked in their order (hookorder.h); one whose
// owner is gone is skipped.
class CloseGuards
{
public:
    using Guard = std::function<bool()>;

    void add(HookOrder order, QObject *owner, Guard guard) { guards.add(order, owner, std::move(guard)); }

    // True when every guard whose owner still exists allows it.
    bool allow() const
    {
        // A copy: a guard may show a box, during which guards may be added.
        const auto asked = guards.inRunOrder();
        for (const auto &guard : asked) {
            if (guard.owner && !guard.function())
                return false;
        }
        return true;
    }

    const OrderedHooks<Guard> &hooks() const { return guards; }

private:
    OrderedHooks<Guard> guards;
};
