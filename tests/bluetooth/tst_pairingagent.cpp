// The BlueZ pairing agent against tools/bluezpeer, which owns org.bluez on a
// private dbus-daemon and calls the agent as bluetoothd would.
#include "core/apppaths.h"
#include "core/settings.h"
#include "link/bluezpairingagent.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

QStringList capturedLog;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

// A process whose standard output is read line by line from the event loop,
// so that the agent (in this thread) can answer meanwhile.
class LineProcess
{
public:
    ~LineProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

    bool start(const QString &program, const QStringList &arguments)
    {
        process.start(program, arguments);
        return process.waitForStarted(5000);
    }

    // The next line starting with `prefix` (earlier lines are passed over).
    QString next(const QString &prefix, int timeoutMs = 5000)
    {
        QString found;
        const bool seen = QTest::qWaitFor([&] {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line.startsWith(prefix)) {
                    found = line;
                    return true;
                }
            }
            return false;
        }, timeoutMs);
        return seen ? found : QString();
    }

    // The agent's answer to the last command.
    QString nextReply(int timeoutMs = 5000)
    {
        QString found;
        const bool seen = QTest::qWaitFor([&] {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                for (const char *reply : {"PIN ", "PASSKEY ", "CONFIRMED ", "ERROR ", "NOAGENT"}) {
                    if (line.startsWith(QLatin1String(reply))) {
                        found = line;
                        return true;
                    }
                }
            }
            return false;
        }, timeoutMs);
        return seen ? found : QString();
    }

    void send(const QString &command) { process.write(command.toUtf8() + '\n'); }

    QProcess process;
};

const QBluetoothAddress opened(QStringLiteral("00:11:22:33:44:55"));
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
    LineProcess bus;
    QString busAddress;
};

void TestPairingAgent::initTestCase()
{
    QVERIFY(bus.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")}));
    busAddress = bus.next(QStringLiteral("unix:"));
    QVERIFY(!busAddress.isEmpty());
}

void TestPairingAgent::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("pairing"));
}

void TestPairingAgent::init()
{
    QFile::remove(AppPaths::settingsFile());
}

void TestPairingAgent::pinSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("pin");
    QTest::newRow("missing: the default") << QVariant() << "1234";
    QTest::newRow("four digits") << QVariant("0042") << "0042";
    QTest::newRow("five digits: the default") << QVariant("12345") << "1234";
    QTest::newRow("not digits: the default") << QVariant("12a4") << "1234";
}

void TestPairingAgent::pinSetting()
{
    QFETCH(QVariant, stored);
    if (!stored.isNull())
        writeSetting(QStringLiteral("Bluetooth"), QStringLiteral("Pin"), stored);
    QTEST(BluezPairingAgent::pairingPin(), "pin");
    // Reading it never writes it.
    QCOMPARE(readSetting(QStringLiteral("Bluetooth"), QStringLiteral("Pin")), stored);
}

void TestPairingAgent::answersOnlyTheDeviceBeingOpened()
{
    writeSetting(QStringLiteral("Bluetooth"), QStringLiteral("Pin"), QStringLiteral("4321"));
    capturedLog.clear();
    qInstallMessageHandler(captureMessages);

    QDBusConnection connection = QDBusConnection::connectToBus(busAddress, QStringLiteral("pairing"));
    QVERIFY(connection.isConnected());
    BluezPairingAgent agent(connection);
    QVERIFY(agent.isExported());

    LineProcess peer;
    QVERIFY(peer.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(BLUEZPEER), QStringLiteral("--address"), busAddress}));
    QVERIFY(!peer.next(QStringLiteral("READY")).isEmpty());

    // The open registers the agent as the default one.
    agent.beginOpen(opened);
    QCOMPARE(peer.next(QStringLiteral("REGISTER")),
             QStringLiteral("REGISTER ") + BluezPairingAgent::objectPath() + QStringLiteral(" KeyboardOnly"));
    QCOMPARE(peer.next(QStringLiteral("DEFAULT")), QStringLiteral("DEFAULT ") + BluezPairingAgent::objectPath());

    // The PIN goes to BlueZ for the device being opened, and to nothing else.
    const struct
    {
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
    const auto expand = [](QString text) {
        return text.replace(QStringLiteral("OPENED"), openedPath)
            .replace(QStringLiteral("OTHER"), otherPath)
            .replace(QStringLiteral("REJECTED"), rejected);
    };
    for (const auto &row : duringOpen) {
        peer.send(expand(QLatin1String(row.command)));
        QCOMPARE(peer.nextReply(), expand(row.reply));
    }

    // After the open nothing is answered.
    agent.endOpen();
    QCOMPARE(peer.next(QStringLiteral("UNREGISTER")), QStringLiteral("UNREGISTER ") + BluezPairingAgent::objectPath());
    peer.send(expand(QStringLiteral("pin OPENED")));
    QCOMPARE(peer.nextReply(), expand(QStringLiteral("ERROR OPENED REJECTED")));

    peer.send(QStringLiteral("quit"));
    qInstallMessageHandler(nullptr);
    QVERIFY(capturedLog.contains(QStringLiteral("PIN request for ") + openedPath + QStringLiteral(" answered")));
    for (const QString &line : qAsConst(capturedLog))
        QVERIFY2(!line.contains(QStringLiteral("4321")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestPairingAgent)
#include "tst_pairingagent.moc"
