#include "core/clock.h"
#include "shell/linkclaims.h"

#include <QSignalSpy>
#include <QtTest>

// The queue of actions waiting for the link, against a link whose running
// exchange the test sets. The rows come from the window's table.
namespace {

using Exchange = LinkActions::Exchange;
using Outcome = LinkClaims::Outcome;

// An action of each choice of the table, as the window's rows have them.
LinkAction firstWith(LinkActions::WhileBusy choice)
{
    for (const LinkActions::Row &row : LinkActions::table()) {
        if (row.choice == choice)
            return row.action;
    }
    qFatal("no row with that choice");
    return LinkAction::ReadConfiguration;
}

struct Rig
{
    Exchange now = Exchange::None;
    QStringList ran; // what went, in order; "-name" for what was not sent
    LinkClaims claims{[this] { return now; }, [](LinkActions::Step) { return 1000; }};

    Outcome claim(LinkAction action, QObject *owner = nullptr)
    {
        const QString name = QLatin1String(LinkActions::row(action).name);
        return claims.claim(action, owner, [this, name] { ran << name; }, [this, name] { ran << "-" + name; });
    }
    // The link comes free, and the event that freed it has been handled.
    void free(Exchange next = Exchange::None)
    {
        now = next;
        claims.linkMayBeFree();
        QCoreApplication::processEvents();
    }
};

QString nameOf(LinkAction action)
{
    return QLatin1String(LinkActions::row(action).name);
}

} // namespace

class TestLinkClaims : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<LinkAction>();
        Clock::setScale(0.01);
    }
    void cleanupTestCase() { Clock::setScale(1); }

    void againstEachExchange_data();
    void againstEachExchange();
    void waitersGoInTheOrderTheyCame();
    void aSecondPressKeepsTheFirstsTurn();
    void boundedWait();
    void trackerGoneAndOwnerGone();
};

void TestLinkClaims::againstEachExchange_data()
{
    QTest::addColumn<int>("exchange");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("outcome");
    using W = LinkActions::WhileBusy;
    const struct
    {
        const char *name;
        Exchange exchange;
    } exchanges[] = {{"idle", Exchange::None},
                     {"no tracker", Exchange::NoTracker},
                     {"poll", Exchange::StatusPoll},
                     {"answer awaited", Exchange::Answer},
                     {"other exchange", Exchange::Other}};
    const struct
    {
        const char *name;
        W choice;
    } choices[] = {{"wait", W::Wait}, {"refuse", W::Refuse}, {"disable", W::Disable}, {"skip", W::Skip}};
    for (const auto &exchange : exchanges) {
        for (const auto &choice : choices) {
            Outcome outcome = Outcome::Queued;
            if (exchange.exchange == Exchange::None || exchange.exchange == Exchange::NoTracker)
                outcome = Outcome::Ran;
            else if (exchange.exchange == Exchange::Other && choice.choice != W::Wait)
                outcome = Outcome::Dropped;
            QTest::addRow("%s, %s", choice.name, exchange.name)
                << int(exchange.exchange) << int(choice.choice) << int(outcome);
        }
    }
}

// What waits goes once the link is free; what its row refuses never goes.
void TestLinkClaims::againstEachExchange()
{
    QFETCH(int, exchange);
    QFETCH(int, choice);
    QFETCH(int, outcome);
    Rig rig;
    rig.now = Exchange(exchange);
    const LinkAction action = firstWith(LinkActions::WhileBusy(choice));
    QSignalSpy refused(&rig.claims, &LinkClaims::refused);
    QSignalSpy waiting(&rig.claims, &LinkClaims::waitingChanged);

    QCOMPARE(int(rig.claim(action)), outcome);
    switch (Outcome(outcome)) {
    case Outcome::Ran:
        QCOMPARE(rig.ran, QStringList{nameOf(action)});
        QCOMPARE(waiting.count(), 0);
        break;
    case Outcome::Dropped:
        QCOMPARE(rig.ran, QStringList{"-" + nameOf(action)});
        QCOMPARE(refused.count(), choice == int(LinkActions::WhileBusy::Refuse) ? 1 : 0);
        break;
    case Outcome::Queued:
        QVERIFY(rig.ran.isEmpty());
        QCOMPARE(waiting.count(), 1); // the poll is held
        rig.claims.linkMayBeFree();   // still busy: nothing goes
        QCoreApplication::processEvents();
        QVERIFY(rig.ran.isEmpty());
        rig.free();
        QCOMPARE(rig.ran, QStringList{nameOf(action)});
        QCOMPARE(waiting.count(), 2);
        QCOMPARE(waiting.last().at(0).toBool(), false);
        break;
    }
}

