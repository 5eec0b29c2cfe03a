/*
 * Tests batch reads at two levels. The matching tests fill a BatchRound by hand and pass it to
 * matchBatchAnswer(), with no link involved. The later tests run a whole read or status poll
 * through ReadRig against a simulated tracker, then compare the lines on the wire, the read copy,
 * the signals and the questions raised. There the tracker's answers, the read list and the batch
 * permission have to be set before the read starts. Tests of silence also shorten the time-outs
 * before they create the rig.
 */
#include "readrig.h"
#include "questionscript.h"

#include "commands/answerkeywords.h"
#include "commands/batchmatch.h"
#include "simconfiguration.h"

#include <QtTest>

using OpenCommands = QMap<QString, int>;
using Answers = QMap<int, QString>;
// The alias is needed here: the macro would take the comma in QMap<QString, int> for one between
// two arguments.
Q_DECLARE_METATYPE(OpenCommands)
Q_DECLARE_METATYPE(Answers)

namespace {

// TEST_FIXTURES_DIR has to be defined by the build as a string literal, because it is joined to
// the next literal at compile time.
QString fixture(const char *name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/reads/") + QLatin1String(name);
}

// The names of these three commands are already in text order, so the batch line reads
// NAME|PIN0|SIMPERM0 however they are collected.
const QList<int> listABC = {CMD_NAME_READ, CMD_PIN0_READ, CMD_SIMPERM0_READ};

} // namespace

class TestBatches : public QObject
{
    Q_OBJECT

private slots:
    // The settings file is removed on both sides of each test, so time-outs written by one test
    // are not read by the next rig, and an earlier aborted run leaves nothing behind.
    void init() { QFile::remove(AppPaths::settingsFile()); }
    void cleanup() { QFile::remove(AppPaths::settingsFile()); }

    void matching_data();
    void matching();
    void matchLogHoldsNoSecret();
    void everyConfigurationAnswerPairsWithItsRequestOnly();

    void batchReadStoresEveryGroup();
    void equalLinesShareOneEntry();
    void cutAnswerAskedAgain();
    void unsupportedCommandListed();
    void answerMatchingNothingIsNotResentForEver();
    void unansweredBatchResentThenAsked_data();
    void unansweredBatchResentThenAsked();
    void statusBatch();
    void unansweredStatusBatchRebuilt();
};

