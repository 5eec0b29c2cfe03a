/*
 * Runs a HistoryPager against the simulated tracker of PagerRig and compares two things: the lines
 * sent to the tracker and the rows that end up in the table. A rig is given the box's top, which
 * is one above its newest record, and its number of records. open() plays a visit to the history
 * and comes first in nearly every test, because without it the pager has no model; later actions
 * go through run(), after which the results are compared. Records are asked for in pages of 21
 * numbers, and the table keeps the oldest record in row 0.
 */
#include "pagerrig.h"

#include "core/clock.h"

// QtTest calls a test once for each row of its _data slot. The rig is built inside the test, so
// cut records, altered answers and a moved top do not carry over to the next row.
class TestHistoryPager : public QObject
{
    Q_OBJECT

private slots:
    void firstVisitShowsTheNewestPage();
    void laterVisitAppendsNewRecords();
    void rangeRead_data();
    void rangeRead();
    void rangeReadCountsCutRecords_data();
    void rangeReadCountsCutRecords();
    void wholeBoxAfterTwoRangeReads();
    void wholeBoxTakesWholePages();
    void searchDuringAReadIsNotStarted();
    void olderReadWrapsBelowRecordZero();
    void nineMillionRecordsPage();
    void cutRecordsAreNeverAskedAgain_data();
    void cutRecordsAreNeverAskedAgain();
    void scrollingFetchesOlderAndNewer();
    void zeroCountersEndAtOnce();
    void aReadButtonStopsARunningRead();
    void nothingHappensWithoutAModel();
    void clearForgetsTheHistory();
    void searchFindsADay_data();
    void searchFindsADay();
    void searchForAMissingDay_data();
    void searchForAMissingDay();
    void recordNumbersTyped_data();
    void recordNumbersTyped();
    void countersOutOfRangeAreRefused_data();
    void countersOutOfRangeAreRefused();
};

void TestHistoryPager::firstVisitShowsTheNewestPage()
{
    PagerRig rig(1000, 50000);
    QSignalSpy models(&rig.pager, &HistoryPager::modelChanged);
    QVERIFY(rig.open());

    // With the top at 1000 the newest record is 999, and a page of 21 runs down to 979.
    QCOMPARE(rig.wire(), (QStringList{"HISTORY", "BBOX", recordLine(999, 979)}));
    QCOMPARE(models.count(), 1);
    QCOMPARE(rig.pager.model()->headerList(), rig.tracker.blackBox.columns);
    QCOMPARE(rig.rowNumbers(), numbersFrom(979, 999));
    // Both indexes lie just outside the rows shown: 999 + 1 above and 979 - 1 below. The next
    // newer or older page starts there.
    QCOMPARE(rig.pager.firstIndex(), 1000);
    QCOMPARE(rig.pager.lastIndex(), 978);
    QVERIFY(!rig.pager.isReading());
}

void TestHistoryPager::laterVisitAppendsNewRecords()
{
    PagerRig rig(1000, 50000);
    QVERIFY(rig.open());

    // Nothing new: the first answer is the end marker.
    QVERIFY(rig.open());
    // Newer records are asked for upwards, so the lower number comes first, unlike in the older
    // pages.
    QCOMPARE(rig.recordLines().last(), recordLine(1000, 1020));
    QCOMPARE(rig.rowNumbers(), numbersFrom(979, 999));

    rig.tracker.blackBox.top = 1004; // four records written since
    QVERIFY(rig.open());
    QCOMPARE(rig.recordLines().last(), recordLine(1000, 1020));
    // Of the 21 numbers asked for, just 1000 to 1003 exist, so four rows are added below 999.
    QCOMPARE(rig.rowNumbers(), numbersFrom(979, 1003));
    QCOMPARE(rig.pager.firstIndex(), 1004);
}

