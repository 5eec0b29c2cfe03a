/*
 * Shows the link's list of found devices in a dialog, adds devices found later, and passes the
 * chosen row back to the link. The guarded dialog pointer doubles as the "already open" flag. What
 * a cancel does depends on the window's state when it arrives, and a pick the operator backs out
 * of ends as a cancel too.
 */
#include "shell/deviceselectioncontroller.h"

#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/selectdeviceform.h"

DeviceSelectionController::DeviceSelectionController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("deviceSelection"))
{
}

void DeviceSelectionController::wire()
{
    connect(link, &DeviceInterface::selectDevice, this, &DeviceSelectionController::showDeviceList);
    connect(link, &DeviceInterface::appendDeviceToBtList, this, &DeviceSelectionController::appendDeviceToList);
}

SelectDeviceForm *DeviceSelectionController::dialog() const
{
    return selectDeviceForm;
}

void DeviceSelectionController::showDeviceList(QStringList lines)
{
    if (selectDeviceForm)
        return; // one dialog at a time: a later offer is dropped
    selectDeviceForm = new SelectDeviceForm(window, lines);
    connect(selectDeviceForm, &SelectDeviceForm::selectDeviceIndex, this, &DeviceSelectionController::selectDevice);
    connect(selectDeviceForm, &SelectDeviceForm::selectionCanceled, this,
            &DeviceSelectionController::cancelSelectDevice);
    selectDeviceForm->show();
}

void DeviceSelectionController::appendDeviceToList(QString line)
{
    // Happens for each device reported, even when no dialog is open to list it.
    window->setDeviceReady(false);
    if (selectDeviceForm)
        selectDeviceForm->appendDevice(line);
}

void DeviceSelectionController::cancelSelectDevice()
{
    switch (window->state()) {
    // Nothing is connected and no search runs in this state, so there is nothing to end.
    case DEV_DISCONNECTED:
        break;
    case DEV_BT_SEARCH:
        link->deviceSearch().stopSearchBtDevs();
        emit stopSearchBtDevs();
        break;
    default:
        // The tracker connected stays; an exchange running keeps the link.
        if (window->runningExchange() == LinkActions::Exchange::None)
            link->exchangeEnded();
        break;
    }
}

void DeviceSelectionController::selectDevice(int index)
{
    // The pick drops the tracker shown, and its edits with it.
    if (window->state() != DEV_DISCONNECTED && !window->allowDiscard()) {
        // Refusing to discard the edits counts as cancelling, so a running search is stopped just
        // as the dialog's own cancel would do. When disconnected, the question is skipped.
        cancelSelectDevice();
        return;
    }
    link->deviceSearch().setCurrentDevice(index);
}
