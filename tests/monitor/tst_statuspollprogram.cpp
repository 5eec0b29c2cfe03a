// The status poll end to end: the real program, and a real window, against
// tools/trksim on a pseudo-terminal, which logs every line it receives with
// its time (--log). After the read "STATUS" repeats, each cycle starting at
// least one poll period after the previous one ended.
#include "form/mainwindowform.h"
#include "core/settings.h"
#include "shell/mainwindow.h"

#include "programontracker.h"
#include "testenvironment.h"
#include "trackerwindow.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

namespace {

const char kFixture[] = TEST_FIXTURES_DIR "/monitor/status.txt";

// The times (ms) at which trksim received a cycle's first line: "STATUS"
// alone, or a batch that holds it.
QList<qint64> cycleStarts(const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QList<qint64> starts;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine()).trimmed();
        const QString sent = line.section(QLatin1Char(' '), 1);
        if (sent == QLatin1String("STATUS") || sent.split(QLatin1Char('|')).contains(QStringLiteral("STATUS")))
            starts.append(line.section(QLatin1Char(' '), 0, 0).toLongLong());
    }
    return starts;
}

} // namespace

class TestStatusPollProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void programPollsAfterTheRead_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("batch");
        QTest::newRow("2.5.14, one request at a time") << "2.5.14" << false;
        QTest::newRow("3.1.12, batches") << "3.1.12" << true;
    }

    void programPollsAfterTheRead()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, batch);
        ProgramOnTracker rig({QStringLiteral("--firmware"), firmware, QStringLiteral("--fixture"), QLatin1String(kFixture)},
                             {}, "[Device]\nGetStatusTime=300\n");
        const QString &logPath = rig.logPath;
        QVERIFY(rig.start());
        ProgramProcess &program = *rig.program;
        program.waitUntil([&] { return cycleStarts(logPath).size() >= 5; }, 60000);
        const QByteArray output = program.output().toUtf8();
        program.terminate();

        const QList<qint64> starts = cycleStarts(logPath);
        QVERIFY2(starts.size() >= 5, output.right(3000).constData());
        // The first "STATUS" may belong to the read; the poll's cycles follow it.
        for (int i = 2; i < starts.size(); ++i)
            QVERIFY2(starts.at(i) - starts.at(i - 1) >= 300,
                     qPrintable(QStringLiteral("cycle %1 after %2 ms").arg(i).arg(starts.at(i) - starts.at(i - 1))));
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray sent = log.readAll();
        // One line per cycle in batches, one line per command otherwise.
        QCOMPARE(sent.contains("|STATUS|"), batch);
        QCOMPARE(sent.contains(" OWSTATUS\n"), !batch);
    }

    // A window on the simulated tracker shows its status word as the link of
    // the device status box; the picture is kept in the build folder.
    void windowShowsTheTrackersStatusWord()
    {
        TrackerWindow rig({QStringLiteral("--fixture"), QLatin1String(kFixture)});
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        writeSetting(QStringLiteral("Device"), QStringLiteral("GetStatusTime"), 300);
        QVERIFY(rig.open());
        MainWindow &window = *rig.window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.form()->status_lbl->text().contains(QLatin1String("0002A004")), 60000);
        QCOMPARE(window.form()->status_lbl->text(), QStringLiteral("<A HREF='0002A004'>0002A004</A>"));
        QCOMPARE(window.form()->sat_lbl->text(), QStringLiteral("12/8/3"));
        // The cycles go on with the page's commands.
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QLabel *>(QStringLiteral("dut0_level"))->text(), QStringLiteral("512"),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(window.form()->modemStatusLabel->text().contains(QLatin1String("0x0000200A")), 10000);
        window.grab().save(QStringLiteral(TEST_BINARY_DIR "/statuspoll_statuspage.png"));
    }
};

QTEST_MAIN(TestStatusPollProgram)
#include "tst_statuspollprogram.moc"
