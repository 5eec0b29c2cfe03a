// BatchExchange on its own: what a batch collects, what its line asks, what
// follows an answer to that line, and the one reset at its end.
#include "commands/batchexchange.h"
#include "commands/commandid.h"

#include <QtTest>

using Answers = QList<QPair<int, QString>>;
// The alias keeps the comma of QPair<int, QString> out of the macro's argument list.
Q_DECLARE_METATYPE(Answers)

namespace {

// A configuration batch that has collected NAME, PIN0 and SIMPERM0 and sent its line.
BatchExchange sentConfigBatch()
{
    BatchExchange batch;
    batch.newRead();
    // The first argument says whether batches may be used and the second is the number of reads.
    // With false nothing would be collected.
    batch.startConfig(true, 3);
    // The commands are added out of text order on purpose for the tests that use this batch: its
    // line still asks NAME, PIN0, SIMPERM0, and refusals are counted in that order.
    batch.collect(QStringLiteral("SIMPERM0"), CMD_SIMPERM0_READ, false);
    batch.collect(QStringLiteral("NAME"), CMD_NAME_READ, false);
    batch.collect(QStringLiteral("PIN0"), CMD_PIN0_READ, false);
    // Taking the line ends the collecting and fixes what was sent. It has to come before
    // takeAnswer(), although the text itself is not needed here.
    batch.takeLine();
    return batch;
}

// Empties the batch in the required order: beginHandOver() first, then one answer a call until an
// empty optional comes back. Each call removes what it returns, so a second pass would find
// nothing.
Answers handOver(BatchExchange &batch)
{
    Answers answers;
    batch.beginHandOver();
    while (const auto answer = batch.takeHighestAnswer())
        answers.append(qMakePair(answer->first, answer->second));
    return answers;
}

} // namespace

class TestBatchExchange : public QObject
{
    Q_OBJECT

private slots:
    void collecting();
    void secretLineHidesTheBatchLine();
    void answers_data();
    void answers();
    void openCommandsGivenUpAreNamedOnce();
    void unsupportedSecretLineNamedByKeyword();
    void statusBatch();
    void clearEndsEveryBatch();
    void lostLinkKeepsNothingOfItsBatch();
};

void TestBatchExchange::collecting()
{
    BatchExchange batch;
    QVERIFY(!batch.isCollecting());
    batch.startConfig(false, 5);
    QVERIFY(!batch.isCollecting()); // the firmware takes no batches

    batch.startConfig(true, 5);
    QVERIFY(batch.isCollecting());
    QCOMPARE(batch.total(), 5);
    batch.collect(QStringLiteral("PIN0"), CMD_PIN0_READ, false);
    batch.collect(QStringLiteral("IMEI"), CMD_IMEI_READ, false);
    batch.collect(QStringLiteral("IMEI"), CMD_IMEI_STATUS_READ, false); // the same line keeps the newer id
    batch.collect(QStringLiteral("NAME"), CMD_NAME_READ, false);
    // Four commands were collected but two share the line IMEI, so three are open.
    QCOMPARE(batch.openCount(), 3);

    // The line asks every open command once, in text order.
    QCOMPARE(batch.takeLine(), QStringLiteral("IMEI|NAME|PIN0"));
    QVERIFY(!batch.isCollecting());
    QCOMPARE(batch.requestId(), quint16(CMD_BATCH_CONFIG_READ));
    QCOMPARE(batch.takeAnswer(QStringLiteral("IMEI=1|NAME=a|PIN0=b"), false, 2), BatchExchange::Next::HandOver);
    // Answers come out from the highest id down. Finding the status id first shows both that order
    // and that the later of the two equal lines kept its id.
    QCOMPARE(handOver(batch).first(), qMakePair(int(CMD_IMEI_STATUS_READ), QStringLiteral("IMEI=1")));

    BatchExchange empty;
    empty.startConfig(true, 0);
    QCOMPARE(empty.takeLine(), QString()); // nothing to ask
}

void TestBatchExchange::secretLineHidesTheBatchLine()
{
    BatchExchange batch;
    batch.startConfig(true, 2);
    batch.collect(QStringLiteral("PHONES 1234"), CMD_PHONES_READ, true);
    batch.collect(QStringLiteral("NAME"), CMD_NAME_READ, false);
    // A line is secret when one command in it was collected as secret, whether that command stands
    // alone or among others. After clear() the batch no longer knows the command, so the same text
    // is not reported.
    QVERIFY(batch.carriesSecret(QStringLiteral("NAME|PHONES 1234")));
    QVERIFY(batch.carriesSecret(QStringLiteral("PHONES 1234")));
    QVERIFY(!batch.carriesSecret(QStringLiteral("NAME")));
    batch.clear();
    QVERIFY(!batch.carriesSecret(QStringLiteral("NAME|PHONES 1234")));
}

