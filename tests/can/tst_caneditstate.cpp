/*
 * Checks the CanEditState machine from three sides: the static next() for a single step, the
 * static controls() for what a feature shows in a state, and live objects driven through handle()
 * and set(). The first two are table-driven: a _data slot supplies the rows and the slot of the
 * same base name runs once per row, fetching columns by name. The last test keeps one object
 * across its steps, so each check there depends on the events before it.
 */
#include "services/caneditstate.h"

#include <QtTest>

// QTest keeps column values in QVariant, so these types need a metatype before addColumn and
// QFETCH can use them. The macro has to stand outside the class, at global scope.
Q_DECLARE_METATYPE(CanEditState::Feature)
Q_DECLARE_METATYPE(CanEditState::Event)
Q_DECLARE_METATYPE(CanControls)

// The shared machine of the live CAN settings: where each event leads and
// what each feature then shows.
class TestCanEditState : public QObject
{
    Q_OBJECT

private:
    using S = CanCurrentState;
    using E = CanEditState::Event;
    using F = CanEditState::Feature;
    using Sw = CanControls::Switch;
    using Pic = CanControls::Picture;
    using Prog = CanControls::Progress;

private slots:
    // The target is an int rather than a state so that -1 can mean that next() returns nothing.
    void transitions_data()
    {
        QTest::addColumn<S>("from");
        QTest::addColumn<E>("event");
        QTest::addColumn<int>("to"); // -1: the state stays

        QTest::newRow("read end fills the page") << S::INIT_W << E::ReadEnded << int(S::DISCART);
        QTest::newRow("read start from any state") << S::SETCURRENT_E << E::ReadStarted << int(S::INIT_W);
        // A new read wins over a pending set. The answer to that set then arrives in INIT_W and is
        // dropped, as the late-answer row below expects.
        QTest::newRow("read start while waiting") << S::SETCURRENT_W << E::ReadStarted << int(S::INIT_W);
        QTest::newRow("choice after a read") << S::DISCART << E::SetRequested << int(S::SETCURRENT_W);
        QTest::newRow("apply after an edit") << S::DISCART_E << E::SetRequested << int(S::SETCURRENT_W);
        QTest::newRow("no set during a read") << S::INIT_W << E::SetRequested << -1;
        QTest::newRow("no second set while one waits") << S::SETCURRENT_W << E::SetRequested << -1;
        QTest::newRow("no set while a reset waits") << S::DISCART_W << E::SetRequested << -1;
        QTest::newRow("reset after a set") << S::SETCURRENT << E::ResetRequested << int(S::DISCART_W);
        QTest::newRow("no reset during a read") << S::INIT_W << E::ResetRequested << -1;
        QTest::newRow("set confirmed") << S::SETCURRENT_W << E::SetConfirmed << int(S::SETCURRENT);
        // A failed set lands in the same state as an edit made after a successful one, so
        // SETCURRENT_E alone does not tell the two apart.
        QTest::newRow("set failed") << S::SETCURRENT_W << E::SetFailed << int(S::SETCURRENT_E);
        QTest::newRow("late set answer after a new read") << S::INIT_W << E::SetConfirmed << -1;
        QTest::newRow("set answer while a reset waits") << S::DISCART_W << E::SetFailed << -1;
        QTest::newRow("reset confirmed") << S::DISCART_W << E::ResetConfirmed << int(S::DISCART);
        QTest::newRow("reset failed") << S::DISCART_W << E::ResetFailed << int(S::DISCART_E);
        // Edits move only within a pair, SETCURRENT with SETCURRENT_E or DISCART with DISCART_E,
        // so the state still tells whether the last set or the stored values are the baseline.
        QTest::newRow("edit away from a set") << S::SETCURRENT << E::EditedAway << int(S::SETCURRENT_E);
        QTest::newRow("edit back to the set") << S::SETCURRENT_E << E::EditedBack << int(S::SETCURRENT);
        QTest::newRow("edit away from the stored") << S::DISCART << E::EditedAway << int(S::DISCART_E);
        QTest::newRow("edit back to the stored") << S::DISCART_E << E::EditedBack << int(S::DISCART);
        QTest::newRow("edit keeps a failure") << S::SETCURRENT_E << E::EditedAway << -1;
        QTest::newRow("edit during a read") << S::INIT_W << E::EditedAway << -1;
        QTest::newRow("edit while waiting") << S::DISCART_W << E::EditedBack << -1;
    }

    void transitions()
    {
        QFETCH(S, from);
        QFETCH(E, event);
        QFETCH(int, to);
        const std::optional<S> next = CanEditState::next(from, event);
        // Presence is compared first: a -1 row fails here if a step is returned, and a row with a
        // target fails here if none is.
        QCOMPARE(next.has_value(), to >= 0);
        if (next)
            QCOMPARE(int(*next), to);
    }

