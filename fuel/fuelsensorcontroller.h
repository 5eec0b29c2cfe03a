#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

class FsRequestRouter;

// The fuel level sensors on the tracker's RS-485 line: their page, the
// smoothing levels offered, and the sensor firmware update.
class FuelSensorController : public FeatureController
{
    Q_OBJECT

public:
    FuelSensorController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;
    void reset() override;

    bool isUpdateRunning() const { return updateRunning; }
    void setUpdateRunning(bool running) { updateRunning = running; }

signals:
    // Requests to the link.
    void checkFile(QString path);
    void checkExistFile(QString path);

    // The sensor update's parameters are to be cleared (this also logs the
    // tracker file system out).
    void updateParamsClearNeeded();
    // The tracker has updated a sensor: offer the next one.
    void updateFinishNeeded();
    // The sensor identity and the sensor values of the status page are to be cleared.
    void sensorInfoResetNeeded();
    void levelLabelsClearNeeded();

private:
    void fillSmoothingLevels();
    bool checkFirmwareFile();
    void onFirmwareWritten(DevStates state);
    void onUpdateFailed(DevStates state);
    bool onUpdated(DevStates state);

    FsRequestRouter &fileSystem;
    bool updateRunning = false;
    int llsFlsCount = 0;
    int flsManufacturer = 0;
};
