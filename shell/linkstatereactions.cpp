#include "shell/linkstatereactions.h"

void LinkStateReactions::addGate(std::initializer_list<DevStates> states, QObject *owner, Gate gate)
{
    for (DevStates state : states)
        gates[state].append({owner, gate});
}

void LinkStateReactions::addReaction(std::initializer_list<DevStates> states, QObject *owner, Reaction reaction)
{
    for (DevStates state : states)
        reactions[state].append({owner, reaction});
}

bool LinkStateReactions::run(DevStates state) const
{
    // Copies: a gate or reaction may show a box, and a state shown meanwhile
    // may add to the lists.
    const auto stateGates = gates.value(state);
    for (const auto &gate : stateGates) {
        if (gate.owner && gate.function(state))
            return true;
    }
    const auto stateReactions = reactions.value(state);
    for (const auto &reaction : stateReactions) {
        if (reaction.owner)
            reaction.function(state);
    }
    return false;
}