void TestBatches::matching_data()
{
    QTest::addColumn<OpenCommands>("open");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Answers>("matched");
    QTest::addColumn<QStringList>("stillOpen");
    QTest::addColumn<QStringList>("unsupported");

    // The map sorts by command text, so the sent order is NAME, PIN0, SIMPERM0. The rows with "Not
    // supported!" depend on that order.
    const OpenCommands abc = {{"NAME", CMD_NAME_READ}, {"PIN0", CMD_PIN0_READ}, {"SIMPERM0", CMD_SIMPERM0_READ}};
    QTest::newRow("all answered")
        << abc << "NAME=a|PIN0=b|SIMPERM0=1,0"
        << Answers{{CMD_NAME_READ, "NAME=a"}, {CMD_PIN0_READ, "PIN0=b"}, {CMD_SIMPERM0_READ, "SIMPERM0=1,0"}}
        << QStringList{} << QStringList{};
    // Parts pair by keyword and not by position, and the empty parts between and after the bars
    // are skipped. PIN0 got no part and stays open.
    QTest::newRow("any order, empty parts dropped")
        << abc << "SIMPERM0=1,0||NAME=a|" << Answers{{CMD_NAME_READ, "NAME=a"}, {CMD_SIMPERM0_READ, "SIMPERM0=1,0"}}
        << QStringList{"PIN0"} << QStringList{};
    // The asterisk at the end marks a part that was cut off. Its keyword is readable, yet the
    // value is not stored and the command stays open to be asked again.
    QTest::newRow("cut part stays open")
        << abc << "NAME=a|PIN0=b|SIMPERM0=1*" << Answers{{CMD_NAME_READ, "NAME=a"}, {CMD_PIN0_READ, "PIN0=b"}}
        << QStringList{"SIMPERM0"} << QStringList{};
    // The refusal names no command, so its position decides: it is the second part, and the second
    // key sent was PIN0.
    QTest::newRow("not supported drops its own command")
        << abc << "NAME=a|Not supported!|SIMPERM0=1,0"
        << Answers{{CMD_NAME_READ, "NAME=a"}, {CMD_SIMPERM0_READ, "SIMPERM0=1,0"}} << QStringList{}
        << QStringList{"PIN0"};
    // The refusal is the second part but one key was sent, so there is no command at that position
    // to drop. The text is recognised in any letter case.
    QTest::newRow("not supported past the line drops nothing")
        << OpenCommands{{"NAME", CMD_NAME_READ}} << "NAME=a|not SUPPORTED!" << Answers{{CMD_NAME_READ, "NAME=a"}}
        << QStringList{} << QStringList{};
    QTest::newRow("part matching nothing ignored")
        << OpenCommands{{"NAME", CMD_NAME_READ}} << "FOO=1" << Answers{} << QStringList{"NAME"} << QStringList{};
    // Only the command's first word has to match, so BLESCAN=3 settles the request BLESCAN STATUS.
    QTest::newRow("the command's first word: BLESCAN")
        << OpenCommands{{"BLESCAN STATUS", CMD_BLESCAN_STATUS_READ}} << "BLESCAN=3"
        << Answers{{CMD_BLESCAN_STATUS_READ, "BLESCAN=3"}} << QStringList{} << QStringList{};
    // An answer pairs with its command by a whole word, never by a part of one.
    QTest::newRow("a word inside a command answers nothing")
        << OpenCommands{{"GSMBYPASSMODE", CMD_GSMBYPASSMODE_READ}, {"IMEI", CMD_IMEI_READ}} << "PASS OK" << Answers{}
        << QStringList{"GSMBYPASSMODE", "IMEI"} << QStringList{};
    // OUTPUT is a prefix of all three commands but equal to none, so OUTPUT=1 is ignored. A prefix
    // match would have stored it under a wrong output.
    QTest::newRow("a shorter word answers no longer command")
        << OpenCommands{{"OUTPUT0", CMD_OUTPUT_READ}, {"OUTPUT1", CMD_OUTPUT1_READ}, {"OUTPUTS", CMD_OUTPUTS_READ}}
        << "OUTPUT=1|OUTPUT1=0" << Answers{{CMD_OUTPUT1_READ, "OUTPUT1=0"}} << QStringList{"OUTPUT0", "OUTPUTS"}
        << QStringList{};
    // Older firmware answers under keywords of their own, which the read takes.
    const OpenCommands settings = {{"NAME", CMD_NAME_READ}, {"SETGPRS0", CMD_SETGPRS0_READ},
                                   {"SETGPRS1", CMD_SETGPRS1_READ}, {"SETSERV", CMD_SETSERV_READ}};
    // NAME is answered as "Device Name", SETGPRS1 as "GPRS1:" and SETSERV as "SERVER", while
    // SETGPRS0 comes under its own word followed by a blank. The stored text keeps the keyword as
    // it was received.
    QTest::newRow("older answer keywords")
        << settings << "Device Name Van|GPRS1: APN=b,user=,pass=|SERVER=a.test:1,b.test:2|SETGPRS0 APN=a,user=,pass="
        << Answers{{CMD_NAME_READ, "Device Name Van"}, {CMD_SETGPRS1_READ, "GPRS1: APN=b,user=,pass="},
                   {CMD_SETSERV_READ, "SERVER=a.test:1,b.test:2"}, {CMD_SETGPRS0_READ, "SETGPRS0 APN=a,user=,pass="}}
        << QStringList{} << QStringList{};
    QTest::newRow("older server keyword among others")
        << OpenCommands{{"PERIOD", CMD_PERIOD_READ}, {"SETSERV", CMD_SETSERV_READ}} << "SERVER=a.test:1|PERIOD=10,180"
        << Answers{{CMD_PERIOD_READ, "PERIOD=10,180"}, {CMD_SETSERV_READ, "SERVER=a.test:1"}} << QStringList{}
        << QStringList{};
    // Both requests begin with UPDATE, so the keyword cannot tell them apart and the number of
    // fields does: "1,2.0" has two and goes to the boot loader read.
    QTest::newRow("UPDATE with two fields: boot loader")
        << OpenCommands{{"UPDATE BOOT", CMD_UPDATE_BOOT_READ}, {"UPDATE STATUS", CMD_UPDATE_STATUS_READ}}
        << "UPDATE=1,2.0" << Answers{{CMD_UPDATE_BOOT_READ, "UPDATE=1,2.0"}} << QStringList{"UPDATE STATUS"}
        << QStringList{};
    QTest::newRow("UPDATE with three fields: roaming state")
        << OpenCommands{{"UPDATE BOOT", CMD_UPDATE_BOOT_READ}, {"UPDATE STATUS", CMD_UPDATE_STATUS_READ}}
        << "UPDATE=NotRoaming,1,2" << Answers{{CMD_UPDATE_STATUS_READ, "UPDATE=NotRoaming,1,2"}}
        << QStringList{"UPDATE BOOT"} << QStringList{};
    // The status answer comes first although UPDATE BOOT sorts first, which shows that the form of
    // the answer decides and not its place.
    QTest::newRow("UPDATE answers in either order")
        << OpenCommands{{"UPDATE BOOT", CMD_UPDATE_BOOT_READ}, {"UPDATE STATUS", CMD_UPDATE_STATUS_READ}}
        << "UPDATE=NotRoaming,1,2|UPDATE=1,2.0"
        << Answers{{CMD_UPDATE_STATUS_READ, "UPDATE=NotRoaming,1,2"}, {CMD_UPDATE_BOOT_READ, "UPDATE=1,2.0"}}
        << QStringList{} << QStringList{};
    // Both requests share the word S485 and the answer does not say which one it belongs to. It
    // goes to the first in key order, and the other must stay open instead of receiving the same
    // data.
    QTest::newRow("one pass-through answer serves one request")
        << OpenCommands{{"S485 3:64:1500:19200:010203", CMD_S485_CALIB1_READ},
                        {"S485 3:64:1500:19200:040506", CMD_S485_CALIB2_READ}}
        << "S485=3E0102" << Answers{{CMD_S485_CALIB1_READ, "S485=3E0102"}}
        << QStringList{"S485 3:64:1500:19200:040506"} << QStringList{};
}

