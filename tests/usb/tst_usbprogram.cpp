// The real program end to end, without USB hardware: build/orvik7xx runs
// offscreen with its own home, prompts answered automatically, and finds
// simulated trackers (tools/trksim on pseudo-terminals) through
// ORVIK7XX_EXTRA_PORTS.
#include "programontracker.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the program's log holds: it writes it on standard error.
ProgramOptions logOnly()
{
    ProgramOptions options;
    options.output = ProgramOptions::Output::LogOnly;
    return options;
}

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
    ProgramOnTracker rig({}, logOnly(), {});
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;
    PtyTracker &tracker = rig.tracker;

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
    // Two trackers: the program on its own, with both ports.
    ProgramOptions options = logOnly();
    options.home = dir.filePath(QStringLiteral("home"));
    options.extraPorts = QStringList{first.portEntry(), second.portEntry()};
    ProgramProcess program(options);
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

    ProgramOnTracker rig(misbehaviour, logOnly(), {});
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;

    int at = program.waitFor(QStringLiteral("Answer: WHO: "), 15000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    const QStringList read = program.linesFrom(0).mid(0, at);
    // No request went unanswered, and no answer was taken apart or glued.
    QVERIFY2(read.filter(QStringLiteral("Data IO Error")).isEmpty(), qPrintable(program.tail()));
    const QStringList modem = read.filter(QStringLiteral("MODEM: State="));
    QCOMPARE(modem.size(), gluedLines);
    for (const QString &line : modem)
        QCOMPARE(line.section(QStringLiteral("/C:"), 0, 0), QStringLiteral("Answer: I12:00:00 MODEM: State=registered"));
    if (misbehaviour.contains(QStringLiteral("--flood")))
        QVERIFY(read.filter(QStringLiteral("GSM: flood line")).size() > 10);
    QVERIFY2(program.stop(), qPrintable(program.tail()));
}

QTEST_MAIN(TestUsbProgram)
#include "tst_usbprogram.moc"
