/*
 * Checks how answers about scripts, a file check and a sensor update turn into stored groups,
 * emitted signals and follow-up requests. The configuration rows go through the walked answer
 * check, while the records rows compare emitted lines alone. The last two tests drive an AnswerRig
 * themselves, one through a read walk and one in write mode. Unrelated answers recur in the tables
 * because they must not be taken for a result.
 */
#include "answertables.h"

#include <QtTest>

// Script answers (run state, run, stop, autorun, parameters, values), the
// file check and the fuel sensor firmware update.

class TestScriptAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configuration_data();
    void configuration() { checkWalkedAnswer(); }
    void records_data();
    void records();
    void runStateInTheReadGoesOn_data();
    void runStateInTheReadGoesOn();
    void sensorUpdateEndsWriteModeOnlyWhenAnswered();
};

void TestScriptAnswers::configuration_data()
{
    addWalkedAnswerColumns();
    // The argument may hold a blank: x y stays one value.
    walkedRow("autorun", CMD_AUTORUN_READ, "AUTORUN", "AUTORUN=1,/flash/a.amx,x y", "script_autorun",
        R"({"mode":"1","path":"/flash/a.amx","arg":"x y"})", "next");
    // The keyword matches in lower case too, and a missing argument is stored as an empty string.
    walkedRow("autorun without arguments", CMD_AUTORUN_READ, "AUTORUN", "autorun=0,/sdcard/b_2.amx", "script_autorun",
        R"({"mode":"0","path":"/sdcard/b_2.amx","arg":""})", "next");
    // A mode without a path stores no group, yet the answer counts as received: the step is
    // "next", not the "again" of an unrelated answer.
    walkedRow("autorun without a path", CMD_AUTORUN_READ, "AUTORUN", "AUTORUN=1", "script_autorun", "", "next");
    walkedRow("autorun unrelated", CMD_AUTORUN_READ, "AUTORUN", "ERROR", "script_autorun", "", "again");
    walkedRow("autorun echo missing", CMD_AUTORUN_WRITE, "", "ERROR", "script_autorun", "", "waits");
    walkedRow("script parameters", CMD_SETAMX_READ, "SETAMX", "SETAMX=1,abc", "script_params",
        R"({"mode":"1","param":"abc"})", "next");
    walkedRow("script parameters echo missing", CMD_SETAMX_WRITE, "", "ERROR", "script_params", "", "writer");
}