void TestBatches::matching()
{
    QFETCH(OpenCommands, open);
    QFETCH(QString, answer);
    QFETCH(Answers, matched);
    QFETCH(QStringList, stillOpen);
    QFETCH(QStringList, unsupported);

    BatchRound round;
    round.open = open;
    // Matching takes commands out of open, so the keys as sent are kept apart. They are what a
    // refusal's position is looked up in.
    round.sentKeys = open.keys();
    matchBatchAnswer(answer, round);
    Answers got;
    // Only the answer text of each match is compared here; the log line stored beside it has a
    // test of its own.
    for (auto it = round.matched.cbegin(); it != round.matched.cend(); ++it)
        got.insert(it.key(), it->answer);
    QCOMPARE(got, matched);
    QCOMPARE(round.open.keys(), stillOpen);
    QCOMPARE(round.unsupported, unsupported);
}

// The request key itself holds the password, so anything logged from the key would reveal it. The
// answer must still be stored whole, since the phone list is read from it.
void TestBatches::matchLogHoldsNoSecret()
{
    // Older firmware reads the phone list with the tracker password on the line.
    BatchRound round;
    round.open = {{"PHONES 4321", CMD_PHONES_READ}, {"PERIOD", CMD_PERIOD_READ}};
    round.sentKeys = round.open.keys();
    matchBatchAnswer(QStringLiteral("PERIOD=10,180|PHONES (1=+79001112233 2=)"), round);
    QCOMPARE(round.matched.value(CMD_PHONES_READ).answer, QStringLiteral("PHONES (1=+79001112233 2=)"));
    const QString logged = round.matched.value(CMD_PHONES_READ).logLine;
    // Asking for the keyword as well keeps an empty log line from passing the check on the
    // password.
    QVERIFY(logged.contains(QLatin1String("PHONES")));
    QVERIFY2(!logged.contains(QLatin1String("4321")), qPrintable(logged));
}

