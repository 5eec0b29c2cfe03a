/*
 * Runs the device link against a scripted tracker and checks the lines sent, the signals raised
 * and the JSON groups collected in the read copy. Some cases start a whole read: identification
 * with WHO, login with USB, then the read list from its last entry to its first. Others mark the
 * link connected by hand, set a pending command and inject a single answer, so that one parser is
 * tried alone. Every case builds its own rig and attaches its spies before the first action, and
 * waits with QTRY_COMPARE where answers arrive through the event loop.
 */
#include "readrig.h"
#include "questionscript.h"
#include "testenvironment.h"

#include "catalogue/db_worker.h"
#include "commands/requests.h"

#include "commands/answercontext.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// TEST_FIXTURES_DIR has to be a string literal, because it is joined to "/reads/" at compile time.
QString fixture(const char *name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/reads/") + QLatin1String(name);
}

QJsonObject jsonFixture(const char *name)
{
    QFile file(fixture(name));
    // A file that cannot be opened gives an empty object, and so does one that holds no JSON
    // object. The comparison with a filled read copy then fails, so a missing fixture shows up
    // there and not here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The order matters: the walk starts at the end, so this list goes out as SIMPERM0, PIN0, NAME.
const QList<int> listABC = {CMD_NAME_READ, CMD_PIN0_READ, CMD_SIMPERM0_READ};

// Takes the first argument of every recorded emission, oldest first, so that a whole progress run
// can be compared at once. An argument that does not convert to a number would appear as 0.
QList<int> progressValues(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &call : spy)
        values.append(call.at(0).toInt());
    return values;
}

} // namespace

// Qt Test runs the private slots as cases. A slot ending in _data fills the table for the slot of
// the same name without the suffix, and init and cleanup run around each row of that table, not
// just around each function.
class TestReadSequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init();
    void cleanup();

    void readsListFromLastToFirst();
    void refusedPasswordWaitsForANewOne();
    void modelWithoutBleSkipsBleSensors();
    void emptyListEndsAfterLogin();
    void loginWithoutVerdictTimesOut();
    void unrecognisedAnswerAskedOnceThenPassedOver();
    void answerAfterTheEndDoesNotEndTheReadAgain();
    void readingInTheListDoesNotStallTheWalk();
    void catalogueReadListIsWalked_data();
    void catalogueReadListIsWalked();
    void unrecognisedWhoAskedOnceThenReadWithoutLogin();
    void headerAskedAgainABoundedNumberOfTimes();

    void unansweredReadResentThenAsked_data();
    void unansweredReadResentThenAsked();
    void whoAnswerSplit_data();
    void whoAnswerSplit();
    void identityAnswers_data();
    void identityAnswers();
    void acknowledgements_data();
    void acknowledgements();
    void syslogSwitchAnsweredAsIdle();
    void restartAnswerClosesTheLink();
    void eraseAnswers_data();
    void eraseAnswers();
    void writeWithEmptyChangedSet();
    void writeEndRestartsTheTracker();
};

void TestReadSequence::init()
{
    // Removed before the case as well as after it, so that a file left by an interrupted run
    // cannot influence the next one. The result is ignored because having no file is the normal
    // state.
    QFile::remove(AppPaths::settingsFile());
}

void TestReadSequence::cleanup()
{
    QFile::remove(AppPaths::settingsFile());
}

