// Every row of the window's table of user actions (shell/linkactions.cpp)
// against every kind of exchange that can run on the link when the user acts:
// none, a status poll's cycle, the answer to another request, and another
// exchange (the whole black box being read). The real window, offscreen,
// against tools/trksim on a pseudo-terminal that answers at once during the
// read and 600 ms late from the first black box request on, the status cycle and
// the black box counters 3 s late (so that what comes before an action's
// claim, a file dialog, a question, stays within them). One window per case.
//
// For each case the user does what the row's control does, and then:
// - idle: the action goes at once;
// - a poll's cycle or an awaited answer: it waits, goes once the link is
//   free, and nothing of it reaches the tracker while an answer is owed;
// - another exchange: its row decides: refused with the busy message, its
//   control off with a tool tip saying why, waiting for the end, or left out.
// Throughout, trksim sees no line cross an owed answer. What the user does
// for each action stands in actionrows_triggers.cpp.
#include "actionrows.h"

#include "commands/commandid.h"
#include "commands/deviceinterface.h"
#include "core/settings.h"
#include "history/historycontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "monitor/statuspollcontroller.h"
#include "shell/disabledhints.h"
#include "shell/linkclaims.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString busyTitle = QStringLiteral("Терминал занят");

QString kindName(ActionRows::Kind kind)
{
    switch (kind) {
    case ActionRows::Kind::Idle: return QStringLiteral("idle");
    case ActionRows::Kind::Poll: return QStringLiteral("poll");
    case ActionRows::Kind::Answer: return QStringLiteral("answer");
    case ActionRows::Kind::Other: return QStringLiteral("history read");
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(ActionRows::Kind)

class TestActionRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        qRegisterMetaType<LinkAction>();
    }
    void everyRowAgainstEveryExchange_data();
    void everyRowAgainstEveryExchange();
};

void TestActionRows::everyRowAgainstEveryExchange_data()
{
    QTest::addColumn<LinkAction>("action");
    QTest::addColumn<ActionRows::Kind>("kind");
    using Kind = ActionRows::Kind;
    for (const LinkActions::Row &row : LinkActions::table()) {
        for (Kind kind : {Kind::Idle, Kind::Poll, Kind::Answer, Kind::Other})
            QTest::addRow("%s, %s", row.name, qPrintable(kindName(kind))) << row.action << kind;
    }
}

void TestActionRows::everyRowAgainstEveryExchange()
{
    QFETCH(LinkAction, action);
    QFETCH(ActionRows::Kind, kind);
    const LinkActions::Row &row = LinkActions::row(action);
    const ActionRows::Trigger *trigger = ActionRows::triggerOf(action);
    QVERIFY2(trigger, "every row has what the user does for it");
    if (!trigger->reason.isEmpty())
        QSKIP(qPrintable(trigger->reason));
    if (kind == ActionRows::Kind::Other && !trigger->notAgainstTheRead.isEmpty())
        QSKIP(qPrintable(trigger->notAgainstTheRead));

    ActionRig rig;
    QVERIFY(rig.start());
    if (trigger->prepare)
        QVERIFY2(trigger->prepare(rig), "prepared as the user would");
    QVERIFY2(rig.bring(kind), qPrintable(kindName(kind)));
    rig.prompts.asked.clear();
    rig.claimed->clear();
    rig.ran->clear();
    const int sentBefore = rig.tracker.requests().size();

    using Kind = ActionRows::Kind;
    using W = LinkActions::WhileBusy;
    QWidget *control = row.controls.isEmpty() ? nullptr : rig.window->findChild<QWidget *>(row.controls.value(0));
    if (kind == Kind::Other && row.choice == W::Disable) {
        // Off while the read runs, saying why; the read goes on alone.
        QVERIFY(control);
        QVERIFY2(!control->isEnabled(), row.name);
        QVERIFY(!DisabledHints::toolTipOf(control).isEmpty());
        trigger->act(rig);
        QVERIFY(rig.claimed->isEmpty());
    } else {
        trigger->act(rig);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.claimed->isEmpty(), 10000);
        const auto outcome = rig.claimed->first().at(1).value<LinkClaims::Outcome>();
        QCOMPARE(rig.claimed->first().at(0).value<LinkAction>(), action);
        switch (kind) {
        case Kind::Idle:
            QCOMPARE(outcome, LinkClaims::Outcome::Ran);
            break;
        case Kind::Poll:
        case Kind::Answer:
            // It waits, and goes once the link is free.
            QCOMPARE(outcome, LinkClaims::Outcome::Queued);
            QVERIFY(rig.ran->isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!rig.ran->isEmpty(), 30000);
            break;
        case Kind::Other:
            if (row.choice == W::Wait) {
                QCOMPARE(outcome, LinkClaims::Outcome::Queued);
                rig.endOther();
                QTRY_VERIFY_WITH_TIMEOUT(!rig.ran->isEmpty(), 30000);
            } else {
                QCOMPARE(outcome, LinkClaims::Outcome::Dropped);
                bool told = false;
                for (const Prompt::Request &request : qAsConst(rig.prompts.asked))
                    told = told || request.title == busyTitle;
                QCOMPARE(told, row.choice == W::Refuse);
                QVERIFY(rig.ran->isEmpty());
            }
            break;
        }
    }
    if (kind == Kind::Other && row.choice != W::Wait) {
        // The read goes on, and nothing else went between its pages.
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker.requests().size() >= sentBefore + 2, 30000);
        for (const QString &line : rig.tracker.requests().mid(sentBefore))
            QVERIFY2(line.startsWith(QLatin1String("HISTORY ")), qPrintable(line));
    }
    // One exchange on the wire, whatever the action sent: looked at once its
    // answers have come (trksim has seen every line before it answered).
    rig.endOther();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->link()->getDeviceWaitAnswerState(), 30000);
    QVERIFY2(rig.crossings().isEmpty(), qPrintable(rig.crossings().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestActionRows)
#include "tst_actionrows.moc"
