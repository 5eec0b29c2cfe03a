/*
 * Plays a Bluetooth platform from a FakeBtScript: requests are logged there, and their results are
 * emitted from zero-length timers, so they come after the call has returned. Lines written on
 * either link collect in one buffer and go to the SimTracker, whose answers return as RFCOMM data
 * or LE values. The LE side goes through opening the controller, discovering services, creating a
 * service and discovering its details; openLeController() sets all of that back to the start.
 */
#include "fakebtbackend.h"

#include <QBluetoothAddress>
#include <QMutexLocker>
#include <QTimer>

const QBluetoothUuid FakeBtScript::notifyUuid{QStringLiteral("{6e400003-b5a3-f393-e0a9-e50e24dcca9e}")};
const QBluetoothUuid FakeBtScript::writeUuid{QStringLiteral("{6e400002-b5a3-f393-e0a9-e50e24dcca9e}")};

QList<BtRules::Characteristic> FakeBtScript::uartCharacteristics(bool writeFirst)
{
    const BtRules::Characteristic notify{notifyUuid, QLowEnergyCharacteristic::Notify, true, true};
    const BtRules::Characteristic write{writeUuid, QLowEnergyCharacteristic::Write, true, false};
    return writeFirst ? QList<BtRules::Characteristic>{write, notify} : QList<BtRules::Characteristic>{notify, write};
}

QBluetoothDeviceInfo FakeBtScript::classicDevice(const QString &name, const QString &address, qint16 rssi)
{
    // Major class "phone" with the telephony service bit, as the trackers report.
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, 0x400204);
    device.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    device.setRssi(rssi);
    return device;
}

QBluetoothDeviceInfo FakeBtScript::leOnlyDevice(const QString &name, const QString &address, qint16 rssi)
{
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    device.setRssi(rssi);
    return device;
}

QBluetoothDeviceInfo FakeBtScript::dualDevice(const QString &name, const QString &address, qint16 rssi, bool telephony)
{
    // Without telephony only the service bit goes; the major class stays "phone".
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, telephony ? 0x400204 : 0x000204);
    device.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration);
    device.setRssi(rssi);
    return device;
}

QStringList FakeBtScript::calls() const
{
    // The caller gets a copy taken under the lock and can go through it while the worker's thread
    // records more.
    QMutexLocker locked(&lock);
    return callLog;
}

QList<QByteArray> FakeBtScript::writes() const
{
    QMutexLocker locked(&lock);
    return writeLog;
}

int FakeBtScript::count(const QString &call) const
{
    // Entries are compared whole: "pair-begin" alone does not count "pair-begin <address>".
    return calls().count(call);
}

void FakeBtScript::record(const QString &call)
{
    QMutexLocker locked(&lock);
    callLog.append(call);
}

void FakeBtScript::recordWrite(const QByteArray &bytes)
{
    QMutexLocker locked(&lock);
    writeLog.append(bytes);
}

// The number of failing connects is copied from the script here, so changing rfcommFailures later
// has no effect on this backend.
FakeBtBackend::FakeBtBackend(std::shared_ptr<FakeBtScript> shared)
    : script(std::move(shared)),
      rfcommFailuresLeft(script->rfcommFailures)
{
}

// ---- Search ----

void FakeBtBackend::startClassicInquiry(int)
{
    script->record(QStringLiteral("inquiry"));
    runPass(script->classicDevices, false);
}

void FakeBtBackend::startLeDiscovery(int)
{
    script->record(QStringLiteral("le-discovery"));
    runPass(script->leDevices, script->leDiscoveryFails);
}

