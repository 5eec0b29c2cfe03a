// A whole configuration read from a simulated tracker that breaks the line
// protocol (SimTracker::Unruly): its log lines glued to answers in one
// write, a flood of log lines. The read
// must end without a time-out and the read copy must hold the answers as
// the tracker gave them.
#include "readrig.h"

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

QTEST_GUILESS_MAIN(TestUnrulyTracker)
#include "tst_unrulytracker.moc"
