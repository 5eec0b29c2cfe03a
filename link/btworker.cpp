/*
 * Runs the search, the open and the data transfer as reactions to backend signals. A search sets
 * pass to Classic, then Le, then None, and that value routes each device report. An open chooses
 * classicMode once, and later sends and closes follow it. RFCOMM events are handled here directly,
 * while BLE events go to bleOpen, whose returned steps runBleSteps() carries out. Both links
 * deliver into receiveBuffer, and finishOpen() is the one place that emits btDevConnected().
 */
#include "link/btworker.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

namespace {

QString addressNumber(const QBluetoothAddress &address)
{
    return QString::number(address.toUInt64());
}

bool isLeOnly(const QBluetoothDeviceInfo &device)
{
    // Equality, not a bit test: a dual-mode device also carries the classic flag and must not
    // count as LE-only.
    return device.coreConfigurations() == QBluetoothDeviceInfo::LowEnergyCoreConfiguration;
}

// The telephony bit is bit 22 of the class of device (0x40 of the major
// service classes). Qt keeps those classes as bits 13 to 23 shifted down,
// which its own TelephonyService flag does not match, so the bit is read
// from the class itself.
bool hasTelephony(const QBluetoothDeviceInfo &device)
{
    // A telephony device has 0x200 in the shifted value, and 0x200 << 13 is 0x400000, the bit
    // tested below.
    const quint32 classOfDevice = quint32(device.serviceClasses()) << 13;
    return classOfDevice & 0x400000;
}

} // namespace

BtWorker::BtWorker(BtBackendFactory factory)
    : makeBackend(std::move(factory))
{
}

BtWorker::~BtWorker()
{
    qDebug().noquote() << "Bluetooth worker destroyed";
}

BtBackend *BtWorker::backend()
{
    // Made at the first call rather than in the constructor, because the constructor may run in
    // another thread than the one the backend must belong to. The signals are wired once, together
    // with the creation, so no handler gets a second connection.
    if (!platform) {
        platform = makeBackend();
        platform->setParent(this);
        wireBackend(platform);
    }
    return platform;
}

void BtWorker::wireBackend(BtBackend *p)
{
    connect(p, &BtBackend::deviceFound, this, &BtWorker::deviceFound);
    connect(p, &BtBackend::discoveryFinished, this, &BtWorker::passFinished);
    connect(p, &BtBackend::discoveryCanceled, this, &BtWorker::scanCanceled);
    connect(p, &BtBackend::discoveryError, this, &BtWorker::btDiscoveryError);

    connect(p, &BtBackend::rfcommConnected, this, &BtWorker::rfcommConnected);
    connect(p, &BtBackend::rfcommError, this, &BtWorker::rfcommError);
    connect(p, &BtBackend::rfcommReceived, this, &BtWorker::appendReceived);
    connect(p, &BtBackend::rfcommClosed, this, &BtWorker::rfcommClosed);

    connect(p, &BtBackend::leConnected, this, &BtWorker::deviceConnected);
    connect(p, &BtBackend::leError, this, &BtWorker::errorReceived);
    connect(p, &BtBackend::leDisconnected, this, &BtWorker::btDisconnected);
    connect(p, &BtBackend::leServiceFound, this, &BtWorker::addLowEnergyService);
    connect(p, &BtBackend::leServiceScanDone, this, &BtWorker::serviceScanDone);
    connect(p, &BtBackend::leServiceStateChanged, this, &BtWorker::serviceDetailsDiscovered);
    connect(p, &BtBackend::leValue, this, [this](const QBluetoothUuid &, const QByteArray &value) {
        appendReceived(value);
    });
    connect(p, &BtBackend::leServiceError, this, &BtWorker::bleServiceError);
}

QByteArray BtWorker::takeReceivedData()
{
    QMutexLocker lock(&receiveLock);
    QByteArray taken;
    // Swapping under the lock empties the buffer and hands over its contents in one step, so no
    // byte arrives between the two and gets lost.
    taken.swap(receiveBuffer);
    return taken;
}

void BtWorker::appendReceived(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    {
        // This inner scope releases the lock before readyRead() is emitted: a slot that runs at
        // once and calls takeReceivedData() would otherwise block on the same mutex.
        QMutexLocker lock(&receiveLock);
        receiveBuffer.append(bytes);
    }
    emit readyRead();
}

void BtWorker::checkBtRadio()
{
    emit btRadioFound(backend()->hasRadio());
}

// ---- Search ----

void BtWorker::scanBtDevices()
{
    qDebug().noquote() << "Scan BT devs...";
    foundDevices.clear();
    bleCandidates.clear();
    offeredNames.clear();
    inquiryDevices.clear();
    pass = Pass::Classic;
    backend()->startClassicInquiry(BtRules::classicInquiryMs);
}