void TestHistoryPager::rangeRead_data()
{
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<qint64>>("rows");
    QTest::newRow("120..100") << "120" << "100" << QStringList{recordLine(120, 100)} << numbersFrom(100, 120);
    QTest::newRow("100..120") << "100" << "120" << QStringList{recordLine(120, 100)} << numbersFrom(100, 120);
    // An empty lower end counts as 0. The pages step down by 21, and the last one is shortened to
    // 16..0 so that it does not pass below record 0.
    QTest::newRow("100..empty") << "100" << ""
                                << QStringList{recordLine(100, 80), recordLine(79, 59), recordLine(58, 38),
                                               recordLine(37, 17), recordLine(16, 0)}
                                << numbersFrom(0, 100);
    // The request is still a whole page, 500..480, but the records outside the range are dropped
    // and one row stays.
    QTest::newRow("a single record") << "500" << "500" << QStringList{recordLine(500, 480)}
                                     << QList<qint64>{500};
}

void TestHistoryPager::rangeRead()
{
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(QStringList, lines);
    QFETCH(QList<qint64>, rows);
    PagerRig rig(1000, 1000);
    QVERIFY(rig.open());
    QSignalSpy running(&rig.pager, &HistoryPager::readRangeRunning);

    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(up, down); }));

    // The first record line belongs to open(), so it is skipped.
    QCOMPARE(rig.recordLines().mid(1), lines);
    QCOMPARE(rig.rowNumbers(), rows);
    QCOMPARE(running.count(), 2); // "Прервать" while it runs, then back
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QCOMPARE(running.at(1).at(0).toBool(), false);

    // The whole box starts again at the newest record.
    QVERIFY(rig.run([&] { rig.pager.toggleReadAll(); }));
    // One line from open() and lines.size() from the range come before this one, so the index
    // picks the first request of the whole-box read.
    QCOMPARE(rig.recordLines().at(lines.size() + 1), recordLine(999, 979));
}

// A range is of record numbers: one cut short is passed over within it, and
// the read ends at the range's last number (below record 0 it never goes on
// at the top of the box).
void TestHistoryPager::rangeReadCountsCutRecords_data()
{
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QList<int>>("cut");
    QTest::addColumn<QStringList>("lines");
    // The page reaches down to 75, yet the rows must stop at 85. Counting received records instead
    // of numbers would let 84 in to make up for the missing 90.
    QTest::newRow("95..85, 90 cut") << "95" << "85" << QList<int>{90} << QStringList{recordLine(95, 75)};
    QTest::newRow("10..0, 5 cut") << "10" << "0" << QList<int>{5} << QStringList{recordLine(10, 0)};
    // Here the last number of the range is the cut one, so the read cannot wait for record 0 to
    // arrive in order to end.
    QTest::newRow("30..0, 0 cut") << "30" << "0" << QList<int>{0}
                                  << QStringList{recordLine(30, 10), recordLine(9, 0)};
}

void TestHistoryPager::rangeReadCountsCutRecords()
{
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(QList<int>, cut);
    QFETCH(QStringList, lines);
    PagerRig rig(1000, 50000);
    for (int number : cut)
        rig.tracker.blackBox.cut.insert(number);
    QVERIFY(rig.open());

    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(up, down); }));

    QCOMPARE(rig.recordLines().mid(1), lines);
    // The ends may be typed in either order, so they are sorted before the expected rows are
    // built; the cut numbers are then taken out.
    QList<qint64> expected = numbersFrom(qMin(up.toInt(), down.toInt()), qMax(up.toInt(), down.toInt()));
    for (int number : cut)
        expected.removeAll(number);
    QCOMPARE(rig.rowNumbers(), expected);
}

// Each range read replaces the table; the whole box after them starts again
// at the newest record, not at the first range's top.
void TestHistoryPager::wholeBoxAfterTwoRangeReads()
{
    PagerRig rig(1000, 50000);
    QVERIFY(rig.open());
    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(QStringLiteral("120"), QStringLiteral("100")); }));
    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(QStringLiteral("60"), QStringLiteral("50")); }));
    const int before = rig.recordLines().size();

    // The page after 999..979 would start at 978. This answer is there to keep the read from going
    // on through a box of 50000 records, as the first request is what matters here.
    rig.tracker.setAnswer(QStringLiteral("HISTORY 978"), QStringLiteral("HISTORY=?"));
    QVERIFY(rig.run([&] { rig.pager.toggleReadAll(); }));

    QCOMPARE(rig.recordLines().mid(before, 1), QStringList{recordLine(999, 979)});
}

