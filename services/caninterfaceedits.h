#pragma once

#include "services/caneditstate.h"
#include "commands/records.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <array>
#include <optional>

// What an edit of the group of CAN0 (`can`) or CAN1 (`can1`) means for the
// interface's edit state: the page compared with the values the interface
// runs. Pure.
struct CanInterfaceEdit
{
    bool warn = false;     // the active mode is on: the user is told what it risks
    bool mismatch = false; // the page differs from what the interface runs
    // The state's move; none while no configuration was read (INIT_W).
    std::optional<CanEditState::Event> event;

    static CanInterfaceEdit evaluate(CanCurrentState state, const can_params_t &shown, const can_params_t &inEffect);
};

// The two CAN interfaces' edit states and the values each runs (the CAN
// values in effect). The values in effect change only by a configuration
// read and by the answers to applying or discarding, never by a file shown
// on the pages. The rebuild of the groups `can` and `can1` moves the states
// (config/hooks_interfaces.h); the CAN interfaces page applies and
// discards, and shows each state on its buttons (stateChanged).
class CanInterfaceEdits : public QObject
{
    Q_OBJECT

public:
    static constexpr int InterfaceCount = 2;

    explicit CanInterfaceEdits(QObject *parent = nullptr);

    // "can" and "can1", and their fields' prefix.
    static QString groupOf(int interface);
    // The interface (0 or 1) of a group; -1 for another group.
    static int interfaceOf(const QString &group);
    // The three values of a group's fields ("can_mode", "can_speed", "can_activ" ...).
    static can_params_t paramsOf(int interface, const QJsonObject &group);
    static can_params_t paramsOf(int interface, const QStringList &keyValues);

    CanCurrentState state(int interface) const;
    // Whether an apply or a discard may start now.
    bool canRequest(int interface) const;
    can_params_t inEffect(int interface) const;

    // False, changing nothing, for an interface other than 0 and 1.
    bool setState(int interface, CanCurrentState state);
    // The state `event` leads to, when it moves.
    std::optional<CanCurrentState> handle(int interface, CanEditState::Event event);
    void setInEffect(int interface, const can_params_t &values);

    // A configuration read begins (or the tracker goes): nothing is tracked
    // against a state until a read ends. An interface already waiting stays
    // as it is.
    void readStarted();
    // The read's values are what the interfaces run.
    void takeRead(const QJsonObject &readCopy);
    // The read (or another exchange of the command list) ended: both DISCART.
    void readEnded();

signals:
    void stateChanged(int interface, CanCurrentState state);

private:
    struct Interface
    {
        explicit Interface(int number) : edit(CanEditState::Feature::Interface, number) {}
        CanEditState edit;
        can_params_t inEffect;
    };

    bool valid(int interface) const { return interface >= 0 && interface < InterfaceCount; }
    void announce(int interface);

    std::array<Interface, InterfaceCount> interfaces{{Interface(0), Interface(1)}};
};
