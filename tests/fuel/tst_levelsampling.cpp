/*
 * Feeds LevelSampler and StepClock by hand and pins down when a level counts as settled and when a
 * step is fixed. The sampler shows its first 40 readings raw, then averages the latest 40 and
 * calls them settled when each lies within 3 of the truncated average. The clock hears of readings
 * through readingArrived() and is then asked by tick(), which takes the settled flag; 30 settled
 * ticks with readings still coming give a fix. The two classes are tested apart, so the clock
 * tests supply that flag themselves.
 */
#include "fuel/levelsampling.h"

#include <QtTest>

// Windows of level readings, the settling test and the step tick.

using Picture = LevelSampler::Picture;

class TestLevelSampling : public QObject
{
    Q_OBJECT

private slots:
    void settling_data();
    void settling();
    void firstFortyReadingsAreShownRaw();
    void unsettledReadingStaysForFortyReadings();
    void pairIsSettledOnlyTogether();
    void tank2KeepsItsOwnWindow();
    void stepIsFixedOnTheThirtiethSettledTick();
    void noSecondFixWithoutAnUnsettledTick();
    void silentSensorFixesNothing();
};

void TestLevelSampling::settling_data()
{
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<int>("value");

    auto repeat = [](int count, int value) { return QVector<int>(count, value).toList(); };
    QTest::newRow("forty equal") << repeat(40, 250) << true << 250;
    // Sum 4012, average 100 truncated: the 104s lie 4 above it. The value stays 0 because no
    // average has settled yet.
    QTest::newRow("37 x 100 + 3 x 104") << repeat(37, 100) + repeat(3, 104) << false << 0;
    // Sum 4060, average 101.5 truncated to 101: 103 lies 2 above it and 100 lies 1 below.
    QTest::newRow("20 x 100 + 20 x 103, average truncated") << repeat(20, 100) + repeat(20, 103) << true << 101;
    // 39 x 100 + 1 x 97 averages 99 (99.9 truncated): 97 lies 2 below it, 95 lies 4 below.
    QTest::newRow("a reading within 3 of the average") << repeat(39, 100) + repeat(1, 97) << true << 99;
    QTest::newRow("a reading 4 from the average") << repeat(39, 100) + repeat(1, 95) << false << 0;
}

void TestLevelSampling::settling()
{
    QFETCH(QList<int>, readings);
    QFETCH(bool, settled);
    QFETCH(int, value);

    LevelSampler sampler;
    for (int reading : readings)
        sampler.addTank1(quint16(reading));
    // The 41st reading is the first averaged one; it repeats the first.
    const LevelSampler::Display display = sampler.addTank1(quint16(readings.first()));
    // That reading pushed its equal, the first one, out of the window, so the row's 40 values are
    // what was averaged.
    QCOMPARE(sampler.tank1Settled(), settled);
    QCOMPARE(int(sampler.tank1Value()), value);
    QCOMPARE(display.picture, settled ? Picture::Settled : Picture::Unsettled);
}

void TestLevelSampling::firstFortyReadingsAreShownRaw()
{
    LevelSampler sampler;
    for (int i = 1; i <= 40; ++i) {
        const LevelSampler::Display display = sampler.addTank1(quint16(100 + i));
        QCOMPARE(display.value1, QString::number(100 + i));
        QCOMPARE(display.value2, QString());
        QCOMPARE(display.picture, Picture::Collecting);
        QVERIFY(!sampler.averaging());
    }
    const LevelSampler::Display display = sampler.addTank1(141);
    QVERIFY(sampler.averaging());
    // 102..141: sum 4860, average 121.
    QCOMPARE(display.value1, QStringLiteral("121"));
    // The ends of the ramp lie 19 below and 20 above that average.
    QCOMPARE(display.picture, Picture::Unsettled);
}

void TestLevelSampling::unsettledReadingStaysForFortyReadings()
{
    LevelSampler sampler;
    for (int i = 0; i < 41; ++i)
        sampler.addTank1(500);
    QVERIFY(sampler.tank1Settled());
    // The window now holds 39 x 500 + 1 x 520: sum 20020, average still 500 truncated. It is the
    // distance of 520 from the average that unsettles it.
    sampler.addTank1(520);
    QVERIFY(!sampler.tank1Settled());
    QCOMPARE(int(sampler.tank1Value()), 500); // the last settled average stays
    // After these 39 readings 520 is the oldest in the window; the next one pushes it out.
    for (int i = 0; i < 39; ++i) {
        sampler.addTank1(500);
        QVERIFY(!sampler.tank1Settled());
    }
    sampler.addTank1(500);
    QVERIFY(sampler.tank1Settled());
}

