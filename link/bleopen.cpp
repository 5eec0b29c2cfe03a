/*
 * Decides what happens next while a BLE link is being opened. After start(), each event method
 * returns the steps to carry out in list order, or an empty list when the event calls for nothing.
 * Success is reported through upWhenReady() and failure through fail(); both change the state
 * before they return, which keeps repeated events from reporting twice.
 */
#include "link/bleopen.h"

void BleOpen::start()
{
    current = State::Opening;
    uartFound = false;
    characteristicsKnown = false;
    found = {};
}

bool BleOpen::isUartService(const QBluetoothUuid &service)
{
    // Compared as text, so the constant must have the form toString() gives: braces and lower-case
    // digits.
    return service.toString() == BtRules::uartServiceText;
}

BleOpen::Steps BleOpen::connected()
{
    return current == State::Opening ? Steps{Step::DiscoverServices} : Steps{};
}

BleOpen::Steps BleOpen::serviceFound(const QBluetoothUuid &service, bool controllerDiscoveryDone)
{
    if (current != State::Opening)
        return {};
    if (isUartService(service)) {
        // Set before the service object exists, so a scan that ends in the meantime does not count
        // as a failure.
        uartFound = true;
        return {Step::CreateService};
    }
    // Another service: only a finished discovery without the UART one fails.
    return controllerDiscoveryDone && !uartFound ? fail(true) : Steps{};
}

BleOpen::Steps BleOpen::serviceCreated(bool created, bool needsDetails)
{
    if (current != State::Opening)
        return {};
    // Without the service object the open could never end.
    if (!created)
        return fail(true);
    // With the details already known no discovery has to run, so the characteristics can be taken
    // up directly.
    return {needsDetails ? Step::DiscoverDetails : Step::UpdateCharacteristicsLater};
}

BleOpen::Steps BleOpen::serviceStateChanged(QLowEnergyService::ServiceState serviceState)
{
    switch (serviceState) {
    case QLowEnergyService::ServiceDiscovered:
        return {Step::UpdateCharacteristicsLater};
    case QLowEnergyService::DiscoveringServices:
        return {};
    default:
        return {Step::UpdateCharacteristicsNow};
    }
}

BleOpen::Steps BleOpen::characteristicsUpdated(const QList<BtRules::Characteristic> &characteristics,
                                               bool controllerDiscoveryDone, bool serviceDiscovered)
{
    // Also accepted when up: the roles are refreshed and notifications requested again, but
    // upWhenReady() adds no second report.
    if (current != State::Opening && current != State::Up)
        return {};
    found = BtRules::assignRoles(characteristics);
    characteristicsKnown = true;
    Steps steps;
    // A negative index means no notify characteristic and must not reach at().
    if (found.notify >= 0 && characteristics.at(found.notify).hasCccd)
        steps.append(Step::WriteCccd);
    steps.append(upWhenReady(controllerDiscoveryDone, serviceDiscovered));
    return steps;
}

BleOpen::Steps BleOpen::serviceScanDone(bool serviceDiscovered)
{
    // If the characteristics came first, with the scan still running, no report was made then;
    // this call makes it.
    if (current != State::Opening)
        return {};
    if (!uartFound)
        return fail(true);
    // The characteristics may have been set up before the scan ended.
    return characteristicsKnown ? upWhenReady(true, serviceDiscovered) : Steps{};
}

BleOpen::Steps BleOpen::controllerError()
{
    return fail(false);
}

BleOpen::Steps BleOpen::serviceError(QLowEnergyService::ServiceError error)
{
    // Other service errors, such as a failed characteristic write, leave the open running.
    const bool fatal = error == QLowEnergyService::OperationError || error == QLowEnergyService::UnknownError;
    return fatal ? fail(false) : Steps{};
}

BleOpen::Steps BleOpen::fail(bool disconnect)
{
    // One report per open; a link that was up is reported lost once.
    if (current != State::Opening && current != State::Up)
        return {};
    current = State::Failed;
    return disconnect ? Steps{Step::Disconnect, Step::ReportFailed} : Steps{Step::ReportFailed};
}

BleOpen::Steps BleOpen::upWhenReady(bool controllerDiscoveryDone, bool serviceDiscovered)
{
    // Service scan and service details can finish in either order; whichever event comes last
    // passes this test.
    if (current != State::Opening || !controllerDiscoveryDone || !serviceDiscovered)
        return {};
    current = State::Up;
    return {Step::ReportUp};
}