// Every answer of the simulated tracker's configuration, in every form,
// pairs with the request it answers, and with no request led by another word.
void TestBatches::everyConfigurationAnswerPairsWithItsRequestOnly()
{
    const QStringList requests = SimConfiguration::requests();
    // With an empty list the loops below would check nothing and still pass, so a minimum size is
    // asked for first.
    QVERIFY(requests.size() > 100);
    for (const QString &form : SimConfiguration::formNames()) {
        for (const QString &request : requests) {
            const QString answer = SimConfiguration::answer(request, *SimConfiguration::formByName(form));
            const QString word = AnswerKeywords::leadingWord(answer);
            QVERIFY2(AnswerKeywords::answersLine(request, word), qPrintable(form + ": " + answer));
            for (const QString &other : requests) {
                // Requests led by the same word are left out, as the word alone cannot separate
                // them; UPDATE BOOT and UPDATE STATUS are such a pair. This also skips the request
                // itself.
                const bool sameWord = AnswerKeywords::leadingWord(other).compare(AnswerKeywords::leadingWord(request),
                                                                                 Qt::CaseInsensitive) == 0;
                QVERIFY2(sameWord || !AnswerKeywords::answersLine(other, word),
                         qPrintable(form + ": " + answer + " taken for " + other));
            }
        }
    }
}

void TestBatches::batchReadStoresEveryGroup()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    rig.readList = listABC;
    rig.batches = true;
    QSignalSpy maximum(&rig.link, &DeviceInterface::setProgress);
    QSignalSpy progress(&rig.link, &DeviceInterface::setProgressValue);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    // The extra wait gives a second completion signal time to arrive, so the repeated count proves
    // that the read ends once.
    QTest::qWait(20);
    QCOMPARE(done.count(), 1);
    // WHO and USB 0 go out first because this rig was not marked as connected. The three reads
    // then share one line.
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "NAME|PIN0|SIMPERM0"}));
    QCOMPARE(maximum.last().at(0).toInt(), 3);
    // Three commands give 3 / 2 = 1 in whole numbers when the batch starts, and the bar must reach
    // 3 by the end.
    QCOMPARE(progress.first().at(0).toInt(), 1); // half of the maximum at once
    QCOMPARE(progress.last().at(0).toInt(), 3);
    QCOMPARE(rig.readCopy.value("device_name").toObject().value("name").toString(), QStringLiteral("Truck 12"));
    QCOMPARE(rig.readCopy.value("pin0").toObject().value("status").toString(), QStringLiteral("READY"));
    QCOMPARE(rig.readCopy.value("sim0_perm").toObject().value("roaming_net").toString(), QStringLiteral("0"));
    // No request may be left outstanding after the read, or a later line would be taken for its
    // answer.
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
}

void TestBatches::equalLinesShareOneEntry()
{
    ReadRig rig;
    rig.tracker.setAnswer(QStringLiteral("IMEI"), QStringLiteral("IMEI=869999000011122"));
    // Both ids ask with the same text IMEI, and the open commands are keyed by text, so one entry
    // remains. CMD_IMEI_READ stands first in the list and is therefore collected last, which
    // replaces the status id. That is why updateImei stays silent here, while the status batch
    // test below sees it once.
    rig.readList = {CMD_IMEI_READ, CMD_IMEI_STATUS_READ};
    rig.batches = true;
    QSignalSpy imei(&rig.link, &DeviceInterface::updateImei);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(rig.wire().last(), QStringLiteral("IMEI"));
    // Collected from the end of the list: the id stored last (6) gets the answer.
    QCOMPARE(imei.count(), 0);
}