void TestBatchExchange::answers_data()
{
    QTest::addColumn<QStringList>("answers");  // to the line and to each further batch
    QTest::addColumn<int>("stallLimit");
    QTest::addColumn<QStringList>("lines");    // the lines that ask again
    QTest::addColumn<Answers>("handedOver");   // highest id first
    QTest::addColumn<QStringList>("unanswered");
    QTest::addColumn<QStringList>("unsupported");

    const QString name = QStringLiteral("NAME=a");
    const QString pin = QStringLiteral("PIN0=b");
    const QString sim = QStringLiteral("SIMPERM0=1,0");
    const Answers all = {{CMD_SIMPERM0_READ, sim}, {CMD_PIN0_READ, pin}, {CMD_NAME_READ, name}};

    QTest::newRow("whole answer, any order")
        << QStringList{pin + "|" + sim + "|" + name} << 2 << QStringList{} << all << QStringList{}
        << QStringList{};
    // The cut part leaves SIMPERM0 open, so a line with that command alone follows, and its answer
    // joins the two kept from the first round.
    QTest::newRow("cut answer: the rest asked again")
        << QStringList{name + "|" + pin + "|SIMPERM0=1*", sim} << 2 << QStringList{"SIMPERM0"} << all
        << QStringList{} << QStringList{};
    // NAME settles one command, so the pair is asked. The first and second FOO=1 are stalls within
    // the limit of 2 and the pair is asked again each time; the third exceeds it. That makes three
    // lines before the hand-over.
    QTest::newRow("answers that settle nothing: asked again, then given up")
        << QStringList{name, "FOO=1", "FOO=1", "FOO=1"} << 2
        << QStringList{"PIN0|SIMPERM0", "PIN0|SIMPERM0", "PIN0|SIMPERM0"} << Answers{{CMD_NAME_READ, name}}
        << QStringList{"PIN0", "SIMPERM0"} << QStringList{};
    // With a limit of 0 the first FOO=1 is already too much. The one line listed is the one that
    // followed the useful answer NAME=a.
    QTest::newRow("no stall allowed: given up at the first answer that settles nothing")
        << QStringList{name, "FOO=1"} << 0 << QStringList{"PIN0|SIMPERM0"} << Answers{{CMD_NAME_READ, name}}
        << QStringList{"PIN0", "SIMPERM0"} << QStringList{};
    QTest::newRow("not supported drops its own command")
        << QStringList{name + "|Not supported!|" + sim} << 2 << QStringList{}
        << Answers{{CMD_SIMPERM0_READ, sim}, {CMD_NAME_READ, name}} << QStringList{} << QStringList{"PIN0"};
}

void TestBatchExchange::answers()
{
    QFETCH(QStringList, answers);
    QFETCH(int, stallLimit);
    QFETCH(QStringList, lines);
    QFETCH(Answers, handedOver);
    QFETCH(QStringList, unanswered);
    QFETCH(QStringList, unsupported);

    BatchExchange batch = sentConfigBatch();
    QStringList asked;
    for (const QString &answer : answers) {
        // Any other result means commands are still open, and the next line has to be taken before
        // another answer is given.
        if (batch.takeAnswer(answer, false, stallLimit) == BatchExchange::Next::HandOver)
            break;
        asked.append(batch.takeLine());
    }
    QCOMPARE(asked, lines);
    // At the hand-over nothing may be left open: each command has by then been answered, refused
    // or given up.
    QCOMPARE(batch.openCount(), 0);
    QCOMPARE(handOver(batch), handedOver);
    // Taking the last answer does not end the hand-over; the batch stays in that state until it is
    // cleared.
    QVERIFY(batch.isHandingOver());
    QCOMPARE(batch.takeUnanswered(), unanswered);
    QCOMPARE(batch.unsupported(), unsupported);
}

void TestBatchExchange::openCommandsGivenUpAreNamedOnce()
{
    BatchExchange batch = sentConfigBatch();
    batch.giveUpOpen(QStringLiteral("the user went on"));
    QCOMPARE(batch.openCount(), 0);
    QCOMPARE(batch.takeUnanswered(), (QStringList{"NAME", "PIN0", "SIMPERM0"}));
    QCOMPARE(batch.takeUnanswered(), QStringList()); // taken once, to be reported once

    // A new read starts with nothing left out.
    BatchExchange again = sentConfigBatch();
    // The refusal is the first part of the answer and NAME is the first command of the sorted
    // line, so NAME is the one listed.
    again.takeAnswer(QStringLiteral("Not supported!"), false, 2);
    QCOMPARE(again.unsupported(), QStringList{"NAME"});
    again.newRead();
    QCOMPARE(again.unsupported(), QStringList());
}

namespace {

// Kept outside the test class because a Qt message handler is a plain function and cannot carry an
// object with it.
QStringList logged;

void keepLogged(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged << message;
}

} // namespace

