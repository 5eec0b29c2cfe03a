#pragma once

#include "shell/featurecontroller.h"
#include "shell/firmwarequeries.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "link/devstates.h"

#include <QMap>

class AppUpdateController;
class ConfigAccess;
class FsRequestRouter;
class QTimer;

// The tracker firmware update: the offer of the newest firmware of the local
// store, the remote update command or the upload of the firmware file
// ("/flash/update.bin": created, overwritten or resumed), the tracker's check
// of it and the restart that installs it.
class FirmwareUpdateController : public FeatureController, public FirmwareQueries
{
    Q_OBJECT

public:
    // Time the tracker gets to accept the file-system login before the
    // update is given up.
    static constexpr int loginTimeoutMs = 15000;

    FirmwareUpdateController(const WindowContext &context, FsRequestRouter &fileSystem,
                             ConfigAccess &config, AppUpdateController &appUpdate);

    void wire() override;

    bool isUpdateRunning() const { return updateRunning; }
    void setUpdateRunning(bool running) { updateRunning = running; }

    // The newest intact firmware of the store for a model ("" when no
    // tracker is connected or the model is unknown, "0.0.0" when the store
    // has none).
    QString newestLocalFirmware(const QString &modelName) override;
    void checkAvailableNewFw();
    bool startUpdateFirmware();

protected:
    void retranslate() override;

private:
    const PageView<FrameWidgets> ui;

    // The newest firmware of the store when it is newer than the tracker's, else "".
    QString firmwareOffered();
    bool checkAfterLogin();
    void onDirectoryAnswer(bool exists, int size);
    void onHeaderAnswer(const QString &version);
    void onUploadStarted(DevStates state);
    bool restartAfterUpload(DevStates state);
    bool onUploadFailed(DevStates state);
    void onDisconnected(DevStates state);
    void giveUp();
    QString restartNotice() const override;
    QString modelName() const;
    QString localPath();

    bool updateRunning = false;
    QString bootVersion;
    QMap<QString, QString> fileOfVersion;
    QTimer *loginTimer = nullptr;
    FsRequestRouter &fileSystem;
    ConfigAccess &config;
    AppUpdateController &appUpdate;
};
