#include "readrig.h"

#include "commands/answerdispatch.h"
#include "commands/requests.h"

#include <QMetaMethod>
#include <QtTest>

#include <functional>

using Request = std::function<void(DeviceInterface &)>;
Q_DECLARE_METATYPE(Request)

namespace {

const QString hiddenEcho = QStringLiteral("<font color=blue>&lt; </font>Hiden or binary command");

} // namespace

class TestRequests : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void fixedRequests_data();
    void fixedRequests();
    void requestWithoutALine_data();
    void requestWithoutALine();
    void requestsWithArguments_data();
    void requestsWithArguments();
    void secretRequestsAreHidden();
    void historyRecordNumbers_data();
    void historyRecordNumbers();

    void readTableShape();
    void everyReadRowHasARequest();
    void noAnswerIdClaimedTwice();
};

void TestRequests::fixedRequests_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("line");
    for (const Requests::FixedRequest &row : Requests::fixedRequests()) {
        const QString line = QString::fromLatin1(row.line);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(int(row.id)).arg(line))) << int(row.id) << line;
    }
    // Requests without arguments whose line the link makes.
    QTest::newRow("status") << int(CMD_STATUS_READ) << QStringLiteral("STATUS");
    QTest::newRow("remote configuration") << int(CMD_REMCFGCONFIG_READ) << QStringLiteral("REMCFGCONFIG");
    QTest::newRow("can base mask") << int(CMD_BASEMASK_READ) << QStringLiteral("BASEMASK 0");
}

// request(id) sends the line of the id and stores the id as the pending request.
void TestRequests::fixedRequests()
{
    QFETCH(int, id);
    QFETCH(QString, line);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setNewProtocol(true);
    rig.link.request(quint16(id));
    QCOMPARE(int(rig.link.pendingCommand()), id);
    QCOMPARE(rig.wire(), QStringList{line});
}

void TestRequests::requestWithoutALine_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("a read with an argument") << int(CMD_SETHOST_READ);
    QTest::newRow("a set command") << int(CMD_PERIOD_WRITE);
    QTest::newRow("no command") << 9999;
}

// An id without a line of its own is refused with a logged error: nothing is
// sent and the pending request stays.
void TestRequests::requestWithoutALine()
{
    QFETCH(int, id);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setPendingCommand(CMD_NAME_READ);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Request %1 not sent").arg(id)));
    rig.link.request(quint16(id));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_NAME_READ));
    QVERIFY(rig.wire().isEmpty());
}