void TestReadSequence::readsListFromLastToFirst()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.readList = listABC;
    QSignalSpy maximum(&rig.link, &DeviceInterface::setProgress);
    QSignalSpy progress(&rig.link, &DeviceInterface::setProgressValue);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    QSignalSpy identity(&rig.link, &DeviceInterface::setCurrentFwVer);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    // QTRY_COMPARE returns as soon as the first end signal is counted. The short wait gives a
    // second one time to arrive, and the count is then compared again.
    QTest::qWait(20);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toStringList(), QStringList());

    // "USB 0" is the login with password 0. It comes after WHO and before the first command of the
    // list.
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "SIMPERM0", "PIN0", "NAME"}));
    // Only commands of the list move the bar: five lines went out, but WHO and the login are not
    // counted, which leaves 1, 2, 3 against a maximum of 3.
    QCOMPARE(progressValues(progress), (QList<int>{1, 2, 3}));
    QCOMPARE(maximum.last().at(0).toInt(), 3);
    QCOMPARE(rig.readCopy, jsonFixture("read_abc.json"));

    QCOMPARE(identity.count(), 1);
    const DEVICE_PARAMS params = identity.at(0).at(0).value<DEVICE_PARAMS>();
    QCOMPARE(params.device, QStringLiteral("Orvik710.B"));
    // The id is the model without its "Orvik" prefix and with the dot turned into an underscore:
    // "Orvik710.B" gives "710_B".
    QCOMPARE(params.devIdByName, QStringLiteral("710_B"));
    QCOMPARE(params.fwVer, QStringLiteral("2.6.3"));
    QCOMPARE(params.opt, QStringLiteral("CAN,BLE"));
    QCOMPARE(params.serialNumber, QStringLiteral("AVL0054321"));
    QCOMPARE(params.imei, QStringLiteral("869999000011122"));
    // Once the read has ended no command may stay pending, or a later answer would be taken for
    // the reply to it.
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
}

void TestReadSequence::refusedPasswordWaitsForANewOne()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    // The link still logs in with 0 first, so this password makes the tracker refuse that login.
    rig.tracker.password = QStringLiteral("4321");
    rig.readList = listABC;
    QSignalSpy refused(&rig.link, &DeviceInterface::authenticationFail);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(refused.count(), 1);
    // Shows that the link stands still after a refusal: no second login and no list command goes
    // out until a new password is given.
    QTest::qWait(20);
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0"}));
    QCOMPARE(done.count(), 0);

    // The window asks the user and logs in again with the typed password.
    rig.link.authenticationDevice(QStringLiteral("4321"));
    QTRY_COMPARE(done.count(), 1);
    // The new login picks the read up where it stopped. WHO is not asked again, and the list
    // follows straight after the accepted password.
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "USB 4321", "SIMPERM0", "PIN0", "NAME"}));
    QCOMPARE(rig.link.devPassword(), QStringLiteral("4321"));
    QCOMPARE(rig.readCopy, jsonFixture("read_abc.json"));
}

void TestReadSequence::modelWithoutBleSkipsBleSensors()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    // The tracker is able to answer LLSBLE, so the absence of that command on the wire comes from
    // the link passing over it.
    rig.tracker.setAnswer(QStringLiteral("LLSBLE"), QStringLiteral("LLSBLE=1,2"));
    // Both the read and the write id of LLSBLE are listed, at different places, to show that each
    // is dropped. From the end the walk meets PIN0, LLSBLE write, NAME, LLSBLE read, and sends
    // only PIN0 and NAME.
    rig.readList = {CMD_LLSBLE_READ, CMD_NAME_READ, CMD_LLSBLE_WRITE, CMD_PIN0_READ};
    // The catalogue step, inside the identification: Orvik710.B without "BLE".
    QObject::connect(&rig.link, &DeviceInterface::setCurrentFwVer, &rig.link, [&rig](DEVICE_PARAMS params) {
        // Set while the identity signal is being handled, which is before the walk begins. With
        // the options "CAN" and the model "Orvik710.B" both halves of the condition hold, so the
        // flag becomes true.
        rig.link.setNoBleModule(params.device == QLatin1String("Orvik710.B") && !params.opt.contains("BLE"));
    });
    rig.tracker.identity.options = QStringLiteral("CAN");
    rig.tracker.identity.model = QStringLiteral("Orvik710.B");
    QSignalSpy maximum(&rig.link, &DeviceInterface::setProgress);
    QSignalSpy progress(&rig.link, &DeviceInterface::setProgressValue);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    // Qt takes a plain function pointer as message handler, so the lambda may not capture
    // anything. A static list can be reached without a capture, but it keeps its content between
    // calls and is therefore cleared first.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) { logged << line; });

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    qInstallMessageHandler(previous);
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "PIN0", "NAME"}));
    // The list walked is counted: the bar runs to its end, and the log says
    // how many commands are read. (The count taken before the two BLE
    // commands went left the bar short and logged 4.)
    QCOMPARE(maximum.first().at(0).toInt(), 2);
    QList<int> values;
    for (const QList<QVariant> &call : qAsConst(progress))
        values << call.at(0).toInt();
    QCOMPARE(values, (QList<int>{1, 2}));
    QVERIFY(logged.contains(QStringLiteral("Commands list count: 2")));
}

