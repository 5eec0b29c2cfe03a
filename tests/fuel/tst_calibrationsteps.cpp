/*
 * Pins the table rows that confirmed calibration steps produce, for one sensor and for a pair, and
 * the text records they are stored as. The functions take plain values and return cell texts, so
 * no window or device is involved. For a pair, PairState carries the previous levels and credited
 * volumes from one step to the next, so the rows must be asked for in step order. A dash stands
 * for a cell that has nothing to show.
 */
#include "fuel/calibrationsteps.h"

#include <QtTest>

// The rows of confirmed calibration steps and their records.

using namespace CalibrationSteps;

class TestCalibrationSteps : public QObject
{
    Q_OBJECT

private slots:
    void oneSensorRows();
    void pairRowsSumMode_data();
    void pairRowsSumMode();
    void pairRowsAverageMode();
    void runningVolume();
    void records();
};

void TestCalibrationSteps::oneSensorRows()
{
    // Seconds, printed as minutes and seconds: 75 becomes "01:15".
    const StepTimes times{75, 30};
    // The empty tank: whatever the dialog passed, nothing is poured yet.
    QCOMPARE(tank1Row(0, 0, 5, 412, times), (QStringList{"0", "0", "412", "-", "-", "01:15", "00:30"}));
    QCOMPARE(tank1Row(1, 10, 10, 480, times), (QStringList{"10", "10", "480", "-", "-", "01:15", "00:30"}));
    QCOMPARE(tank1Row(2, 22.5, 12.5, 530, times), (QStringList{"22.5", "12.5", "530", "-", "-", "01:15", "00:30"}));
    // Tank 2 rows have six cells, not seven, and their level stands in the fourth, after a dash.
    // Times left at their defaults print as "00:00".
    QCOMPARE(tank2Row(0, 0, 0, 90, {}), (QStringList{"0", "0", "-", "90", "00:00", "00:00"}));
    QCOMPARE(tank2Row(3, 60, 20, 300, {}), (QStringList{"60", "20", "-", "300", "00:00", "00:00"}));
}

void TestCalibrationSteps::pairRowsSumMode_data()
{
    QTest::addColumn<int>("moved1");
    QTest::addColumn<int>("moved2");
    QTest::addColumn<QStringList>("cells"); // columns 1 to 4

    // The portion of 20 is halved, so each sensor goes from 30 to 40. Sensor 2 has its share, but
    // a movement of 4 is too small for its level to be shown.
    QTest::newRow("both moved") << 6 << 4 << QStringList{"40", "506", "40", "-"};
    // A sensor that moves alone gets the whole portion: 30 + 20 = 50.
    QTest::newRow("sensor 1 alone") << 6 << 2 << QStringList{"50", "506", "-", "-"};
    // Movement counts by size, not direction, so a fall of 7 is enough.
    QTest::newRow("sensor 2 alone, downwards") << 0 << -7 << QStringList{"-", "-", "50", "693"};
    QTest::newRow("exactly 4 alone counts for nobody") << 4 << 0 << QStringList{"-", "-", "-", "-"};
    QTest::newRow("both by 5") << 5 << 5 << QStringList{"40", "505", "40", "705"};
}

void TestCalibrationSteps::pairRowsSumMode()
{
    QFETCH(int, moved1);
    QFETCH(int, moved2);
    QFETCH(QStringList, cells);

    PairState state{500, 700, 0, 0};
    // The two 30s are the volumes credited so far. The sums in the rows start from them, not from
    // the zeros in the state.
    const QStringList row = pairRow(3, 90, 20, quint16(500 + moved1), quint16(700 + moved2), true, 30, 30, state,
                                    {10, 2});
    QCOMPARE(row.size(), 7);
    QCOMPARE(row.first(), QStringLiteral("90"));
    QCOMPARE(row.mid(1, 4), cells);
    // The levels are remembered even when the step was credited to nobody, so the next movement is
    // measured from here.
    QCOMPARE(int(state.previous1), 500 + moved1);
    QCOMPARE(int(state.previous2), 700 + moved2);
}

void TestCalibrationSteps::pairRowsAverageMode()
{
    // One state serves all three steps; each result depends on the calls before it.
    PairState state;
    QCOMPARE(pairRow(0, 0, 3, 100, 200, false, 0, 0, state, {}),
             (QStringList{"0", "0", "100", "0", "200", "00:00", "00:00"}));
    // Sensor 2 does not move: it is credited all the same, but shows "-".
    QCOMPARE(pairRow(1, 15, 15, 160, 202, false, 0, 0, state, {}),
             (QStringList{"15", "15", "160", "-", "202", "00:00", "00:00"}));
    // Had step 1 not been credited to sensor 2, its volume would be 15 here. It has moved from 202
    // to 260, so the 30 is shown.
    QCOMPARE(pairRow(2, 30, 15, 220, 260, false, 0, 0, state, {}),
             (QStringList{"30", "30", "220", "30", "260", "00:00", "00:00"}));
    QCOMPARE(state.credited2, 30.0);
}

void TestCalibrationSteps::runningVolume()
{
    // Read from the end, passing over dashes, so the 30 is found behind the last one.
    QCOMPARE(lastVolume({"0", "10", "-", "30", "-"}), 30.0);
    QCOMPARE(lastVolume({"-", "-"}), 0.0);
    QCOMPARE(lastVolume({}), 0.0);
    // Only a dash is passed over: the search does not go back to the 12.
    QCOMPARE(lastVolume({"12", "typed by hand"}), 0.0); // an edited cell that is no number counts 0
}

void TestCalibrationSteps::records()
{
    const QStringList cells{"10", "10", "480", "-", "-", "01:15", "00:30"};
    const QString record = rowRecord(QStringLiteral("tank1CalibrationTable"), cells);
    QCOMPARE(record, QStringLiteral("tank1CalibrationTable;10;10;480;-;-;01:15;00:30"));
    // The leading table name is not a cell and is dropped.
    QCOMPARE(rowCells(record, 7), cells);
    // Fewer cells than columns: the rest stay empty; a missing record is an empty row.
    QCOMPARE(rowCells(QStringLiteral("tank2CalibrationTable;5;5"), 6), (QStringList{"5", "5", "", "", "", ""}));
    QCOMPARE(rowCells(QString(), 3), (QStringList{"", "", ""}));
}

// Nothing here needs a window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestCalibrationSteps)
#include "tst_calibrationsteps.moc"
