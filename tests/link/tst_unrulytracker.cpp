// A whole configuration read from a simulated tracker that breaks the line
// protocol (SimTracker::Unruly): its log lines glued to answers in one
// write, a flood of log lines, every answer twice, answers after the time-out.
// The read must end and the read copy must hold the answers as the tracker
// gave them: what the same read of a tracker that keeps to the protocol holds.
#include "readrig.h"
#include "questionscript.h"

#include "catalogue/db_worker.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject expectedReadCopy()
{
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/reads/read_abc.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The read of tests/fixtures/reads: WHO is answer 1, the login 2, then
// SIMPERM0, PIN0 and NAME (answers 3 to 5).
struct UnrulyRead : ReadRig
{
    UnrulyRead()
    {
        tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/reads/tracker_abc.fixture"));
        readList = {CMD_NAME_READ, CMD_PIN0_READ, CMD_SIMPERM0_READ};
        usb->latencyMs = 5;
    }

    // Runs the read; false when it did not end.
    bool read()
    {
        QSignalSpy done(&link, &DeviceInterface::parceAnswerComplite);
        link.readConfiguration();
        return done.wait(5000) || done.count() == 1;
    }

    // The requests of the read, each one sent once: nothing timed out.
    static QStringList requestsOnce() { return {"WHO", "USB 0", "SIMPERM0", "PIN0", "NAME"}; }
    QStringList requests() const
    {
        QStringList sent = wire();
        sent.removeAll(QStringLiteral("SYSLOG LEVEL=ALL,F")); // the log output switched off
        return sent;
    }
};

using Answers = QList<int>;

// The Orvik710 read with its catalogue's read list, every configuration read
// answered from the simulated tracker's configuration: one command a line
// (firmware 2.x) or in batches (3.x).
struct CatalogueRead : ReadRig
{
    explicit CatalogueRead(bool inBatches)
    {
        QVERIFY(catalogue.checkDb());
        tracker.configForm = SimConfiguration::Form::Plain;
        tracker.identity.firmware = inBatches ? QStringLiteral("3.2.9") : QStringLiteral("2.5.14");
        batches = inBatches;
        QObject::connect(&link, &DeviceInterface::setCurrentFwVer, &link, [this](DEVICE_PARAMS params) {
            catalogue.setCurrentFwGroup(catalogue.getFwGroup(params.fwVer, params.devIdByName));
            readList = catalogue.getCommandList();
        });
    }

    // Runs the read; the read list left unread, or nothing when it did not end.
    std::optional<QStringList> read()
    {
        QSignalSpy done(&link, &DeviceInterface::parceAnswerComplite);
        link.readConfiguration();
        if (!done.wait(20000) && done.isEmpty())
            return std::nullopt;
        return done.first().first().toStringList();
    }

    DB_Worker catalogue;
};

} // namespace

class TestUnrulyTracker : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(AppPaths::settingsFile());
        // Time-outs short enough to show in the test, long for the tracker.
        ReadRig::useShortTimeouts(1000);
    }
    void cleanup() { Clock::setScale(1); }

    void gluedLogLinesLeaveTheAnswersWhole_data();
    void gluedLogLinesLeaveTheAnswersWhole();
    void floodOfLogLinesDuringARead();
    void answersOutOfTurnLeaveTheReadAsACleanOne_data();
    void answersOutOfTurnLeaveTheReadAsACleanOne();
};

void TestUnrulyTracker::gluedLogLinesLeaveTheAnswersWhole_data()
{
    QTest::addColumn<Answers>("before");
    QTest::addColumn<Answers>("after");
    QTest::addColumn<int>("chunk"); // bytes a read delivers, 0: the whole write

    QTest::newRow("in front of SIMPERM0, behind NAME") << Answers{3} << Answers{5} << 0;
    QTest::newRow("on both sides of PIN0") << Answers{4} << Answers{4} << 0;
    QTest::newRow("in front of the identification") << Answers{1} << Answers{} << 0;
    QTest::newRow("behind the login") << Answers{} << Answers{2} << 0;
    QTest::newRow("every answer, byte by byte") << Answers{1, 2, 3, 4, 5} << Answers{1, 2, 3, 4, 5} << 1;
    QTest::newRow("every answer, in pieces of 7") << Answers{1, 2, 3, 4, 5} << Answers{1, 2, 3, 4, 5} << 7;
}

