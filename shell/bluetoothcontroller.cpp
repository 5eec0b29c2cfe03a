/*
 * Toggles the Bluetooth link with one button and collects the trackers a search reports. wire()
 * ties the button to the radio's state and adds reported lines to foundDevices.
 * startSearchBtDevices() then either closes the link or starts a search, depending on isBtMode().
 */
#include "shell/bluetoothcontroller.h"

#include "commands/deviceinterface.h"
#include "shell/deviceselectioncontroller.h"
#include "shell/mainwindow.h"

#include <QDebug>
#include <QPushButton>

BluetoothController::BluetoothController(const WindowContext &context, DeviceSelectionController &deviceSelection)
    : FeatureController(context, QStringLiteral("bluetooth")),
      ui(context.ui),
      deviceSelection(deviceSelection)
{
}

void BluetoothController::wire()
{
    connect(ui->btCfgButton, &QPushButton::pressed, this, &BluetoothController::startSearchBtDevices);
    connect(link, &DeviceInterface::btRadioFound, ui->btCfgButton, &QPushButton::setEnabled);
    connect(link, &DeviceInterface::appendDeviceToBtList, this, [this](const QString &line) { foundDevices << line; });
}

void BluetoothController::startSearchBtDevices()
{
    // Emptied at each press, also at one that only disconnects.
    foundDevices.clear();
    if (link->isBtMode()) {
        if (!window->allowDiscard())
            return; // the edits stay, and the link with them
        // Closing ends what runs on the link: nothing is sent to the tracker.
        qDebug().noquote() << "Disconnecting from BT device...";
        link->deviceSearch().closeBtConnection();
        ui->btCfgButton->setEnabled(true);
        if (link->isRemoteMode()) {
            qDebug().noquote() << "Disconnecting from remote config server...";
            link->linkCore().closeRemoteSocket();
        }
        return;
    }
    qDebug().noquote() << "Start search BT devices.../C:9";
    // Off first, so that a second press cannot start another search meanwhile; the dialog opens
    // with an empty list before the search is started.
    ui->btCfgButton->setEnabled(false);
    deviceSelection.showDeviceList({});
    link->deviceSearch().searchBtDevs();
}

