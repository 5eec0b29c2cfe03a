/*
 * Exercises the live CAN requests end to end against a simulated tracker, with no device attached.
 * A test builds a CanRig, attaches signal spies and calls liveCan(). The request becomes a text
 * line that rig.wire() shows afterwards, and the outcome comes back as a signal, whose first
 * argument is the success flag for set and reset requests. Spies have to be attached before the
 * call, because a refusal is signalled before it returns. The settings file and the clock scale
 * outlive a single test, so init() and cleanup() reset them around each one.
 */
#include "linkrig.h"

#include "can/canfilterrules.h"
#include "can/canpusherrows.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"

#include <QtTest>

namespace {

// With the default formula this row passes the checks made before sending, so a test varies just
// the identifier and the formula. For id 0x1 the fields after "L:1," are 0x1,8,16,1,X,Rpm, in that
// order.
can_flt_t filter(const QString &id, const QString &formula = QStringLiteral("X"))
{
    can_flt_t f;
    f.id = id;
    f.offset = QStringLiteral("8");
    f.size = QStringLiteral("16");
    f.type = QStringLiteral("1");
    f.formula = formula;
    f.name = QStringLiteral("Rpm");
    return f;
}

// The link on the simulated tracker, answering like a connected tracker.
struct CanRig : LinkRig
{
    explicit CanRig(Tracker mode = Tracker::Answers) : LinkRig(mode) { link.setDeviceConnected(true); }
};

} // namespace