void TestRequests::requestsWithArguments_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("newProtocol");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<bool>("writeMode");

    auto row = [](const char *name, Request request, int id, QStringList wire, bool newProtocol = true,
                  bool writeMode = false) {
        QTest::newRow(name) << request << newProtocol << id << wire << writeMode;
    };
    row("input limit 5 sends nothing", [](DeviceInterface &d) { d.getAnalogInputLimitIn(5); }, 5, {});
    row("input limit 1", [](DeviceInterface &d) { d.getAnalogInputLimitIn(CMD_SETLIM1_READ); }, CMD_SETLIM1_READ,
        {"SETLIM1"});
    row("input limit 2", [](DeviceInterface &d) { d.getAnalogInputLimitIn(CMD_SETLIM2_READ); }, CMD_SETLIM2_READ,
        {"SETLIM2"});
    row("bounce 4", [](DeviceInterface &d) { d.getBounceIn(CMD_SETBOUNCE4_READ); }, CMD_SETBOUNCE4_READ,
        {"SETBOUNCE4"});
    row("bounce of a fuel id", [](DeviceInterface &d) { d.getBounceIn(CMD_IOFUELLIM0_READ); }, CMD_IOFUELLIM0_READ,
        {});
    row("fuel limit 4", [](DeviceInterface &d) { d.getIoFuelLim(CMD_IOFUELLIM4_READ); }, CMD_IOFUELLIM4_READ,
        {"IOFUELLIM4"});
    row("scenario 3", [](DeviceInterface &d) { d.getOutScenairo(CMD_OUTSCENARIO3_READ); }, CMD_OUTSCENARIO3_READ,
        {"OUTSCENARIO3"});
    row("wifi station 0", [](DeviceInterface &d) { d.getWiFiSta(CMD_WIFISSID0_READ); }, CMD_WIFISSID0_READ,
        {"WIFISSID0"});
    row("ddd without destination", [](DeviceInterface &d) { d.getDddFile(2, -1); }, CMD_TACHOGETDDD_EXEC,
        {"TACHOGETDDD 2"});
    row("ddd with destination 0", [](DeviceInterface &d) { d.getDddFile(2, 0); }, CMD_TACHOGETDDD_EXEC,
        {"TACHOGETDDD 2,0"});
    row("history down, negative left out", [](DeviceInterface &d) { d.getHistoryRecord(1, 0, 3); },
        CMD_HISTORY_RECORD_READ, {"HISTORY 1|HISTORY 0"});
    row("history up", [](DeviceInterface &d) { d.getHistoryRecord(5, 1, 3); }, CMD_HISTORY_RECORD_READ,
        {"HISTORY 5|HISTORY 6|HISTORY 7"});
    row("history, unknown direction", [](DeviceInterface &d) { d.getHistoryRecord(5, 2, 3); },
        CMD_HISTORY_RECORD_READ, {});
    row("output off", [](DeviceInterface &d) { d.changeOutputState(false, 2); }, CMD_OUTPUT_WRITE, {"OUTPUT2 0"});
    row("output on", [](DeviceInterface &d) { d.changeOutputState(true, 0); }, CMD_OUTPUT_WRITE, {"OUTPUT0 1"});
    row("output 0 read", [](DeviceInterface &d) { d.getOutput(0); }, CMD_OUTPUT_READ, {"OUTPUT0"});
    row("output 1 read", [](DeviceInterface &d) { d.getOutput(1); }, CMD_OUTPUT1_READ, {"OUTPUT1"});
    row("remote config, newer firmware", [](DeviceInterface &d) { d.getRemConfig(); }, CMD_REMCFGCONFIG_READ,
        {"REMCFGCONFIG"});
    row("remote config, older firmware", [](DeviceInterface &d) { d.getRemConfig(); }, CMD_REMCFGCONFIG_READ,
        {"REMCFG STATUS"}, false);
    row("host", [](DeviceInterface &d) { d.getHostIp(3); }, CMD_SETHOST_READ, {"SETHOST3"});
    row("ble record", [](DeviceInterface &d) { d.getBleScanRecord(4); }, CMD_BLESCAN_GET_READ, {"BLESCAN GET=4"});
    row("can scan record", [](DeviceInterface &d) { d.getCanScanRecord(10, 5); }, CMD_CANSCAN_GET_READ,
        {"CANSCAN GET=10,5"});
    row("snapshot", [](DeviceInterface &d) { d.getSnapShot(1, 2); }, CMD_CAMSNAPSHOT_EXEC, {"CAMSNAPSHOT 1,2"});
    row("can base mask", [](DeviceInterface &d) { d.setCanBaseId(12); d.getCanBaseMaskParams(); }, CMD_BASEMASK_READ,
        {"BASEMASK 12"});
    row("directory", [](DeviceInterface &d) { d.getDirectoryList(QStringLiteral("/sdcard/camera")); },
        CMD_RDDIR_LIST_READ, {"RDDIR /sdcard/camera"});
    row("directory with a second command", [](DeviceInterface &d) { d.getDirectoryList(QStringLiteral("/a|RESET")); },
        CMD_RDDIR_LIST_READ, {});
    row("pin off", [](DeviceInterface &d) { d.desablePin(1); }, CMD_PIN_DISABLE_WRITE, {"PIN1 -"}, true, true);
    row("erase", [](DeviceInterface &d) { d.eraseMemory(QStringLiteral("BBOX")); }, CMD_ERASE_EXEC, {"ERASE BBOX"},
        true, true);
    row("erase with a second command", [](DeviceInterface &d) { d.eraseMemory(QStringLiteral("ALL|RELOAD")); },
        CMD_ERASE_EXEC, {});
    row("status", [](DeviceInterface &d) { d.getStatus(); }, CMD_STATUS_READ, {"STATUS"});
}

void TestRequests::requestsWithArguments()
{
    QFETCH(Request, request);
    QFETCH(bool, newProtocol);
    QFETCH(int, id);
    QFETCH(QStringList, wire);
    QFETCH(bool, writeMode);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setNewProtocol(newProtocol);
    request(rig.link);
    QCOMPARE(int(rig.link.pendingCommand()), id);
    QCOMPARE(rig.wire(), wire);
    QCOMPARE(rig.link.isWriteMode(), writeMode);
}

void TestRequests::secretRequestsAreHidden()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setDevPassword(QStringLiteral("4321"));
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);

    rig.link.changePass(QStringLiteral("9999"));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_PASS_WRITE));
    rig.link.clearTamperState();
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_TAMPER_CLEAR_EXEC));
    rig.link.authenticationDevice(QStringLiteral("4321"));
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_AUTH_EXEC));

    QCOMPARE(rig.wire(), (QStringList{"PASS 4321,9999", "TAMPER 4321", "USB 4321"}));
    QCOMPARE(terminal.count(), 3);
    for (const QList<QVariant> &echo : terminal)
        QCOMPARE(echo.at(0).toString(), hiddenEcho);

    // A new password that would add a field or a command is refused.
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.link.changePass(QStringLiteral("1,2"));
    QCOMPARE(rig.wire().size(), 3);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_PASS_CHANGE_ERROR);
}

