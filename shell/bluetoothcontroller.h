#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"

#include <QStringList>

class DeviceSelectionController;

// The window's Bluetooth button: pressed while no Bluetooth link is up it
// starts a search and opens the selection dialog, which the link fills as
// trackers are found; pressed while the link is up it disconnects. It is on
// only while there is a Bluetooth radio.
class BluetoothController : public FeatureController
{
    Q_OBJECT

public:
    BluetoothController(const WindowContext &context, DeviceSelectionController &deviceSelection);
    void wire() override;

    // The trackers the last Bluetooth search found, as the selection dialog
    // offers them (emptied when a search starts).
    const QStringList &devicesFound() const { return foundDevices; }

public slots:
    void startSearchBtDevices();
    // For the QML pages.

private:
    const PageView<FrameWidgets> ui;

    DeviceSelectionController &deviceSelection;
    QStringList foundDevices;
};
