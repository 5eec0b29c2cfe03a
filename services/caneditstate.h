#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// State of a CAN setting that the tracker can take "live" (layer 1): the CAN
// base programme, the two interfaces, the filter table and the pusher table.
// A setting sent this way takes effect at once and is lost at the tracker's
// next restart; a reset ("CANRESET ...") returns it to the stored
// configuration.
enum class CanCurrentState : int {
    INIT_W = 0,   // nothing known: no configuration read yet, or a read runs
    SETCURRENT_W, // a live setting was sent, its answer is awaited
    SETCURRENT,   // the tracker confirmed what the page shows
    SETCURRENT_E, // the live setting failed, or the page differs from it
    DISCART_W,    // a reset was sent, its answer is awaited
    DISCART,      // the tracker runs its stored configuration, as the page shows
    DISCART_E,    // the reset failed, or the page differs from what runs
};
Q_DECLARE_METATYPE(CanCurrentState)

// The enumerator name ("SETCURRENT_W"), as the log shows it; the number for
// a value outside the enumeration.
QString canStateName(CanCurrentState state);

// What one state shows on a feature's controls.
struct CanControls
{
    enum class Switch { Keep, Off, On };
    enum class Picture { Keep, Ok, Error };
    enum class Progress { Keep, Idle, Busy };

    Switch accept = Switch::Keep;
    Switch discard = Switch::Keep;
    Switch editors = Switch::Keep;
    Picture picture = Picture::Keep;
    Progress progress = Progress::Keep;
    bool clearMismatch = false; // forget which rows or values differ
    bool busy = false;          // a request goes out: the main buttons are off until its answer

    bool operator==(const CanControls &other) const;
};

// The edit-state machine the four live CAN features share. It holds the
// state, says where an event leads and what each state shows; the feature's
// controller applies the controls and sends the requests. Every feature has
// its own control table (the base has no accept button and shows the error
// picture while it waits; the tables are disabled before a read ends, the
// interfaces' editors are left as they are). A failure state gives the page
// back: editors enabled, progress idle.
class CanEditState
{
public:
    enum class Feature { Base, Interface, Filter, Pusher };

    enum class Event {
        ReadStarted,    // a configuration read begins
        ReadEnded,      // the read configuration is on the page
        SetRequested,   // the user applies (the base: chooses a programme)
        ResetRequested, // the user confirmed a reset
        SetConfirmed,   // the set answer matches the page
        SetFailed,      // the set answer failed, differs, or never came
        ResetConfirmed,
        ResetFailed,
        EditedAway,     // an edit leaves the page differing from what runs
        EditedBack,     // an edit leaves nothing differing
    };

    // `interfaceNumber` names CAN0 or CAN1 in the log line of an interface.
    explicit CanEditState(Feature feature, int interfaceNumber = 0);

    Feature feature() const { return kind; }
    CanCurrentState state() const { return current; }

    // Where `event` leads from `state`; nothing when the event does not move
    // the state there (an answer arriving outside its waiting state, a
    // request while one is outstanding, an edit before the read ended).
    static std::optional<CanCurrentState> next(CanCurrentState state, Event event);

    // Whether a set or a reset may start in the current state.
    bool canRequest() const;

    // The controls of `state` for `feature`; all Keep for a value outside
    // the enumeration.
    static CanControls controls(Feature feature, CanCurrentState state);

    // Stores `state` and returns what it shows.
    CanControls set(CanCurrentState state);
    // Applies `event`: the new state's controls, or nothing when it stays.
    std::optional<CanControls> handle(Event event);

    // "Set CAN Base state: SETCURRENT_W" and the like.
    QString logLine() const;

private:
    Feature kind;
    int interfaceNumber;
    CanCurrentState current = CanCurrentState::INIT_W;
};
