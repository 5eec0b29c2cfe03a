// The scripts page's chains: each answer of the tracker leads to the next
// request, and a refusal ends the chain with a message.
#include "scripts/scriptflow.h"

#include <QtTest>

#include <functional>

namespace {

// Every signal of the flow as one line, in order.
class Recorder
{
public:
    explicit Recorder(ScriptFlow &flow)
    {
        QObject::connect(&flow, &ScriptFlow::loginRequested, [this] { lines << "login"; });
        QObject::connect(&flow, &ScriptFlow::listRequested, [this](const QString &d) { lines << "list " + d; });
        QObject::connect(&flow, &ScriptFlow::removalRequested,
                         [this](const QString &d, const QString &n) { lines << "remove " + d + n; });
        QObject::connect(&flow, &ScriptFlow::uploadRequested, [this](const QString &d, const QString &p, bool o) {
            lines << QString("upload %1 %2 %3").arg(d, p, o ? "overwrite" : "new");
        });
        QObject::connect(&flow, &ScriptFlow::runRequested, [this](const QString &p) { lines << "run " + p; });
        QObject::connect(&flow, &ScriptFlow::stopRequested, [this] { lines << "stop"; });
        QObject::connect(&flow, &ScriptFlow::listReady, [this](const QStringList &n) { lines << "show " + n.join(','); });
        QObject::connect(&flow, &ScriptFlow::scriptChosen, [this](const QString &n) { lines << "chosen " + n; });
        QObject::connect(&flow, &ScriptFlow::scriptCleared, [this] { lines << "cleared"; });
        QObject::connect(&flow, &ScriptFlow::configurationScriptPlaced, [this] { lines << "placed"; });
        QObject::connect(&flow, &ScriptFlow::runningChanged,
                         [this](bool on) { lines << (on ? "running" : "stopped"); });
        QObject::connect(&flow, &ScriptFlow::failed,
                         [this](const QString &t, const QString &x) { lines << "failed " + t + ": " + x; });
    }

    // The lines an action gives, forgotten afterwards.
    QStringList after(const std::function<void()> &action)
    {
        lines.clear();
        action();
        return lines;
    }

    QStringList lines;
};

using L = QStringList;

} // namespace

class TestScriptFlow : public QObject
{
    Q_OBJECT

private slots:
    void listingStopsARunningScript();
    void editorRunUploadsAndStarts();
    void editorRunStopsTheRunningScriptFirst();
    void configurationScriptIsPlaced();
    void deletingTheChosenScriptClearsIt();
    void refusalsEndTheChain();
    void startNeedsAChosenScript();
    void lateAnswersChangeNothing();
    void resetForgetsTheTracker();
};

void TestScriptFlow::listingStopsARunningScript()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    flow.stateReceived(true);
    QCOMPARE(r.after([&] { flow.requestList(); }), L{"login"});
    QCOMPARE(r.after([&] { flow.loginSucceeded(); }), L{"list /eeprom/"});
    QCOMPARE(r.after([&] { flow.listReceived({"a.amx", "notes.txt", "B.AMX", ""}); }),
             L({"stop", "show a.amx,B.AMX"}));
}

void TestScriptFlow::editorRunUploadsAndStarts()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    QCOMPARE(r.after([&] { flow.runBuiltScript("/pc/my scripts/ALARM.amx"); }), L{"login"});
    QCOMPARE(r.after([&] { flow.loginSucceeded(); }), L{"list /eeprom/"});
    // The tracker has the name in another case: it is overwritten.
    QCOMPARE(r.after([&] { flow.listReceived({"alarm.amx"}); }),
             L{"upload /eeprom/ /pc/my scripts/ALARM.amx overwrite"});
    QCOMPARE(r.after([&] { flow.uploadFinished(); }), L({"chosen ALARM.amx", "run /eeprom/ALARM.amx"}));
    QVERIFY(flow.busy()); // until the start is answered
    QCOMPARE(r.after([&] { flow.started(); }), L{"running"});
    QVERIFY(!flow.busy());
    // The chain is over: a stop answer reads no list.
    QCOMPARE(r.after([&] { flow.stopped(); }), L{"stopped"});
}

void TestScriptFlow::editorRunStopsTheRunningScriptFirst()
{
    ScriptFlow flow("/flash/");
    Recorder r(flow);
    flow.stateReceived(true);
    QCOMPARE(r.after([&] { flow.runBuiltScript("/pc/new.amx"); }), L{"stop"});
    QVERIFY(flow.busy()); // the stop is out: nothing else may start
    QCOMPARE(r.after([&] { flow.stopped(); }), L({"stopped", "login"}));
    flow.loginSucceeded();
    QCOMPARE(r.after([&] { flow.listReceived({}); }), L{"upload /flash/ /pc/new.amx new"});
}

