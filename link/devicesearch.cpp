// DeviceSearch: the device search over the serial ports and the choice of
// one offered device.
#include "devicesearch.h"

#include "core/settings.h"
#include "link/linkclient.h"
#include "link/linkcore.h"
#include "link/usbdiscovery.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <utility>

namespace {

// How each kind of accepted port is logged.
struct FoundPortLog
{
    UsbDiscovery::PortKind kind;
    const char *foundText;
    bool logsIds;
};

const FoundPortLog foundPortLogs[] = {
    {UsbDiscovery::PortKind::Tracker, "Found available device on: ", true},
    {UsbDiscovery::PortKind::Sim868, "Found available SIM868 on: ", false},
    {UsbDiscovery::PortKind::A7672, "Found available A7672 on: ", false},
};

void logFoundPort(const UsbDiscovery::AcceptedPort &port)
{
    for (const FoundPortLog &row : foundPortLogs) {
        if (row.kind != port.kind)
            continue;
        qDebug().noquote() << QLatin1String(row.foundText) + port.portName;
        qDebug().noquote() << QStringLiteral("SN: ") + port.serial;
        if (row.logsIds) {
            qDebug().noquote() << QStringLiteral("Vendor ID: 0x") + QString::number(port.vendorId, 16);
            qDebug().noquote() << QStringLiteral("Product ID: 0x") + QString::number(port.productId, 16);
        }
    }
}

// QSerialPort reports "pts/3" for a port set as "/dev/pts/3", and "ttyACM0"
// for "/dev/ttyACM0": compare where the names point.
QString portLocation(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return name;
    return QStringLiteral("/dev/") + name;
}

} // namespace

DeviceSearch::DeviceSearch(LinkCore &core, LinkClient &client, QObject *parent)
    : QObject(parent), core(core), client(client)
{
    connect(&core, &LinkCore::serverLinkClosed, this, &DeviceSearch::serverLinkClosed);
}

void DeviceSearch::setPortLister(PortLister lister)
{
    portLister = lister ? std::move(lister) : PortLister(PortListing::systemPorts);
}

