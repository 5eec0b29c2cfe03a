/*
 * Drives the link against a tracker that stays silent and checks what follows: how many times the
 * line is sent, which question is put to the user and which state or signal is reported. ReadRig
 * supplies the link and the tracker, an empty scripted answer makes a command go unanswered, and
 * QuestionScript answers the questions and records them. The script and the spies have to exist
 * before the command is sent, or they would miss what it sets off.
 */
#include "readrig.h"
#include "questionscript.h"

#include <QtTest>

// What happens when the tracker does not answer: resends, the question, and
// the CAN set-up commands that report failure at once.
class TestTimeouts : public QObject
{
    Q_OBJECT

private slots:
    // Called before each row builds its rig, so the tests need not sit through the usual waiting
    // times.
    void init() { ReadRig::useShortTimeouts(50); }
    // Also runs after a failed test, so the request count of zero written by the last test does
    // not reach later ones.
    void cleanup() { QFile::remove(AppPaths::settingsFile()); }

    void canSetupFailsAtOnce_data();
    void canSetupFailsAtOnce();
    void unansweredWriteResentFromLastCommand();
    void noOverBluetoothDropsTheBluetoothLink();
    void zeroRequestCountAsksAtOnce();
};

void TestTimeouts::canSetupFailsAtOnce_data()
{
    QTest::addColumn<int>("id");
    // SIGNAL() yields a plain string, which lets one column name signals of different signatures.
    // Each of them has the success flag as its first argument, and the test reads only that.
    QTest::addColumn<QString>("signal");
    QTest::newRow("can0 mode") << int(CMD_CANMODE_CURRENT_WRITE) << SIGNAL(can0CurrentParamsSet(bool, can_params_t));
    QTest::newRow("can0 reset") << int(CMD_CANRESET_CAN0_EXEC) << SIGNAL(can0CurrentParamsReset(bool));
    QTest::newRow("can1 mode") << int(CMD_CANMODE1_CURRENT_WRITE) << SIGNAL(can1CurrentParamsSet(bool, can_params_t));
    QTest::newRow("can1 reset") << int(CMD_CANRESET_CAN1_EXEC) << SIGNAL(can1CurrentParamsReset(bool));
    QTest::newRow("filter") << int(CMD_CANFILTER_CURRENT_WRITE)
                            << SIGNAL(currentCanFilterUpdated(bool, QMap<quint32, can_flt_t>));
    QTest::newRow("filter reset") << int(CMD_CANRESET_FILTER_EXEC) << SIGNAL(currentCanFilterDiscart(bool));
    QTest::newRow("pusher") << int(CMD_CANPUSH_CURRENT_WRITE)
                            << SIGNAL(currentCanPusherUpdated(bool, QMap<quint32, can_push_t>));
    QTest::newRow("pusher reset") << int(CMD_CANRESET_PUSHER_EXEC) << SIGNAL(currentCanPusherDiscart(bool));
    QTest::newRow("base program") << int(CMD_BASECONFIG_CURRENT_WRITE) << SIGNAL(currentCanBaseProgUpdated(bool, uint));
    QTest::newRow("base reset") << int(CMD_CANRESET_BASE_EXEC) << SIGNAL(currentCanBaseProgDiscart(bool));
}

// Every row sends the same text; the pending id alone decides which signal reports the failure.
void TestTimeouts::canSetupFailsAtOnce()
{
    QFETCH(int, id);
    QFETCH(QString, signal);
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.tracker.setAnswer(QStringLiteral("CANSETUP"), QString());
    QuestionScript prompts(rig.link);
    QSignalSpy failed(&rig.link, signal.toLatin1().constData());
    // A signature given as a string is matched only at run time. A mistyped one would otherwise
    // show up as a signal that never came.
    QVERIFY(failed.isValid());

    rig.link.setPendingCommand(quint16(id));
    rig.link.setWriteMode(true);
    QVERIFY(rig.link.writeCommand(QStringLiteral("CANSETUP")));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toBool(), false);
    // Time for a wrong second signal or resend to turn up; the checks after it expect one signal,
    // one line and no question.
    QTest::qWait(150);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(rig.wire().size(), 1);
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
}

void TestTimeouts::unansweredWriteResentFromLastCommand()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.tracker.setAnswer(QStringLiteral("PERIOD 30,120"), QString());
    QuestionScript prompts(rig.link, {Prompt::No});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.setPendingCommand(CMD_PERIOD_WRITE);
    rig.link.setWriteMode(true);
    QVERIFY(rig.link.writeCommand(QStringLiteral("PERIOD 30,120")));
    QTRY_COMPARE(prompts.answered, 1);
    // The first sending and two resends, all with the same text, come before the question.
    QCOMPARE(rig.wire(), (QStringList{"PERIOD 30,120", "PERIOD 30,120", "PERIOD 30,120"}));
    QCOMPARE(prompts.asked.at(0).text,
             QStringLiteral("Терминал не отвечает на команду.\nПродолжить запись конфигурации?"));
    // Dropping the link in the middle of a write is reported as an interrupted write.
    QCOMPARE(prompts.asked.size(), 2);
    // The script holds a single answer, so this second message is recorded in asked but not
    // counted in answered.
    QCOMPARE(prompts.asked.at(1).title, QStringLiteral("Ошибка записи конфигурации"));
    QCOMPARE(states.last().at(0).value<DevStates>(), DEV_NOT_RESPOND);
}

void TestTimeouts::noOverBluetoothDropsTheBluetoothLink()
{
    ReadRig rig;
    auto *bt = new FakeTransport(TrackerTransport::Kind::Bluetooth, &rig.tracker);
    bt->open();
    rig.link.setTransport(bt);
    rig.link.setBtMode(true);
    rig.tracker.setAnswer(QStringLiteral("NAME"), QString());
    QuestionScript prompts(rig.link, {Prompt::No});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.request(CMD_NAME_READ);
    QTRY_COMPARE(prompts.answered, 1);
    // The sendings are counted on the Bluetooth transport itself: one and two resends, as over
    // USB.
    QCOMPARE(bt->writes.size(), 3);
    QVERIFY(!bt->isOpen());
    QVERIFY(!rig.link.isBtMode());
    // Exactly two states in this order: the lost Bluetooth link first, then the silent device.
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_BT_DISCONNECTED);
    QCOMPARE(states.at(1).at(0).value<DevStates>(), DEV_NOT_RESPOND);
}

void TestTimeouts::zeroRequestCountAsksAtOnce()
{
    // Written before the rig is made, so the link finds the setting from the start.
    writeSetting(QStringLiteral("Device"), QStringLiteral("ReqestCount"), 0);
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.tracker.setAnswer(QStringLiteral("NAME"), QString());
    QuestionScript prompts(rig.link, {Prompt::No});
    rig.link.request(CMD_NAME_READ);
    QTRY_COMPARE(prompts.answered, 1);
    // Zero takes away the resends, not the request itself: one line goes out where the other tests
    // see three.
    QCOMPARE(rig.wire(), QStringList{"NAME"});
}

QTEST_MAIN(TestTimeouts)
#include "tst_timeouts.moc"
