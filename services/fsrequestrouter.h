#pragma once

#include "link/devstates.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class DeviceInterface;

// The one door to the tracker's file system for every feature: the files
// page, tachograph files, snapshots, scripts, geofences, the configuration
// file save, tracker and fuel sensor firmware, the CAN base program.
//
// A feature logs in with authDevFs() (the code derived from the serial
// number) and waits on the link's reports by adding steps:
// - LoggedIn, FileRead, FileRemoved: the steps of the event are tried in the
//   event's serving order (fsrequestrouter.cpp) and the first that takes it
//   (returns true) ends it; route() is false when none did, and the files
//   page acts on it;
// - name lists: every names step hears the list, filtered to the names its
//   feature takes (FsNames::filtered);
// - existence answers: every exists step hears them.
// A step checks itself whether its feature waits; a step whose owner is gone
// is skipped. A login, a read or a removal that no step takes belongs to
// the files page (setPageSteps()).
//
// It needs nothing of the window: the window hands it the serial number and
// the way a logout waits for the link, and passes it the link's file-system
// states (takeLinkState()); closing, the window logs out on a free link only.
//
// A login is a step of the exchange that asks for it (a user action that has
// claimed the link, or the next step after an answer), so it goes at once.
// A logout ends a feature's session whenever the user ends it (a chooser
// closed, an operation stopped), also while a request's answer is still
// awaited: it then waits for the link to come free.
class FsRequestRouter : public QObject
{
    Q_OBJECT

public:
    enum class Event { LoggedIn, FileRead, FileRemoved };
    enum class Waiter {
        FirmwareUpdate,
        ScriptList,
        SensorFirmware,
        DddFiles,
        Snapshots,
        Geofence,
        ConfigSave,
        CanBaseProgram,
    };
    // True: this waiter took the event.
    using Step = std::function<bool()>;
    using NamesStep = std::function<void(const QStringList &names)>;
    using ExistsStep = std::function<void(bool exists)>;

    // Hears the name lists and existence answers of `link` (none without one).
    explicit FsRequestRouter(DeviceInterface *link, QObject *parent = nullptr);

    void addStep(Event event, Waiter waiter, QObject *owner, Step step);
    // Only ScriptList, DddFiles and Snapshots take name lists.
    void addNamesStep(Waiter waiter, QObject *owner, NamesStep step);
    void addExistsStep(Waiter waiter, QObject *owner, ExistsStep step);

    // Where the login code comes from (the serial number the window shows).
    void setSerialSource(std::function<QString()> source) { serialSource = std::move(source); }
    // How a logout gets the link: `go` sends it at once, once the link is
    // free, or never (the claim logs why). Without one it goes only while
    // no answer is awaited.
    using LinkClaim = std::function<void(std::function<void()> go)>;
    void setLogoutClaim(LinkClaim claim) { logoutClaim = std::move(claim); }

    // Logs in with the code derived from the serial number, at once: the
    // caller holds the link. Without a serial number nothing is sent: false,
    // and codeUnknown() follows.
    bool authDevFs();
    // Logs in with a code the user typed, at once.
    void loginWithCode(const QString &code);
    // Ends the session of a feature: at once, or once the answer awaited has
    // come. fsLogout() when it has been sent.
    void logout();

    // What the files page does with a login, a read or a removal that no step took.
    void setPageSteps(std::function<void()> loggedIn, std::function<void()> fileRead,
                      std::function<void()> fileRemoved);
    // The files page starts again from the tracker's root and no PC file.
    void resetBrowsePaths() { emit browsePathsReset(); }

    // The link's file-system states (a login, a file read, a removal) go to
    // their steps, or to the files page's: true, the state is taken. False
    // for every other state.
    bool takeLinkState(DevStates state);

    // The link's reports. route() is true when a step took the event.
    bool route(Event event);
    void nameList(const QStringList &names);
    void existence(bool exists);

signals:
    // Told once the link has been asked to log out.
    void fsLogout();

    void codeUnknown();
    void browsePathsReset();

private:
    template<class Function>
    struct Entry
    {
        QPointer<QObject> owner;
        Function function;
    };

    QPointer<DeviceInterface> link;
    QMap<Event, QMap<int, Entry<Step>>> steps; // by turn in the serving order
    QMap<Waiter, Entry<NamesStep>> namesSteps;
    QMap<Waiter, Entry<ExistsStep>> existsSteps;
    std::function<QString()> serialSource;
    LinkClaim logoutClaim;
    std::function<void()> pageLoggedIn;
    std::function<void()> pageFileRead;
    std::function<void()> pageFileRemoved;
};
