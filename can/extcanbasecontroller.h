#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QString>

class ConfigController;
class FsRequestRouter;

// The external CAN base page: the programme chosen for the tracker and its
// upload to the tracker's file system.
class ExtCanBaseController : public FeatureController
{
    Q_OBJECT

public:
    ExtCanBaseController(const WindowContext &context, FsRequestRouter &fileSystem, ConfigController &config);

    void wire() override;

signals:
    // Requests to the link.
    void checkExistFile(QString path);
    // The programme upload has ended, loaded or not.
    void endUploadExtCanBaseProg();

private:
    bool checkProgramFile();
    void onProgramLoaded(DevStates state);
    void showPage(int page);

    FsRequestRouter &fileSystem;
    ConfigController &config;
    bool uploading = false;
    // The tracker folder the programme file goes to.
    QString programPath;
};