void FakeBtBackend::runPass(const QList<QBluetoothDeviceInfo> &devices, bool failing)
{
    discovering = true;
    // The number tells a pass from its successor. If pass 1 is stopped and pass 2 started before
    // the first timer fires, discovering is true again, but 1 differs from 2 and the old timer
    // reports nothing.
    const int pass = ++passNumber;
    QTimer::singleShot(0, this, [this, devices, failing, pass] {
        if (pass != passNumber || !discovering)
            return; // stopped meanwhile
        for (const QBluetoothDeviceInfo &device : devices)
            emit deviceFound(device);
        // Cleared before the closing signal, so a slot that asks isDiscovering() already gets
        // false.
        discovering = false;
        if (failing)
            emit discoveryError(QStringLiteral("Input/output error"), QStringLiteral("InputOutputError"));
        else
            emit discoveryFinished();
    });
}

void FakeBtBackend::stopDiscovery()
{
    script->record(QStringLiteral("stop-discovery"));
    // With no pass running, the call is logged but no discoveryCanceled() follows.
    if (!discovering)
        return;
    // The pending timer of the pass finds this false and reports neither devices nor an end, which
    // leaves discoveryCanceled() as the only outcome.
    discovering = false;
    QTimer::singleShot(0, this, [this] { emit discoveryCanceled(); });
}

// ---- Pairing ----

void FakeBtBackend::beginPairing(const QBluetoothAddress &device)
{
    // Pairing is only logged; neither this nor endPairing() emits a result.
    script->record(QStringLiteral("pair-begin ") + device.toString());
}

void FakeBtBackend::endPairing()
{
    script->record(QStringLiteral("pair-end"));
}

// ---- RFCOMM ----

void FakeBtBackend::connectRfcomm(const QBluetoothAddress &device, const QBluetoothUuid &)
{
    script->record(QStringLiteral("rfcomm-connect ") + device.toString());
    QTimer::singleShot(0, this, [this] {
        // With rfcommFailures at 2, the first two connects end in "Host is down" and the third
        // opens the link. The count is never refilled, so later connects succeed too.
        if (rfcommFailuresLeft > 0) {
            --rfcommFailuresLeft;
            emit rfcommError(QStringLiteral("Host is down"));
            return;
        }
        rfcommOpen = true;
        emit rfcommConnected();
    });
}

bool FakeBtBackend::writeRfcomm(const QByteArray &bytes)
{
    // A refused write is not recorded and does not reach the tracker.
    if (!rfcommOpen || script->rfcommWritesFail)
        return false;
    script->recordWrite(bytes);
    feedTracker(bytes, [this](const QByteArray &answer) { emit rfcommReceived(answer); });
    return true;
}

bool FakeBtBackend::closeRfcomm()
{
    // False means there was nothing to close: no log entry, and no rfcommClosed() to wait for.
    if (!rfcommOpen)
        return false;
    script->record(QStringLiteral("rfcomm-close"));
    rfcommOpen = false;
    // A half line left here would otherwise become the start of the first line on the next
    // connection.
    lineBuffer.clear();
    QTimer::singleShot(0, this, [this] { emit rfcommClosed(); });
    return true;
}

void FakeBtBackend::feedTracker(const QByteArray &bytes, const std::function<void(const QByteArray &)> &deliver)
{
    // Writes need not match lines: "AB" followed by "C\r\nD" hands over "ABC" and keeps "D" for
    // the next write.
    lineBuffer.append(bytes);
    int end;
    while ((end = lineBuffer.indexOf("\r\n")) >= 0) {
        const QString line = QString::fromUtf8(lineBuffer.left(end));
        lineBuffer.remove(0, end + 2);
        // Without a tracker, complete lines are still taken off the buffer, just not answered.
        if (!script->tracker)
            continue;
        const QString answer = script->tracker->respond(line);
        // A null answer means silence; an empty one that is not null still goes out as a bare CR
        // LF.
        if (answer.isNull())
            continue;
        const QByteArray wire = answer.toUtf8() + "\r\n";
        QTimer::singleShot(0, this, [deliver, wire] { deliver(wire); });
    }
}

// ---- LE ----