// The read list is left as the rig creates it. With no command whose answer could finish the read,
// the accepted login itself has to lead to the end signal.
void TestReadSequence::emptyListEndsAfterLogin()
{
    ReadRig rig;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0"}));
}

void TestReadSequence::loginWithoutVerdictTimesOut()
{
    // The login is sent three times before the user is asked, so the case would be slow with the
    // normal timeouts. They are shortened before the rig is built, as in the other timeout case.
    ReadRig::useShortTimeouts(50);
    ReadRig rig;
    // The tracker does answer, but "HELLO" neither accepts nor refuses the password. The link
    // treats it like silence: one login, two repeats, then the question.
    rig.tracker.setAnswer(QStringLiteral("USB 0"), QStringLiteral("HELLO"));
    QuestionScript prompts(rig.link, {Prompt::No});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.readConfiguration();
    QTRY_COMPARE(prompts.answered, 1);
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "USB 0", "USB 0"}));
    // Answering No to the question gives the read up, and the last state reported is that the
    // device does not respond.
    QCOMPARE(states.last().at(0).value<DevStates>(), DEV_NOT_RESPOND);
}

void TestReadSequence::unrecognisedAnswerAskedOnceThenPassedOver()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.tracker.setAnswer(QStringLiteral("PIN0"), QStringLiteral("garbage"));
    rig.readList = listABC;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    // An answer that cannot be read costs one repeat, and then the walk moves on to NAME without
    // asking the user. A silent tracker is handled differently: the line is sent three times and a
    // question follows.
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "SIMPERM0", "PIN0", "PIN0", "NAME"}));
    // The group of the command passed over is left out altogether, not stored empty, while the
    // groups read around it are kept.
    QVERIFY(!rig.readCopy.contains(QStringLiteral("pin0")));
    QVERIFY(rig.readCopy.contains(QStringLiteral("device_name")));
}

void TestReadSequence::answerAfterTheEndDoesNotEndTheReadAgain()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.readList = listABC;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);

    // A page asks one value after the read: its group is updated, the read is not reported again.
    rig.tracker.setAnswer(QStringLiteral("NAME"), QStringLiteral("NAME=Bus 3"));
    rig.link.request(CMD_NAME_READ);
    // Waits for the new value in the read copy, since no end signal is expected for a single
    // request. The count checked below must still be 1, from the read before.
    QTRY_COMPARE(rig.readCopy.value("device_name").toObject().value("name").toString(), QStringLiteral("Bus 3"));
    QTest::qWait(20);
    QCOMPARE(done.count(), 1);
}

void TestReadSequence::readingInTheListDoesNotStallTheWalk()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.tracker.setAnswer(QStringLiteral("ACC"), QStringLiteral("ACC X=1,Y=2,Z=3"));
    // ACC stands last and is asked first. NAME following it on the wire proves that the ACC
    // answer, which has another form than KEY=value, still moved the walk on.
    rig.readList = {CMD_NAME_READ, CMD_ACC_READ};
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "ACC", "NAME"}));
}

// The second column switches batches on, in which several commands may share one line of the wire.
// The same model is walked both ways to show that no command gets lost in joining them.
void TestReadSequence::catalogueReadListIsWalked_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("batches");
    QTest::newRow("Orvik714, one by one") << "Orvik714" << false;
    QTest::newRow("Orvik714, batch") << "Orvik714" << true;
    QTest::newRow("Orvik710.B, one by one") << "Orvik710.B" << false;
}