void BtWorker::deviceFound(const QBluetoothDeviceInfo &device)
{
    // Reports that arrive when no pass runs, such as a late one after a canceled search, match
    // neither branch and are dropped.
    if (pass == Pass::Classic)
        inquiryDeviceFound(device);
    else if (pass == Pass::Le)
        addDevice(device);
}

void BtWorker::inquiryDeviceFound(const QBluetoothDeviceInfo &device)
{
    const QString name = device.name();
    if (!BtRules::isClassicTracker(name))
        return;
    // Stored before the duplicate check, so a repeated report refreshes the device kept for the
    // open even though it is not offered again.
    inquiryDevices.insert(name, device);
    // A device the inquiry reports again is offered once.
    if (offeredNames.contains(name))
        return;
    offeredNames.append(name);
    emit appendDeviceToList(name);
}

void BtWorker::addDevice(const QBluetoothDeviceInfo &device)
{
    const BtRules::Sighting seen{device.name(), isLeOnly(device), hasTelephony(device)};
    qDebug().noquote() << QStringLiteral("BT SCAN: ") + device.address().toString() + QStringLiteral(" name: ")
                              + seen.name + QStringLiteral(" rssi: ") + QString::number(device.rssi())
                              + QStringLiteral(" valid: ") + (device.isValid() ? "true" : "false")
                              + QStringLiteral(" telephony: ") + (seen.telephony ? "true" : "false");
    switch (BtRules::judgeSighting(seen, offeredNames)) {
    case BtRules::LeVerdict::Ignore:
        return;
    case BtRules::LeVerdict::Candidate:
        qDebug().noquote() << seen.name + QStringLiteral(" found!/C:18");
        // Not entered in offeredNames yet, so later sightings of the same tracker come here again
        // and replace the stored one; the offer then carries the last signal strength.
        bleCandidates.insert(seen.name, device);
        return;
    case BtRules::LeVerdict::Offer:
        qDebug().noquote() << seen.name + QStringLiteral(" found!/C:18");
        foundDevices.insert(seen.name, device);
        offeredNames.append(seen.name);
        emit appendDeviceToList(BtRules::rawOffer(seen.name, device.rssi(), false));
        return;
    }
}

void BtWorker::passFinished()
{
    // The same signal ends both passes, so pass tells them apart: the first finish starts the LE
    // pass and the second ends the search.
    if (pass == Pass::Classic) {
        pass = Pass::Le;
        qDebug().noquote() << "Start search BLE devs...";
        backend()->startLeDiscovery(BtRules::leDiscoveryMs);
    } else if (pass == Pass::Le) {
        scanFinished();
    }
}

void BtWorker::scanFinished()
{
    qDebug().noquote() << "Scan complite!";
    pass = Pass::None;
    // QMap keeps its keys sorted: the LE-only trackers come in name order.
    for (auto it = bleCandidates.cbegin(); it != bleCandidates.cend(); ++it) {
        if (foundDevices.contains(it.key()))
            continue;
        foundDevices.insert(it.key(), it.value());
        offeredNames.append(it.key());
        emit appendDeviceToList(BtRules::rawOffer(it.key(), it.value().rssi(), true));
    }
    emit availableBtDeviceList();
}

void BtWorker::scanCanceled()
{
    // Unlike a finished or failed search, a canceled one offers no waiting LE-only trackers and
    // emits no availableBtDeviceList(). What was found so far stays in the maps for openBtDev().
    pass = Pass::None;
    qDebug().noquote() << "Scan canceled!";
}

void BtWorker::btDiscoveryError(const QString &text, const QString &errorName)
{
    qDebug().noquote() << QStringLiteral("BT Discovery error: ") + text;
    qDebug().noquote() << QStringLiteral("BT Discovery Error: ") + errorName;
    if (pass == Pass::None)
        return;
    // The search ends with what it has found; the window waits for its end.
    backend()->stopDiscovery();
    // Called directly because a cancel report from stopDiscovery() would only reset pass and emit
    // nothing.
    scanFinished();
}

// ---- Open ----