void TestLevelSampling::pairIsSettledOnlyTogether()
{
    LevelSampler sampler;
    for (int i = 0; i < 41; ++i)
        sampler.addBoth(300, 700);
    QVERIFY(sampler.tank1Settled());
    QCOMPARE(int(sampler.tank1Value()), 300);
    QCOMPARE(int(sampler.tank2Value()), 700);

    // Sensor 2 moves: the pair is unsettled and neither value changes.
    for (int i = 0; i < 5; ++i) {
        const LevelSampler::Display display = sampler.addBoth(300, 720);
        QCOMPARE(display.picture, Picture::Unsettled);
        QCOMPARE(display.value1, QStringLiteral("300"));
    }
    QVERIFY(!sampler.tank1Settled());
    QCOMPARE(int(sampler.tank1Value()), 300);
    // Sensor 2's window would average 702 by now (28100 / 40, truncated), so 700 is the kept value
    // and not a fresh average.
    QCOMPARE(int(sampler.tank2Value()), 700);
}

void TestLevelSampling::tank2KeepsItsOwnWindow()
{
    LevelSampler sampler;
    for (int i = 0; i < 41; ++i)
        sampler.addTank2(800);
    QVERIFY(sampler.tank2Settled());
    QVERIFY(!sampler.tank1Settled());
    QCOMPARE(int(sampler.tank2Value()), 800);
    QCOMPARE(sampler.addTank2(800).value2, QStringLiteral("800"));
}

void TestLevelSampling::stepIsFixedOnTheThirtiethSettledTick()
{
    StepClock clock;
    clock.readingArrived();
    QVERIFY(clock.tick(false).unsettled); // the last unsettled tick
    for (int tick = 1; tick < 30; ++tick) {
        clock.readingArrived();
        const StepClock::Tick result = clock.tick(true);
        QVERIFY2(!result.fix && !result.unsettled, qPrintable(QString::number(tick)));
    }
    clock.readingArrived();
    QVERIFY(clock.tick(true).fix);
    // The step's length counts the one unsettled tick and the 30 settled ones.
    QCOMPARE(clock.stepTicks(), 31);
    QCOMPARE(clock.unsettledTicks(), 1);
    clock.stepRecorded();
    QCOMPARE(clock.stepTicks(), 0);
    QCOMPARE(clock.unsettledTicks(), 0);
}

void TestLevelSampling::noSecondFixWithoutAnUnsettledTick()
{
    StepClock clock;
    int fixes = 0;
    for (int tick = 0; tick < 200; ++tick) {
        clock.readingArrived();
        fixes += clock.tick(true).fix ? 1 : 0;
    }
    // 200 ticks hold six full runs of 30, yet a settled stretch is fixed once.
    QCOMPARE(fixes, 1);
    // The pour unsettles the level; 30 ticks later the next fix.
    clock.readingArrived();
    clock.tick(false);
    for (int tick = 0; tick < 30; ++tick) {
        clock.readingArrived();
        fixes += clock.tick(true).fix ? 1 : 0;
    }
    QCOMPARE(fixes, 2);
}

void TestLevelSampling::silentSensorFixesNothing()
{
    StepClock clock;
    clock.readingArrived();
    clock.tick(false);
    for (int tick = 1; tick < 20; ++tick) {
        clock.readingArrived();
        clock.tick(true);
    }
    // The sensor goes quiet: its settled average is never fixed.
    bool fixed = false;
    // No readingArrived() in this loop: with the 19 settled ticks above, the run would reach 59 if
    // silent ticks counted as settled.
    for (int tick = 0; tick < 40; ++tick)
        fixed = fixed || clock.tick(true).fix;
    QVERIFY(!fixed);
    // tick(false) gave the first unsettled tick, so a count above 1 shows that silent ticks count
    // as unsettled although true was passed.
    QVERIFY(clock.unsettledTicks() > 1);
}

QTEST_GUILESS_MAIN(TestLevelSampling)
#include "tst_levelsampling.moc"
