// The real program end to end, without USB hardware: build/orvik7xx runs
// offscreen with its own home, prompts answered automatically, and finds
// simulated trackers (tools/trksim on pseudo-terminals) through
// ORVIK7XX_EXTRA_PORTS.
#include "ptytracker.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The configurator as a separate process; its log is what it writes on
// standard error.
class Program
{
public:
    explicit Program(const QString &home, const QStringList &extraPorts)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVIK7XX_HOME"), home);
        env.insert(QStringLiteral("ORVIK7XX_AUTO_ANSWER"), QStringLiteral("1"));
        ExtraPorts::offer(env, extraPorts);
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(TEST_BINARY_DIR "/orvik7xx"));
        process.setArguments({QStringLiteral("-no3d")});
        process.setReadChannel(QProcess::StandardError);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

    bool start()
    {
        process.start();
        return process.waitForStarted(5000);
    }

    // Waits until a line of the log from position `from` on contains text;
    // the index of that line, or -1.
    int waitFor(const QString &text, int timeoutMs, int from = 0)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            collect();
            for (int i = from; i < lines.size(); ++i) {
                if (lines.at(i).contains(text))
                    return i;
            }
            if (clock.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return -1;
            process.waitForReadyRead(100);
        }
    }

    // Waits until the log stays quiet for quietMs.
    void waitQuiet(int quietMs, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer quiet;
        quiet.start();
        int seen = lines.size();
        while (clock.elapsed() < timeoutMs && quiet.elapsed() < quietMs) {
            process.waitForReadyRead(100);
            collect();
            if (lines.size() != seen) {
                seen = lines.size();
                quiet.restart();
            }
        }
    }

    bool running() const { return process.state() == QProcess::Running; }

    // Ends the program as the session does; true when it closed in order.
    bool stop()
    {
        process.terminate();
        if (!process.waitForFinished(10000))
            return false;
        collect();
        return process.exitStatus() == QProcess::NormalExit;
    }

    int lineCount() const { return lines.size(); }
    QStringList logFrom(int from) const { return lines.mid(from); }
    QString tail(int count = 30) const { return lines.mid(qMax(0, lines.size() - count)).join(QLatin1Char('\n')); }

private:
    void collect()
    {
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
    }

    QProcess process;
    QStringList lines;
};

} // namespace

class TestUsbProgram : public QObject
{
    Q_OBJECT

private slots:
    void findsReadsLosesAndFindsAgain();
    void twoTrackersAreOfferedNotRead();
    void readHoldsAgainstAnUnrulyTracker_data();
    void readHoldsAgainstAnUnrulyTracker();
};

void TestUsbProgram::findsReadsLosesAndFindsAgain()
{
    QTemporaryDir dir;
    PtyTracker tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"));
    QVERIFY(tracker.plug());
    Program program(dir.filePath(QStringLiteral("home")), {tracker.portEntry()});
    QVERIFY(program.start());

    // Found as the only tracker, opened and identified.
    int at = program.waitFor(QStringLiteral("Found available device on: ") + tracker.linkPath, 15000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    QVERIFY(program.waitFor(QStringLiteral("SN: 0012345"), 1000, at) >= 0);
    at = program.waitFor(QStringLiteral("Answer: WHO: "), 10000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    at = program.waitFor(QStringLiteral("Answer: PASS OK"), 10000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 30000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    // Unplugged: disconnected, and the program lives on.
    const int beforeUnplug = program.lineCount();
    tracker.unplug();
    at = program.waitFor(QStringLiteral("DEVICE STATUS: disconnected"), 10000, beforeUnplug);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    QVERIFY(program.waitFor(QStringLiteral("A device has been removed."), 5000, beforeUnplug) >= 0);
    QVERIFY(program.running());

    // Plugged in again: found by the next search and read.
    QVERIFY(tracker.plug());
    at = program.waitFor(QStringLiteral("Start device enumeration"), 10000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    at = program.waitFor(QStringLiteral("Answer: WHO: "), 10000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    QVERIFY2(program.stop(), qPrintable(program.tail()));
}

void TestUsbProgram::twoTrackersAreOfferedNotRead()
{
    QTemporaryDir dir;
    PtyTracker first(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL100"));
    PtyTracker second(dir.filePath(QStringLiteral("tracker1")), QStringLiteral("AVL200"));
    QVERIFY(first.plug());
    QVERIFY(second.plug());
    Program program(dir.filePath(QStringLiteral("home")), {first.portEntry(), second.portEntry()});
    QVERIFY(program.start());

    int at = program.waitFor(QStringLiteral("Found available device on: ") + first.linkPath, 15000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    QVERIFY(program.waitFor(QStringLiteral("Found available device on: ") + second.linkPath, 1000, at) >= 0);
    // The choice is the user's: nothing is opened meanwhile.
    program.waitQuiet(1500, 5000);
    QCOMPARE(program.waitFor(QStringLiteral("Command send: WHO"), 0, at), -1);
    QVERIFY(program.running());
    QVERIFY2(program.stop(), qPrintable(program.tail()));
}

void TestUsbProgram::readHoldsAgainstAnUnrulyTracker_data()
{
    QTest::addColumn<QStringList>("misbehaviour"); // trksim options
    QTest::addColumn<int>("gluedLines");

    QTest::newRow("log lines glued to answers 20 and 40") << QStringList{"--log-before", "20", "--log-after", "40"}
                                                          << 2;
    // Each answer 5 ms late, so that the read lasts seconds and the flood runs
    // through it: the lines sent before the port was opened are dropped with
    // the rest of what waited there, and a fast read would see only a few.
    QTest::newRow("flood of 100 log lines a second") << QStringList{"--flood", "100", "--latency", "5"} << 0;
}

void TestUsbProgram::readHoldsAgainstAnUnrulyTracker()
{
    QFETCH(QStringList, misbehaviour);
    QFETCH(int, gluedLines);

    QTemporaryDir dir;
    PtyTracker tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"), misbehaviour);
    QVERIFY(tracker.plug());
    Program program(dir.filePath(QStringLiteral("home")), {tracker.portEntry()});
    QVERIFY(program.start());

    int at = program.waitFor(QStringLiteral("Answer: WHO: "), 15000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    const QStringList read = program.logFrom(0).mid(0, at);
    // No request went unanswered, and no answer was taken apart or glued.
    QVERIFY2(read.filter(QStringLiteral("Data IO Error")).isEmpty(), qPrintable(program.tail()));
    const QStringList modem = read.filter(QStringLiteral("MODEM: State="));
    QCOMPARE(modem.size(), gluedLines);
    for (const QString &line : modem)
        QCOMPARE(line.section(QStringLiteral("/C:"), 0, 0), QStringLiteral("Answer: I12:00:00 MODEM: State=registered"));
    { QFile dump("/tmp/usbread.txt"); dump.open(QIODevice::WriteOnly); dump.write(program.logFrom(0).join("\n").toUtf8()); }
    if (misbehaviour.contains(QStringLiteral("--flood")))
        QVERIFY(read.filter(QStringLiteral("GSM: flood line")).size() > 10);
    QVERIFY2(program.stop(), qPrintable(program.tail()));
}

QTEST_MAIN(TestUsbProgram)
#include "tst_usbprogram.moc"