void TestReadSequence::catalogueReadListIsWalked()
{
    QFETCH(QString, model);
    QFETCH(bool, batches);

    DB_Worker catalogue;
    QVERIFY(catalogue.checkDb());
    ReadRig rig;
    rig.tracker.identity.model = model;
    rig.tracker.identity.firmware = QStringLiteral("3.1.12");
    rig.batches = batches;
    // The catalogue step inside the identification, as the window runs it.
    QObject::connect(&rig.link, &DeviceInterface::setCurrentFwVer, &rig.link, [&](DEVICE_PARAMS params) {
        // The group has to be set first, because getCommandList takes no argument and depends on
        // what was chosen before it. The list is filled during the identification, in time for the
        // walk that follows the login.
        catalogue.setCurrentFwGroup(catalogue.getFwGroup(params.fwVer, params.devIdByName));
        rig.readList = catalogue.getCommandList();
    });
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    // Guards the loop below, which would pass without checking anything if the catalogue had given
    // an empty list.
    QVERIFY(rig.readList.size() > 20);

    // Every id of the list that the walk knows was asked (write ids are skipped).
    QSet<QString> sent;
    // Lines are cut at "|" so that both modes are judged alike: a batch "A|B" counts as the two
    // commands A and B. The order is not checked here.
    for (const QString &line : rig.wire())
        for (const QString &command : line.split(QLatin1Char('|')))
            sent.insert(command);
    int asked = 0;
    for (int id : qAsConst(rig.readList)) {
        // The row is null for an id the walk does not know, such as a write id. Rows of another
        // kind than Fixed are skipped too, because only a fixed request has one line that can be
        // looked up.
        const Requests::ReadRow *row = Requests::readRow(quint16(id));
        if (!row || row->call != Requests::ReadCall::Fixed)
            continue;
        QVERIFY2(sent.contains(QString::fromLatin1(Requests::fixedRequest(row->id)->line)),
                 qPrintable(CommandIds::name(row->id)));
        ++asked;
    }
    // Makes sure the skipping above left enough commands that were really compared.
    QVERIFY(asked > 10);
}

void TestReadSequence::unrecognisedWhoAskedOnceThenReadWithoutLogin()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.tracker.setAnswer(QStringLiteral("WHO"), QStringLiteral("garbage"));
    rig.readList = listABC;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    QSignalSpy identity(&rig.link, &DeviceInterface::setCurrentFwVer);
    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    // WHO is repeated once, and then the list is walked without any login: no USB line appears.
    // Nothing is identified either, so the identity signal stays silent and the read copy has no
    // dev_info.
    QCOMPARE(rig.wire(), (QStringList{"WHO", "WHO", "SIMPERM0", "PIN0", "NAME"}));
    QCOMPARE(identity.count(), 0);
    QVERIFY(!rig.readCopy.contains(QStringLiteral("dev_info")));
}

void TestReadSequence::headerAskedAgainABoundedNumberOfTimes()
{
    ReadRig rig;
    // Marks the link connected without WHO and login, so the wire holds only what the case itself
    // causes.
    rig.link.setDeviceConnected(true);
    // An empty answer keeps the tracker silent, which leaves it to rig.answered() to play the
    // incoming answers.
    rig.tracker.setAnswer(QStringLiteral("HISTORY"), QString());
    // The pending command decides which line is asked again, here HISTORY.
    rig.link.setPendingCommand(CMD_HISTORY_HEADER_READ);
    AnswerContext context(rig.link);
    // Each time an unusable answer has come.
    QVERIFY(context.askAgainBounded(2));
    rig.answered();
    QVERIFY(context.askAgainBounded(2));
    rig.answered();
    QVERIFY(!context.askAgainBounded(2)); // given up: nothing more is sent
    QCOMPARE(rig.wire(), (QStringList{"HISTORY", "HISTORY"}));
    // The count starts afresh for the next request.
    QVERIFY(context.askAgainBounded(2));
    QCOMPARE(rig.wire().size(), 3);
}

