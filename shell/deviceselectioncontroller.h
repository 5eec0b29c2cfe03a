#pragma once

#include "shell/featurecontroller.h"

#include <QPointer>
#include <QStringList>

class SelectDeviceForm;

// The device selection dialog: several trackers found, or a Bluetooth search
// running. One dialog at a time; the link learns the row chosen.
class DeviceSelectionController : public FeatureController
{
    Q_OBJECT

public:
    explicit DeviceSelectionController(const WindowContext &context);

    void wire() override;

    // The open dialog; null when none is open.
    SelectDeviceForm *dialog() const;

public slots:
    void showDeviceList(QStringList lines);
    void appendDeviceToList(QString line);
    void cancelSelectDevice();
    // Bridge for the QML pages: picks entry index of the last offer.
    void selectDevice(int index);

signals:
    // Told once the link has been asked.
    void stopSearchBtDevs();

private:
    // Clears itself when the dialog goes, also while the window is torn down.
    QPointer<SelectDeviceForm> selectDeviceForm;
};