void FakeBtBackend::openLeController(const QBluetoothDeviceInfo &device)
{
    script->record(QStringLiteral("le-open ") + device.address().toString());
    // Everything a former connection left is reset at once, not in the timer, so no state query in
    // between sees old services or details.
    controllerUp = false;
    servicesDiscovered = false;
    serviceCreated = false;
    serviceState = QLowEnergyService::InvalidService;
    lineBuffer.clear();
    QTimer::singleShot(0, this, [this] {
        controllerUp = true;
        emit leConnected();
    });
}

void FakeBtBackend::discoverServices()
{
    script->record(QStringLiteral("le-discover"));
    // As on BlueZ: every service is reported, then the end of the discovery.
    QTimer::singleShot(0, this, [this] {
        for (const QBluetoothUuid &service : script->leServices)
            emit leServiceFound(service);
        servicesDiscovered = true;
        emit leServiceScanDone();
    });
}

QString FakeBtBackend::controllerStateName() const
{
    if (servicesDiscovered)
        return QStringLiteral("DiscoveredState");
    return controllerUp ? QStringLiteral("ConnectedState") : QStringLiteral("ConnectingState");
}

void FakeBtBackend::disconnectLe()
{
    script->record(QStringLiteral("le-disconnect"));
    // Without a connection the call is logged but no leDisconnected() follows.
    if (!controllerUp)
        return;
    controllerUp = false;
    QTimer::singleShot(0, this, [this] { emit leDisconnected(); });
}

bool FakeBtBackend::createService(const QBluetoothUuid &service)
{
    script->record(QStringLiteral("service ") + service.toString());
    serviceCreated = script->leServices.contains(service);
    // When the script needs no details, the service counts as discovered right away and
    // characteristics() gives its list without discoverServiceDetails().
    serviceState = script->serviceNeedsDetails ? QLowEnergyService::DiscoveryRequired
                                               : QLowEnergyService::ServiceDiscovered;
    return serviceCreated;
}

void FakeBtBackend::discoverServiceDetails()
{
    script->record(QStringLiteral("service-details"));
    // Set at once, so serviceNeedsDetails() is false from here on, while both state signals wait
    // for the event loop.
    serviceState = QLowEnergyService::DiscoveringServices;
    QTimer::singleShot(0, this, [this] {
        emit leServiceStateChanged(QLowEnergyService::DiscoveringServices);
        // Changed before the signal, so a slot can read characteristics() straight away; in the
        // other states that list is empty.
        serviceState = QLowEnergyService::ServiceDiscovered;
        emit leServiceStateChanged(QLowEnergyService::ServiceDiscovered);
    });
}

QList<BtRules::Characteristic> FakeBtBackend::characteristics() const
{
    return serviceState == QLowEnergyService::ServiceDiscovered ? script->characteristics
                                                                  : QList<BtRules::Characteristic>{};
}

void FakeBtBackend::writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    // A write to another characteristic leaves only its UUID in the call log; the value is not
    // kept and the tracker does not see it.
    if (characteristic != FakeBtScript::writeUuid) {
        script->record(QStringLiteral("write to ") + characteristic.toString());
        return;
    }
    script->recordWrite(value);
    const int chunk = script->notifyChunk;
    feedTracker(value, [this, chunk](const QByteArray &answer) {
        // With notifyChunk 20, an answer of 45 bytes arrives as 20, 20 and 5. The step cannot be
        // 0, as each answer ends in CR LF.
        const int step = chunk > 0 ? chunk : answer.size();
        for (int at = 0; at < answer.size(); at += step)
            emit leValue(FakeBtScript::notifyUuid, answer.mid(at, step));
    });
}

void FakeBtBackend::writeCccd(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    // The value is logged as hex: the bytes 01 00 end the entry with "0100".
    script->record(QStringLiteral("cccd ") + characteristic.toString() + QLatin1Char(' ')
                   + QString::fromLatin1(value.toHex()));
}

void FakeBtBackend::receive(const QByteArray &bytes)
{
    // Emitted within the call, without the line buffer, a timer or a check that the link is open.
    emit rfcommReceived(bytes);
}