// The live CAN requests and the CAN log start, sent to the simulated tracker
// and read back through the link's own answer parser.
class TestCanRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row. The old file has to go
    // before the two timeouts are written; in the other order they would be deleted with it. Both
    // are in place by the time a test builds its rig.
    void init()
    {
        QFile::remove(AppPaths::settingsFile());
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 1000);
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbWriteTimeout"), 1000);
    }
    // Runs even after a failed check has left the test early, so the 0.02 scale of the log tests
    // cannot leak into the next one and shorten its times.
    void cleanup() { Clock::setScale(1); }

    void baseProgram()
    {
        CanRig rig;
        // Both signals carry the success flag first; the update also carries the program number as
        // its second argument.
        QSignalSpy set(&rig.link, &DeviceInterface::currentCanBaseProgUpdated);
        QSignalSpy reset(&rig.link, &DeviceInterface::currentCanBaseProgDiscart);
        rig.link.liveCan().writeCurrentCanBaseProg(12);
        // The answer need not be there when the call returns, so the check keeps the event loop
        // running until the count is reached or its time is up.
        QTRY_COMPARE(set.count(), 1);
        QCOMPARE(set.at(0).at(0).toBool(), true);
        QCOMPARE(set.at(0).at(1).toUInt(), 12u);
        rig.link.liveCan().discartCurrentCanBaseProg();
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(reset.at(0).at(0).toBool(), true);
        // The whole list is compared, so a repeated or extra request would fail as well. This has
        // to stay ahead of the second reset below, which puts another CANRESET BASE on the wire.
        QCOMPARE(rig.wire(), (QStringList{"BASECONFIG L:1,12", "CANRESET BASE"}));

        // A refused reset, and a live setting that leaves later reads alone.
        rig.tracker.setAnswer(QStringLiteral("CANRESET BASE"), QStringLiteral("CANRESET=0"));
        rig.link.liveCan().discartCurrentCanBaseProg();
        QTRY_COMPARE(reset.count(), 2);
        QCOMPARE(reset.at(1).at(0).toBool(), false);
        QCOMPARE(rig.tracker.respond(QStringLiteral("BASECONFIG")), QStringLiteral("Not supported!"));
    }

    void interfaces()
    {
        CanRig rig;
        // The configured answer differs from the live values set below (500000 against 250000
        // baud), so the checks can tell which of the two they were given.
        rig.tracker.setAnswer(QStringLiteral("CANMODE"), QStringLiteral("CANMODE=1,500000,1"));
        QSignalSpy set0(&rig.link, &DeviceInterface::can0CurrentParamsSet);
        QSignalSpy set1(&rig.link, &DeviceInterface::can1CurrentParamsSet);
        QSignalSpy reset1(&rig.link, &DeviceInterface::can1CurrentParamsReset);
        can_params_t params;
        params.mode = QStringLiteral("1");
        params.baud = QStringLiteral("250000");
        params.active = QStringLiteral("0");
        rig.link.liveCan().setCurrentCan0Params(params);
        QTRY_COMPARE(set0.count(), 1);
        QVERIFY(set0.at(0).at(0).toBool());
        // The second argument holds the parameters the link reports as running. It must show
        // 250000; 500000 would mean the configured value had been reported instead.
        const can_params_t echoed = qvariant_cast<can_params_t>(set0.at(0).at(1));
        QCOMPARE(echoed.baud, QStringLiteral("250000"));
        QCOMPARE(echoed.active, QStringLiteral("0"));
        rig.link.liveCan().setCurrentCan1Params(params);
        QTRY_COMPARE(set1.count(), 1);
        rig.link.liveCan().resetCurrentCan1Params();
        QTRY_COMPARE(reset1.count(), 1);
        QVERIFY(reset1.at(0).at(0).toBool());
        // The first interface has no number in its command, the second is CANMODE1, while the
        // reset names the interface as an argument.
        QCOMPARE(rig.wire(), (QStringList{"CANMODE L:1,1,250000,0,", "CANMODE1 L:1,1,250000,0,", "CANRESET CAN1"}));
        // After a live set and a reset, a plain read still gives the configured 500000, so live
        // values do not replace it.
        QCOMPARE(rig.tracker.respond(QStringLiteral("CANMODE")), QStringLiteral("CANMODE=1,500000,1"));
    }

    // Filters 3 and 0 go out in one line, 0 first; the tracker pads each
    // identifier to eight digits, which still confirms the typed one.
    void filtersAndPushers()
    {
        CanRig rig;
        QSignalSpy filters(&rig.link, &DeviceInterface::currentCanFilterUpdated);
        QSignalSpy pushers(&rig.link, &DeviceInterface::currentCanPusherUpdated);
        CanFilterMap sent;
        sent.insert(3, filter(QStringLiteral("0x7e8")));
        sent.insert(0, filter(QStringLiteral("0x1")));
        rig.link.liveCan().writeCurrentCanFilter(sent);
        // Two filters share one line and are reported by one signal, with a map keyed by filter
        // number. Waiting for a count of 2 here would time out.
        QTRY_COMPARE(filters.count(), 1);
        QCOMPARE(rig.wire().last(), QStringLiteral("CANFILTER0 L:1,0x1,8,16,1,X,Rpm,|CANFILTER3 L:1,0x7e8,8,16,1,X,Rpm,"));
        const CanFilterMap echoed = qvariant_cast<CanFilterMap>(filters.at(0).at(1));
        QCOMPARE(echoed.keys(), (QList<quint32>{0, 3}));
        QCOMPARE(echoed.value(3).id, QStringLiteral("0x000007E8"));
        QVERIFY(CanFilterRules::confirmedBy(sent.value(3), echoed.value(3)));

        can_push_t push;
        push.period = QStringLiteral("100");
        push.id = QStringLiteral("0x123");
        push.ext = QStringLiteral("0");
        push.rtr = QStringLiteral("0");
        // The length decides how many bytes go out: with 2, the line ends after the second byte
        // and the other cells are left out.
        push.dlc = QStringLiteral("2");
        // Goes out as typed, without padding. The confirmation compares bytes by value, so an echo
        // of 0x01 would match it too.
        push.bytes[0] = QStringLiteral("0x1");
        push.bytes[1] = QStringLiteral("0xFF");
        rig.link.liveCan().writeCurrentCanPusher(CanPusherMap{{3, push}});
        QTRY_COMPARE(pushers.count(), 1);
        QCOMPARE(rig.wire().last(), QStringLiteral("CANPUSH3 L:1,100,0x123,0,0,2,0x1,0xFF,"));
        const CanPusherMap pushed = qvariant_cast<CanPusherMap>(pushers.at(0).at(1));
        QVERIFY(CanPusherRows::confirmedBy(push, pushed.value(3)));
    }

    // A value that would add a command or end the line never goes out; the
    // page hears a failure and leaves its waiting state.
    void unsafeValuesRefused()
    {
        CanRig rig;
        QSignalSpy filters(&rig.link, &DeviceInterface::currentCanFilterUpdated);
        QSignalSpy pushers(&rig.link, &DeviceInterface::currentCanPusherUpdated);
        QSignalSpy mode(&rig.link, &DeviceInterface::can0CurrentParamsSet);
        // The "|" separates commands within a line, so this formula would end the filter command
        // and start a RELOAD.
        rig.link.liveCan().writeCurrentCanFilter(
            CanFilterMap{{1, filter(QStringLiteral("0x1"), QStringLiteral("1|RELOAD"))}});
        can_push_t push;
        push.period = QStringLiteral("1\r\nRELOAD");
        rig.link.liveCan().writeCurrentCanPusher(CanPusherMap{{0, push}});
        can_params_t params;
        // The comma separates fields, so this baud would be read as two: 250000 and then a 1 in
        // the place of the active flag.
        params.baud = QStringLiteral("250000,1");
        rig.link.liveCan().setCurrentCan0Params(params);
        // Plain comparisons without a wait: no event loop has run since the calls, so the failure
        // signals must have been emitted before each call returned.
        QCOMPARE(filters.count(), 1);
        QCOMPARE(filters.at(0).at(0).toBool(), false);
        QCOMPARE(pushers.count(), 1);
        QCOMPARE(mode.count(), 1);
        QVERIFY(rig.wire().isEmpty());
        QCOMPARE(rig.tracker.reloadCount, 0);
    }

    // The start line is answered, the tracker's CAN lines end the guard; a
    // capture whose lines hold no CAN, or whose start goes unanswered, ends
    // in the error state.
    void logCapture_data()
    {
        // The states column lists every status change in order. A start that is answered gives
        // DEV_CAN_LOG_STARTED first, and an error can follow it; an unanswered start goes straight
        // to DEV_CAN_LOG_ERROR.
        QTest::addColumn<QStringList>("logLines");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("CAN lines arrive") << QStringList{"D12:00:01 CAN0: 0x7E8 8 01"} << false
                                          << QList<int>{DEV_CAN_LOG_STARTED};
        QTest::newRow("other lines only") << QStringList{"D12:00:01 GSM: registered"} << false
                                          << QList<int>{DEV_CAN_LOG_STARTED, DEV_CAN_LOG_ERROR};
        QTest::newRow("start unanswered") << QStringList{} << true << QList<int>{DEV_CAN_LOG_ERROR};
    }

    void logCapture()
    {
        QFETCH(QStringList, logLines);
        QFETCH(bool, silent);
        QFETCH(QList<int>, states);
        // The lines then come every 20 ms, well inside the shortened guard.
        Clock::setScale(0.02); // the 10 s guard in 200 ms
        CanRig rig;
        rig.tracker.canLogLines = logLines;
        rig.tracker.canLogPeriodMs = 20;
        if (silent)
            rig.tracker.setAnswer(QStringLiteral("SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB"), QString());
        QSignalSpy changes(&rig.link, &DeviceInterface::changeDeviceStatus);
        rig.link.liveCan().startLogCanBus();
        QCOMPARE(rig.wire(), QStringList{"SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB"});
        // A fixed wait of twice the guard, not one that stops at the first match: the first row
        // has to show that no error follows the start, which only passing time can prove.
        QTest::qWait(400);
        QList<int> seen;
        for (const QList<QVariant> &change : changes)
            seen.append(int(qvariant_cast<DevStates>(change.at(0))));
        QCOMPARE(seen, states);
        if (!silent)
            QVERIFY(rig.link.linkCore().debugMessages() >= 2);
        QCOMPARE(rig.wire().size(), 1); // nothing resent
    }

    // Stop before the first CAN line: the guard ends with it and never
    // reports a late error.
    void stopEndsTheGuard()
    {
        // The guard again lasts 200 ms, so the 300 ms wait at the end outlasts it.
        Clock::setScale(0.02);
        CanRig rig;
        rig.tracker.canLogLines.clear();
        QSignalSpy changes(&rig.link, &DeviceInterface::changeDeviceStatus);
        rig.link.liveCan().startLogCanBus();
        // The start has to be reported before the guard is ended; otherwise the count of 1 at the
        // end could be some other change.
        QTRY_COMPARE(changes.count(), 1);
        // Without this call the guard would run out, as in the "other lines only" row, and the
        // error state would raise the count to 2.
        rig.link.liveCan().endCanLogGuard();
        QTest::qWait(300);
        QCOMPARE(changes.count(), 1);
    }
};

// Creates an application object without a GUI, which the waits above need for their event loop.
// The moc file is included after it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCanRequests)
#include "tst_canrequests.moc"