void TestReadSequence::unansweredReadResentThenAsked_data()
{
    QTest::addColumn<int>("choice");
    // The button is kept as an int, a type Qt Test can store in a column without registration, and
    // is cast back when the prompt is scripted.
    QTest::newRow("no drops the link") << int(Prompt::No);
    QTest::newRow("yes goes on") << int(Prompt::Yes);
}

void TestReadSequence::unansweredReadResentThenAsked()
{
    QFETCH(int, choice);
    ReadRig::useShortTimeouts(50);
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.tracker.setAnswer(QStringLiteral("PIN0"), QString()); // the tracker stays silent
    rig.readList = listABC;
    QuestionScript prompts(rig.link, {Prompt::Button(choice)});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(prompts.answered, 1);
    // Sent once and resent ReqestCount (2) times.
    QCOMPARE(rig.wire().mid(2, 4), (QStringList{"SIMPERM0", "PIN0", "PIN0", "PIN0"}));
    QCOMPARE(prompts.asked.at(0).kind, Prompt::Kind::Critical);
    QCOMPARE(prompts.asked.at(0).title, QStringLiteral("Ошибка обмена"));
    QCOMPARE(prompts.asked.at(0).text,
             QStringLiteral("Терминал не отвечает на команду.\nПродолжить чтение конфигурации?"));

    if (choice == Prompt::No) {
        QCOMPARE(states.last().at(0).value<DevStates>(), DEV_NOT_RESPOND);
        QVERIFY(!rig.usb->isOpen());
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
        // Twice the value given to useShortTimeouts, so a repeat still running after the link was
        // dropped would show as a seventh line. The six are WHO, USB 0, SIMPERM0 and three times
        // PIN0.
        QTest::qWait(100);
        QCOMPARE(rig.wire().size(), 6);
    } else {
        // Yes passes over the silent PIN0 only. The walk goes on with NAME, ends normally and
        // keeps the port open.
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(rig.wire().last(), QStringLiteral("NAME"));
        QVERIFY(rig.usb->isOpen());
    }
}

void TestReadSequence::whoAnswerSplit_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("identity"); // device, id, firmware, serial, options, imei
    QTest::newRow("full") << "WHO: Orvik714 FW: 3.0.1 SN: AVL9 OPT: CAN,WIFI IMEI: 123"
                          << QStringList{"Orvik714", "714", "3.0.1", "AVL9", "CAN,WIFI", "123"};
    // Fields missing from the answer become empty strings, not an error. The model keeps the case
    // the tracker used, while the id loses its prefix in either case: "orvik710.B" still gives
    // "710_B".
    QTest::newRow("short") << "WHO: orvik710.B FW: 2.1"
                           << QStringList{"orvik710.B", "710_B", "2.1", "", "", ""};
}

void TestReadSequence::whoAnswerSplit()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, identity);
    ReadRig rig;
    rig.tracker.setAnswer(QStringLiteral("WHO"), answer);
    QSignalSpy ids(&rig.link, &DeviceInterface::setCurrentFwVer);
    rig.link.readConfiguration();
    QTRY_COMPARE(ids.count(), 1);
    const DEVICE_PARAMS p = ids.at(0).at(0).value<DEVICE_PARAMS>();
    QCOMPARE((QStringList{p.device, p.devIdByName, p.fwVer, p.serialNumber, p.opt, p.imei}), identity);
    // value(1) yields an empty string while the login has not been sent yet, where at(1) would be
    // out of range, so the line can be polled safely.
    QTRY_COMPARE(rig.wire().value(1), QStringLiteral("USB 0")); // the login still starts
    QCOMPARE(rig.readCopy.value("dev_info").toObject().value("dev_id_by_name").toString(), identity.at(1));
}

