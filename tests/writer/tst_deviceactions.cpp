/*
 * Runs DeviceInterface requests against a fresh WriterRig and compares the lines that reach the
 * wire. The data tables carry each request as an Action, so one test body serves different
 * methods. Besides rig.wire(), the tests read pendingCommand() for the id still awaiting an
 * answer, isWriteMode(), and rig.states for the statuses signalled. LogCapture and a signal spy
 * show what the log and the terminal reveal of a PIN or password.
 */
#include "writerrig.h"
#include "promptscript.h"

#include <QtTest>

// The device action requests that take arguments or depend on the link (the
// fixed lines are checked with every fixed request in tests/reads), and the
// file-transfer block size.
class TestDeviceActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row as well, so a settings file left by one row is gone
    // before the next rig is built.
    void cleanup() { QFile::remove(AppPaths::settingsFile()); }

    void linesWithArguments_data();
    void linesWithArguments();
    void pinLineIsHidden();
    void phoneListFollowsTheProtocolAtCallTime();
    void refusedValuesSendNothing_data();
    void refusedValuesSendNothing();
    void packetSizeKeptOnBluetoothAndServer_data();
    void packetSizeKeptOnBluetoothAndServer();
};

using Action = std::function<void(DeviceInterface &)>;
// Test data columns hold their values by meta type, which addColumn<Action>() and QFETCH rely on.
Q_DECLARE_METATYPE(Action)

void TestDeviceActions::linesWithArguments_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("line");

    QTest::newRow("script without arguments")
        << Action([](DeviceInterface &d) { d.runScript(QStringLiteral("/flash/a.amx"), QString()); })
        << int(CMD_RUN_EXEC) << "RUN /flash/a.amx";
    // The arguments follow the path after a comma: "/flash/a.amx" and "1,2" give "RUN
    // /flash/a.amx,1,2". Empty arguments, as in the row above, leave no trailing comma.
    QTest::newRow("script with arguments")
        << Action([](DeviceInterface &d) { d.runScript(QStringLiteral("/flash/a.amx"), QStringLiteral("1,2")); })
        << int(CMD_RUN_EXEC) << "RUN /flash/a.amx,1,2";
    QTest::newRow("remote update")
        << Action([](DeviceInterface &d) { d.startRemoteUpdate(QStringLiteral("2.6.1")); })
        << int(CMD_UPDATE_VER_EXEC) << "UPDATE VER=2.6.1";
    QTest::newRow("pin of SIM 0")
        << Action([](DeviceInterface &d) { d.setPin(QStringLiteral("1111"), 0); }) << int(CMD_PIN_WRITE)
        << "PIN0 1111";
}

void TestDeviceActions::linesWithArguments()
{
    QFETCH(Action, action);
    QFETCH(int, id);
    QFETCH(QString, line);

    WriterRig rig;
    action(rig.link);
    QCOMPARE(int(rig.link.pendingCommand()), id);
    QCOMPARE(rig.wire(), QStringList{line});
}

void TestDeviceActions::pinLineIsHidden()
{
    // Declared before the rig and so destroyed after it, which keeps the handler in place for
    // messages logged while the rig is built and torn down.
    LogCapture log;
    WriterRig rig;
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);

    rig.link.setPin(QStringLiteral("8642"), 1);

    QCOMPARE(rig.wire(), QStringList{"PIN1 8642"});
    QVERIFY(rig.link.isWriteMode()); // until the answer comes
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_PIN_WRITE));
    QCOMPARE(terminal.count(), 1);
    QVERIFY(!terminal.at(0).at(0).toString().contains(QStringLiteral("8642")));
    // contains() matches whole entries of the list, so this text has to equal the logged message
    // to the letter.
    QVERIFY(log.lines.contains(QStringLiteral("Command send: Hiden or binary command")));

    QTRY_VERIFY(rig.states.contains(DEV_PIN_SET_OK));
    QVERIFY(!rig.link.isWriteMode());
    // Checked after the answer, so lines logged while it was handled count too.
    for (const QString &line : log.lines)
        QVERIFY2(!line.contains(QStringLiteral("8642")), qPrintable(line));
}