void TestHistoryPager::wholeBoxTakesWholePages()
{
    PagerRig rig(1000, 50000);
    // The count is lowered to 50 before the visit, since open() is what asks for the counters.
    rig.tracker.setAnswer(QStringLiteral("BBOX"), QStringLiteral("BBOX=1000,50"));
    QVERIFY(rig.open());
    QSignalSpy running(&rig.pager, &HistoryPager::readAllRunning);

    QVERIFY(rig.run([&] { rig.pager.toggleReadAll(); }));

    // The 50 records are rounded up to three pages of 21 and taken below the page already shown,
    // so the read runs from 978 down to 916.
    QCOMPARE(rig.recordLines().mid(1), (QStringList{recordLine(978, 958), recordLine(957, 937), recordLine(936, 916)}));
    QCOMPARE(rig.rowNumbers(), numbersFrom(916, 999)); // 63 rows added to the first 21
    QCOMPARE(running.count(), 2);
}

// Before, a search started during a read took the read's page on its way as
// its first probe: nothing found for a day that exists, and the read ended
// with a handful of the records. Now the search is not started (its button
// waits for the read too), and the read brings every record; nor does a
// read start during a search.
void TestHistoryPager::searchDuringAReadIsNotStarted()
{
    PagerRig rig(2000, 2000);
    QVERIFY(rig.open());
    // The delay keeps the read under way while the calls inside the lambda are made.
    rig.usb->latencyMs = 20;
    // The date is the second comma-separated field of a record, so the day searched for is sure to
    // exist in the box.
    const QDate day = QDate::fromString(rig.tracker.historyRecord(1000).section(',', 1, 1), "dd.MM.yyyy");
    // A QVERIFY that fails in here leaves just the lambda, but the test is still marked as failed.
    QVERIFY(rig.run([&] {
        rig.pager.toggleReadAll();
        QVERIFY(rig.pager.isReading());
        rig.pager.searchDay(day);
        QVERIFY(!rig.pager.isSearching());
    }));
    QCOMPARE(rig.failed.count(), 0);
    QCOMPARE(rig.rowNumbers(), numbersFrom(0, 1999));

    // The search, once the read is over; a read asked meanwhile is not started.
    const int before = rig.recordLines().size();
    QVERIFY(rig.run([&] {
        rig.pager.searchDay(day);
        QVERIFY(rig.pager.isSearching());
        rig.pager.toggleReadAll();
        QVERIFY(!rig.pager.isReadingAll());
    }));
    QCOMPARE(rig.failed.count(), 0);
    // The search replaces the 2000 rows of the read, and its first row is a record of the day
    // asked for.
    QCOMPARE(rig.pager.model()->text(0, 1), day.toString("dd.MM.yyyy"));
    QVERIFY(rig.recordLines().size() > before);
}

void TestHistoryPager::olderReadWrapsBelowRecordZero()
{
    PagerRig rig(5, 100);
    QVERIFY(rig.open());
    // The first page holds only 4..0; the read goes on below 0 and takes that page whole.
    QCOMPARE(rig.recordLines(), (QStringList{recordLine(4, 0), recordLine(25499, 25479)}));
    QCOMPARE(rig.pager.model()->rowCount(), 5 + 21);
    QCOMPARE(rig.pager.model()->text(0, 0), QStringLiteral("25479"));
    QCOMPARE(rig.pager.lastIndex(), 25478);
}

