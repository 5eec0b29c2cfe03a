// ReadWalk on its own: the order in which a read list is walked, its
// progress, and the bookkeeping of answers asked again.
#include "commands/commandid.h"
#include "commands/readwalk.h"

#include <QtTest>

namespace {

// Every id the walk hands out over `walked`, with the progress after each.
QList<QPair<int, int>> walkAll(ReadWalk &walk, const QList<int> &walked)
{
    QList<QPair<int, int>> steps;
    while (const std::optional<int> id = walk.advance(walked))
        steps.append(qMakePair(*id, walk.progress(walked)));
    return steps;
}

} // namespace

using Steps = QList<QPair<int, int>>;

class TestReadWalk : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void answerBelongsToTheWalk();
    void statusListWalkedTheSameWay();
    void askedAgainAtMostTwiceInARow_data();
    void askedAgainAtMostTwiceInARow();
    void unusableAnswersCounted();
    void askedOnceFlag();
};

void TestReadWalk::order_data()
{
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<bool>("withoutBle");
    QTest::addColumn<Steps>("steps"); // id, progress

    QTest::newRow("from the last to the first")
        << QList<int>{CMD_NAME_READ, CMD_PIN0_READ, CMD_SIMPERM0_READ} << false
        << Steps{{CMD_SIMPERM0_READ, 1}, {CMD_PIN0_READ, 2}, {CMD_NAME_READ, 3}};
    QTest::newRow("empty list") << QList<int>{} << false << Steps{};
    // Without a BLE module its fuel sensor commands go, and the walk counts
    // the list that is walked: the progress runs to its length. (Counted
    // before the drop, the progress would stop short of its maximum.)
    QTest::newRow("without BLE: the shorter list")
        << QList<int>{CMD_NAME_READ, CMD_LLSBLE_READ, CMD_PIN0_READ, CMD_LLSBLE_WRITE} << true
        << Steps{{CMD_PIN0_READ, 1}, {CMD_NAME_READ, 2}};
    QTest::newRow("with BLE: nothing dropped")
        << QList<int>{CMD_NAME_READ, CMD_LLSBLE_READ} << false << Steps{{CMD_LLSBLE_READ, 1}, {CMD_NAME_READ, 2}};
}

void TestReadWalk::order()
{
    QFETCH(QList<int>, list);
    QFETCH(bool, withoutBle);
    QFETCH(Steps, steps);

    ReadWalk walk;
    QVERIFY(!walk.isRunning());
    QCOMPARE(walk.load(list, withoutBle), steps.size());
    // Loaded, even empty, the walk runs until a step finds the list done.
    QVERIFY(walk.isRunning());
    QCOMPARE(walkAll(walk, walk.list()), steps);
    QVERIFY(!walk.isRunning());
    QCOMPARE(walk.position(), -1);
    QVERIFY(!walk.advance(walk.list())); // a finished walk hands out nothing more
    QVERIFY(!walk.list().contains(CMD_LLSBLE_READ) || !withoutBle);
}

void TestReadWalk::answerBelongsToTheWalk()
{
    ReadWalk walk;
    walk.load({CMD_NAME_READ, CMD_PIN0_READ}, false);
    QVERIFY(!walk.isAt(CMD_PIN0_READ)); // nothing asked yet
    walk.advance(walk.list());
    QVERIFY(walk.isAt(CMD_PIN0_READ));
    QVERIFY(!walk.isAt(CMD_NAME_READ));
    walk.advance(walk.list());
    QVERIFY(walk.isAt(CMD_NAME_READ));
    walk.advance(walk.list());
    QVERIFY(!walk.isAt(CMD_NAME_READ)); // the walk is over
}

void TestReadWalk::statusListWalkedTheSameWay()
{
    ReadWalk walk;
    walk.load({CMD_NAME_READ}, false);
    const QList<int> poll = {CMD_STATUS_READ, CMD_TEMP_READ, CMD_FUEL_READ};
    walk.startAt(int(poll.size()));
    QCOMPARE(walkAll(walk, poll), (Steps{{CMD_FUEL_READ, 1}, {CMD_TEMP_READ, 2}, {CMD_STATUS_READ, 3}}));
    QCOMPARE(walk.list(), QList<int>{CMD_NAME_READ}); // the read list stays
}

void TestReadWalk::askedAgainAtMostTwiceInARow_data()
{
    QTest::addColumn<QList<int>>("ids");       // the request of each unusable answer
    QTest::addColumn<QList<bool>>("askedAgain");

    QTest::newRow("the third is not asked again, the fourth starts afresh")
        << QList<int>{CMD_STATUS_READ, CMD_STATUS_READ, CMD_STATUS_READ, CMD_STATUS_READ}
        << QList<bool>{true, true, false, true};
    QTest::newRow("another request starts its own count")
        << QList<int>{CMD_STATUS_READ, CMD_STATUS_READ, CMD_HISTORY_HEADER_READ, CMD_STATUS_READ}
        << QList<bool>{true, true, true, true};
}

void TestReadWalk::askedAgainAtMostTwiceInARow()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<bool>, askedAgain);

    ReadWalk walk;
    QList<bool> asked;
    for (int id : ids)
        asked.append(walk.mayAskAgain(quint16(id), 2));
    QCOMPARE(asked, askedAgain);

    // A usable answer ends the count.
    ReadWalk settled;
    QVERIFY(settled.mayAskAgain(CMD_STATUS_READ, 2));
    QVERIFY(settled.mayAskAgain(CMD_STATUS_READ, 2));
    QCOMPARE(settled.reasks(), 2);
    settled.endReasks();
    QVERIFY(settled.mayAskAgain(CMD_STATUS_READ, 2));
}

void TestReadWalk::unusableAnswersCounted()
{
    ReadWalk walk;
    QCOMPARE(walk.countUnusable(CMD_AUTH_EXEC), 0);
    QCOMPARE(walk.countUnusable(CMD_AUTH_EXEC), 1);
    QCOMPARE(walk.countUnusable(CMD_AUTH_EXEC), 2);
    QCOMPARE(walk.countUnusable(CMD_UPDATE_BOOT_READ), 0); // another request
    walk.endReasks();
    QCOMPARE(walk.countUnusable(CMD_UPDATE_BOOT_READ), 0);
}

void TestReadWalk::askedOnceFlag()
{
    ReadWalk walk;
    QVERIFY(!walk.askedOnce());
    walk.setAskedOnce(true);
    walk.load({CMD_NAME_READ}, false); // a new list leaves the flag to the answers
    QVERIFY(walk.askedOnce());
    walk.setAskedOnce(false);
    QVERIFY(!walk.askedOnce());
}

QTEST_APPLESS_MAIN(TestReadWalk)
#include "tst_readwalk.moc"