void BtWorker::openBtDev(const QString &name)
{
    if (pass != Pass::None && backend()->isDiscovering())
        backend()->stopDiscovery();
    qDebug().noquote() << QStringLiteral("Opening BT dev: ") + name;
    classicMode = true;
    // Stays true until finishOpen(). While it is set, an RFCOMM error means a failed attempt;
    // afterwards it means a lost link.
    opening = true;
    connectAttempts = 0;

    const auto le = foundDevices.constFind(name);
    if (le != foundDevices.cend() && isLeOnly(*le)) {
        qDebug().noquote() << "Dev is BLE/C:18";
        classicMode = false;
        openAddress = le->address();
    } else if (inquiryDevices.contains(name)) {
        openAddress = inquiryDevices.value(name).address();
    } else {
        qWarning().noquote() << QStringLiteral("BT device not found by the search: ") + name + QStringLiteral("/C:12");
        finishOpen(false);
        return;
    }
    // Pairing has to be allowed before the connect, which may trigger it. finishOpen() or
    // closeBtDev() withdraws the permission.
    backend()->beginPairing(openAddress);
    connectBtDevice(name);
}

void BtWorker::connectBtDevice(const QString &name)
{
    if (!classicMode) {
        qDebug().noquote() << "Create BLE central control...";
        bleOpen.start();
        // Back to -1 for both roles: positions from an earlier device would point into a list that
        // is cleared next, and sendData() refuses BLE data while the write role is -1.
        bleRoles = {};
        bleCharacteristics.clear();
        backend()->openLeController(foundDevices.value(name));
        return;
    }
    {
        // Bytes left from an earlier link must not be read as answers from this one.
        QMutexLocker lock(&receiveLock);
        receiveBuffer.clear();
    }
    qDebug().noquote() << QStringLiteral("Connect to BT device with address: ") + addressNumber(openAddress);
    backend()->connectRfcomm(openAddress, BtRules::serialPortService);
}

void BtWorker::finishOpen(bool up)
{
    linkUp = up;
    // The flag makes this block run once per open. A later call, for a link that was up and
    // failed, skips the pairing but still reports through the signal.
    if (opening) {
        opening = false;
        backend()->endPairing();
    }
    emit btDevConnected(up);
}

// ---- Classic link ----

void BtWorker::rfcommConnected()
{
    if (!opening)
        return;
    qDebug().noquote() << "BT Socket connect OK!";
    finishOpen(true);
}

void BtWorker::rfcommError(const QString &text)
{
    if (!opening) {
        // A lost link surfaces as an answer time-out of the exchange.
        qWarning().noquote() << QStringLiteral("BT Soket error: ") + text + QStringLiteral("/C:12");
        return;
    }
    qWarning().noquote() << QStringLiteral("=CRITICAL= | connect() call failed: ") + text;
    // The counter holds the retries made so far. It is 0 at the first error and 6 at the seventh,
    // where 6 >= 7 - 1 ends the open; each earlier error connects again at once.
    if (connectAttempts >= BtRules::rfcommAttempts - 1) {
        qWarning().noquote() << "All attempts are exhausted. Delete BT socket.";
        // closeBtDev() reports nothing by itself, so finishOpen() must follow. With the close
        // first, listeners hear of the failure after the socket was told to close.
        closeBtDev();
        finishOpen(false);
        return;
    }
    qDebug().noquote() << "Retry connect...";
    ++connectAttempts;
    backend()->connectRfcomm(openAddress, BtRules::serialPortService);
}

void BtWorker::rfcommClosed()
{
    // closeBtDev() clears linkUp before it closes the socket, so a close that starts there is
    // normally not logged.
    if (linkUp)
        qDebug().noquote() << "BT Socket closed!/C:9";
}

// ---- Send and close ----

void BtWorker::sendData(const QByteArray &bytes)
{
    if (classicMode) {
        // The second write runs only when the first returned false: one repeat, then the link is
        // given up.
        if (backend()->writeRfcomm(bytes) || backend()->writeRfcomm(bytes))
            return;
        qWarning().noquote() << "BT send failed/C:12";
        closeBtDev();
        finishOpen(false);
        return;
    }
    if (bleRoles.write < 0) {
        qWarning().noquote() << "BLE link has no write characteristic/C:12";
        finishOpen(false);
        return;
    }
    const QBluetoothUuid target = bleCharacteristics.at(bleRoles.write).uuid;
    for (const QByteArray &piece : BtRules::bleWriteChunks(bytes))
        backend()->writeCharacteristic(target, piece);
}

void BtWorker::closeBtDev()
{
    qDebug().noquote() << "Closing BT connection...";
    if (classicMode) {
        connectAttempts = 0;
        linkUp = false;
        backend()->closeRfcomm();
    } else {
        linkUp = false;
        backend()->disconnectLe();
    }
    // Nothing pairs once the link is being closed.
    backend()->endPairing();
    qDebug().noquote() << "BT Socket disconnecting...";
}

// ---- BLE link ----