void TestRequests::historyRecordNumbers_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<qint64>>("numbers");
    QTest::newRow("down") << qint64(10) << 0 << 3 << QVector<qint64>{10, 9, 8};
    QTest::newRow("down past zero") << qint64(1) << 0 << 3 << QVector<qint64>{1, 0};
    QTest::newRow("up") << qint64(0) << 1 << 2 << QVector<qint64>{0, 1};
    QTest::newRow("none asked") << qint64(4) << 1 << 0 << QVector<qint64>{};
    QTest::newRow("other direction") << qint64(4) << -1 << 3 << QVector<qint64>{};
    QTest::newRow("past 32 bits, up") << qint64(2147483647) << 1 << 2 << QVector<qint64>{2147483647, 2147483648};
    QTest::newRow("past 32 bits, down") << qint64(2294999999) << 0 << 2 << QVector<qint64>{2294999999, 2294999998};
}

void TestRequests::historyRecordNumbers()
{
    QFETCH(qint64, first);
    QFETCH(int, direction);
    QFETCH(int, count);
    QFETCH(QVector<qint64>, numbers);
    QCOMPARE(Requests::historyRecordNumbers(first, direction, count), numbers);
}

void TestRequests::readTableShape()
{
    const QVector<Requests::ReadRow> &table = Requests::readTable();
    QCOMPARE(table.size(), 185);
    QSet<int> ids;
    for (const Requests::ReadRow &row : table) {
        QVERIFY2(row.id >= 2 && row.id <= 519, qPrintable(CommandIds::name(row.id)));
        QVERIFY2(!ids.contains(row.id), qPrintable(CommandIds::name(row.id)));
        ids.insert(row.id);
    }
    // Not resent after a silence.
    for (CommandId id : {CMD_VIB_READ, CMD_S485_CALIB1_READ, CMD_S485_CALIB2_READ, CMD_CANRESET_ALL_EXEC})
        QVERIFY(!Requests::readRow(id)->repeatedAfterSilence);
}

void TestRequests::everyReadRowHasARequest()
{
    for (const Requests::ReadRow &row : Requests::readTable()) {
        const QString name = CommandIds::name(row.id);
        switch (row.call) {
        case Requests::ReadCall::Fixed:
            QVERIFY2(Requests::fixedRequest(row.id), qPrintable(name));
            break;
        case Requests::ReadCall::WithId:
            QVERIFY2(row.numbered, qPrintable(name));
            break;
        default:
            break;
        }
    }

    // Through the link: a batch read of the whole table asks every row once.
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setNewProtocol(true);
    rig.link.fuelSensors().setCalibrationFls(1, 2);
    rig.batches = true;
    QSet<QString> expected;
    for (const Requests::ReadRow &row : Requests::readTable()) {
        rig.readList.append(row.id);
        switch (row.call) {
        case Requests::ReadCall::Fixed:
            expected.insert(QString::fromLatin1(Requests::fixedRequest(row.id)->line));
            break;
        case Requests::ReadCall::Line:
            expected.insert(QString::fromLatin1(row.text));
            break;
        case Requests::ReadCall::WithId:
            expected.insert(QString::fromLatin1(CommandIds::find(row.id)->keyword));
            break;
        default:
            break;
        }
    }
    // The calibration reads ask the settings of the sensors at addresses 1 and 2.
    expected.unite({QStringLiteral("STATUS"), QStringLiteral("REMCFGCONFIG"), QStringLiteral("PHONES"),
                    QStringLiteral("TAMPER 0"), QStringLiteral("BASEMASK 0"),
                    QStringLiteral("S485 4:64:1500:19200:3101F0C5"), QStringLiteral("S485 4:64:1500:19200:3102F090")});
    rig.tracker.setAnswer(QStringLiteral("WHO"), QStringLiteral("WHO: Orvik710 FW: 2.5.14 SN: AVL1 OPT: CAN IMEI: 1"));
    rig.usb->latencyMs = 0;
    rig.link.readConfiguration();
    QTRY_VERIFY(rig.wire().size() >= 3);
    const QStringList batch = rig.wire().at(2).split(QLatin1Char('|'));
    const QSet<QString> sent(batch.cbegin(), batch.cend());
    QCOMPARE(sent, expected);
}

void TestRequests::noAnswerIdClaimedTwice()
{
    const QMap<quint16, int> claims = answerHandlerClaims();
    QVERIFY(!claims.isEmpty());
    for (auto it = claims.cbegin(); it != claims.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(CommandIds::name(it.key())));
    // The batch ids never select a handling.
    QVERIFY(!findAnswerHandler(CMD_BATCH_CONFIG_READ));
    QVERIFY(!findAnswerHandler(CMD_BATCH_STATUS_READ));
    QVERIFY(!findAnswerHandler(CMD_SETHOST_READ));
}

QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
