#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QFileSystemModel;

// The tracker's file system as the window uses it: the login, the Files page
// (tracker and PC side), and the three events several features wait on: the
// login accepted, a file read to its end, a file removed. A feature that
// waits on an event adds a step for it; when the event comes the steps are
// tried in the order of the event's table (filesystemcontroller.cpp) and the
// first that takes the event ends it.
class FileSystemController : public FeatureController
{
    Q_OBJECT

public:
    enum class Event { LoggedIn, FileRead, FileRemoved };
    enum class Waiter { FirmwareUpdate, ScriptList, SensorFirmware, DddFiles, Snapshots, Geofence, ConfigSave,
                        CanBaseProgram };
    // True: this waiter took the event.
    using Step = std::function<bool()>;

    explicit FileSystemController(const WindowContext &context);

    void wire() override;

    void addStep(Event event, Waiter waiter, QObject *owner, Step step);

    // Logs in with the code built from the serial number shown; false when no
    // code could be built.
    bool logIn();
    void logOut();

    bool isLoggedIn() const { return loggedIn; }
    // The Files page starts again from the tracker's root and no PC file.
    void resetBrowsePaths();

signals:
    // Requests to the link.
    void fsLogin(QString code);
    void fsLogout();
    void getRootDirectories();

    // The login code for a serial number (empty: none).
    QString loginCodeNeeded(const QString &serialNumber);
    // A file read for the viewer has arrived.
    void fileViewNeeded();

private:
    bool runSteps(Event event);
    bool onLoggedIn(DevStates state);
    bool onFileRead(DevStates state);
    bool onFileRemoved(DevStates state);
    void onDisconnected(DevStates state);
    void onTransferStateChanged(DevStates state);
    void onWriteFailed(DevStates state);
    void showFilesPage(int page);
    void createContextActions();

    struct StepEntry
    {
        QPointer<QObject> owner;
        Step step;
    };
    QMap<Event, QMap<int, StepEntry>> steps;

    bool loggedIn = false;
    bool viewFileRequested = false;
    QString currentDevPath = QStringLiteral("/");
    QString pcPath;
    QList<QStringList> rootDirectories;
    QFileSystemModel *pcModel = nullptr;
    QList<QAction *> contextActions;
};
