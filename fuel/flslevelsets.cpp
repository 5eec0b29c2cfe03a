/*
 * Remembers the one level set that still waits for its answer. sent stores it, replacing an
 * earlier one, and answered or givenUp hands it back once and clears it, so whichever comes first
 * gets it.
 */
#include "fuel/flslevelsets.h"

#include "commands/flsframes.h"

namespace {

std::optional<FlsLevelSets::Kind> kindOf(quint8 command, quint8 full, quint8 empty)
{
    if (command == full)
        return FlsLevelSets::Kind::Full;
    if (command == empty)
        return FlsLevelSets::Kind::Empty;
    return std::nullopt;
}

// Whether `frame` names a set other than `set`: another command, or (ESCORT)
// another sensor's address.
bool namesAnother(int protocol, const QByteArray &frame, const FlsLevelSets::Set &set)
{
    // A frame too short to tell, or with an unknown command, does not count as another set's and
    // so goes to the waiting one.
    if (protocol == FlsFrames::Escort && frame.size() >= 3) {
        const std::optional<FlsLevelSets::Kind> kind = kindOf(quint8(frame.at(2)), 0xF5, 0xFA);
        return kind && (*kind != set.kind || quint8(frame.at(1)) != set.address);
    }
    if (protocol == FlsFrames::Italon && frame.size() >= 2) {
        const std::optional<FlsLevelSets::Kind> kind = kindOf(quint8(frame.at(1)), 0x04, 0x03);
        return kind && *kind != set.kind;
    }
    return false;
}

} // namespace

int FlsLevelSets::sent(Set set)
{
    // The fresh id lets givenUp ignore a late call: giving up 1 after 2 was sent returns nothing
    // and leaves 2 waiting.
    set.id = ++lastId;
    current = set;
    return set.id;
}

std::optional<FlsLevelSets::Set> FlsLevelSets::answered(int protocol, const QByteArray &frame)
{
    if (!current || namesAnother(protocol, frame, *current))
        return std::nullopt;
    const std::optional<Set> set = current;
    current.reset();
    return set;
}

std::optional<FlsLevelSets::Set> FlsLevelSets::givenUp(int id)
{
    if (!current || current->id != id)
        return std::nullopt;
    const std::optional<Set> set = current;
    current.reset();
    return set;
}
