/*
 * Hands the answers of the tracker's file system to the features waiting for them. Features
 * register steps per event; route() tries them in the order set by servingOrder() and stops at the
 * first that returns true, while nameList() and existence() go to every listener whose owner is
 * set. A login starts in authDevFs(), which derives the code from the serial and passes it to
 * loginWithCode().
 */
#include "files/fsrequestrouter.h"

#include "commands/filetransfer.h"
#include "commands/fslogincode.h"
#include "files/fsnames.h"
#include "link/deviceinterface.h"

namespace {

using Waiter = FsRequestRouter::Waiter;
using Event = FsRequestRouter::Event;

// Who is served first when several features wait on the same event.
const QList<Waiter> &servingOrder(Event event)
{
    static const QList<Waiter> loggedIn = {Waiter::FirmwareUpdate, Waiter::ScriptList, Waiter::SensorFirmware,
                                           Waiter::DddFiles,       Waiter::Snapshots,  Waiter::Geofence,
                                           Waiter::ConfigSave,     Waiter::CanBaseProgram};
    static const QList<Waiter> fileRead = {Waiter::DddFiles, Waiter::Snapshots, Waiter::Geofence,
                                           Waiter::ConfigSave};
    static const QList<Waiter> fileRemoved = {Waiter::DddFiles, Waiter::Snapshots, Waiter::ScriptList};
    switch (event) {
    case Event::LoggedIn: return loggedIn;
    case Event::FileRead: return fileRead;
    case Event::FileRemoved: return fileRemoved;
    }
    return fileRemoved;
}

// The names each list user takes.
const QMap<Waiter, FsNames::NameList> &nameLists()
{
    static const QMap<Waiter, FsNames::NameList> lists = {
        {Waiter::ScriptList, FsNames::NameList::Scripts},
        {Waiter::DddFiles, FsNames::NameList::TachoFiles},
        {Waiter::Snapshots, FsNames::NameList::Snapshots},
    };
    return lists;
}

} // namespace

FsRequestRouter::FsRequestRouter(DeviceInterface *link, QObject *parent)
    : QObject(parent), link(link)
{
}

void FsRequestRouter::addStep(Event event, Waiter waiter, QObject *owner, Step step)
{
    // The position in the order becomes the map key, and QMap iterates by key: Snapshots gets turn
    // 4 for LoggedIn but 1 for FileRead, however late it registers.
    const int turn = servingOrder(event).indexOf(waiter);
    Q_ASSERT_X(turn >= 0, "FsRequestRouter::addStep", "this waiter is not served for this event");
    // Builds without assertions drop an unlisted waiter here instead of storing it under -1, which
    // would be served first. A second registration for the same event and waiter replaces the
    // first.
    if (turn >= 0)
        steps[event].insert(turn, {owner, std::move(step)});
}

void FsRequestRouter::addNamesStep(Waiter waiter, QObject *owner, NamesStep step)
{
    Q_ASSERT_X(nameLists().contains(waiter), "FsRequestRouter::addNamesStep", "this waiter takes no name list");
    if (nameLists().contains(waiter))
        namesSteps.insert(waiter, {owner, std::move(step)});
}

void FsRequestRouter::addExistsStep(Waiter waiter, QObject *owner, ExistsStep step)
{
    existsSteps.insert(waiter, {owner, std::move(step)});
}

bool FsRequestRouter::authDevFs()
{
    const QString code = FsLoginCode::fromSerial(serialSource ? serialSource() : QString());
    if (code.isEmpty()) {
        emit codeUnknown();
        return false;
    }
    // Runs only once a code is known, and before the login is sent.
    if (beforeLogin)
        beforeLogin();
    loginWithCode(code);
    // True tells that a code was found; the login's outcome is not known yet.
    return true;
}

void FsRequestRouter::loginWithCode(const QString &code)
{
    if (link)
        FileTransfer::of(*link).login(code);
}

bool FsRequestRouter::route(Event event)
{
    // A copy: a step may open a box, during which another report may come.
    const QMap<int, Entry<Step>> eventSteps = steps.value(event);
    for (const Entry<Step> &entry : eventSteps) {
        // A step that returns false leaves the event to the next one.
        if (entry.owner && entry.function())
            return true;
    }
    return false;
}

void FsRequestRouter::nameList(const QStringList &names)
{
    const QMap<Waiter, Entry<NamesStep>> listeners = namesSteps; // in the order of Waiter
    for (auto it = listeners.cbegin(); it != listeners.cend(); ++it) {
        if (it->owner)
            it->function(FsNames::filtered(nameLists().value(it.key()), names));
    }
}

void FsRequestRouter::existence(bool exists)
{
    // A copy, so that a listener registered during a call cannot disturb the loop.
    const QMap<Waiter, Entry<ExistsStep>> listeners = existsSteps;
    for (const Entry<ExistsStep> &entry : listeners) {
        if (entry.owner)
            entry.function(exists);
    }
}