void TestHistoryPager::nineMillionRecordsPage()
{
    // Below record 0 the numbers go on at 255 x 9,000,000 - 1, past what 32
    // bits hold: the reading asks for them as they are and goes on.
    const qint64 wrapped = 255LL * 9000000 - 1;
    PagerRig rig(10, 9000000);
    QVERIFY(rig.open());
    QCOMPARE(rig.recordLines(), (QStringList{recordLine(9, 0), recordLine(wrapped, wrapped - 20)}));
    // Rows go from oldest to newest, so the wrapped numbers stand above 0..9 although they are
    // larger.
    QCOMPARE(rig.rowNumbers(), numbersFrom(wrapped - 20, wrapped) + numbersFrom(0, 9));
    QCOMPARE(rig.pager.lastIndex(), wrapped - 21);
    QCOMPARE(rig.pager.model()->text(0, 0), QString::number(wrapped - 20));

    QVERIFY(rig.run([&] { rig.pager.fetchOlder(); }));
    QCOMPARE(rig.recordLines().last(), recordLine(wrapped - 21, wrapped - 41));
    // Ten records from the short first page and two whole pages of 21 make 52.
    QCOMPARE(rig.pager.model()->rowCount(), 52);
    QCOMPARE(rig.pager.lastIndex(), wrapped - 42);

    // A range typed in those numbers.
    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(QString::number(wrapped - 5), QString::number(wrapped)); }));
    // Six records are wanted, but the whole page is asked for from the upper end and then trimmed
    // to wrapped - 5 and above.
    QCOMPARE(rig.recordLines().last(), recordLine(wrapped, wrapped - 20));
    QCOMPARE(rig.rowNumbers(), numbersFrom(wrapped - 5, wrapped));
    QVERIFY(!rig.pager.isReading());
}

void TestHistoryPager::cutRecordsAreNeverAskedAgain_data()
{
    QTest::addColumn<QList<int>>("cut");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("rows");
    QList<int> wholePage;
    for (int number = 979; number <= 999; ++number)
        wholePage.append(number);
    // A page that brings no record at all must not end the opening read: it moves on to 978..958,
    // and those 21 rows fill the table.
    QTest::newRow("a whole page") << wholePage << QStringList{recordLine(999, 979), recordLine(978, 958)} << 21;
    // The first page gives 20 rows, one short of a page, so the opening read takes a second one
    // and ends with 41.
    QTest::newRow("one inside") << QList<int>{990} << QStringList{recordLine(999, 979), recordLine(978, 958)}
                                << 20 + 21;
}

void TestHistoryPager::cutRecordsAreNeverAskedAgain()
{
    QFETCH(QList<int>, cut);
    QFETCH(QStringList, lines);
    QFETCH(int, rows);
    PagerRig rig(1000, 50000);
    for (int number : cut)
        rig.tracker.blackBox.cut.insert(number);
    QVERIFY(rig.open());
    // The next request follows from the numbers already asked for, not from the records received.
    // Otherwise a missing record would be asked for again and again.
    QCOMPARE(rig.recordLines(), lines);
    QCOMPARE(rig.pager.model()->rowCount(), rows);
    for (int number : rig.rowNumbers())
        QVERIFY(!cut.contains(number));
}

void TestHistoryPager::scrollingFetchesOlderAndNewer()
{
    PagerRig rig(1000, 50000);
    QVERIFY(rig.open());

    QVERIFY(rig.run([&] { rig.pager.fetchOlder(); }));
    QCOMPARE(rig.recordLines().last(), recordLine(978, 958));
    QCOMPARE(rig.rowNumbers(), numbersFrom(958, 999));

    // The top moves up by ten, so the request 1000..1020 brings 1000 to 1009.
    rig.tracker.blackBox.top = 1010;
    QVERIFY(rig.run([&] { rig.pager.fetchNewer(); }));
    QCOMPARE(rig.recordLines().last(), recordLine(1000, 1020));
    QCOMPARE(rig.rowNumbers(), numbersFrom(958, 1009));
}

void TestHistoryPager::zeroCountersEndAtOnce()
{
    PagerRig rig(1000, 50000);
    rig.tracker.setAnswer(QStringLiteral("BBOX"), QStringLiteral("BBOX=0,0"));
    QSignalSpy models(&rig.pager, &HistoryPager::modelChanged);
    QVERIFY(rig.open());
    // Zero counters leave nothing to page through, so no record line may follow them.
    QCOMPARE(rig.wire(), (QStringList{"HISTORY", "BBOX"}));
    QCOMPARE(rig.pager.model()->rowCount(), 0);

    // The next visit asks for the header and the counters again, on a new model.
    rig.tracker.setAnswer(QStringLiteral("BBOX"), QStringLiteral("BBOX=1000,50000"));
    QVERIFY(rig.open());
    QCOMPARE(rig.wire().mid(2), (QStringList{"HISTORY", "BBOX", recordLine(999, 979)}));
    // A visit that ended on an empty box is not continued: the second one announces a model of its
    // own.
    QCOMPARE(models.count(), 2);
}

