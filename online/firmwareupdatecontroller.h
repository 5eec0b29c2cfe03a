#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

class ConfigController;
class FileSystemController;

// The tracker firmware update: the upload of the firmware file, the
// tracker's check of it and the restart that installs it.
class FirmwareUpdateController : public FeatureController
{
    Q_OBJECT

public:
    FirmwareUpdateController(const WindowContext &context, FileSystemController &fileSystem,
                             ConfigController &config);

    void wire() override;

    bool isUpdateRunning() const { return updateRunning; }
    void setUpdateRunning(bool running) { updateRunning = running; }

signals:
    // Requests to the link.
    void checkUpdateFile();
    void rebootDev();

private:
    bool checkAfterLogin();
    void onUploadStarted(DevStates state);
    bool restartAfterUpload(DevStates state);
    bool onUploadFailed(DevStates state);
    void onDisconnected(DevStates state);
    QString restartNotice() const;

    bool updateRunning = false;
    FileSystemController &fileSystem;
    ConfigController &config;
};