// Before, each action spun an event loop of its own: a second one asked
// meanwhile could go first and the first then cancelled itself.
void TestLinkClaims::waitersGoInTheOrderTheyCame()
{
    Rig rig;
    rig.now = Exchange::StatusPoll;
    QCOMPARE(rig.claim(LinkAction::WriteConfiguration), Outcome::Queued);
    QCOMPARE(rig.claim(LinkAction::ReadConfiguration), Outcome::Queued);
    QCOMPARE(rig.claim(LinkAction::EcoCalibration), Outcome::Queued);

    // The cycle ends: they go in their order (these send nothing that is awaited).
    rig.free();
    QCOMPARE(rig.ran, (QStringList{nameOf(LinkAction::WriteConfiguration), nameOf(LinkAction::ReadConfiguration),
                                   nameOf(LinkAction::EcoCalibration)}));

    // Each waits for the answer of the one before.
    Rig busy;
    busy.now = Exchange::Answer;
    busy.claims.claim(LinkAction::FuelLevelSet, nullptr, [&busy] {
        busy.ran << "level";
        busy.now = Exchange::Answer;
    });
    busy.claims.claim(LinkAction::SensorReport, nullptr, [&busy] {
        busy.ran << "report";
        busy.now = Exchange::Answer;
    });
    busy.free(Exchange::None);
    QCOMPARE(busy.ran, QStringList{"level"});
    busy.free(Exchange::None);
    QCOMPARE(busy.ran, (QStringList{"level", "report"}));
    QVERIFY(!busy.claims.isWaiting());
}

void TestLinkClaims::aSecondPressKeepsTheFirstsTurn()
{
    Rig rig;
    rig.now = Exchange::StatusPoll;
    rig.claim(LinkAction::OutputSwitch);
    QCOMPARE(rig.claim(LinkAction::OutputSwitch), Outcome::Dropped);
    QCOMPARE(rig.ran, QStringList{"-" + nameOf(LinkAction::OutputSwitch)});
    rig.free();
    QCOMPARE(rig.ran.last(), nameOf(LinkAction::OutputSwitch));
}

// Every wait ends: past its bound the action is told as not sent, and the
// next in line gets its own bound.
void TestLinkClaims::boundedWait()
{
    Rig rig;
    rig.now = Exchange::Answer;
    QSignalSpy gaveUp(&rig.claims, &LinkClaims::gaveUp);
    rig.claim(LinkAction::TamperReset);
    rig.claim(LinkAction::PasswordChange);
    QVERIFY(gaveUp.wait(5000));
    QCOMPARE(gaveUp.count(), 1);
    QCOMPARE(gaveUp.first().at(0).value<LinkAction>(), LinkAction::TamperReset);
    QCOMPARE(rig.ran, QStringList{"-" + nameOf(LinkAction::TamperReset)});
    QVERIFY(rig.claims.isWaiting(LinkAction::PasswordChange));
    rig.free();
    QCOMPARE(rig.ran.last(), nameOf(LinkAction::PasswordChange));
}

void TestLinkClaims::trackerGoneAndOwnerGone()
{
    Rig rig;
    rig.now = Exchange::StatusPoll;
    auto *page = new QObject;
    rig.claim(LinkAction::SensorChoice, page);
    rig.claim(LinkAction::SensorReport);
    delete page; // its claim goes unsent and unanswered
    rig.free();
    QCOMPARE(rig.ran, QStringList{nameOf(LinkAction::SensorReport)});

    rig.now = Exchange::StatusPoll;
    rig.claim(LinkAction::TamperReset);
    rig.claims.dropAll(QStringLiteral("the tracker is not connected"));
    QCOMPARE(rig.ran.last(), "-" + nameOf(LinkAction::TamperReset));
    QVERIFY(!rig.claims.isWaiting());
}

QTEST_MAIN(TestLinkClaims)
#include "tst_linkclaims.moc"