void TestHistoryPager::aReadButtonStopsARunningRead()
{
    PagerRig rig(50000, 50000);
    // With a delay on each answer, the second toggle comes while the read of 50000 records is
    // still far from its end.
    rig.usb->latencyMs = 5;
    QVERIFY(rig.open());
    QSignalSpy running(&rig.pager, &HistoryPager::readAllRunning);

    rig.pager.toggleReadAll();
    QVERIFY(rig.pager.isReading());
    // More than 60 rows means that at least two pages have come in after the 21 of the visit, so
    // the read is really running when it is stopped.
    QVERIFY(QTest::qWaitFor([&] { return rig.pager.model()->rowCount() > 60; }));
    QVERIFY(rig.run([&] { rig.pager.toggleReadAll(); }));

    QVERIFY(!rig.pager.isReading());
    QCOMPARE(running.count(), 2);
    const int rows = rig.pager.model()->rowCount();
    QTest::qWait(50); // the answer on its way is still taken, nothing more is asked
    // One request may be under way at the moment of the stop, so at most one page of 21 can still
    // be added.
    QVERIFY(rig.pager.model()->rowCount() <= rows + 21);
    const int lines = rig.recordLines().size();
    QTest::qWait(50);
    QCOMPARE(rig.recordLines().size(), lines);
}

void TestHistoryPager::nothingHappensWithoutAModel()
{
    PagerRig rig(1000, 50000);
    // open() is left out on purpose. Every call below, including the two that hand over answers
    // directly, has to return without sending a line or creating a model.
    rig.pager.toggleReadAll();
    rig.pager.toggleReadRange(QStringLiteral("10"), QStringLiteral("0"));
    rig.pager.searchDay(QDate(2026, 2, 1));
    rig.pager.fetchNewer();
    rig.pager.fetchOlder();
    rig.pager.takeCounters({1000, 50000});
    rig.pager.takeRecords({QStringLiteral("HISTORY=1,01.02.2026")});
    QTest::qWait(20);
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(!rig.pager.model());
    QVERIFY(!rig.pager.isReading());
}

void TestHistoryPager::clearForgetsTheHistory()
{
    PagerRig rig(1000, 50000);
    QVERIFY(rig.open());
    QSignalSpy models(&rig.pager, &HistoryPager::modelChanged);
    // A QPointer turns null when its object is deleted, which shows that the old model is really
    // released.
    QPointer<HistoryModel> old = rig.pager.model();

    rig.pager.clear();
    QCOMPARE(models.count(), 1);
    // The signal carries a null model, which tells a view to let go of the old one.
    QVERIFY(!models.at(0).at(0).value<HistoryModel *>());
    // The wait runs the event loop, so a deletion put off until control returns there also counts.
    QVERIFY(QTest::qWaitFor([&] { return old.isNull(); }));

    QVERIFY(rig.open()); // read anew from the top
    QCOMPARE(rig.recordLines().last(), recordLine(999, 979));
    QCOMPARE(rig.rowNumbers(), numbersFrom(979, 999));

    // A range read before the history was forgotten leaves nothing behind:
    // a tracker whose newest record is lower reads its whole box from there.
    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(QStringLiteral("120"), QStringLiteral("100")); }));
    rig.pager.clear();
    rig.tracker.blackBox.top = 500;
    QVERIFY(rig.open());
    QVERIFY(rig.run([&] { rig.pager.toggleReadRange(QStringLiteral("60"), QStringLiteral("50")); }));
    const int before = rig.recordLines().size();
    rig.tracker.setAnswer(QStringLiteral("HISTORY 478"), QStringLiteral("HISTORY=?"));
    QVERIFY(rig.run([&] { rig.pager.toggleReadAll(); }));
    // The new top of 500 makes 499 the newest record. A start at 999, or at a number left by the
    // range 120..100, would mean that clear() had kept old state.
    QCOMPARE(rig.recordLines().mid(before, 1), QStringList{recordLine(499, 479)});
}

