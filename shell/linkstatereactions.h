#pragma once

#include "link/devstates.h"
#include "shell/hookorder.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <initializer_list>

// What the features do when the link reaches a state, beyond the window's own
// part and the state's row of LinkStateDisplay. The window runs, for each
// state it shows:
//   1. the gates of the state, in their order (hookorder.h): a gate that
//      takes the state ends it there (nothing else of the state runs); one
//      that does not take it may still act before the window does;
//   2. the window's own part (link state, frame, its timers);
//   3. the reactions of the state, in their order;
//   4. the state's row: line, controls, box, the follow-up state.
// A gate or reaction whose owner has been destroyed is skipped. One given no
// order is HookOrder::Any.
class LinkStateReactions
{
public:
    // True: the gate took the state.
    using Gate = std::function<bool(DevStates)>;
    using Reaction = std::function<void(DevStates)>;

    void addGate(std::initializer_list<DevStates> states, HookOrder order, QObject *owner, Gate gate);
    void addReaction(std::initializer_list<DevStates> states, HookOrder order, QObject *owner, Reaction reaction);
    void addGate(std::initializer_list<DevStates> states, QObject *owner, Gate gate)
    {
        addGate(states, HookOrder::Any, owner, std::move(gate));
    }
    void addReaction(std::initializer_list<DevStates> states, QObject *owner, Reaction reaction)
    {
        addReaction(states, HookOrder::Any, owner, std::move(reaction));
    }

    template<class Owner>
    void addGate(std::initializer_list<DevStates> states, HookOrder order, Owner *owner,
                 bool (Owner::*gate)(DevStates))
    {
        addGate(states, order, static_cast<QObject *>(owner),
                [owner, gate](DevStates state) { return (owner->*gate)(state); });
    }
    template<class Owner>
    void addReaction(std::initializer_list<DevStates> states, HookOrder order, Owner *owner,
                     void (Owner::*reaction)(DevStates))
    {
        addReaction(states, order, static_cast<QObject *>(owner),
                    [owner, reaction](DevStates state) { (owner->*reaction)(state); });
    }
    template<class Owner>
    void addGate(std::initializer_list<DevStates> states, Owner *owner, bool (Owner::*gate)(DevStates))
    {
        addGate(states, HookOrder::Any, owner, gate);
    }
    template<class Owner>
    void addReaction(std::initializer_list<DevStates> states, Owner *owner, void (Owner::*reaction)(DevStates))
    {
        addReaction(states, HookOrder::Any, owner, reaction);
    }

    // Step 1 above; true when a gate took the state.
    bool runGates(DevStates state) const;
    // Step 3 above.
    void runReactions(DevStates state) const;

    // The gates and reactions of a state in their run order.
    OrderedHooks<Gate> gatesOf(DevStates state) const { return gates.value(state); }
    OrderedHooks<Reaction> reactionsOf(DevStates state) const { return reactions.value(state); }

private:
    QHash<int, OrderedHooks<Gate>> gates;
    QHash<int, OrderedHooks<Reaction>> reactions;
};
