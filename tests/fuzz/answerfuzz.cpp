/*
 * Drives a DeviceInterface with tracker answers through a fake USB transport, building a new link
 * for each call of feed. runInput turns raw fuzzer bytes into a Setup and a list of lines and
 * passes both to feed, which can also be called directly. An application object has to exist
 * before feed, which runs the event loop between answers.
 */
#include "answerfuzz.h"

#include "faketransport.h"

#include "commands/answerdispatch.h"
#include "commands/commandid.h"
#include "commands/deviceinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace AnswerFuzz {

namespace {

QList<int> readList()
{
    QList<int> ids;
    for (quint16 id : pendingIds()) {
        // Leaves out the idle id 0 that pendingIds puts first; 519 is still taken, 520 is not.
        if (id >= 2 && id <= 519)
            ids.append(id);
    }
    return ids;
}

// WHO and the login, answered as a tracker does: the read walk then runs.
void startReadWalk(DeviceInterface &link, FakeTransport &usb)
{
    link.setPendingCommand(CMD_WHO_READ);
    usb.inject("WHO: Orvik710 FW: 2.5.14 SN: AVL0012345 OPT: CAN,BLE,WIFI IMEI: 861234567890123\r\n");
    link.setPendingCommand(CMD_AUTH_EXEC);
    usb.inject("PASS OK\r\n");
}

} // namespace

const QVector<quint16> &pendingIds()
{
    static const QVector<quint16> ids = [] {
        QVector<quint16> all{CMD_NONE};
        const QMap<quint16, int> claims = answerHandlerClaims();
        // QMap iterates in ascending key order, so the same input bytes choose the same id on
        // every run.
        for (auto it = claims.cbegin(); it != claims.cend(); ++it)
            all.append(it.key());
        return all;
    }();
    return ids;
}

void feed(const Setup &setup, const QVector<QByteArray> &answers)
{
    // Declared before the link, which is given their addresses, so that both objects outlive it.
    QJsonObject readCopy;
    QJsonObject writeCopy;
    DeviceInterface link;
    auto *usb = new FakeTransport(TrackerTransport::Kind::Usb);
    link.setTransport(usb);
    usb->setPortName(QStringLiteral("ttyACM-fuzz"));
    usb->open();
    link.setConfigurationObject(&readCopy);
    link.setDeviceConnected(true);
    QObject::connect(usb, &TrackerTransport::readyRead, &link, &DeviceInterface::readComPortData);
    link.setReadList([] { return readList(); }, [] { return false; });
    // Questions are answered "yes" from the event loop, as the window does.
    QObject::connect(&link, &DeviceInterface::questionRaised, &link, [&link](const LinkQuestion &question) {
        if (!question.awaitsChoice())
            return;
        // The id is captured by value because the question's reference may be gone when the queued
        // call runs.
        QMetaObject::invokeMethod(
            &link, [&link, id = question.id] { link.answerQuestion(id, Prompt::Yes); }, Qt::QueuedConnection);
    });

    if (setup.readWalk)
        startReadWalk(link, *usb);
    if (setup.writeMode) {
        link.writeConfiguration(&writeCopy); // an empty write: the writer has its object
        link.setWriteMode(true);
    }
    // The id fed stands in for what the walk sent before: no longer awaited.
    link.linkCore().stopAnswerTimer();
    // Set after startReadWalk, which sets pending ids of its own.
    link.setPendingCommand(setup.id);
    for (const QByteArray &answer : answers) {
        usb->inject(answer + "\r\n");
        // Delivers a queued "yes" before the next answer arrives.
        QCoreApplication::processEvents();
    }
}

void runInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return;
    const QVector<quint16> &ids = pendingIds();
    Setup setup;
    // High byte first: 0x01 0x02 is 258, so with 100 ids index 58 is taken. CMD_NONE keeps the
    // divisor above zero.
    setup.id = ids.at(((data[0] << 8) | data[1]) % ids.size());
    setup.writeMode = data[2] & 1;
    setup.readWalk = data[2] & 2;
    const QByteArray rest(reinterpret_cast<const char *>(data + 3), int(size - 3));
    QVector<QByteArray> answers;
    for (const QByteArray &line : rest.split('\n'))
        answers.append(line);
    feed(setup, answers);
}

void prepareProcess(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, like the application below, so that both last until the process exits.
    static QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ORVIK7XX_HOME"))
        qputenv("ORVIK7XX_HOME", QDir(home.path()).absolutePath().toUtf8());
    static QCoreApplication app(*argc, *argv);
}

} // namespace AnswerFuzz