void DeviceSearch::logLinkModes(int colourTag) const
{
    qDebug().noquote() << QStringLiteral("Remcfg is: %1, btcfg is: %2/C:%3")
                              .arg(core.isRemoteMode() ? QStringLiteral("true") : QStringLiteral("false"),
                                   core.isBtMode() ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(colourTag);
}

void DeviceSearch::resetPortWithoutTracker()
{
    core.usb()->close();
    core.usb()->clearError();
    core.usb()->setPortName(QString());
}

void DeviceSearch::enumerateDevices()
{
    if (core.isBtMode())
        return;
    if (enumerating) {
        // A search waits for a modem port to settle; it carries on by itself.
        qDebug().noquote() << "Device enumeration is already running.";
        return;
    }
    enumerating = true;
    // One line, so that every line of a log file carries its kind and time.
    qDebug().noquote() << "-----------------Start device enumeration-----------------";
    trackerPorts.clear();
    portSerials.clear();
    portNames.clear();
    const UsbDiscovery::TrackerIdentity identity = UsbDiscovery::trackerIdentity(
        settingValue(QStringLiteral("Device"), QStringLiteral("VID")),
        settingValue(QStringLiteral("Device"), QStringLiteral("PID")));

    const QList<SerialPortEntry> ports = portLister();
    if (ports.isEmpty()) {
        resetPortWithoutTracker();
        qDebug().noquote() << "No avabable COM ports!/C:12";
        logLinkModes(15);
        enumerating = false;
        if (!core.isRemoteMode())
            emit changeDeviceStatus(DEV_DISCONNECTED);
        return;
    }

    bool settle = false;
    const QList<UsbDiscovery::AcceptedPort> accepted = UsbDiscovery::acceptedPorts(ports, identity);
    for (const UsbDiscovery::AcceptedPort &port : accepted) {
        logFoundPort(port);
        trackerPorts.append(port.portName);
        portSerials.append(port.serial);
        settle = settle || UsbDiscovery::needsSettleWait(port.kind);
    }

    if (core.isRemoteMode() && !accepted.isEmpty()) {
        offerSwitchToUsb();
        return;
    }

    if (accepted.size() == 1) {
        openSingleTrackerPort(settle);
        return;
    }

    if (accepted.size() > 1) {
        emit hideRefreshButton(false);
        for (const UsbDiscovery::AcceptedPort &port : accepted)
            portNames.append(UsbDiscovery::offerLine(port));
        enumerating = false;
        // The rows are ports now, whatever an earlier Bluetooth search left.
        btSearchActive = false;
        emit selectDevice(portNames);
        return;
    }

    resetPortWithoutTracker();
    qDebug().noquote() << "No available devices./C:16";
    logLinkModes(15);
    enumerating = false;
    if (!core.isRemoteMode())
        emit changeDeviceStatus(DEV_DISCONNECTED);
}

void DeviceSearch::offerSwitchToUsb()
{
    // The search stays running until the user has chosen, so that no device
    // change starts a second one meanwhile.
    Prompt::Request question;
    question.kind = Prompt::Kind::Question;
    question.title = QCoreApplication::translate("DeviceInterface", "Чтение конфигурации");
    question.text = QCoreApplication::translate(
        "DeviceInterface",
        "Конфигуратор подключен к серверу конфигурирования,\nпереключиться в режим локального конфигурирования?");
    question.buttons = Prompt::Yes | Prompt::No;
    core.raiseQuestion(
        LinkQuestion::Topic::SwitchToUsb, question,
        [this](bool yes, std::optional<QString> held) { resumeAfterSwitchQuestion(yes, std::move(held)); },
        [this] { enumerating = false; }); // the question kept the search running
}

void DeviceSearch::resumeAfterSwitchQuestion(bool switchChosen, std::optional<QString> heldAnswer)
{
    enumerating = false; // the search ends here
    if (!switchChosen) {
        // The server link goes on: an answer it brought meanwhile is handled
        // now, else the request in flight is timed again.
        if (heldAnswer)
            core.deliverHeld(*heldAnswer);
        else if (core.periodAfterChoice() > 0)
            core.startAnswerTimer(core.periodAfterChoice());
        return;
    }
    if (heldAnswer)
        qDebug().noquote() << "The server link's answer held during the question is dropped: the link closes";
    // The server link's disconnection searches again and finds the USB tracker.
    switchToUsb = true;
    core.closeRemoteSocket();
}

void DeviceSearch::serverLinkClosed()
{
    if (!switchToUsb)
        return;
    // The user chose the tracker on USB: the USB device search takes over.
    switchToUsb = false;
    enumerateDevices();
}

void DeviceSearch::openSingleTrackerPort(bool settle)
{
    emit hideRefreshButton(true);
    const QString port = trackerPorts.constFirst();
    if (portLocation(core.usb()->portName()) == portLocation(port)) {
        // The tracker in use is still there: only the status polling resumes.
        enumerating = false;
        emit checkGetStatusState();
        return;
    }

    core.usb()->close();
    core.usb()->setPortName(port); // the transport opens it at 115200 8N1
    if (!settle) {
        client.readWanted();
        enumerating = false;
        return;
    }

    // A modem port needs time before it answers; the search stays running
    // meanwhile, so device changes start no second one.
    if (!settleTimer) {
        settleTimer = new QTimer(this);
        settleTimer->setSingleShot(true);
        connect(settleTimer, &QTimer::timeout, this, &DeviceSearch::readAfterSettling);
    }
    qDebug().noquote() << QStringLiteral("Waiting %1 ms for the port to settle.../C:14").arg(waitBeforeReadMs);
    settleTimer->start(waitBeforeReadMs);
}

void DeviceSearch::readAfterSettling()
{
    if (core.isBtMode()) {
        // The Bluetooth link came up meanwhile; it owns the exchange now.
        enumerating = false;
        return;
    }
    if (!UsbDiscovery::settlingPortPresent(portLister())) {
        // Its departure is a device change of its own: the next search follows.
        qDebug().noquote() << "The modem port has gone while settling./C:16";
        enumerating = false;
        return;
    }
    client.readWanted();
    enumerating = false;
}

void DeviceSearch::setCurrentDevice(int index)
{
    emit changeDeviceStatus(DEV_DISCONNECTED);
    if (btSearchActive) {
        const QString key = btDevices.value(index);
        qDebug().noquote() << QStringLiteral("Selected BT device: ") + key;
        core.disconnectDevice();
        emit openBtDev(key);
        emit changeDeviceStatus(DEV_BT_CONNECTING);
    } else {
        core.usb()->close();
        core.usb()->setPortName(trackerPorts.value(index));
        qDebug().noquote() << QStringLiteral("Selected device port: ") + core.usb()->portName();
        core.setPassword(LinkCore::factoryPassword());
        client.readWanted();
    }
    btSearchActive = false;
}