void TestScriptFlow::configurationScriptIsPlaced()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    QCOMPARE(r.after([&] {
        flow.placeConfigurationScript("/cfg/auto.amx");
        flow.loginSucceeded();
        flow.listReceived({"other.amx"});
    }),
             L({"login", "list /eeprom/", "upload /eeprom/ /cfg/auto.amx new"}));
    QCOMPARE(r.after([&] { flow.uploadFinished(); }), L{"placed"});
    // An upload from the page afterwards refreshes the list when it ends.
    flow.uploadFromPage("/pc/b.amx", false);
    QCOMPARE(r.after([&] { flow.uploadFinished(); }), L{"login"});
}

void TestScriptFlow::deletingTheChosenScriptClearsIt()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    flow.chooseScript("a.amx");
    QCOMPARE(r.after([&] { flow.requestRemoval("a.amx"); }), L{"login"});
    QCOMPARE(r.after([&] { flow.loginSucceeded(); }), L{"remove /eeprom/a.amx"});
    QCOMPARE(r.after([&] { flow.removed(); }), L({"cleared", "login"}));
    QCOMPARE(flow.currentScript(), QString());

    // Another script leaves the chosen one as it is.
    flow.chooseScript("b.amx");
    flow.requestRemoval("c.amx");
    flow.loginSucceeded();
    QCOMPARE(r.after([&] { flow.removed(); }), L{"login"});
    QCOMPARE(flow.currentScript(), QString("b.amx"));
}

void TestScriptFlow::refusalsEndTheChain()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    flow.runBuiltScript("/pc/a.amx");
    QCOMPARE(r.after([&] { flow.loginRefused(); }),
             L{"failed Скрипты терминала: Терминал не принял вход в файловую систему"});
    QVERIFY(!flow.busy());

    flow.requestRemoval("a.amx");
    flow.loginSucceeded();
    QCOMPARE(r.after([&] { flow.removalFailed(); }), L{"failed Удаление скрипта: Не удалось удалить скрипт a.amx"});

    flow.uploadFromPage("/pc/a.amx", true);
    QCOMPARE(r.after([&] { flow.uploadFailed(); }),
             L{"failed Загрузка скрипта: Не удалось загрузить скрипт в терминал"});

    // A name the file commands cannot carry is never sent, from the page or the editor.
    const QString refusedName = "failed Загрузка скрипта: Имя скрипта a,b.amx содержит недопустимый символ "
                                "(\",\", \";\" или \"|\")";
    QCOMPARE(r.after([&] { flow.uploadFromPage("/pc/a,b.amx", false); }), L{refusedName});
    flow.runBuiltScript("/pc/a,b.amx");
    flow.loginSucceeded();
    QCOMPARE(r.after([&] { flow.listReceived({}); }), L{refusedName});
    QVERIFY(!flow.busy());

    // A refused start is told by the window's state display: the flow only ends its chain.
    flow.runBuiltScript("/pc/a.amx");
    flow.loginSucceeded();
    flow.listReceived({});
    flow.uploadFinished();
    QCOMPARE(r.after([&] { flow.startRefused(); }), L{});
    QVERIFY(!flow.running());
    QCOMPARE(r.after([&] { flow.stopped(); }), L{});

    // No login could be asked for: the chain ends without a word.
    flow.runBuiltScript("/pc/a.amx");
    QCOMPARE(r.after([&] { flow.abandon(); }), L{});
    QVERIFY(!flow.busy());
}

void TestScriptFlow::startNeedsAChosenScript()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    bool sent = true;
    QCOMPARE(r.after([&] { sent = flow.startOrStop(); }), L{});
    QVERIFY(!sent);
    QCOMPARE(r.after([&] { flow.stopIfRunning(); }), L{});
    flow.chooseScript("a.amx");
    QCOMPARE(r.after([&] { flow.startOrStop(); }), L{"run /eeprom/a.amx"});
    flow.started();
    QCOMPARE(r.after([&] { flow.startOrStop(); }), L{"stop"});
}

void TestScriptFlow::lateAnswersChangeNothing()
{
    ScriptFlow flow("/eeprom/");
    Recorder r(flow);
    QCOMPARE(r.after([&] {
        QVERIFY(!flow.loginSucceeded());
        flow.loginRefused();
        flow.listReceived({"a.amx"});
        QVERIFY(!flow.uploadFinished());
        QVERIFY(!flow.uploadFailed());
        QVERIFY(!flow.removed());
        flow.removalFailed();
    }),
             L{});
    // Answers that belong to another chain's step are not taken either.
    flow.requestRemoval("a.amx");
    QVERIFY(!flow.uploadFinished());
    QVERIFY(flow.loginSucceeded());
    QVERIFY(!flow.loginSucceeded());
    QVERIFY(flow.removed());
}

void TestScriptFlow::resetForgetsTheTracker()
{
    ScriptFlow flow("/eeprom/");
    flow.chooseScript("a.amx");
    flow.stateReceived(true);
    flow.placeConfigurationScript("/cfg/auto.amx");
    flow.reset();
    QVERIFY(!flow.busy() && !flow.running());
    QCOMPARE(flow.currentScript(), QString());
    Recorder r(flow);
    // The configuration's chain is gone: a later stop reads no list.
    QCOMPARE(r.after([&] { flow.stopped(); }), L{});
}

QTEST_GUILESS_MAIN(TestScriptFlow)
#include "tst_scriptflow.moc"
