// The main window's part of the configuration server link: the frame's
// remote-configuration button.

#include "shell/mainwindow.h"

#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/remoteconnectform.h"

#include <QDebug>

void MainWindow::startRemoteConfig()
{
    if (deviceInterface->isRemoteMode()) {
        qDebug().noquote() << "Disconnecting from remote config server...";
        ui->remCfgButton->setEnabled(false);
        waitEndReadStatus();
        deviceInterface->closeRemoteSocket();
        return;
    }
    qDebug().noquote() << "Start remote configure.../C:15";
    // Modal to the window without a loop of its own; it deletes itself.
    auto *form = new RemoteConnectForm(this);
    connect(form, &RemoteConnectForm::connectToServer, deviceInterface, &DeviceInterface::connectToServer);
    form->open();
}
