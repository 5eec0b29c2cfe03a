// DeviceSearch: the Bluetooth worker and its link. The worker lives in its
// own thread; everything it reports arrives here queued, in the GUI thread,
// and every call into it is queued.
#include "devicesearch.h"

#include "core/clock.h"
#include "link/bluetoothtransport.h"
#include "link/btrules.h"
#include "link/btworker.h"
#include "link/linkclient.h"
#include "link/linkcore.h"
#include "link/qtbtbackend.h"

#include <QDebug>
#include <QThread>

namespace {

// The first radio check waits for the thread to settle.
constexpr int firstRadioCheckMs = 1000;
// The worker's thread has no blocking loop and ends at once; the bound only
// keeps a broken platform from holding up the end of the program.
constexpr unsigned long threadEndMs = 5000;

} // namespace

void DeviceSearch::setBtBackendFactory(std::function<BtBackend *()> factory)
{
    btBackendFactory = std::move(factory);
}

void DeviceSearch::startBtWorker()
{
    BtBackendFactory factory = btBackendFactory;
    if (!factory)
        factory = [] { return new QtBtBackend; };
    btWorker = new BtWorker(std::move(factory));
    btThread = new QThread;
    btThread->setObjectName(QStringLiteral("Bluetooth"));

    connect(this, &DeviceSearch::scanBtDevs, btWorker, &BtWorker::scanBtDevices);
    connect(this, &DeviceSearch::openBtDev, btWorker, &BtWorker::openBtDev);
    connect(btWorker, &BtWorker::availableBtDeviceList, this, &DeviceSearch::updateAvailableBtDevList);
    connect(btWorker, &BtWorker::btDevConnected, this, &DeviceSearch::btDevConnected);
    connect(btWorker, &BtWorker::btRadioFound, this, &DeviceSearch::updateBtButton);
    connect(btWorker, &BtWorker::appendDeviceToList, this, &DeviceSearch::appendDeviceToList);

    btWorker->moveToThread(btThread);
    btThread->start(QThread::InheritPriority);
}

void DeviceSearch::stopBtWorker()
{
    if (!btThread)
        return;
    qDebug().noquote() << "Start closing BT connection";
    if (core.isBtMode())
        QMetaObject::invokeMethod(btWorker, &BtWorker::closeBtDev, Qt::QueuedConnection);
    // The worker (and with it every platform object) goes in its own thread.
    connect(btThread, &QThread::finished, btWorker, &QObject::deleteLater);
    btThread->quit();
    if (!btThread->wait(threadEndMs)) {
        qWarning().noquote() << "BT thread did not end/C:12";
        return;
    }
    delete btThread;
    btThread = nullptr;
    btWorker = nullptr;
    qDebug().noquote() << "BT thread deleted";
}

void DeviceSearch::checkBt()
{
    if (!btThread) {
        startBtWorker();
        BtWorker *worker = btWorker;
        Clock::singleShot(firstRadioCheckMs, worker, [worker] { worker->checkBtRadio(); });
        return;
    }
    QMetaObject::invokeMethod(btWorker, &BtWorker::checkBtRadio, Qt::QueuedConnection);
}

void DeviceSearch::searchBtDevs()
{
    if (!btThread)
        startBtWorker();
    btDevices.clear();
    emit changeDeviceStatus(DEV_BT_SEARCH);
    btSearchActive = true;
    emit scanBtDevs();
}

void DeviceSearch::stopSearchBtDevs()
{
    emit changeDeviceStatus(DEV_BT_SEARCH_END);
    if (btWorker)
        QMetaObject::invokeMethod(btWorker, &BtWorker::closeBtDev, Qt::QueuedConnection);
    emit changeDeviceStatus(DEV_READY);
}

void DeviceSearch::appendDeviceToList(const QString &raw)
{
    const BtRules::Offer offer = BtRules::offerFromRaw(raw);
    btDevices.append(offer.key);
    emit appendDeviceToBtList(offer.line);
}

void DeviceSearch::updateAvailableBtDevList()
{
    if (btDevices.isEmpty()) {
        qDebug().noquote() << "BT devices not found!";
        emit changeDeviceStatus(DEV_BT_NOT_FOUND);
        return;
    }
    qDebug().noquote() << (btDevices.size() == 1 ? "Found one Orvik!" : "Found mnogo Orvik!");
    emit changeDeviceStatus(DEV_BT_SEARCH_END);
}

void DeviceSearch::updateBtButton(bool found)
{
    qDebug().noquote() << (found ? "Bluetooth radio found" : "No Bluetooth radio found");
    emit btRadioFound(found);
}

void DeviceSearch::btDevConnected(bool up)
{
    if (!up) {
        emit changeDeviceStatus(DEV_BT_CONNECT_ERROR);
        return;
    }
    core.setBtMode(true);
    core.setTransport(new BluetoothTransport(btWorker));
    emit changeDeviceStatus(DEV_BT_CONNECTED);
    // Only the Bluetooth link is read from now on.
    core.stopListeningTo(core.usb());
    if (core.isRemoteMode())
        core.stopListeningTo(core.transport(TrackerTransport::Kind::Server));
    client.readWanted();
}

void DeviceSearch::closeBtConnection()
{
    if (!core.isBtMode())
        return;
    if (TrackerTransport *bluetooth = core.transport(TrackerTransport::Kind::Bluetooth))
        bluetooth->close();
    core.setBtMode(false);
    emit changeDeviceStatus(DEV_BT_DISCONNECTED);
}

void DeviceSearch::connectToBtDevice(const QString &name)
{
    core.disconnectDevice();
    emit openBtDev(name);
    emit changeDeviceStatus(DEV_BT_CONNECTING);
}