void TestUnrulyTracker::gluedLogLinesLeaveTheAnswersWhole()
{
    QFETCH(Answers, before);
    QFETCH(Answers, after);
    QFETCH(int, chunk);

    UnrulyRead rig;
    rig.tracker.unruly.logBeforeAnswer = QSet<int>(before.cbegin(), before.cend());
    rig.tracker.unruly.logAfterAnswer = QSet<int>(after.cbegin(), after.cend());
    rig.usb->chunkSize = chunk;
    QSignalSpy modem(&rig.link, &DeviceInterface::updateModemStatus);

    QVERIFY(rig.read());
    QCOMPARE(rig.readCopy, expectedReadCopy());
    QCOMPARE(rig.requests(), UnrulyRead::requestsOnce());
    // Each glued line was taken for what it is, the tracker's log.
    QCOMPARE(modem.count(), before.size() + after.size());
}

void TestUnrulyTracker::floodOfLogLinesDuringARead()
{
    UnrulyRead rig;
    rig.tracker.unruly.floodPerSecond = 100;
    rig.usb->latencyMs = 40; // the flood comes between every request and its answer
    rig.usb->startChatter();
    QSignalSpy terminal(&rig.link, &DeviceInterface::printToTerminal);

    QVERIFY(rig.read());
    QCOMPARE(rig.readCopy, expectedReadCopy());
    QCOMPARE(rig.requests(), UnrulyRead::requestsOnce());
    // The log output is switched off once, not once per log line.
    QVERIFY(rig.wire().count(QStringLiteral("SYSLOG LEVEL=ALL,F")) <= 1);
    QVERIFY(rig.link.linkCore().debugMessages() > 5); // the flood reached the terminal
}

void TestUnrulyTracker::answersOutOfTurnLeaveTheReadAsACleanOne_data()
{
    QTest::addColumn<bool>("batches");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<Answers>("late");
    QTest::addColumn<int>("chunk"); // bytes a read delivers, 0: the whole write

    // Answer 1 is the identification, 2 the login, 3 on the reads (in
    // batches: 3 is the first batch).
    for (const bool batches : {false, true}) {
        const char *form = batches ? "batches" : "one command a line";
        QTest::addRow("%s, twice", form) << batches << true << Answers{} << 0;
        // Each copy reaches the link in reads of its own.
        QTest::addRow("%s, twice, in pieces of 7", form) << batches << true << Answers{} << 7;
        QTest::addRow("%s, the login late", form) << batches << false << Answers{2} << 0;
        QTest::addRow("%s, the login and its resend late", form) << batches << false << Answers{2, 3} << 0;
        QTest::addRow("%s, a read late", form) << batches << false << Answers{batches ? 3 : 30} << 0;
        QTest::addRow("%s, late and twice, in pieces of 7", form) << batches << true << Answers{3} << 7;
    }
}

void TestUnrulyTracker::answersOutOfTurnLeaveTheReadAsACleanOne()
{
    QFETCH(bool, batches);
    QFETCH(bool, twice);
    QFETCH(Answers, late);
    QFETCH(int, chunk);

    CatalogueRead clean(batches);
    const std::optional<QStringList> cleanUnread = clean.read();
    QVERIFY(cleanUnread);
    QVERIFY(clean.readCopy.size() > 50);

    CatalogueRead rig(batches);
    QuestionScript questions(rig.link);
    rig.tracker.unruly.answersTwice = twice;
    rig.tracker.unruly.lateAnswers = QSet<int>(late.cbegin(), late.cend());
    rig.usb->chunkSize = chunk;
    const std::optional<QStringList> unread = rig.read();
    QVERIFY2(unread, "the read did not end");

    for (auto group = clean.readCopy.constBegin(); group != clean.readCopy.constEnd(); ++group)
        QCOMPARE(rig.readCopy.value(group.key()).toObject(), group.value().toObject());
    QCOMPARE(rig.readCopy.keys(), clean.readCopy.keys());
    QCOMPARE(*unread, *cleanUnread);
    QCOMPARE(questions.raised.size(), 0);
}

QTEST_GUILESS_MAIN(TestUnrulyTracker)
#include "tst_unrulytracker.moc"