void TestScriptAnswers::records_data()
{
    addEmittedColumns();

    // The extra field a is skipped, so the signal carries the state 1 and the path alone.
    QTest::newRow("state with path") << int(CMD_RUN_STATE_READ) << "RUN=1,a,/flash/b.amx"
                                     << QStringList{"setScriptState 1|/flash/b.amx"};
    // Without a path the second part of the signal is empty, which leaves the bar at the end of
    // the logged line.
    QTest::newRow("state alone") << int(CMD_RUN_STATE_READ) << "RUN=0" << QStringList{"setScriptState 0|"};
    QTest::newRow("state unrelated") << int(CMD_RUN_STATE_READ) << "ERROR" << QStringList{};
    // The same text RUN=0 means state 0 in the row above and a successful start here; the pending
    // command decides which.
    QTest::newRow("run started") << int(CMD_RUN_EXEC) << "RUN=0" << QStringList{"state DEV_SCRIPT_RUNNING"};
    QTest::newRow("run code first") << int(CMD_RUN_EXEC) << "RUN=0,/flash/a.amx"
                                    << QStringList{"state DEV_SCRIPT_RUNNING"};
    QTest::newRow("run refused") << int(CMD_RUN_EXEC) << "RUN=2,/flash/a.amx"
                                 << QStringList{"state DEV_SCRIPT_RUN_ERROR"};
    // A result that is not a number is no confirmation that the script runs.
    QTest::newRow("run garbled") << int(CMD_RUN_EXEC) << "RUN=busy" << QStringList{"state DEV_SCRIPT_RUN_ERROR"};
    // QString::toInt gives 0 for an empty string, and 0 is the success code, so a conversion
    // without its ok flag would report a running script.
    QTest::newRow("run empty") << int(CMD_RUN_EXEC) << "RUN=" << QStringList{"state DEV_SCRIPT_RUN_ERROR"};
    QTest::newRow("run unrelated") << int(CMD_RUN_EXEC) << "ERROR" << QStringList{};
    QTest::newRow("stopped") << int(CMD_ABORT_EXEC) << "abort=0" << QStringList{"state DEV_SCRIPT_STOPPED"};
    QTest::newRow("stop unrelated") << int(CMD_ABORT_EXEC) << "ERROR" << QStringList{};
    // The P is cut from each key, so P1=12 is reported as 1=12.
    QTest::newRow("values") << int(CMD_AMX_READ) << "AMX P1=12,P2=abc" << QStringList{"updateAmxValues 1=12|2=abc"};
    // The x has no key and is skipped. The later P1 replaces the earlier one, which leaves 1=2.
    QTest::newRow("values repeated key") << int(CMD_AMX_READ) << "AMX P1=1,x,P1=2"
                                         << QStringList{"updateAmxValues 1=2"};
    // The keyword alone is a valid answer with no values, so the signal still comes, with an empty
    // set.
    QTest::newRow("values none") << int(CMD_AMX_READ) << "AMX" << QStringList{"updateAmxValues "};
    QTest::newRow("values unrelated") << int(CMD_AMX_READ) << "ERROR" << QStringList{};
    // After code 0 the two remaining fields are reported, the last one in lower case.
    QTest::newRow("file checked") << int(CMD_TSTFILE_READ) << "TSTFILE=0,1024,1A2B3C4D"
                                  << QStringList{"answerCheckFile 1024|1a2b3c4d"};
    QTest::newRow("file check failed") << int(CMD_TSTFILE_READ) << "TSTFILE=2"
                                       << QStringList{"state DEV_FLS_FW_CHECK_ERROR"};
    // Neither -1 nor the x of the next row gives a signal, whereas code 2 reports a check error.
    QTest::newRow("file check unknown code") << int(CMD_TSTFILE_READ) << "TSTFILE=-1" << QStringList{};
    QTest::newRow("file check garbled code") << int(CMD_TSTFILE_READ) << "TSTFILE=x,1,2" << QStringList{};
    QTest::newRow("sensor updated") << int(CMD_ESCORTUPDATE_EXEC) << "ESCORTUPDATE=0"
                                    << QStringList{"state DEV_FLS_FW_UPDATE_OK"};
    QTest::newRow("sensor update failed") << int(CMD_ESCORTUPDATE_EXEC) << "ESCORTUPDATE=3"
                                          << QStringList{"state DEV_FLS_FW_UPDATE_ERROR"};
    QTest::newRow("sensor update empty") << int(CMD_ESCORTUPDATE_EXEC) << "ESCORTUPDATE="
                                         << QStringList{"state DEV_FLS_FW_UPDATE_ERROR"};
    // The text starts with 0 but is no number. Reading just its first digit would turn it into a
    // success.
    QTest::newRow("sensor update not a number") << int(CMD_ESCORTUPDATE_EXEC) << "ESCORTUPDATE=0x"
                                                << QStringList{"state DEV_FLS_FW_UPDATE_ERROR"};
}

// Records and acknowledgements: the signal only, nothing stored, nothing asked next.
void TestScriptAnswers::records()
{
    checkEmittedOnly();
}

void TestScriptAnswers::runStateInTheReadGoesOn_data()
{
    // The column names and types must match the QFETCH lines of the test function, which look them
    // up by name.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("running") << "RUN=1,/flash/a.amx" << QStringList{"RUN", "NAME"}
                             << QStringList{"setScriptState 1|/flash/a.amx"};
    // RUN goes out a second time, then the walk continues with NAME, so an unrelated answer does
    // not stop the read.
    QTest::newRow("unrelated asked once more") << "ERROR" << QStringList{"RUN", "RUN", "NAME"} << QStringList{};
}

void TestScriptAnswers::runStateInTheReadGoesOn()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, emitted);

    AnswerRig rig(AnswerRig::Mode::Walk);
    // The log is attached before the walk starts, so that it catches what is emitted during it.
    EmittedLog log(rig.link);
    QCOMPARE(rig.readThroughWalk(CMD_RUN_CHECK_READ, "RUN", answer), sent);
    // The walk logs these two states besides the script state. Removing them lets the whole
    // remaining list be compared, so an unexpected extra signal fails the test.
    log.lines.removeAll(QStringLiteral("state DEV_CONNECTED"));
    log.lines.removeAll(QStringLiteral("state DEV_READ_CONFIG"));
    QCOMPARE(log.lines, emitted);
}

void TestScriptAnswers::sensorUpdateEndsWriteModeOnlyWhenAnswered()
{
    AnswerRig rig(AnswerRig::Mode::Walk);
    // BUSY lacks the keyword, so write mode must hold until the real answer arrives in the second
    // call.
    rig.answer(CMD_ESCORTUPDATE_EXEC, true, QStringLiteral("BUSY"));
    QVERIFY(rig.link.isWriteMode());
    rig.answer(CMD_ESCORTUPDATE_EXEC, true, QStringLiteral("ESCORTUPDATE=0"));
    QVERIFY(!rig.link.isWriteMode());
}

QTEST_MAIN(TestScriptAnswers)
#include "tst_scriptanswers.moc"
