/*
 * Checks the step charts and the tone of a fixed step without showing or sounding anything. Charts
 * are created, given ranges and fed points directly, and the axes are then read back, because the
 * level axis has to follow both setRange() and points appended to a series. The tone is checked in
 * two halves: a replaceable player records what would be played, and the generated samples are
 * inspected as numbers.
 */
#include "fuel/calibrationcharts.h"
#include "fuel/calibrationplan.h"
#include "fuel/tone.h"

#include <QtEndian>
#include <QtTest>

using namespace QtCharts;

// What the calibration page shows and sounds: the step charts and the tone
// of a fixed step.

class TestCalibrationView : public QObject
{
    Q_OBJECT

private slots:
    void chartsHaveTheirAxesAndSeries();
    void rangesFollowStepsAndSensorRange_data();
    void rangesFollowStepsAndSensorRange();
    void levelAxisGrowsToHoldThePoints();
    void tonePlayerIsReplaceable();
    void toneSamplesAreASine();
};

void TestCalibrationView::chartsHaveTheirAxesAndSeries()
{
    QList<QLineSeries *> series;
    // The chart owns its series and axes, so the pointers gathered in the list are good only while
    // this chart lives.
    QScopedPointer<QChart> chart(CalibrationCharts::create(2, &series));
    QCOMPARE(series.size(), 2);
    QCOMPARE(chart->series().size(), 2);
    QVERIFY(!chart->legend()->isVisible());
    QValueAxis *x = CalibrationCharts::horizontalAxis(chart.data());
    QValueAxis *y = CalibrationCharts::verticalAxis(chart.data());
    QVERIFY(x && y);
    QCOMPARE(x->titleText(), QStringLiteral("Шаг пролива"));
    QCOMPARE(y->titleText(), QStringLiteral("Значение ДУТа"));
    QCOMPARE(x->labelFormat(), QStringLiteral("%i"));
    // Both series share the two axes.
    for (QLineSeries *line : series)
        QCOMPARE(line->attachedAxes().size(), 2);
}

void TestCalibrationView::rangesFollowStepsAndSensorRange_data()
{
    QTest::addColumn<QString>("steps1");
    QTest::addColumn<QString>("steps2");
    QTest::addColumn<int>("backUpByte");
    QTest::addColumn<int>("xMax");
    QTest::addColumn<int>("yMax");
    // The step axis takes the larger of the two counts, 12. 0x7F sets every bit except bit 7,
    // which shows that no other bit widens the level range.
    QTest::newRow("steps 10 and 12, bit 7 clear") << "10" << "12" << 0x7F << 12 << 1023;
    QTest::newRow("bit 7 set") << "10" << "12" << 0x80 << 12 << 4095;
    // An empty count for the second tank does not lower or spoil the maximum.
    QTest::newRow("one tank") << "20" << "" << 0 << 20 << 1023;
}

void TestCalibrationView::rangesFollowStepsAndSensorRange()
{
    QFETCH(QString, steps1);
    QFETCH(QString, steps2);
    QFETCH(int, backUpByte);
    QFETCH(int, xMax);
    QFETCH(int, yMax);

    // A caller that does not need the series may pass a null list.
    QScopedPointer<QChart> chart(CalibrationCharts::create(1, nullptr));
    CalibrationCharts::setRange(chart.data(), 0, CalibrationPlan::stepsRange(steps1, steps2), 0,
                                CalibrationPlan::levelRange(quint8(backUpByte)));
    QCOMPARE(CalibrationCharts::horizontalAxis(chart.data())->max(), double(xMax));
    QCOMPARE(CalibrationCharts::verticalAxis(chart.data())->max(), double(yMax));
    QCOMPARE(CalibrationCharts::verticalAxis(chart.data())->min(), 0.0);
}

// A level beyond the level axis widens it, whether the point comes after the
// ranges (a step) or before them (a resumed calibration).
void TestCalibrationView::levelAxisGrowsToHoldThePoints()
{
    QList<QLineSeries *> series;
    QScopedPointer<QChart> chart(CalibrationCharts::create(2, &series));
    CalibrationCharts::setRange(chart.data(), 0, 20, 0, 1023);
    series.at(0)->append(1, 900);
    // 900 fits, so the axis must stay as it was set.
    QCOMPARE(CalibrationCharts::verticalAxis(chart.data())->max(), 1023.0);
    // Appended to the second series on purpose: a point in any series has to widen the shared
    // axis.
    series.at(1)->append(1, 1700);
    QCOMPARE(CalibrationCharts::verticalAxis(chart.data())->max(), 4095.0);

    QScopedPointer<QChart> resumed(CalibrationCharts::create(1, &series));
    // The list is used again, and last() is the series just created. The point goes in before any
    // range is set, as when stored steps are drawn on a resume.
    series.last()->append(0, 5000);
    // Asks for 1023 while a point stands at 5000. Taken literally, this would hide the point; 4095
    // is too small as well, so the axis goes to 8191.
    CalibrationCharts::setRange(resumed.data(), 0, 20, 0, 1023);
    QCOMPARE(CalibrationCharts::verticalAxis(resumed.data())->max(), 8191.0);
    QCOMPARE(CalibrationCharts::verticalAxis(resumed.data())->min(), 0.0);
}

void TestCalibrationView::tonePlayerIsReplaceable()
{
    QList<QPair<int, int>> played;
    Tone::setPlayer([&](int hz, int ms) { played.append({hz, ms}); });
    Tone::play(750, 300);
    // The recording player refers to a local list, so it is taken out before the check, which may
    // leave the function early.
    Tone::setPlayer({});
    QCOMPARE(played, (QList<QPair<int, int>>{{750, 300}}));
}

void TestCalibrationView::toneSamplesAreASine()
{
    const QByteArray samples = Tone::sine(750, 300, 24000);
    // 300 ms at 24,000 samples a second is 7200 samples of two bytes.
    QCOMPARE(samples.size(), 2 * 7200);
    // Samples are read as little-endian whatever the machine's own byte order.
    auto at = [&](int i) { return qFromLittleEndian<qint16>(samples.constData() + 2 * i); };
    QCOMPARE(int(at(0)), 0);
    // A quarter period (8 samples at 750 Hz and 24 kHz) is the crest.
    QVERIFY(at(8) > 16000);
    // A period is 24000 / 750 = 32 samples, so sample 24, three quarters through, is the trough.
    QVERIFY(at(24) < -16000);
}

// Charts are graphics items and need the QApplication this macro creates.
QTEST_MAIN(TestCalibrationView)
#include "tst_calibrationview.moc"
