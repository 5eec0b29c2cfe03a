#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QPointer>
#include <QString>

class FileSystemController;
class QWidget;

// The camera snapshots on the tracker: the list read for a choice, the
// snapshot just taken, the picture shown, the picture sent to the server.
class SnapshotController : public FeatureController
{
    Q_OBJECT

public:
    SnapshotController(const WindowContext &context, FileSystemController &fileSystem);

    void wire() override;

public slots:
    // The user closed the file chooser without a choice.
    void chooserRejected();

signals:
    // Requests to the link.
    void getSnapShotsList(QString folder);

    // The tracker's snapshot list is to be read.
    void listNeeded();
    // The snapshot at this tracker path is to be read.
    void readNeeded(QString path);
    // The snapshot just read is to be shown.
    void viewNeeded();
    // The snapshot read is to be given up.
    void abortNeeded();

private:
    bool listSnapshots(DevStates state);
    void onDone(DevStates state);
    bool readAfterLogin();
    bool fileRead();
    bool fileRemoved();
    void enableButtons();

    FileSystemController &fileSystem;
    bool listRequested = false;
    // The tracker path of the snapshot just taken; empty: list them all.
    QString snapshotPath;
    QString snapshotDirectory;
    QPointer<QWidget> chooser;
};
