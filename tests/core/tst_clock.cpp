/*
 * Tests a clock whose current time can be replaced and whose periods can be shortened by a scale.
 * Both settings outlast a test function, so cleanup() resets them after each run, failed ones and
 * data rows included.
 */
#include "core/clock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Clock::setNowSource({});
        Clock::setScale(1);
    }

    void fixedNowAndToday()
    {
        const QDateTime fixed(QDate(2026, 12, 16), QTime(8, 5));
        Clock::setNowSource([fixed] { return fixed; });
        QCOMPARE(Clock::now(), fixed);
        QCOMPARE(Clock::today(), QDate(2026, 12, 16));
        Clock::setNowSource({});
        // The two clock readings are taken separately, hence a tolerance instead of equality.
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    }

    void scaledPeriods_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("realMs");
        QTest::addColumn<int>("scaledMs");
        QTest::newRow("real time") << 1.0 << 300000 << 300000;
        QTest::newRow("thousand times faster") << 0.001 << 300000 << 300;
        // 10 ms at 0.001 is 0.01 ms, held at 1; only a zero period gives 0.
        QTest::newRow("never below one") << 0.001 << 10 << 1;
        QTest::newRow("zero stays zero") << 0.001 << 0 << 0;
        QTest::newRow("bad scale is real time") << -2.0 << 50 << 50;
    }

    void scaledPeriods()
    {
        QFETCH(double, scale);
        QFETCH(int, realMs);
        QFETCH(int, scaledMs);
        Clock::setScale(scale);
        QCOMPARE(Clock::ms(realMs), scaledMs);
    }

    void singleShotRunsScaledAndRespectsContext()
    {
        Clock::setScale(0.001);
        int calls = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        // 60000 ms shrinks to 60 ms, so an unscaled timer would miss the 5 s limit.
        Clock::singleShot(60000, this, [&calls] { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
        QVERIFY(elapsed.elapsed() < 5000);

        auto *gone = new QObject;
        Clock::singleShot(10, gone, [&calls] { ++calls; });
        // The context dies before the event loop can run the 1 ms shot; the wait below would
        // expose a late call.
        delete gone;
        QTest::qWait(50);
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
