/*
 * Decides how the edit state of a live CAN setting moves and what each state shows, using constant
 * tables. An event enters through handle(), which asks next() for the target; set() stores it and
 * controls() picks the row of the feature's table. An event that leads nowhere from the current
 * state is dropped without a change. The transitions are the same for the four features, while
 * their control tables differ. No widget is touched here: the caller applies the returned
 * controls.
 */
#include "services/caneditstate.h"

namespace {

using S = CanCurrentState;
using E = CanEditState::Event;
using F = CanEditState::Feature;
using Sw = CanControls::Switch;
using Pic = CanControls::Picture;
using Prog = CanControls::Progress;

// Indexed by the state's number, so the order must follow CanCurrentState; a state added there
// needs its name here at the same place.
const char *const stateNames[] = {"INIT_W",    "SETCURRENT_W", "SETCURRENT", "SETCURRENT_E",
                                  "DISCART_W", "DISCART",      "DISCART_E"};

bool validState(S state)
{
    // The range check relies on the enumerators being contiguous from INIT_W to DISCART_E.
    return int(state) >= int(S::INIT_W) && int(state) <= int(S::DISCART_E);
}

// The states from which the user may apply or reset.
bool settled(S state)
{
    // INIT_W and the two waiting states are left out, so no request can start during a read or
    // before the previous one is answered.
    return state == S::SETCURRENT || state == S::SETCURRENT_E || state == S::DISCART || state == S::DISCART_E;
}

// A pair of event and state without a row is ignored: a late SetFailed that arrives in SETCURRENT
// changes nothing.
struct Transition
{
    E event;
    S from;
    S to;
};

// Requests, answers and edits; a read's start and end are handled apart
// because they apply in every state.
const Transition transitions[] = {
    {E::SetConfirmed, S::SETCURRENT_W, S::SETCURRENT},
    {E::SetFailed, S::SETCURRENT_W, S::SETCURRENT_E},
    {E::ResetConfirmed, S::DISCART_W, S::DISCART},
    {E::ResetFailed, S::DISCART_W, S::DISCART_E},
    {E::EditedAway, S::SETCURRENT, S::SETCURRENT_E},
    {E::EditedAway, S::DISCART, S::DISCART_E},
    {E::EditedBack, S::SETCURRENT_E, S::SETCURRENT},
    {E::EditedBack, S::DISCART_E, S::DISCART},
};

// One row of a feature's control table.
struct ControlRow
{
    S state;
    // The rows fill this by position: accept, discard, editors, picture, progress, clearMismatch,
    // busy. The INIT_W rows end in a single true, which is clearMismatch; the waiting rows end in
    // false, true, which sets busy alone.
    CanControls controls;
};

// The CAN base has no accept button (choosing a programme applies it) and
// shows the error picture while a request is outstanding.
const ControlRow baseTable[] = {
    {S::INIT_W, {Sw::Keep, Sw::Off, Sw::Keep, Pic::Ok, Prog::Keep, true}},
    {S::SETCURRENT_W, {Sw::Keep, Sw::Off, Sw::Off, Pic::Error, Prog::Busy, false, true}},
    {S::DISCART_W, {Sw::Keep, Sw::Off, Sw::Off, Pic::Error, Prog::Busy, false, true}},
    {S::SETCURRENT, {Sw::Keep, Sw::On, Sw::On, Pic::Ok, Prog::Idle}},
    {S::DISCART, {Sw::Keep, Sw::Off, Sw::On, Pic::Ok, Prog::Idle}},
    {S::SETCURRENT_E, {Sw::Keep, Sw::On, Sw::On, Pic::Error, Prog::Idle}},
    {S::DISCART_E, {Sw::Keep, Sw::On, Sw::On, Pic::Error, Prog::Idle}},
};

// An interface's failure states give the page back: a failed request leaves
// no busy bar and no disabled editors behind.
const ControlRow interfaceTable[] = {
    {S::INIT_W, {Sw::Off, Sw::Off, Sw::Keep, Pic::Ok, Prog::Keep, true}},
    {S::SETCURRENT_W, {Sw::Off, Sw::Off, Sw::Off, Pic::Keep, Prog::Busy, false, true}},
    {S::DISCART_W, {Sw::Off, Sw::Off, Sw::Off, Pic::Keep, Prog::Busy, false, true}},
    {S::SETCURRENT, {Sw::Off, Sw::On, Sw::On, Pic::Ok, Prog::Idle}},
    {S::DISCART, {Sw::Off, Sw::Off, Sw::On, Pic::Ok, Prog::Idle}},
    {S::SETCURRENT_E, {Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle}},
    {S::DISCART_E, {Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle}},
};

// The filter and pusher tables are disabled until a read has filled them.
const ControlRow tableTable[] = {
    {S::INIT_W, {Sw::Off, Sw::Off, Sw::Off, Pic::Ok, Prog::Keep, true}},
    {S::SETCURRENT_W, {Sw::Off, Sw::Off, Sw::Off, Pic::Keep, Prog::Busy, false, true}},
    {S::DISCART_W, {Sw::Off, Sw::Off, Sw::Off, Pic::Keep, Prog::Busy, false, true}},
    {S::SETCURRENT, {Sw::Off, Sw::On, Sw::On, Pic::Ok, Prog::Idle}},
    {S::DISCART, {Sw::Off, Sw::Off, Sw::On, Pic::Ok, Prog::Idle}},
    {S::SETCURRENT_E, {Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle}},
    {S::DISCART_E, {Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle}},
};

// Rows are found by their state, not by their place, so their order in a table is free.
template <std::size_t N>
CanControls lookUp(const ControlRow (&table)[N], S state)
{
    for (const ControlRow &row : table) {
        if (row.state == state)
            return row.controls;
    }
    // A state without a row leaves every control as it is.
    return CanControls();
}

} // namespace

