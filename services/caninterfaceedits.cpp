/*
 * Keeps an edit state and the values in effect for each CAN interface, and converts between
 * interface numbers, configuration group names and parameter sets. State changes go through
 * setState() or handle() and end in announce(), which logs the state and emits stateChanged. For a
 * read, takeRead() has to come before readEnded(), so that a listener to the resulting signal
 * finds the new values in inEffect().
 */
#include "services/caninterfaceedits.h"

#include <QDebug>

namespace {

// Appended to the group name to form a key: interface 0 has "can_mode", interface 1 has
// "can1_mode".
const QString kActive = QStringLiteral("_activ");
const QString kMode = QStringLiteral("_mode");
const QString kSpeed = QStringLiteral("_speed");

} // namespace

CanInterfaceEdit CanInterfaceEdit::evaluate(CanCurrentState state, const can_params_t &shown,
                                            const can_params_t &inEffect)
{
    CanInterfaceEdit edit;
    edit.warn = shown.active == QLatin1String("1");
    edit.mismatch = shown.mode != inEffect.mode || shown.baud != inEffect.baud || shown.active != inEffect.active;
    // In INIT_W there are no read values to compare with yet, so a mismatch sets no event.
    if (state != CanCurrentState::INIT_W)
        edit.event = edit.mismatch ? CanEditState::Event::EditedAway : CanEditState::Event::EditedBack;
    return edit;
}

CanInterfaceEdits::CanInterfaceEdits(QObject *parent) : QObject(parent)
{
}

QString CanInterfaceEdits::groupOf(int interface)
{
    return interface == 0 ? QStringLiteral("can") : QStringLiteral("can%1").arg(interface);
}

// The inverse of groupOf(): "can1" gives 1, but "can0" gives -1, because interface 0 is plain
// "can".
int CanInterfaceEdits::interfaceOf(const QString &group)
{
    for (int n = 0; n < InterfaceCount; ++n) {
        if (group == groupOf(n))
            return n;
    }
    return -1;
}

can_params_t CanInterfaceEdits::paramsOf(int interface, const QJsonObject &group)
{
    const QString prefix = groupOf(interface);
    can_params_t params;
    // A missing key, or a value that is not a string, reads as empty text.
    params.active = group.value(prefix + kActive).toString();
    params.mode = group.value(prefix + kMode).toString();
    params.baud = group.value(prefix + kSpeed).toString();
    return params;
}

can_params_t CanInterfaceEdits::paramsOf(int interface, const QStringList &keyValues)
{
    QJsonObject group;
    // A last key without a value is skipped, so five entries give two pairs; a repeated key keeps
    // its last value.
    for (int i = 0; i + 1 < keyValues.size(); i += 2)
        group.insert(keyValues.at(i), keyValues.at(i + 1));
    return paramsOf(interface, group);
}

CanCurrentState CanInterfaceEdits::state(int interface) const
{
    return valid(interface) ? interfaces[std::size_t(interface)].edit.state() : CanCurrentState::INIT_W;
}

bool CanInterfaceEdits::canRequest(int interface) const
{
    return valid(interface) && interfaces[std::size_t(interface)].edit.canRequest();
}

can_params_t CanInterfaceEdits::inEffect(int interface) const
{
    return valid(interface) ? interfaces[std::size_t(interface)].inEffect : can_params_t();
}

bool CanInterfaceEdits::setState(int interface, CanCurrentState state)
{
    if (!valid(interface))
        return false;
    // set() skips the transition rules, and the state is announced even when it was already this
    // one.
    interfaces[std::size_t(interface)].edit.set(state);
    announce(interface);
    return true;
}

std::optional<CanCurrentState> CanInterfaceEdits::handle(int interface, CanEditState::Event event)
{
    if (!valid(interface))
        return std::nullopt;
    CanEditState &edit = interfaces[std::size_t(interface)].edit;
    if (!edit.handle(event))
        return std::nullopt;
    announce(interface);
    return edit.state();
}

void CanInterfaceEdits::setInEffect(int interface, const can_params_t &values)
{
    if (valid(interface))
        interfaces[std::size_t(interface)].inEffect = values;
}

void CanInterfaceEdits::readStarted()
{
    for (int n = 0; n < InterfaceCount; ++n) {
        // handle() accepts ReadStarted in INIT_W too and would announce the same state again, so
        // such interfaces are skipped.
        if (state(n) != CanCurrentState::INIT_W)
            handle(n, CanEditState::Event::ReadStarted);
    }
}

void CanInterfaceEdits::takeRead(const QJsonObject &readCopy)
{
    for (int n = 0; n < InterfaceCount; ++n)
        setInEffect(n, paramsOf(n, readCopy.value(groupOf(n)).toObject()));
}

void CanInterfaceEdits::readEnded()
{
    for (int n = 0; n < InterfaceCount; ++n)
        handle(n, CanEditState::Event::ReadEnded);
}

void CanInterfaceEdits::announce(int interface)
{
    // The index is not checked here: callers must have tested it with valid() first.
    const CanEditState &edit = interfaces[std::size_t(interface)].edit;
    qDebug().noquote() << edit.logLine();
    emit stateChanged(interface, edit.state());
}