void TestBatches::cutAnswerAskedAgain()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    // The name part is 15 characters long and fits within 20, so NAME is settled by the first
    // answer. The second line therefore asks PIN0 and SIMPERM0 without it.
    rig.tracker.batchAnswerLimit = 20; // "NAME="Truck 12"|PIN0=READY" does not fit
    rig.readList = listABC;
    rig.batches = true;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    const QStringList wire = rig.wire();
    QCOMPARE(wire.mid(0, 3), (QStringList{"WHO", "USB 0", "NAME|PIN0|SIMPERM0"}));
    QCOMPARE(wire.at(3), QStringLiteral("PIN0|SIMPERM0"));
    QCOMPARE(rig.readCopy.value("sim0_perm").toObject().value("home_net").toString(), QStringLiteral("1"));
    QCOMPARE(rig.readCopy.value("pin0").toObject().value("status").toString(), QStringLiteral("READY"));
}

void TestBatches::unsupportedCommandListed()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    // Only this one part of the batch is refused. As the second part of the answer it falls on
    // PIN0, and the two others are stored as usual.
    rig.tracker.setAnswer(QStringLiteral("PIN0"), QStringLiteral("Not supported!"));
    rig.readList = listABC;
    rig.batches = true;
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toStringList(), QStringList{"PIN0"});
    // The three lines are WHO, USB 0 and the batch. A refusal settles its command, so no fourth
    // line may follow.
    QCOMPARE(rig.wire().size(), 3); // nothing asked again
    QVERIFY(rig.readCopy.contains("device_name"));
    QVERIFY(rig.readCopy.contains("sim0_perm"));
}

void TestBatches::answerMatchingNothingIsNotResentForEver()
{
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    // These answers are set for whole batch lines. The second line has to be exactly what the link
    // builds from the commands left after NAME=x, so a change in the order of the commands would
    // break this setup.
    rig.tracker.setAnswer(QStringLiteral("NAME|PIN0|SIMPERM0"), QStringLiteral("NAME=x|FOO=1|BAR=2"));
    rig.tracker.setAnswer(QStringLiteral("PIN0|SIMPERM0"), QStringLiteral("FOO=1|BAR=2"));
    rig.readList = listABC;
    rig.batches = true;
    QuestionScript prompts(rig.link);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(done.count(), 1);
    // First batch, then the open pair asked ReqestCount (2) more times after the stalled answer.
    QCOMPARE(rig.wire(), (QStringList{"WHO", "USB 0", "NAME|PIN0|SIMPERM0", "PIN0|SIMPERM0", "PIN0|SIMPERM0",
                                      "PIN0|SIMPERM0"}));
    QVERIFY(rig.readCopy.contains("device_name"));
    QVERIFY(!rig.readCopy.contains("pin0"));
    QVERIFY(!rig.readCopy.contains("sim0_perm"));
    // The read does not end as if all had been answered: the user is told which commands were not.
    QCOMPARE(prompts.asked.size(), 1);
    // The message is a notice and not a choice: the read has already ended, and the settings that
    // did arrive stay in the read copy.
    QCOMPARE(prompts.raised.at(0).topic, LinkQuestion::Topic::Notice);
    QCOMPARE(prompts.asked.at(0).kind, Prompt::Kind::Warning);
    QCOMPARE(prompts.asked.at(0).text,
             QStringLiteral("Терминал не ответил на команды: PIN0, SIMPERM0.\nЭти настройки не прочитаны."));
}

void TestBatches::unansweredBatchResentThenAsked_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("no") << int(Prompt::No);
    QTest::newRow("yes") << int(Prompt::Yes);
}