    // The expected values are filled by position, and members left out at the end keep their
    // defaults. Reordering the members of CanControls would silently change what these rows mean.
    void controls_data()
    {
        QTest::addColumn<F>("feature");
        QTest::addColumn<S>("state");
        QTest::addColumn<CanControls>("expected");

        using c = CanControls;
        // The base has no accept button and shows the error picture while it waits.
        QTest::newRow("base, read") << F::Base << S::INIT_W << c{Sw::Keep, Sw::Off, Sw::Keep, Pic::Ok, Prog::Keep, true};
        QTest::newRow("base, waiting")
            << F::Base << S::SETCURRENT_W << c{Sw::Keep, Sw::Off, Sw::Off, Pic::Error, Prog::Busy, false, true};
        QTest::newRow("base, confirmed") << F::Base << S::SETCURRENT << c{Sw::Keep, Sw::On, Sw::On, Pic::Ok, Prog::Idle};
        QTest::newRow("base, stored") << F::Base << S::DISCART << c{Sw::Keep, Sw::Off, Sw::On, Pic::Ok, Prog::Idle};
        QTest::newRow("base, failed") << F::Base << S::DISCART_E << c{Sw::Keep, Sw::On, Sw::On, Pic::Error, Prog::Idle};
        // A failed interface request gives the page back: editors on, progress idle.
        QTest::newRow("interface, read")
            << F::Interface << S::INIT_W << c{Sw::Off, Sw::Off, Sw::Keep, Pic::Ok, Prog::Keep, true};
        // Unlike the base, which switches to the error picture, the interface leaves its picture
        // alone while a request waits.
        QTest::newRow("interface, waiting")
            << F::Interface << S::DISCART_W << c{Sw::Off, Sw::Off, Sw::Off, Pic::Keep, Prog::Busy, false, true};
        QTest::newRow("interface, failed")
            << F::Interface << S::SETCURRENT_E << c{Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle};
        QTest::newRow("interface, discard failed")
            << F::Interface << S::DISCART_E << c{Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle};
        QTest::newRow("interface, confirmed")
            << F::Interface << S::SETCURRENT << c{Sw::Off, Sw::On, Sw::On, Pic::Ok, Prog::Idle};
        // The tables are disabled until a read has filled them.
        QTest::newRow("filter, read") << F::Filter << S::INIT_W << c{Sw::Off, Sw::Off, Sw::Off, Pic::Ok, Prog::Keep, true};
        QTest::newRow("filter, edited")
            << F::Filter << S::DISCART_E << c{Sw::On, Sw::On, Sw::On, Pic::Error, Prog::Idle};
        QTest::newRow("pusher, stored") << F::Pusher << S::DISCART << c{Sw::Off, Sw::Off, Sw::On, Pic::Ok, Prog::Idle};
        QTest::newRow("pusher, waiting")
            << F::Pusher << S::SETCURRENT_W << c{Sw::Off, Sw::Off, Sw::Off, Pic::Keep, Prog::Busy, false, true};
        // 7 is cast to a state outside the handled ones; the result must equal default-constructed
        // controls, not those of some neighbouring state.
        QTest::newRow("value beyond the states") << F::Pusher << S(7) << CanControls();
    }

    void controls()
    {
        QFETCH(F, feature);
        QFETCH(S, state);
        QFETCH(CanControls, expected);
        // A failure reports the row's name but not which member differs.
        QVERIFY(CanEditState::controls(feature, state) == expected);
    }

    // A feature walks a whole round: read, edit, apply, failure, reset; the
    // log line names the feature and the state just stored.
    void roundTripAndLog()
    {
        CanEditState can1(F::Interface, 1);
        QCOMPARE(can1.logLine(), QStringLiteral("Set CAN1 state: INIT_W"));
        QVERIFY(!can1.canRequest());
        // handle() returns an optional that is empty when the event is refused, so these checks
        // assert acceptance.
        QVERIFY(can1.handle(E::ReadEnded));
        QVERIFY(can1.handle(E::EditedAway));
        QVERIFY(can1.canRequest());
        const std::optional<CanControls> waiting = can1.handle(E::SetRequested);
        QVERIFY(waiting && waiting->busy);
        QCOMPARE(can1.logLine(), QStringLiteral("Set CAN1 state: SETCURRENT_W"));
        QVERIFY(!can1.handle(E::ResetRequested)); // one request at a time
        // This is accepted only because the refused reset left the machine in SETCURRENT_W.
        QVERIFY(can1.handle(E::SetFailed));
        QCOMPARE(can1.state(), S::SETCURRENT_E);
        QVERIFY(can1.handle(E::ResetRequested));
        QVERIFY(can1.handle(E::ResetConfirmed));
        QCOMPARE(can1.state(), S::DISCART);

        CanEditState base(F::Base);
        // set() stores a state without asking the transition table: a fresh object is in INIT_W,
        // from which SetRequested would be refused.
        base.set(S::SETCURRENT_W);
        QCOMPARE(base.logLine(), QStringLiteral("Set CAN Base state: SETCURRENT_W"));
        QCOMPARE(CanEditState(F::Filter).logLine(), QStringLiteral("Set CAN Filter state: INIT_W"));
        QCOMPARE(CanEditState(F::Pusher).logLine(), QStringLiteral("Set CAN Pusher state: INIT_W"));
        // A value without a name comes out as its number.
        QCOMPARE(canStateName(S(9)), QStringLiteral("9"));
    }
};

// Runs without a GUI application, so the machine under test must not come to depend on widgets.
QTEST_GUILESS_MAIN(TestCanEditState)
#include "tst_caneditstate.moc"