void TestReadSequence::identityAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("json");

    // Both the label and the quotes are taken off the name. The next row shows that the echo of a
    // write fills the same group as a read does.
    QTest::newRow("name with label") << int(CMD_NAME_READ) << "Device Name \"Van 5\"" << "device_name"
                                     << R"({"name":"Van 5"})";
    QTest::newRow("name echo") << int(CMD_NAME_WRITE) << "NAME=Van 6" << "device_name" << R"({"name":"Van 6"})";
    QTest::newRow("pin1") << int(CMD_PIN1_READ) << "PIN1=SIM PIN" << "pin1" << R"({"status":"SIM PIN"})";
    // The keyword is accepted in lower case, and the roaming field that was not sent is stored as
    // an empty string.
    QTest::newRow("simperm1 short") << int(CMD_SIMPERM1_READ) << "simperm1=1" << "sim1_perm"
                                    << R"({"home_net":"1","roaming_net":""})";
    // In the new form the first field is the value, so "1,x" gives 1.
    QTest::newRow("remcfg new") << int(CMD_REMCFGCONFIG_READ) << "REMCFGCONFIG=1,x" << "remote_config"
                                << R"({"param":"1"})";
    // In the old form the word in the second field decides, not the number before it: "0,enable"
    // gives 1 and "0,Disabled" gives 0.
    QTest::newRow("remcfg old enable") << int(CMD_REMCFGCONFIG_READ) << "REMCFG=0,enable" << "remote_config"
                                       << R"({"param":"1"})";
    QTest::newRow("remcfg old disabled") << int(CMD_REMCFGCONFIG_READ) << "REMCFG=0,Disabled" << "remote_config"
                                         << R"({"param":"0"})";
    // This value is compared with its exact case: "NotRoaming" gives 1, while "notroaming" in the
    // next row gives 0.
    QTest::newRow("update not roaming") << int(CMD_UPDATE_STATUS_READ) << "UPDATE=NotRoaming" << "roaming_upd_stat"
                                        << R"({"enable":"1"})";
    QTest::newRow("update other case") << int(CMD_UPDATE_STATUS_WRITE) << "UPDATE=notroaming"
                                       << "roaming_upd_stat" << R"({"enable":"0"})";
}

void TestReadSequence::identityAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QString, group);
    QFETCH(QString, json);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    // The pending command selects how the answer is parsed, so it must be set before the answer is
    // injected.
    rig.link.setPendingCommand(quint16(id));
    rig.usb->inject(answer.toUtf8() + "\r\n");
    // Compared without waiting, because the injected line is handled before inject returns. A
    // group that was never written would read as an empty object and fail against the expected
    // JSON.
    QCOMPARE(rig.readCopy.value(group).toObject(), QJsonDocument::fromJson(json.toUtf8()).object());
}

// Each row gives a pending command, the write mode before it, the answer, and the single state it
// must cause. Write mode is off after every row, whether the tracker agreed or refused.
void TestReadSequence::acknowledgements_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("state"); // -1: none
    QTest::addColumn<bool>("writeModeAfter");

    QTest::newRow("password changed") << int(CMD_PASS_WRITE) << false << "PASS=OK" << int(DEV_PASS_CHANGE_OK) << false;
    // The password confirmation must match in case, so "pass=ok" counts as a failure, although
    // "remcfg=ok" further down is accepted.
    QTest::newRow("password kept") << int(CMD_PASS_WRITE) << false << "pass=ok" << int(DEV_PASS_CHANGE_ERROR)
                                   << false;
    QTest::newRow("pin set") << int(CMD_PIN_WRITE) << true << "PIN0=OK" << int(DEV_PIN_SET_OK) << false;
    QTest::newRow("pin refused") << int(CMD_PIN_WRITE) << true << "PIN0=ERROR" << int(DEV_PIN_SET_ERROR) << false;
    QTest::newRow("pin off") << int(CMD_PIN_DISABLE_WRITE) << true << "PIN1 OK" << int(DEV_PIN_DISABLE_OK) << false;
    QTest::newRow("remote on") << int(CMD_REMCFG_ENABLE_EXEC) << true << "remcfg=ok" << int(DEV_REMCFG_ENABLE_OK)
                               << false;
    QTest::newRow("remote off refused") << int(CMD_REMCFG_DISABLE_EXEC) << true << "REMCFG=ERR"
                                        << int(DEV_REMCFG_DISABLE_ERROR) << false;
    QTest::newRow("tamper") << int(CMD_TAMPER_CLEAR_EXEC) << false << "TAMPER=OK" << int(DEV_TAMPER_RESET_OK)
                            << false;
    QTest::newRow("update sent") << int(CMD_UPDATE_VER_EXEC) << false << "UPDATING..."
                                 << int(DEV_REMOTE_UPDATE_SENT) << false;
    // Anything but "UPDATING..." is no confirmation that the update was sent, and this one reports
    // no state at all.
    QTest::newRow("update, other answer") << int(CMD_UPDATE_VER_EXEC) << false << "UPDATE=ERR" << -1 << false;
    // The log counts as started only with the three parts confirmed in one answer. A single
    // "SYSLOG=0", as in the next row, is an error.
    QTest::newRow("can log on") << int(CMD_SYSLOG_CANLOG_EXEC) << false << "SYSLOG=0|SYSLOG=0|SYSLOG=0"
                                << int(DEV_CAN_LOG_STARTED) << false;
    QTest::newRow("can log refused") << int(CMD_SYSLOG_CANLOG_EXEC) << false << "SYSLOG=0" << int(DEV_CAN_LOG_ERROR)
                                     << false;
    QTest::newRow("erase") << int(CMD_ERASE_EXEC) << true << "ERASE=OK" << int(DEV_RELOAD) << false;
}

