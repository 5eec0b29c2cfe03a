// The BlueZ pairing agent against tools/bluezpeer, which owns org.bluez on a
// private dbus-daemon and calls the agent as bluetoothd would.
#include "core/apppaths.h"
#include "core/settings.h"
#include "link/bluezpairingagent.h"

#include "eventprocess.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QFile>
#include <QtTest>

namespace {

QStringList capturedLog;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

const QBluetoothAddress opened(QStringLiteral("00:11:22:33:44:55"));
// The same address as opened, in the form BlueZ uses for object paths. otherPath is a second
// device on the same adapter, so the two differ in the address alone.
const QString openedPath = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_55");
const QString otherPath = QStringLiteral("/org/bluez/hci0/dev_66_77_88_99_AA_BB");
const QString rejected = QStringLiteral("org.bluez.Error.Rejected");

} // namespace

class TestPairingAgent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pinSetting_data();
    void pinSetting();
    void answersOnlyTheDeviceBeingOpened();

private:
    PrivateBus bus;
};

void TestPairingAgent::initTestCase()
{
    QVERIFY2(bus.start(), "dbus-daemon is one of the dependencies");
}

void TestPairingAgent::cleanupTestCase()
{
    // Qt keeps a named connection open until it is disconnected by name, so this has to be the
    // name given to connectToBus.
    QDBusConnection::disconnectFromBus(QStringLiteral("pairing"));
}

void TestPairingAgent::init()
{
    // Removes what an earlier row stored; otherwise the row for a missing PIN would read an old
    // value.
    QFile::remove(AppPaths::settingsFile());
}

void TestPairingAgent::pinSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("pin");
    QTest::newRow("missing: the default") << QVariant() << "1234";
    // The PIN is text: read as a number, 0042 would lose its leading zeros.
    QTest::newRow("four digits") << QVariant("0042") << "0042";
    QTest::newRow("five digits: the default") << QVariant("12345") << "1234";
    QTest::newRow("not digits: the default") << QVariant("12a4") << "1234";
}

void TestPairingAgent::pinSetting()
{
    QFETCH(QVariant, stored);
    // A null value stands for a missing key, so nothing is written, and the read at the end must
    // find it still missing.
    if (!stored.isNull())
        writeSetting(QStringLiteral("Bluetooth"), QStringLiteral("Pin"), stored);
    QTEST(BluezPairingAgent::pairingPin(), "pin");
    // Reading it never writes it.
    QCOMPARE(readSetting(QStringLiteral("Bluetooth"), QStringLiteral("Pin")), stored);
}

void TestPairingAgent::answersOnlyTheDeviceBeingOpened()
{
    // Differs from the default 1234, so a reply of 4321 proves that the stored setting was used.
    writeSetting(QStringLiteral("Bluetooth"), QStringLiteral("Pin"), QStringLiteral("4321"));
    capturedLog.clear();
    qInstallMessageHandler(captureMessages);

    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("pairing"));
    QVERIFY(connection.isConnected());
    BluezPairingAgent agent(connection);
    QVERIFY(agent.isExported());

    EventProcess peer;
    QVERIFY(peer.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(BLUEZPEER), QStringLiteral("--address"), bus.address()}));
    // The peer has to be ready before the open begins, because the agent registers with it at that
    // point.
    QVERIFY(peer.sees(QStringLiteral("READY")));

    // The open registers the agent as the default one.
    agent.beginOpen(opened);
    QCOMPARE(peer.waitFor(QStringLiteral("REGISTER")), BluezPairingAgent::objectPath() + QStringLiteral(" KeyboardOnly"));
    QCOMPARE(peer.waitFor(QStringLiteral("DEFAULT")), BluezPairingAgent::objectPath());

    // The PIN goes to BlueZ for the device being opened, and to nothing else.
    const struct
    {
        // The opened device alone is not enough: a confirmation and the "stranger" request name it
        // too and are refused.
        const char *command;
        QString reply;
    } duringOpen[] = {
        {"pin OPENED", "PIN OPENED 4321"},
        {"passkey OPENED", "PASSKEY OPENED 4321"},
        {"pin OTHER", "ERROR OTHER REJECTED"},
        {"passkey OTHER", "ERROR OTHER REJECTED"},
        {"confirm OPENED 123456", "ERROR OPENED REJECTED"},
        {"stranger pin OPENED", "ERROR OPENED REJECTED"},
    };
    // Works on a copy of the text. "ERROR OTHER REJECTED" becomes "ERROR
    // /org/bluez/hci0/dev_66_77_88_99_AA_BB org.bluez.Error.Rejected". No inserted text contains a
    // later placeholder, so the replacements do not disturb each other.
    const auto expand = [](QString text) {
        return text.replace(QStringLiteral("OPENED"), openedPath)
            .replace(QStringLiteral("OTHER"), otherPath)
            .replace(QStringLiteral("REJECTED"), rejected);
    };
    for (const auto &row : duringOpen) {
        // Each reply is awaited before the next request, which keeps replies matched to their
        // rows.
        peer.send(expand(QLatin1String(row.command)).toUtf8());
        QCOMPARE(peer.waitFor(QStringLiteral("REPLY")), expand(row.reply));
    }

    // After the open nothing is answered.
    agent.endOpen();
    QCOMPARE(peer.waitFor(QStringLiteral("UNREGISTER")), BluezPairingAgent::objectPath());
    // The same request as the first row, which was answered with the PIN; only endOpen lies
    // between them.
    peer.send(expand(QStringLiteral("pin OPENED")).toUtf8());
    QCOMPARE(peer.waitFor(QStringLiteral("REPLY")), expand(QStringLiteral("ERROR OPENED REJECTED")));

    peer.send("quit");
    qInstallMessageHandler(nullptr);
    QVERIFY(capturedLog.contains(QStringLiteral("PIN request for ") + openedPath + QStringLiteral(" answered")));
    // The log may name the device but must not contain the PIN, on any line from the open to the
    // refusal after it.
    for (const QString &line : qAsConst(capturedLog))
        QVERIFY2(!line.contains(QStringLiteral("4321")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestPairingAgent)
#include "tst_pairingagent.moc"
