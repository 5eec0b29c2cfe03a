#pragma once

#include <QString>

// The firmware kept on the PC, as the window and the model set-up ask it.
// The firmware update implements it; the window's wiring hands it in.
class FirmwareQueries
{
public:
    // The newest intact firmware of the store for a model ("" when no
    // tracker is connected or the model is unknown, "0.0.0" when the store
    // has none).
    virtual QString newestLocalFirmware(const QString &modelName) = 0;
    // The text of the box that says the tracker restarts; empty: the usual one.
    virtual QString restartNotice() const = 0;

protected:
    ~FirmwareQueries() = default;
};