void TestBatches::unansweredBatchResentThenAsked()
{
    QFETCH(int, choice);
    // This has to come before the rig, because the link reads its time-outs when it is created.
    // With 50 the clock scale is 50 / 1000 = 0.05, so the 1000 ms in the settings pass in 50 ms.
    ReadRig::useShortTimeouts(50);
    ReadRig rig;
    QVERIFY(rig.tracker.loadFixture(fixture("tracker_abc.fixture")));
    // The silence is set for the full batch line, so a resend of that same line gets no answer
    // either.
    rig.tracker.setAnswer(QStringLiteral("NAME|PIN0|SIMPERM0"), QString());
    rig.readList = listABC;
    rig.batches = true;
    QuestionScript prompts(rig.link, {Prompt::Button(choice)});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readConfiguration();
    QTRY_COMPARE(prompts.answered, 1);
    // Skipping WHO and USB 0 leaves the first sending and two repeats. The question comes only
    // after these three have stayed unanswered.
    QCOMPARE(rig.wire().mid(2), (QStringList{"NAME|PIN0|SIMPERM0", "NAME|PIN0|SIMPERM0", "NAME|PIN0|SIMPERM0"}));
    QCOMPARE(prompts.raised.at(0).topic, LinkQuestion::Topic::NoAnswer);
    // Answering no ends in the not responding state without a completion signal. Answering yes
    // completes the read, and a second message then names all three commands, as none was
    // answered.
    if (choice == Prompt::No) {
        QCOMPARE(states.last().at(0).value<DevStates>(), DEV_NOT_RESPOND);
        QCOMPARE(done.count(), 0);
    } else {
        // The read ends with what it has, and names what stayed unanswered.
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.at(1).text,
                 QStringLiteral("Терминал не ответил на команды: NAME, PIN0, SIMPERM0.\nЭти настройки не прочитаны."));
    }
    // 120 ms is longer than two of the 50 ms time-outs, so a timer left running would have raised
    // another question by now.
    QTest::qWait(120);
    QCOMPARE(prompts.asked.size(), choice == Prompt::No ? 1 : 2);
}

void TestBatches::statusBatch()
{
    ReadRig rig;
    rig.tracker.setAnswer(QStringLiteral("IMEI"), QStringLiteral("IMEI=869999000011122"));
    // Marking the link as connected keeps WHO and USB 0 off the wire, so the batch is the one line
    // sent.
    rig.link.setDeviceConnected(true);
    QSignalSpy imei(&rig.link, &DeviceInterface::updateImei);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);

    rig.link.readMultiStatus({CMD_IMEI_STATUS_READ, CMD_SN_READ});
    // The batch's own id is outstanding as soon as the call returns, not the ids of the commands
    // inside it. Those come into play when the answer is split up.
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_BATCH_STATUS_READ));
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_READY);
    QCOMPARE(rig.wire(), QStringList{"IMEI|SN"});
    QCOMPARE(imei.count(), 1);
    QCOMPARE(imei.at(0).at(0).toString(), QStringLiteral("869999000011122"));
    // A status poll ends with DEV_READY; the completion signal belongs to configuration reads and
    // must not appear.
    QCOMPARE(done.count(), 0);
}

void TestBatches::unansweredStatusBatchRebuilt()
{
    ReadRig::useShortTimeouts(50);
    ReadRig rig;
    rig.link.setDeviceConnected(true);
    rig.tracker.setAnswer(QStringLiteral("IMEI|SN"), QString());
    QuestionScript prompts(rig.link, {Prompt::Yes});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    rig.link.readMultiStatus({CMD_IMEI_STATUS_READ, CMD_SN_READ});
    QTRY_COMPARE(prompts.answered, 1);
    // The poll follows the same count as a configuration read, one sending and two repeats, and
    // each repeat must ask the full list again.
    QCOMPARE(rig.wire(), (QStringList{"IMEI|SN", "IMEI|SN", "IMEI|SN"}));
    // Going on ends the poll: the link is ready for the next one.
    QCOMPARE(states.last().at(0).value<DevStates>(), DEV_READY);
}

QTEST_MAIN(TestBatches)
#include "tst_batches.moc"