void TestHistoryPager::searchFindsADay_data()
{
    QTest::addColumn<int>("record"); // a record of the day searched for
    QTest::newRow("middle") << 31234;
    // Records 50 and 49950 lie close to the ends of the box, so the search must be able to close
    // in on either end as well as on the middle.
    QTest::newRow("first day") << 50;
    QTest::newRow("last day") << 49950;
}

void TestHistoryPager::searchFindsADay()
{
    QFETCH(int, record);
    // 50,000 records, 100 a day.
    PagerRig rig(50000, 50000);
    QVERIFY(rig.open());
    const QDate day = QDate::fromString(rig.tracker.historyRecord(record).section(',', 1, 1), "dd.MM.yyyy");
    const int before = rig.recordLines().size();

    QVERIFY(rig.run([&] { rig.pager.searchDay(day); }));

    QCOMPARE(rig.failed.count(), 0);
    const QStringList lines = rig.recordLines().mid(before);
    const int probes = lines.size() - 1; // the page after the find
    // Each probe should halve what is left: log2(50000) is about 15.6, rounded up to 16, and two
    // spare probes make the limit 18.
    QVERIFY2(probes <= int(std::ceil(std::log2(50000.0))) + 2, qPrintable(lines.join(' ')));
    QCOMPARE(rig.pager.model()->rowCount(), 21);
    // The search may stop at any record of the day, not necessarily its first, so the expected
    // rows are built from the number it found.
    const int found = rig.pager.model()->text(0, 0).toInt();
    QCOMPARE(rig.pager.model()->text(0, 1), day.toString("dd.MM.yyyy"));
    QCOMPARE(rig.rowNumbers(), numbersFrom(found, found + 20));
    QCOMPARE(rig.pager.lastSearchedDay(), day);

    // Scrolling up then fetches the records before the found one.
    QVERIFY(rig.run([&] { rig.pager.fetchOlder(); }));
    // The found record is row 0, so the older page puts the 21 numbers just before it on top.
    QCOMPARE(rig.rowNumbers(), numbersFrom(found - 21, found + 20));
}

void TestHistoryPager::searchForAMissingDay_data()
{
    QTest::addColumn<int>("stepSeconds");
    QTest::addColumn<QDate>("day");
    // Records from 05.01.2026 on.
    QTest::newRow("before every record") << 864 << QDate(2025, 12, 1);
    // At 864 seconds a step there are 100 records a day, so 50000 records cover 500 days and end
    // in May 2027.
    QTest::newRow("after every record") << 864 << QDate(2027, 12, 1);
    // One record every two days falls on 05.01 and 07.01, which leaves 06.01 empty between them.
    QTest::newRow("a day without records") << 2 * 86400 << QDate(2026, 1, 6);
}

void TestHistoryPager::searchForAMissingDay()
{
    QFETCH(int, stepSeconds);
    QFETCH(QDate, day);
    PagerRig rig(50000, 50000);
    rig.tracker.blackBox.stepSeconds = stepSeconds;
    QVERIFY(rig.open());
    const int before = rig.recordLines().size();

    QVERIFY(rig.run([&] { rig.pager.searchDay(day); }));

    QCOMPARE(rig.failed.count(), 1);
    QVERIFY(!rig.pager.isSearching());
    const QStringList probes = rig.recordLines().mid(before);
    // For a day that does not exist the search must still end. The bound is looser than for a day
    // that is found, but far below the 50000 records.
    QVERIFY(probes.size() <= 40);
    for (int i = 1; i < probes.size(); ++i)
        QVERIFY2(probes.at(i) != probes.at(i - 1), qPrintable(probes.join(' ')));
    // A failed search leaves the table empty; the page shown before it is not put back.
    QCOMPARE(rig.pager.model()->rowCount(), 0);
}

