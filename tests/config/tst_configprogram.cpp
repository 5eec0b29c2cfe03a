// The real program under a display server, driven end to end against a
// simulated tracker (tools/trksim on a pseudo-terminal):
// - the tracker refuses the factory password; the password prompt is
//   answered on standard output (ORVIK7XX_AUTO_ANSWER), which cancels it,
//   and the login is abandoned;
// - the tracker's Modbus table is empty; the window is driven as a user
//   would (the window driver plugin of tests/support/uidriver): one field
//   edited, the write asked and confirmed; exactly that group and the
//   restart reach the tracker, and closing after the read that follows asks
//   nothing;
// - the tracker echoes the period in the labelled form of its own answer
//   ("PERIOD min=30, max=120"): the write asks nothing and ends in the
//   restart;
// - the same write with the tracker staying on its port: its restart box
//   left open, it is read again once, on its first identification;
// - closing with an edit not written, while the slow tracker is polled,
//   asks every time, and Cancel keeps the program open.
#include "programontracker.h"
#include "trackerlog.h"

#include <QFile>
#include <QtTest>

class TestConfigProgram : public QObject
{
    Q_OBJECT

private slots:
    void oneEditWrittenThenClosedWithoutQuestion();
    void labelledEchoWrittenWithoutQuestion();
    void writtenAndReadAgainOnTheSamePort();
    void closingWithAnEditAsksWhateverThePollDoes();

    void refusedPasswordIsAskedAndCancelled()
    {
        ProgramOptions options;
        options.onScreen = true;
        ProgramOnTracker rig({QStringLiteral("--password"), QStringLiteral("1234")}, options);
        QVERIFY(rig.start());
        ProgramProcess &program = *rig.program;
        program.waitUntil([&] { return program.output().contains(QLatin1String("Login abandoned: ")); }, 30000);
        program.terminate();
        const QString output = program.output();

        // The prompt was printed and answered (cancel), and the state line says why.
        QVERIFY2(output.contains(QStringLiteral("Prompt: Авторизация\nВведите пароль")), qPrintable(output.right(3000)));
        QVERIFY2(output.contains(QStringLiteral("Login abandoned: Ошибка авторизации")), qPrintable(output.right(3000)));
        // One login reached the tracker, and its password was never shown.
        QFile log(rig.logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Each line is "<ms since trksim started> <line>".
        const QStringList received = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(received.filter(QRegularExpression(QStringLiteral("^\\d+ USB "))).size(), 1);
        QVERIFY(!output.contains(QLatin1String("USB 0")));
    }
};

namespace {

// The program in Russian, driven by the window driver.
ProgramOptions driven()
{
    ProgramOptions options;
    options.driven = true;
    return options;
}

// Confirms the write question and presses Write; the set lines the tracker
// received up to its RELOAD, or none when no RELOAD came.
QStringList setLinesOfWrite(ProgramProcess &program, const QString &logPath)
{
    const int before = TrackerLog::received(logPath).size();
    if (!program.drive(QStringLiteral("answer Yes")) || !program.drive(QStringLiteral("click writeConfigButton")))
        return {};
    const auto sent = [&] { return TrackerLog::received(logPath).mid(before); };
    if (!QTest::qWaitFor([&] { return sent().contains(QStringLiteral("RELOAD")); }, 30000))
        return {};
    const QStringList written = sent();
    return TrackerLog::setLines(written.mid(0, written.indexOf(QStringLiteral("RELOAD")) + 1));
}

} // namespace

void TestConfigProgram::oneEditWrittenThenClosedWithoutQuestion()
{
    ProgramOnTracker rig({QStringLiteral("--answers"), QStringLiteral("plain"), QStringLiteral("--fixture"),
                          QStringLiteral(TEST_FIXTURES_DIR "/config/emptymodbus.fixture")}, driven());
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;
    int at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    // The main server edited, the write confirmed.
    QVERIFY2(program.drive(QStringLiteral("type host0_ip_line gps.new.test")), qPrintable(program.tail()));
    QCOMPARE(setLinesOfWrite(program, rig.logPath),
             (QStringList{"SETSERV gps.new.test:20100,alt.sim.test:20200", "RELOAD"}));
    QVERIFY(program.waitFor(QStringLiteral("DRIVER box Запись конфигурации|Записать конфигурацию в трекер?"), 30000,
                            at) >= 0);

    // The tracker restarts: on USB it leaves the port list and comes back, and is read again.
    at = program.waitFor(QStringLiteral("DEVICE STATUS: disconnected"), 30000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    rig.tracker.unplug();
    QVERIFY(rig.tracker.plug());
    at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000, at);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    // Closed after the clean read: no question, the program ends in order.
    const int beforeClose = program.lineCount();
    QVERIFY(program.drive(QStringLiteral("close")));
    QVERIFY2(program.finished(30000), qPrintable(program.tail()));
    const QStringList afterClose = program.linesFrom(beforeClose);
    QVERIFY2(afterClose.filter(QStringLiteral("DRIVER box")).isEmpty(), qPrintable(afterClose.join(QLatin1Char('\n'))));
}

void TestConfigProgram::labelledEchoWrittenWithoutQuestion()
{
    ProgramOnTracker rig({QStringLiteral("--answers"), QStringLiteral("labelled"), QStringLiteral("--fixture"),
                          QStringLiteral(TEST_FIXTURES_DIR "/config/labelledperiod.fixture")}, driven());
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;
    const int at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));

    QVERIFY2(program.drive(QStringLiteral("type periodMinLine 30")), qPrintable(program.tail()));
    QVERIFY2(program.drive(QStringLiteral("type periodMaxLine 120")), qPrintable(program.tail()));
    QCOMPARE(setLinesOfWrite(program, rig.logPath), (QStringList{"PERIOD 30,120", "RELOAD"}));
    // The write was confirmed, and no mismatch was asked about.
    QVERIFY(program.waitFor(QStringLiteral("DEVICE STATUS: disconnected"), 30000, at) >= 0);
    const QStringList boxes = program.linesFrom(at).filter(QStringLiteral("DRIVER box"));
    QVERIFY2(boxes.contains(QStringLiteral("DRIVER box Запись конфигурации|Записать конфигурацию в трекер?")),
             qPrintable(boxes.join(QLatin1Char('\n'))));
    QVERIFY2(boxes.filter(QStringLiteral("Ошибка записи конфигурации")).isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
}