void TestReadSequence::acknowledgements()
{
    QFETCH(int, id);
    QFETCH(bool, writeMode);
    QFETCH(QString, answer);
    QFETCH(int, state);
    QFETCH(bool, writeModeAfter);

    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.link.setDevPassword(QStringLiteral("0"));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    if (id == CMD_PASS_WRITE) {
        rig.tracker.setAnswer(QStringLiteral("PASS 0,5555"), QString()); // the answer comes from the table
        // Tells the link which password is being set. The tracker is kept silent on this line, so
        // only the answer injected below can decide whether 5555 replaces 0.
        rig.link.changePass(QStringLiteral("5555"));
    }
    rig.link.setPendingCommand(quint16(id));
    rig.link.setWriteMode(writeMode);
    rig.usb->inject(answer.toUtf8() + "\r\n");
    if (state < 0) {
        QCOMPARE(states.count(), 0);
    } else {
        QCOMPARE(states.count(), 1);
        QCOMPARE(int(states.at(0).at(0).value<DevStates>()), state);
    }
    QCOMPARE(rig.link.isWriteMode(), writeModeAfter);
    // The link may adopt the new password only after a confirmed change. After a failure it must
    // keep the old one, which the tracker still expects.
    if (id == CMD_PASS_WRITE)
        QCOMPARE(rig.link.devPassword(), state == DEV_PASS_CHANGE_OK ? QStringLiteral("5555") : QStringLiteral("0"));
}

void TestReadSequence::syslogSwitchAnsweredAsIdle()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    QSignalSpy switchedOff(&rig.link, &DeviceInterface::syslogCmdRecv);
    rig.link.setPendingCommand(CMD_SYSLOG_EXEC);
    rig.usb->inject("SYSLOG=0\r\n");
    // The answer to the switch makes the link send a second command at once and leave nothing
    // pending. The reply to that command is therefore handled as idle, and this is what raises
    // syslogCmdRecv.
    QCOMPARE(rig.wire(), QStringList{"SYSLOG TARGET=USB"});
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
    QTRY_COMPARE(switchedOff.count(), 1); // the tracker's answer to it, handled as idle
}