// Older firmware reads the phone list with the tracker password on the line:
// where the tracker does not know it, the read names it, and logs it, as PHONES.
void TestBatchExchange::unsupportedSecretLineNamedByKeyword()
{
    BatchExchange batch;
    batch.newRead();
    batch.startConfig(true, 2);
    batch.collect(QStringLiteral("PHONES 4321"), CMD_PHONES_READ, true);
    batch.collect(QStringLiteral("NAME"), CMD_NAME_READ, false);
    batch.takeLine();

    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLogged);
    // The line sent was NAME|PHONES 4321, so the refusal in second place falls on the command with
    // the password. The handler is swapped around this one call, so that only its messages are
    // kept.
    batch.takeAnswer(QStringLiteral("NAME=Van|Not supported!"), false, 2);
    qInstallMessageHandler(previous);

    QCOMPARE(batch.unsupported(), QStringList{"PHONES"});
    // Without a logged message the loop below would pass with nothing checked.
    QVERIFY(!logged.isEmpty());
    for (const QString &line : qAsConst(logged))
        QVERIFY2(!line.contains(QLatin1String("4321")), qPrintable(line));
}

void TestBatchExchange::statusBatch()
{
    const QList<int> poll = {CMD_STATUS_READ, CMD_TEMP_READ};
    BatchExchange batch;
    batch.startStatus(poll);
    QVERIFY(batch.isCollecting() && batch.isCollectingStatus() && batch.isStatus());
    QCOMPARE(batch.statusList(), poll);
    batch.collect(QStringLiteral("STATUS"), CMD_STATUS_READ, false);
    batch.collect(QStringLiteral("TEMP"), CMD_TEMP_READ, false);
    QCOMPARE(batch.takeLine(), QStringLiteral("STATUS|TEMP"));
    QCOMPARE(batch.requestId(), quint16(CMD_BATCH_STATUS_READ));

    // The unanswered status commands are dropped, never reported.
    QCOMPARE(batch.takeAnswer(QStringLiteral("TEMP=21"), true, 0), BatchExchange::Next::AskRest);
    QCOMPARE(batch.takeLine(), QStringLiteral("STATUS"));
    QCOMPARE(batch.takeAnswer(QStringLiteral("FOO=1"), true, 0), BatchExchange::Next::HandOver);
    QCOMPARE(batch.openCount(), 0);
    QCOMPARE(batch.answerCount(), 1);
    QCOMPARE(batch.takeUnanswered(), QStringList());

    // A silence: the same list is collected again, nothing of the last round kept.
    batch.restartStatus();
    QVERIFY(batch.isCollectingStatus());
    QCOMPARE(batch.answerCount(), 0);
    QCOMPARE(batch.statusList(), poll);
}

void TestBatchExchange::clearEndsEveryBatch()
{
    BatchExchange batch = sentConfigBatch();
    batch.takeAnswer(QStringLiteral("NAME=a"), false, 2); // PIN0 and SIMPERM0 still open
    // Brings the batch to a state with open commands, a stored answer and a secret line at once,
    // so that clear() has something of each to remove.
    batch.collect(QStringLiteral("PHONES 1234"), CMD_PHONES_READ, true);
    batch.beginHandOver();
    QVERIFY(batch.isHandingOver());

    batch.clear();
    QVERIFY(!batch.isCollecting());
    QVERIFY(!batch.isHandingOver());
    QVERIFY(!batch.isStatus());
    QCOMPARE(batch.openCount(), 0);
    QCOMPARE(batch.answerCount(), 0);
    QVERIFY(!batch.carriesSecret(QStringLiteral("PHONES 1234")));
    QCOMPARE(batch.takeLine(), QString());

    BatchExchange status;
    status.startStatus({CMD_STATUS_READ});
    status.clear();
    QVERIFY(!status.isCollecting() && !status.isStatus());
    QCOMPARE(status.statusList(), QList<int>());
    // With no status batch running, the request id falls back to that of a configuration read.
    QCOMPARE(status.requestId(), quint16(CMD_BATCH_CONFIG_READ));

    // What the read left out stays until the read reports it.
    BatchExchange given = sentConfigBatch();
    given.giveUpOpen(QStringLiteral("test"));
    given.clear();
    // The names given up belong to the read and not to one batch, so clear() leaves them for the
    // report at the end.
    QCOMPARE(given.takeUnanswered().size(), 3);
}

void TestBatchExchange::lostLinkKeepsNothingOfItsBatch()
{
    BatchExchange batch;
    batch.startStatus({CMD_STATUS_READ});
    batch.collect(QStringLiteral("STATUS"), CMD_STATUS_READ, false);
    batch.takeLine();
    // The answer is stored but not yet handed over when the link goes, and it must not turn up in
    // a batch after the next connection.
    batch.takeAnswer(QStringLiteral("STATUS ID=1"), true, 2);
    batch.linkLost();
    QVERIFY(!batch.isStatus());
    QCOMPARE(batch.openCount(), 0);
    QCOMPARE(batch.answerCount(), 0);
}

// No application object is created, so BatchExchange has to work here without an event loop or
// timers.
QTEST_APPLESS_MAIN(TestBatchExchange)
#include "tst_batchexchange.moc"