void TestHistoryPager::recordNumbersTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number");
    // The casts are needed because QtTest requires the type of each value to match its column
    // exactly.
    QTest::newRow("number") << "120" << qint64(120);
    QTest::newRow("blanks") << " 7 " << qint64(7);
    // Empty, unreadable and negative input all give 0, so the range read takes an empty lower end
    // as the oldest record.
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("text") << "abc" << qint64(0);
    QTest::newRow("negative") << "-5" << qint64(0);
    QTest::newRow("past 32 bits") << "2294999999" << qint64(2294999999);
    // No box numbers further: a range typed past it cannot overflow the reading.
    QTest::newRow("past every box") << "9223372036854775807" << HistoryPager::maxRecordNumber;
}

void TestHistoryPager::recordNumbersTyped()
{
    QFETCH(QString, text);
    QFETCH(qint64, number);
    QCOMPARE(HistoryPager::recordNumber(text), number);
}

void TestHistoryPager::countersOutOfRangeAreRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("problem");  // empty: the counters are taken
    QTest::addColumn<QString>("firstPage"); // the record line asked first, when taken

    // The message is compared as a whole: the counter's name, the value received and both limits.
    // A change to its wording or limits in the pager has to be made here too.
    const QString text = QStringLiteral("Счётчик чёрного ящика вне допустимого диапазона: %1 = %2 (допустимо от %3 до %4).");
    const QString top = QStringLiteral("первое число ответа BBOX (номер над последней записью)");
    const QString count = QStringLiteral("второе число ответа BBOX (число записей)");
    // Once read as int and decremented: a signed overflow, then "HISTORY 2147483647...".
    QTest::newRow("first -2^31") << "BBOX=-2147483648,50000"
                                 << text.arg(top, "-2147483648", "0", "547608329985") << "";
    QTest::newRow("first 2^40") << "BBOX=1099511627776,50000"
                                << text.arg(top, "1099511627776", "0", "547608329985") << "";
    QTest::newRow("first past 64 bits") << "BBOX=99999999999999999999,50000"
                                        << text.arg(top, "9223372036854775807", "0", "547608329985") << "";
    // Once read as 0: an empty box, silently.
    QTest::newRow("count 2^40") << "BBOX=1000,1099511627776"
                                << text.arg(count, "1099511627776", "0", "2147483647") << "";
    QTest::newRow("count negative") << "BBOX=1000,-5" << text.arg(count, "-5", "0", "2147483647") << "";
    // Records are numbered up to 255 x the count: 100,000 needs 393 at least.
    QTest::newRow("count below the first record") << "BBOX=100000,392"
                                                  << text.arg(count, "392", "393", "2147483647") << "";

    // 255 x 393 = 100215 covers a top of 100000, while 255 x 392 = 99960 does not.
    QTest::newRow("count just enough") << "BBOX=100000,393" << "" << recordLine(99999, 99979);
    QTest::newRow("first past 32 bits") << "BBOX=2294999999,9000000" << "" << recordLine(2294999998, 2294999978);
    // Both counters sit exactly on their limits, which must still be accepted, and the first page
    // starts one below the top.
    QTest::newRow("largest counters") << "BBOX=547608329985,2147483647" << ""
                                      << recordLine(547608329984, 547608329964);
}

void TestHistoryPager::countersOutOfRangeAreRefused()
{
    QFETCH(QString, answer);
    QFETCH(QString, problem);
    QFETCH(QString, firstPage);
    PagerRig rig(1000, 50000);
    rig.tracker.setAnswer(QStringLiteral("BBOX"), answer);
    QSignalSpy refused(&rig.pager, &HistoryPager::countersRefused);
    QVERIFY(rig.open());

    if (!problem.isEmpty()) {
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), problem);
        // After a refusal nothing more is sent: the exchange ends with BBOX, the table stays empty
        // and the pager is not left reading.
        QCOMPARE(rig.wire(), (QStringList{"HISTORY", "BBOX"}));
        QCOMPARE(rig.pager.model()->rowCount(), 0);
        QVERIFY(!rig.pager.isReading());
        return;
    }
    QCOMPARE(refused.count(), 0);
    // value() gives an empty string if no third line was sent, so the comparison fails with a
    // message instead of stopping the program.
    QCOMPARE(rig.wire().value(2), firstPage);
}

QTEST_MAIN(TestHistoryPager)
#include "tst_historypager.moc"