QString canStateName(CanCurrentState state)
{
    return validState(state) ? QString::fromLatin1(stateNames[int(state)]) : QString::number(int(state));
}

bool CanControls::operator==(const CanControls &other) const
{
    return accept == other.accept && discard == other.discard && editors == other.editors
           && picture == other.picture && progress == other.progress && clearMismatch == other.clearMismatch
           && busy == other.busy;
}

CanEditState::CanEditState(Feature feature, int interfaceNumber)
    : kind(feature), interfaceNumber(interfaceNumber)
{
}

std::optional<CanCurrentState> CanEditState::next(CanCurrentState state, Event event)
{
    switch (event) {
    // A read wins over an outstanding request: once the state is INIT_W, the late answer matches
    // no row and is dropped.
    case E::ReadStarted:
        return S::INIT_W;
    case E::ReadEnded:
        return S::DISCART;
    case E::SetRequested:
        return settled(state) ? std::optional<S>(S::SETCURRENT_W) : std::nullopt;
    case E::ResetRequested:
        return settled(state) ? std::optional<S>(S::DISCART_W) : std::nullopt;
    default:
        break;
    }
    for (const Transition &row : transitions) {
        if (row.event == event && row.from == state)
            return row.to;
    }
    return std::nullopt;
}

bool CanEditState::canRequest() const
{
    return settled(current);
}

CanControls CanEditState::controls(Feature feature, CanCurrentState state)
{
    switch (feature) {
    case F::Base:
        return lookUp(baseTable, state);
    case F::Interface:
        return lookUp(interfaceTable, state);
    case F::Filter:
    case F::Pusher:
        return lookUp(tableTable, state);
    }
    return CanControls();
}

// Does not ask next(), so a caller can force a state that no event would reach from the current
// one.
CanControls CanEditState::set(CanCurrentState state)
{
    current = state;
    return controls(kind, state);
}

// A returned value means that the event applied, not that the state differs: ReadStarted in INIT_W
// gives INIT_W again, with its controls.
std::optional<CanControls> CanEditState::handle(Event event)
{
    const std::optional<S> to = next(current, event);
    if (!to)
        return std::nullopt;
    return set(*to);
}

// The number appears for an interface alone: interface 1 in DISCART_W gives "Set CAN1 state:
// DISCART_W".
QString CanEditState::logLine() const
{
    QString prefix;
    switch (kind) {
    case F::Base:
        prefix = QStringLiteral("Set CAN Base state: ");
        break;
    case F::Interface:
        prefix = QStringLiteral("Set CAN%1 state: ").arg(interfaceNumber);
        break;
    case F::Filter:
        prefix = QStringLiteral("Set CAN Filter state: ");
        break;
    case F::Pusher:
        prefix = QStringLiteral("Set CAN Pusher state: ");
        break;
    }
    return prefix + canStateName(current);
}
