#include "shell/linkstatereactions.h"

void LinkStateReactions::addGate(std::initializer_list<DevStates> states, HookOrder order, QObject *owner, Gate gate)
{
    for (DevStates state : states)
        gates[state].add(order, owner, gate);
}

void LinkStateReactions::addReaction(std::initializer_list<DevStates> states, HookOrder order, QObject *owner,
                                     Reaction reaction)
{
    for (DevStates state : states)
        reactions[state].add(order, owner, reaction);
}

// Copies of the lists: a gate or reaction may show a box, and a state shown
// meanwhile may add to them.
bool LinkStateReactions::runGates(DevStates state) const
{
    const auto stateGates = gates.value(state).inRunOrder();
    for (const auto &gate : stateGates) {
        if (gate.owner && gate.function(state))
            return true;
    }
    return false;
}

void LinkStateReactions::runReactions(DevStates state) const
{
    const auto stateReactions = reactions.value(state).inRunOrder();
    for (const auto &reaction : stateReactions) {
        if (reaction.owner)
            reaction.function(state);
    }
}
