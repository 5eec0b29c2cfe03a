#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QPointer>

class FileSystemController;
class QWidget;

// The tachograph DDD files on the tracker: the list read for a choice, the
// file saved to the PC, the file sent to the server.
class DddFilesController : public FeatureController
{
    Q_OBJECT

public:
    DddFilesController(const WindowContext &context, FileSystemController &fileSystem);

    void wire() override;

public slots:
    // The user closed the file chooser without a choice.
    void chooserRejected();

signals:
    // Requests to the link.
    void getDddList(QString folder);

    // The DDD file just read is to be saved to the PC.
    void saveNeeded();

private:
    bool logInForList(DevStates state);
    void onDone(DevStates state);
    bool listAfterLogin();
    bool fileRead();
    bool fileRemoved();
    void enableButtons();

    FileSystemController &fileSystem;
    bool listRequested = false;
    QPointer<QWidget> chooser;
};
