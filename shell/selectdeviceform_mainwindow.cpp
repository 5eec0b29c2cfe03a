// MainWindow: the device selection dialog (several trackers found, or a
// Bluetooth search running).
#include "shell/mainwindow.h"

#include "link/deviceinterface.h"
#include "shell/selectdeviceform.h"

void MainWindow::showDeviceList(QStringList lines)
{
    if (selectDeviceForm)
        return; // one dialog at a time: a later offer is dropped
    selectDeviceForm = new SelectDeviceForm(this, lines);
    connect(selectDeviceForm, &SelectDeviceForm::selectDeviceIndex, deviceInterface,
            &DeviceInterface::setCurrentDevice);
    connect(selectDeviceForm, &SelectDeviceForm::selectionCanceled, this, &MainWindow::cancelSelectDevice);
    // The pointer clears itself when the dialog goes, also while the window
    // itself is being torn down (a slot of a half-destroyed window would not).
    selectDeviceForm->show();
}

void MainWindow::appendDeviceToList(QString line)
{
    deviceReady = false;
    if (selectDeviceForm)
        selectDeviceForm->appendDevice(line);
}

void MainWindow::cancelSelectDevice()
{
    switch (globalState) {
    case DEV_DISCONNECTED:
        break;
    case DEV_BT_SEARCH:
        emit stopSearchBtDevs();
        break;
    default:
        setGlobalState(DEV_READY);
        break;
    }
}

// Forgets the dialog; the guarded pointer also clears itself when it goes.
void MainWindow::selectDevFormClosed()
{
    selectDeviceForm = nullptr;
}

void MainWindow::selectDevice(int index)
{
    if (deviceInterface)
        deviceInterface->setCurrentDevice(index);
}