// Before, the restart box was shown inside the handling of the restart's
// answer: while it stayed open the port announced no data, the first WHO of
// the read that followed went unanswered for its time-out, was sent again,
// and its late answer was taken for the login's.
void TestConfigProgram::writtenAndReadAgainOnTheSamePort()
{
    ProgramOnTracker rig({QStringLiteral("--answers"), QStringLiteral("plain"), QStringLiteral("--firmware"),
                          QStringLiteral("3.2.9")}, driven());
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;
    int at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    QVERIFY(program.drive(QStringLiteral("type host0_ip_line gps.new.test")));
    QVERIFY(program.drive(QStringLiteral("answer Yes")));
    QVERIFY(program.drive(QStringLiteral("click writeConfigButton")));
    QVERIFY(program.waitFor(QStringLiteral("DRIVER box Запись конфигурации|"), 30000, at) >= 0);
    // The user leaves the restart box open; it closes itself after 7 s.
    QVERIFY(program.drive(QStringLiteral("answer Keep")));
    const int reload = program.waitFor(QStringLiteral("Answer: Reloading..."), 60000, at);
    QVERIFY2(reload >= 0, qPrintable(program.tail()));
    const int beforeRead = TrackerLog::received(rig.logPath).size();

    // The tracker never leaves its port: the search at the end of the
    // restart wait opens it again and reads it.
    const int ready = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 60000, reload);
    QVERIFY2(ready >= 0, qPrintable(program.tail()));
    QVERIFY(program.waitFor(QStringLiteral("DRIVER box Перезагрузка|Терминал перезагружается..."), 30000, reload)
            >= 0);
    const QStringList between = program.linesFrom(reload).mid(0, ready - reload + 1);
    const QString shown = between.join(QLatin1Char('\n'));
    QCOMPARE(between.filter(QStringLiteral("Command send: WHO")).size(), 1);
    QVERIFY2(between.filter(QStringLiteral("Data IO Error")).isEmpty(), qPrintable(shown));
    QVERIFY2(between.filter(QStringLiteral("belongs to no pending request")).isEmpty(), qPrintable(shown));
    // The login is answered by its own answer, the identification by its own.
    const int who = between.indexOf(QRegularExpression(QStringLiteral(".*Answer: WHO: .*")));
    const int login = between.indexOf(QRegularExpression(QStringLiteral(".*Answer: PASS OK.*")));
    QVERIFY2(who >= 0 && login > who, qPrintable(shown));
    QCOMPARE(between.filter(QStringLiteral("Answer: WHO: ")).size(), 1);
    QCOMPARE(TrackerLog::received(rig.logPath).mid(beforeRead).filter(QRegularExpression(QStringLiteral("^WHO$"))).size(),
             1);
}

// Before, the question was asked only in the ready state: with a slow
// tracker the window is in a status read most of the time, and closing then
// quit without a word and lost the edit.
void TestConfigProgram::closingWithAnEditAsksWhateverThePollDoes()
{
    // Read at once, then every answer after 600 ms, as over Bluetooth.
    ProgramOnTracker rig({QStringLiteral("--answers"), QStringLiteral("plain"), QStringLiteral("--latency"),
                          QStringLiteral("600"), QStringLiteral("--latency-from"), QStringLiteral("STATUS")}, driven());
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;
    int at = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), 120000);
    QVERIFY2(at >= 0, qPrintable(program.tail()));
    QVERIFY(program.drive(QStringLiteral("type host0_ip_line gps.new.test")));

    // Ten closes spread over the poll's cycle: as a status request goes out,
    // as its answer comes, as the cycle ends.
    const QStringList moments = {QStringLiteral("Command send: STATUS"), QStringLiteral("Answer: STATUS"),
                                 QStringLiteral("DEVICE STATUS: ready"), QStringLiteral("Command send: ")};
    const QString question = QStringLiteral("DRIVER box Предупреждение|Имеются не записанные в терминал изменения. "
                                            "Записать изменения в терминал?");
    for (int attempt = 0; attempt < 10; ++attempt) {
        at = program.waitFor(moments.at(attempt % moments.size()), 60000, program.lineCount());
        QVERIFY2(at >= 0, qPrintable(program.tail()));
        QVERIFY(program.drive(QStringLiteral("answer Cancel")));
        const int from = program.lineCount();
        QVERIFY(program.drive(QStringLiteral("close")));
        QVERIFY2(program.waitFor(question, 30000, from) >= 0,
                 qPrintable(QStringLiteral("close %1: %2").arg(attempt).arg(program.tail())));
        QVERIFY2(!program.finished(0), qPrintable(QStringLiteral("closed at attempt %1").arg(attempt)));
    }

    // No: closed without the write.
    QVERIFY(program.drive(QStringLiteral("answer No")));
    const int from = program.lineCount();
    QVERIFY(program.drive(QStringLiteral("close")));
    QVERIFY(program.waitFor(question, 30000, from) >= 0);
    QVERIFY2(program.finished(30000), qPrintable(program.tail()));
}

QTEST_GUILESS_MAIN(TestConfigProgram)
#include "tst_configprogram.moc"
