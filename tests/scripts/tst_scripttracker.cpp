// The simulated tracker's on-board script, which the script page's tests
// and trksim drive: start, state and stop.
#include "simtracker.h"

#include <QtTest>

// Checks the simulated tracker's answers to RUN and ABORT by calling respond() directly, covering
// both the state kept between requests and a set answer that overrides it.
class TestScriptTracker : public QObject
{
    Q_OBJECT

private slots:
    void startStateAndStop();
    void fixtureAnswerWins();
};

void TestScriptTracker::startStateAndStop()
{
    SimTracker tracker;
    tracker.putFile("/eeprom/alarm.amx", "AMX");
    // Order matters, since a bare RUN depends on what came before: RUN=1 while nothing runs, then
    // RUN=0 with the path but without the arguments.
    const QList<QPair<QString, QString>> exchange = {
        {"RUN", "RUN=1"},
        {"RUN /eeprom/other.amx", "RUN=1"},
        {"RUN /eeprom/alarm.amx,1,2", "RUN=0"},
        {"RUN", "RUN=0,/eeprom/alarm.amx"},
        {"ABORT", "ABORT=0"},
        {"RUN", "RUN=1"},
        {"RUN /eeprom/alarm.amx", "RUN=0"},
    };
    for (const auto &[request, answer] : exchange)
        QCOMPARE(tracker.respond(request), answer);
    QCOMPARE(tracker.runningScript, QString("/eeprom/alarm.amx"));
}

void TestScriptTracker::fixtureAnswerWins()
{
    SimTracker tracker;
    // Without this the answer would be RUN=1, as no script is running.
    tracker.setAnswer("RUN", "RUN=99");
    QCOMPARE(tracker.respond("RUN"), QString("RUN=99"));
}

QTEST_GUILESS_MAIN(TestScriptTracker)
#include "tst_scripttracker.moc"
