/*
 * Hands the link's file-system reports to the features waiting for them. takeLinkState() turns a
 * link state into an event, route() offers it to the registered steps by turn, and the files
 * page's function runs only when none takes it. Name lists and existence answers come by signal
 * and go to every listener whose owner lives. Logins are sent straight away, while a logout may be
 * held back by the claim that was set. Owners are held in QPointers, so a destroyed one needs no
 * unregistering.
 */
#include "services/fsrequestrouter.h"

#include "commands/deviceinterface.h"
#include "commands/fslogincode.h"
#include "link/linkcore.h"
#include "services/fsnames.h"

#include <QDebug>

namespace {

using Waiter = FsRequestRouter::Waiter;
using Event = FsRequestRouter::Event;

// Who is served first when several features wait on the same event.
const QList<Waiter> &servingOrder(Event event)
{
    // The position in the list becomes the step's key in addStep(). A login awaited by both
    // ScriptList and DddFiles is offered to ScriptList first, turn 1 before turn 3. A waiter
    // missing from a list cannot register for that event.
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
    // addNamesStep() admits only these keys, so the lookup in nameList() finds an entry for each
    // listener.
    static const QMap<Waiter, FsNames::NameList> lists = {
        {Waiter::ScriptList, FsNames::NameList::Scripts},
        {Waiter::DddFiles, FsNames::NameList::TachoFiles},
        {Waiter::Snapshots, FsNames::NameList::Snapshots},
    };
    return lists;
}

} // namespace

FsRequestRouter::FsRequestRouter(DeviceInterface *link, QObject *parent) : QObject(parent), link(link)
{
    setObjectName(QStringLiteral("fileSystem"));
    if (link) {
        connect(link, &DeviceInterface::answerDirectoryList, this, &FsRequestRouter::nameList);
        connect(link, &DeviceInterface::answerCheckExistFile, this, &FsRequestRouter::existence);
    }
}

// The state stays where it is while a step's request runs: its answer
// brings the next one.
bool FsRequestRouter::takeLinkState(DevStates state)
{
    switch (state) {
    case DEV_FS_LOGIN_OK:
        // route() has to run first, as its result decides whether the page acts. The state counts
        // as taken even when no page function is set.
        if (!route(Event::LoggedIn) && pageLoggedIn)
            pageLoggedIn();
        return true;
    case DEV_FILE_READ_END:
        if (!route(Event::FileRead) && pageFileRead)
            pageFileRead();
        return true;
    case DEV_FILE_REMOVED:
        if (!route(Event::FileRemoved) && pageFileRemoved)
            pageFileRemoved();
        return true;
    default:
        return false;
    }
}

void FsRequestRouter::setPageSteps(std::function<void()> loggedIn, std::function<void()> fileRead,
                                   std::function<void()> fileRemoved)
{
    pageLoggedIn = std::move(loggedIn);
    pageFileRead = std::move(fileRead);
    pageFileRemoved = std::move(fileRemoved);
}

void FsRequestRouter::addStep(Event event, Waiter waiter, QObject *owner, Step step)
{
    const int turn = servingOrder(event).indexOf(waiter);
    if (turn < 0) {
        qWarning().noquote() << QStringLiteral("A file-system step of %1 for an event it is not served on")
                                    .arg(owner->objectName());
        return;
    }
    // There is one step per event and waiter: adding again replaces the earlier one. The map's
    // ascending keys give route() its order.
    steps[event].insert(turn, {owner, std::move(step)});
}

void FsRequestRouter::addNamesStep(Waiter waiter, QObject *owner, NamesStep step)
{
    if (!nameLists().contains(waiter)) {
        qWarning().noquote() << QStringLiteral("A name-list step of %1, which takes no name list")
                                    .arg(owner->objectName());
        return;
    }
    namesSteps.insert(waiter, {owner, std::move(step)});
}

void FsRequestRouter::addExistsStep(Waiter waiter, QObject *owner, ExistsStep step)
{
    existsSteps.insert(waiter, {owner, std::move(step)});
}

bool FsRequestRouter::authDevFs()
{
    // Without a serial source an empty serial goes in. An empty code stops the login before
    // anything is sent.
    const QString code = FsLoginCode::fromSerial(serialSource ? serialSource() : QString());
    if (code.isEmpty()) {
        emit codeUnknown();
        return false;
    }
    loginWithCode(code);
    return true;
}

// Step of "file browser": and of every feature that logs in first: the caller holds the link.
void FsRequestRouter::loginWithCode(const QString &code)
{
    if (link)
        FileTransfer::of(*link).login(code);
}

// Step of "file-system logout": at once on a free link, else in its turn.
void FsRequestRouter::logout()
{
    if (!link)
        return;
    // The claim may call this later, when the link could be gone, so the pointer is tested again.
    // It captures this, so it may be called only while the router lives. fsLogout() is emitted
    // only after the logout was handed to the link.
    const auto send = [this] {
        if (!link)
            return;
        FileTransfer::of(*link).logout();
        emit fsLogout();
    };
    // The window decides when it goes; without it only a free link takes it.
    if (logoutClaim) {
        logoutClaim(send);
    } else if (!link->linkCore().exchangeRunning()) {
        send();
    } else {
        // Without a claim nothing is queued: this logout is dropped, and fsLogout() is not
        // emitted.
        qWarning().noquote() << QStringLiteral("FsLogout not sent: a request's answer is awaited/C:12");
    }
}

bool FsRequestRouter::route(Event event)
{
    // A copy: a step may open a box, during which another report may come.
    const QMap<int, Entry<Step>> eventSteps = steps.value(event);
    for (const Entry<Step> &entry : eventSteps) {
        // The owner is tested before the call, since the function may use objects that died with
        // it. A step answering false passes the event on to the next turn.
        if (entry.owner && entry.function())
            return true;
    }
    return false;
}

void FsRequestRouter::nameList(const QStringList &names)
{
    // The copy lets a listener add steps while the loop runs without disturbing it.
    const QMap<Waiter, Entry<NamesStep>> listeners = namesSteps; // in the order of Waiter
    for (auto it = listeners.cbegin(); it != listeners.cend(); ++it) {
        // Each listener gets its own filtered list, and is called even when no name is left in it.
        if (it->owner)
            it->function(FsNames::filtered(nameLists().value(it.key()), names));
    }
}

void FsRequestRouter::existence(bool exists)
{
    const QMap<Waiter, Entry<ExistsStep>> listeners = existsSteps;
    for (const Entry<ExistsStep> &entry : listeners) {
        if (entry.owner)
            entry.function(exists);
    }
}
