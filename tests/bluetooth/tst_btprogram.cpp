// The real program under Xvfb on a machine without BlueZ: a system bus of its
// own with nobody owning org.bluez. The Bluetooth worker starts, finds no
// radio, and ends in order when the program is closed.
#include "extraports.h"
#include "privatebus.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lines the program writes on standard error, its log.
class ProgramLog
{
public:
    explicit ProgramLog(QProcess &process)
        : process(process)
    {
    }

    bool waitFor(const QString &text, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            collect();
            if (contains(text))
                return true;
            if (clock.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
        }
    }

    bool contains(const QString &text) const
    {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(text); });
    }

    void collect()
    {
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
    }

    QString tail() const { return lines.mid(qMax(0, lines.size() - 30)).join(QLatin1Char('\n')); }

private:
    QProcess &process;
    QStringList lines;
};

} // namespace

class TestBtProgram : public QObject
{
    Q_OBJECT

private slots:
    void noRadioAndACleanEnd();
};

void TestBtProgram::noRadioAndACleanEnd()
{
    PrivateBus bus;
    QVERIFY2(bus.start(), "dbus-daemon is one of the dependencies");

    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("ORVIK7XX_HOME"), home.path());
    env.insert(QStringLiteral("ORVIK7XX_AUTO_ANSWER"), QStringLiteral("1"));
    ExtraPorts::offer(env, {});
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(TEST_BINARY_DIR "/orvik7xx"), {QStringLiteral("-no3d")});
    QVERIFY(program.waitForStarted(5000));
    ProgramLog log(program);

    QVERIFY2(log.waitFor(QStringLiteral("No Bluetooth radio found"), 20000), qPrintable(log.tail()));

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    log.collect();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(log.contains(QStringLiteral("Bluetooth worker destroyed")), qPrintable(log.tail()));
    QVERIFY2(log.contains(QStringLiteral("BT thread deleted")), qPrintable(log.tail()));
}

QTEST_GUILESS_MAIN(TestBtProgram)
#include "tst_btprogram.moc"
