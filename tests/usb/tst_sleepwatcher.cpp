// Suspend and resume notices reach the watcher from logind's bus signal. A
// private bus daemon stands in for the system bus, and a second connection
// on it plays logind.
#include "link/sleepwatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");

} // namespace

class TestSleepWatcher : public QObject
{
    Q_OBJECT

private slots:
    // The daemon prints its address as a line of output, and that line is what the tests connect
    // to. With --nofork it stays the process QProcess started, so the kill in cleanupTestCase()
    // reaches it.
    void initTestCase()
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY2(daemon.waitForStarted(5000), "dbus-daemon is one of the dependencies");
        QVERIFY(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        // Read by the bus library when the program first opens the system bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    }

    // Must run before the next test, as the declaration order has it: nobody on the private bus
    // owns kService yet, so start() has to report failure.
    void withoutLogindThereAreNoNotices()
    {
        SleepWatcher watcher;
        QVERIFY(!watcher.start());
    }

    void logindSignalsSuspendAndResume()
    {
        QDBusConnection logind = QDBusConnection::connectToBus(address, QStringLiteral("logind"));
        QVERIFY(logind.isConnected());
        QVERIFY(logind.registerService(kService));
        QObject manager;
        QVERIFY(logind.registerObject(kPath, &manager));

        SleepWatcher watcher;
        QVERIFY(watcher.start());
        QSignalSpy suspending(&watcher, &SleepWatcher::suspending);
        QSignalSpy resumed(&watcher, &SleepWatcher::resumed);
        // PrepareForSleep carries true before the sleep and false after it, so the two rounds
        // should give one suspending and one resumed.
        for (bool start : {true, false}) {
            QDBusMessage notice =
                QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                           QStringLiteral("PrepareForSleep"));
            notice << start;
            QVERIFY(logind.send(notice));
        }
        // The notices travel through the daemon to another connection, so they arrive only while
        // the event loop runs.
        QTRY_COMPARE(suspending.count(), 1);
        QTRY_COMPARE(resumed.count(), 1);
        // Qt keeps a connection under its name until it is closed by that name; the local object
        // going out of scope does not close it.
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    }

    void cleanupTestCase()
    {
        daemon.kill();
        daemon.waitForFinished(3000);
    }

private:
    QProcess daemon;
    QString address;
};

QTEST_GUILESS_MAIN(TestSleepWatcher)
#include "tst_sleepwatcher.moc"