void TestReadSequence::restartAnswerClosesTheLink()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.link.setPendingCommand(CMD_RELOAD_EXEC);
    QVERIFY(rig.link.writeCommand(QStringLiteral("RELOAD")));
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_RELOAD);
    // A restart ends the connection: the port is closed and its name is cleared too.
    QVERIFY(!rig.usb->isOpen());
    QVERIFY(rig.usb->portName().isEmpty());

    // Anything else: the link is closed all the same and the user is told.
    ReadRig other;
    other.link.setDeviceConnected(true);
    QuestionScript prompts(other.link);
    other.link.setPendingCommand(CMD_RESET_EXEC);
    other.usb->inject("ERROR\r\n");
    QVERIFY(!other.usb->isOpen());
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).text, QStringLiteral("Ошибка перезапуска терминала"));
}

// Only the tracker's confirmation is an erase: "ERASE=OK", or the echo of
// the area asked for, as every set line is echoed. The tracker restarts and
// the port goes. Anything else (once "ERASE=ERROR" counted as done, and a
// refusal closed the port without a word) is said, and the link stays ready.
void TestReadSequence::eraseAnswers_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("erased");
    QTest::newRow("confirmed") << "ALL" << "ERASE=OK" << true;
    QTest::newRow("confirmed, other case") << "FLASH" << "erase=ok" << true;
    QTest::newRow("echo of the area") << "ALL" << "ERASE=ALL" << true;
    QTest::newRow("echo, other case") << "SDCARD" << "Erase=sdcard" << true;
    // An echo counts only if it names the area that was asked for, so "ERASE=ALL" does not confirm
    // EEPROM. Case is ignored in both accepted forms.
    QTest::newRow("echo of another area") << "EEPROM" << "ERASE=ALL" << false;
    QTest::newRow("refused") << "ALL" << "ERASE=ERROR" << false;
    QTest::newRow("error alone") << "ALL" << "ERROR" << false;
    QTest::newRow("keyword only") << "ALL" << "ERASE" << false;
    QTest::newRow("not supported") << "ALL" << "Not supported!" << false;
}

void TestReadSequence::eraseAnswers()
{
    QFETCH(QString, area);
    QFETCH(QString, answer);
    QFETCH(bool, erased);
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    QuestionScript prompts(rig.link);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    // The answer is tied to the complete line, area included, and has to be in place before
    // eraseMemory sends it.
    rig.tracker.setAnswer(QStringLiteral("ERASE ") + area, answer);
    rig.link.eraseMemory(area);
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(rig.wire(), QStringList{QStringLiteral("ERASE ") + area});
    // A refusal reports DEV_READY and keeps the port open for further commands. A confirmed erase
    // is reported like a restart, with the port closed and its name cleared.
    QCOMPARE(states.at(0).at(0).value<DevStates>(), erased ? DEV_RELOAD : DEV_READY);
    QVERIFY(!rig.link.isWriteMode());
    QCOMPARE(rig.usb->isOpen(), !erased);
    QCOMPARE(rig.usb->portName().isEmpty(), erased);
    QCOMPARE(prompts.asked.size(), erased ? 0 : 1);
    if (!erased)
        QCOMPARE(prompts.asked.at(0).text, QStringLiteral("Терминал не очистил память."));
}

void TestReadSequence::writeWithEmptyChangedSet()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QJsonObject empty;
    rig.link.writeConfiguration(&empty);
    // Nothing was changed, so nothing is sent and the ready state is reported before
    // writeConfiguration returns. That is why the count is compared without waiting.
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_READY);
    QVERIFY(rig.wire().isEmpty());
}

void TestReadSequence::writeEndRestartsTheTracker()
{
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    // Puts the link in the state a running write would have left, since no write is done here.
    rig.link.setWriteMode(true);
    QuestionScript prompts(rig.link);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.link.deviceWriteEnd();
    // Write mode ends as soon as RELOAD is sent, without waiting for its answer. The restart state
    // follows only when the tracker has replied.
    QVERIFY(!rig.link.isWriteMode());
    QCOMPARE(rig.wire().last(), QStringLiteral("RELOAD"));
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_RELOAD);
    QCOMPARE(rig.tracker.reloadCount, 1);
    QVERIFY(prompts.asked.isEmpty());
}

// Supplies main with an application object, which the waiting cases need for their event loop. The
// moc output is included below because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TestReadSequence)
#include "tst_readsequence.moc"