void TestDeviceActions::phoneListFollowsTheProtocolAtCallTime()
{
    LogCapture log;
    WriterRig rig;
    rig.link.setDevPassword(QStringLiteral("4321"));

    // The flag changes between two calls on one link: the new protocol sends "PHONES" without the
    // password, the old one "PHONES 4321". A form chosen once and kept would send the same line
    // twice.
    rig.link.setNewProtocol(true);
    rig.link.viewAuthPhones();
    rig.answered();
    rig.link.setNewProtocol(false);
    rig.link.viewAuthPhones();

    QCOMPARE(rig.wire(), (QStringList{"PHONES", "PHONES 4321"}));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_PHONES_READ));
    QVERIFY(log.lines.contains(QStringLiteral("Command send: PHONES/C:13")));
    for (const QString &line : log.lines)
        QVERIFY2(!line.contains(QStringLiteral("4321")), qPrintable(line));
}

void TestDeviceActions::refusedValuesSendNothing_data()
{
    QTest::addColumn<Action>("action");
    // A DevStates value as int, or -1 for a row whose status is not compared.
    QTest::addColumn<int>("state");

    QTest::newRow("script path with a second command")
        << Action([](DeviceInterface &d) { d.runScript(QStringLiteral("/flash/a.amx|ERASE"), QString()); })
        << int(DEV_SCRIPT_RUN_ERROR);
    // The comma separates path and arguments in a RUN line, so this path would read as "/flash/a"
    // with the argument "b.amx".
    QTest::newRow("script path with a comma")
        << Action([](DeviceInterface &d) { d.runScript(QStringLiteral("/flash/a,b.amx"), QString()); })
        << int(DEV_SCRIPT_RUN_ERROR);
    QTest::newRow("script arguments with a line end")
        << Action([](DeviceInterface &d) { d.runScript(QStringLiteral("/flash/a.amx"), QStringLiteral("1\r\nERASE")); })
        << int(DEV_SCRIPT_RUN_ERROR);
    QTest::newRow("pin with a second command")
        << Action([](DeviceInterface &d) { d.setPin(QStringLiteral("1|RESET"), 0); }) << int(DEV_PIN_SET_ERROR);
    QTest::newRow("update version with a second command")
        << Action([](DeviceInterface &d) { d.startRemoteUpdate(QStringLiteral("2.6|RESET")); }) << -1;
}

void TestDeviceActions::refusedValuesSendNothing()
{
    QFETCH(Action, action);
    QFETCH(int, state);

    WriterRig rig;
    action(rig.link);
    // linesWithArguments() finds accepted lines on the wire directly after the call, so an empty
    // list here means a refusal, not a delay.
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(!rig.link.isWriteMode());
    if (state >= 0)
        QCOMPARE(rig.states, QList<DevStates>{DevStates(state)});
}

void TestDeviceActions::packetSizeKeptOnBluetoothAndServer_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<bool>("server");
    QTest::addColumn<bool>("changed");
    QTest::newRow("usb") << false << false << true;
    QTest::newRow("bluetooth") << true << false << false;
    QTest::newRow("server") << false << true << false;
}

void TestDeviceActions::packetSizeKeptOnBluetoothAndServer()
{
    QFETCH(bool, bluetooth);
    QFETCH(bool, server);
    QFETCH(bool, changed);

    WriterRig rig;
    rig.link.setBtMode(bluetooth);
    rig.link.setRemoteMode(server);
    const int before = rig.link.linkCore().packetSize();
    // With a starting size of 320, a kept size and a changed one would look the same.
    QVERIFY(before != 320);

    rig.link.setMaxPackSize(320);
    QCOMPARE(rig.link.linkCore().packetSize(), changed ? 320 : before);
}

QTEST_MAIN(TestDeviceActions)
#include "tst_deviceactions.moc"