void BtWorker::deviceConnected()
{
    qDebug().noquote() << "BLE connected, start discovering services...";
    runBleSteps(bleOpen.connected());
}

void BtWorker::errorReceived(const QString &text)
{
    qWarning().noquote() << QStringLiteral("Error: ") + text + QStringLiteral("/C:12");
    runBleSteps(bleOpen.controllerError());
}

void BtWorker::btDisconnected()
{
    qDebug().noquote() << "BT Socket closed!/C:9";
}

void BtWorker::addLowEnergyService(const QBluetoothUuid &service)
{
    qDebug().noquote() << QStringLiteral("Available service: ") + service.toString();
    qDebug().noquote() << QStringLiteral("Control state: ") + backend()->controllerStateName()
                              + QStringLiteral("/C:10");
    // Kept before the steps run, because a CreateService step reads uartService in
    // createUartService().
    if (BleOpen::isUartService(service))
        uartService = service;
    else
        qDebug().noquote() << "BLE SPP service not found/C:14";
    runBleSteps(bleOpen.serviceFound(service, backend()->isServiceDiscoveryDone()));
}

void BtWorker::createUartService()
{
    const bool created = backend()->createService(uartService);
    const bool needsDetails = created && backend()->serviceNeedsDetails();
    if (!created)
        qWarning().noquote() << "Cannot create service for uuid" << uartService.toString();
    else if (needsDetails)
        qDebug().noquote() << "Discovering details...";
    else
        qDebug().noquote() << "Start update chars now";
    // These steps run nested inside the runBleSteps() loop that asked for the service, and finish
    // before that loop goes on.
    runBleSteps(bleOpen.serviceCreated(created, needsDetails));
}

void BtWorker::serviceDetailsDiscovered(QLowEnergyService::ServiceState state)
{
    runBleSteps(bleOpen.serviceStateChanged(state));
}

void BtWorker::characteristicsUpdated()
{
    qDebug().noquote() << "Updating characteristics...";
    // The roles are positions in exactly this list, so both are replaced together, and before
    // runBleSteps(), whose WriteCccd step looks up the notify characteristic through them.
    bleCharacteristics = backend()->characteristics();
    const BleOpen::Steps steps = bleOpen.characteristicsUpdated(
        bleCharacteristics, backend()->isServiceDiscoveryDone(), backend()->isServiceDiscovered());
    bleRoles = bleOpen.roles();
    if (bleRoles.write >= 0)
        qDebug().noquote() << QStringLiteral("Write characteristic: ")
                                  + bleCharacteristics.at(bleRoles.write).uuid.toString();
    if (bleRoles.notify >= 0)
        qDebug().noquote() << QStringLiteral("Notify characteristic: ")
                                  + bleCharacteristics.at(bleRoles.notify).uuid.toString();
    runBleSteps(steps);
}

void BtWorker::serviceScanDone()
{
    qDebug().noquote() << "Service scan done!";
    runBleSteps(bleOpen.serviceScanDone(backend()->isServiceDiscovered()));
}

void BtWorker::bleServiceError(QLowEnergyService::ServiceError error, const QString &errorName)
{
    qWarning().noquote() << QStringLiteral("Service error: ") + errorName;
    runBleSteps(bleOpen.serviceError(error));
}

void BtWorker::runBleSteps(const BleOpen::Steps &steps)
{
    for (BleOpen::Step step : steps) {
        switch (step) {
        case BleOpen::Step::DiscoverServices:
            backend()->discoverServices();
            break;
        case BleOpen::Step::CreateService:
            createUartService();
            break;
        case BleOpen::Step::DiscoverDetails:
            backend()->discoverServiceDetails();
            break;
        case BleOpen::Step::UpdateCharacteristicsLater:
            // A zero timer runs the update from the event loop, after the current handler has
            // returned; the step below runs it in place.
            QTimer::singleShot(0, this, &BtWorker::characteristicsUpdated);
            break;
        case BleOpen::Step::UpdateCharacteristicsNow:
            characteristicsUpdated();
            break;
        case BleOpen::Step::WriteCccd:
            qDebug().noquote() << "Configure Client Characteristic Descriptor...";
            // This step needs a notify role of 0 or more, as at() accepts no negative position.
            backend()->writeCccd(bleCharacteristics.at(bleRoles.notify).uuid, BtRules::notificationsOn);
            break;
        case BleOpen::Step::Disconnect:
            backend()->disconnectLe();
            break;
        case BleOpen::Step::ReportUp:
            qDebug().noquote() << "BT Socket connect OK!";
            finishOpen(true);
            break;
        case BleOpen::Step::ReportFailed:
            finishOpen(false);
            break;
        }
    }
}
