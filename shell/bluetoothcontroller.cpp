#include "shell/bluetoothcontroller.h"

#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/mainwindow.h"

#include <QDebug>
#include <QPushButton>

BluetoothController::BluetoothController(MainWindow &mainWindow)
    : QObject(&mainWindow),
      window(mainWindow)
{
    setObjectName(QStringLiteral("bluetooth"));
    connect(window.ui->btCfgButton, &QPushButton::pressed, this, &BluetoothController::startSearchBtDevices);
    connect(window.deviceInterface, &DeviceInterface::appendDeviceToBtList, this,
            [this](const QString &line) { btDevicesList.append(line); });
}

void BluetoothController::startSearchBtDevices()
{
    btDevicesList.clear();
    DeviceInterface *link = window.deviceInterface;
    if (link->isBtMode()) {
        qDebug().noquote() << "Disconnecting from BT device...";
        window.waitEndReadStatus();
        link->closeBtConnection();
        window.ui->btCfgButton->setEnabled(true);
        if (link->isRemoteMode()) {
            qDebug().noquote() << "Disconnecting from remote config server...";
            window.waitEndReadStatus();
            link->closeRemoteSocket();
        }
        return;
    }
    qDebug().noquote() << "Start search BT devices.../C:9";
    window.ui->btCfgButton->setEnabled(false);
    window.showDeviceList({});
    link->searchBtDevs();
}

void BluetoothController::disconnectBtOrRemDevice()
{
    if (!window.deviceInterface->isBtMode())
        return;
    qDebug().noquote() << "Disconnecting from BT device...";
    window.waitEndReadStatus();
    window.deviceInterface->closeBtConnection();
}
