/*
 * Checks the smoothing rules that need neither a link nor a dialog, mostly as tables of input and
 * expected result. One part turns levels, typed text and report fields into what is stored or
 * shown, and counts failed answers. The other part decides which step follows an accepted or
 * abandoned smoothing write, judged by flags for a running calibration or spill, and marks the
 * sensor whose turn it is. Slots ending in _data fill the rows for the slot of the same name
 * without the ending.
 */
#include "fuel/flssmoothing.h"
#include "fuel/smoothingsequence.h"

#include <QtTest>

// Smoothing presets, the level fields, the repeat rule of failed answers and
// the rows of the sensor report.

class TestFlsSmoothing : public QObject
{
    Q_OBJECT

private slots:
    void presetOfLevel_data();
    void presetOfLevel();
    void fieldValues_data();
    void fieldValues();
    void repeatRule();
    void reportRows_data();
    void reportRows();
    void sequenceAfterAnAcceptedAnswer_data();
    void sequenceAfterAnAcceptedAnswer();
    void sequenceGivenUp_data();
    void sequenceGivenUp();
    void twoSensorsAreMarkedSensor2First();
};

void TestFlsSmoothing::presetOfLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("index");
    // Pairs of level and preset index, taken at the edges of the ranges: 1 to 4 give 1, 5 to 8
    // give 2, 9 and 10 give 3, 12 to 15 give 4. Level 11 lies in a gap and, like values outside 0
    // to 15, gives -1.
    const int table[][2] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {10, 3},
                            {11, -1}, {12, 4}, {15, 4}, {16, -1}, {-1, -1}};
    for (const auto &row : table)
        QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void TestFlsSmoothing::presetOfLevel()
{
    QFETCH(int, level);
    QFETCH(int, index);
    QCOMPARE(FlsSmoothing::presetIndexForLevel(level), index);
    // Every preset's own level belongs to it.
    if (index >= 0)
        QCOMPARE(FlsSmoothing::presetIndexForLevel(FlsSmoothing::presets().at(index).level), index);
}

void TestFlsSmoothing::fieldValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("averaging");

    QTest::newRow("ordinary") << "9" << 9 << 9;
    // 25 is 0x19, whose low nibble is 9; the averaging takes the full 25, as it lies between 2 and
    // 128.
    QTest::newRow("above 15: low nibble") << "25" << 9 << 25;
    // Text that is no number counts as 0, and the averaging then rises to its lower limit of 2.
    QTest::newRow("no number") << "ab" << 0 << 2;
    QTest::newRow("averaging below 2") << "1" << 1 << 2;
    // 500 is 0x1F4: the low nibble gives level 4, while the averaging stops at 128.
    QTest::newRow("averaging above 128") << "500" << 4 << 128;
}

void TestFlsSmoothing::fieldValues()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(int, averaging);
    QCOMPARE(int(FlsSmoothing::levelFromText(text)), level);
    QCOMPARE(FlsSmoothing::italonAveraging(text), averaging);
}

void TestFlsSmoothing::repeatRule()
{
    using Next = FlsSmoothing::RepeatCounter::Next;
    FlsSmoothing::RepeatCounter counter;
    // Five failed answers in a row each ask for a repeat; the sixth gives up and sets the count
    // back to 0.
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(counter.onAnswer(false), Next::Repeat);
        QCOMPARE(counter.count(), i);
    }
    QCOMPARE(counter.onAnswer(false), Next::GiveUp);
    QCOMPARE(counter.count(), 0);
    // A new series after giving up, and a good answer starts it anew.
    QCOMPARE(counter.onAnswer(false), Next::Repeat);
    QCOMPARE(counter.onAnswer(false), Next::Repeat);
    QCOMPARE(counter.onAnswer(true), Next::Done);
    QCOMPARE(counter.count(), 0);
}

void TestFlsSmoothing::reportRows_data()
{
    // Eight received fields become nine cells, because the row number is put in front as it was
    // passed, counted from 0.
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("fields"); // addr, type, sn, fw, mode, level, lo, hi
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("red");

    QTest::newRow("intelligent 3") << 0 << QStringList{"2", "TD-150", "000123", "2.0.7", "I", "3", "10", "4000"}
                                   << QStringList{"0", "2", "TD-150", "000123", "2.0.7", "Интеллектуалльный",
                                                  "Бак до 200л", "10", "4000"}
                                   << false;
    // In median mode the level stays a number, although 7 would belong to a preset in intelligent
    // mode.
    QTest::newRow("median 7 as received") << 1 << QStringList{"5", "TD-500", "1", "2.0.7", "M", "7", "0", "1023"}
                                          << QStringList{"1", "5", "TD-500", "1", "2.0.7", "Медианный", "7", "0",
                                                         "1023"}
                                          << false;
    // Level 11 has no preset, so the cell is left empty instead of showing the number.
    QTest::newRow("intelligent 11: no preset") << 2 << QStringList{"3", "X", "", "", "I", "11", "", ""}
                                               << QStringList{"2", "3", "X", "", "", "Интеллектуалльный", "", "",
                                                              ""}
                                               << false;
    // Just this type sets the warning flag; a sensor that is not connected gets its own text and
    // no flag.
    QTest::newRow("unknown maker") << 3 << QStringList{"4", "UNKNOWN", "", "", "", "5", "", ""}
                                   << QStringList{"3", "4", "Не ZERIZA", "", "", "", "5", "", ""} << true;
    QTest::newRow("nothing connected") << 4 << QStringList{"6", "NONE", "", "", "", "", "", ""}
                                       << QStringList{"4", "6", "Не подключен", "", "", "", "", "", ""} << false;
}

void TestFlsSmoothing::reportRows()
{
    QFETCH(int, row);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, cells);
    QFETCH(bool, red);
    // The fields are filled by position, so their order must match the members of LLS_REPORT.
    const LLS_REPORT sensor{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]};
    const FlsSmoothing::ReportRow result = FlsSmoothing::reportRow(row, sensor);
    QCOMPARE(result.cells, cells);
    QCOMPARE(result.unknownSensor, red);
    // Keeps the cells in step with the column headings: a column added to one and not to the other
    // fails here.
    QCOMPARE(result.cells.size(), FlsSmoothing::reportColumnPrefixes().size());
}

using SmoothingSequence::Next;

namespace {

// Flags as "calibration, its switch-off, spill, its switch-off, spill switch-off running".
SmoothingSequence::Flags flags(const char *word)
{
    const QByteArray w(word);
    // Upper and lower case are different flags: "Cc" sets the first two and "C" the first alone.
    // The values go in by position, in the order given above.
    return {w.contains('C'), w.contains('c'), w.contains('S'), w.contains('s'), w.contains('d')};
}

} // namespace

void TestFlsSmoothing::sequenceAfterAnAcceptedAnswer_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("switchOff");

    QTest::newRow("manual write") << "" << int(Next::ManualDone) << false;
    QTest::newRow("calibration switch-off") << "Cc" << int(Next::CalibrationStart) << true;
    QTest::newRow("calibration restore") << "C" << int(Next::CalibrationEnd) << false;
    QTest::newRow("spill switch-off") << "sd" << int(Next::SpillSwitchOff) << true;
    QTest::newRow("spill restore") << "S" << int(Next::SpillEnd) << false;
    // With both running, the spill decides the step and the calibration waits.
    QTest::newRow("spill inside a calibration, switching off") << "CSsd" << int(Next::SpillSwitchOff) << true;
    // The same two flags without a switch-off lead to no step, although "C" or "S" alone would end
    // its own sequence.
    QTest::newRow("spill inside a calibration, nothing running") << "CS" << int(Next::Nothing) << false;
}

void TestFlsSmoothing::sequenceAfterAnAcceptedAnswer()
{
    QFETCH(QString, flags);
    QFETCH(int, next);
    QFETCH(bool, switchOff);
    // The fetched variable hides the function of the same name, hence the leading colons.
    const SmoothingSequence::Accepted result = SmoothingSequence::afterAccepted(::flags(qPrintable(flags)));
    QCOMPARE(int(result.next), next);
    QCOMPARE(result.switchOff, switchOff);
}

void TestFlsSmoothing::sequenceGivenUp_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QList<int>>("next");
    QTest::newRow("manual write") << "" << QList<int>{};
    QTest::newRow("calibration start") << "Cc" << QList<int>{int(Next::CalibrationStart)};
    QTest::newRow("calibration end") << "C" << QList<int>{int(Next::CalibrationEnd)};
    QTest::newRow("spill end") << "S" << QList<int>{int(Next::SpillEnd)};
    // Giving up can name two steps, the calibration's first, whereas an accepted answer leads to
    // one. The spill switch-off is named here without the 'd' flag.
    QTest::newRow("both running") << "CcSs" << QList<int>{int(Next::CalibrationStart), int(Next::SpillSwitchOff)};
}

void TestFlsSmoothing::sequenceGivenUp()
{
    QFETCH(QString, flags);
    QFETCH(QList<int>, next);
    QList<int> result;
    for (Next n : SmoothingSequence::afterGivingUp(::flags(qPrintable(flags))))
        result.append(int(n));
    QCOMPARE(result, next);
}

void TestFlsSmoothing::twoSensorsAreMarkedSensor2First()
{
    FLS_PARAMS fls1, fls2;
    // The first argument is the number of sensors still to do, and the result is what remains
    // after this one: 2 marks sensor 2 and returns 1, which then marks sensor 1 and returns 0.
    QCOMPARE(SmoothingSequence::markTurn(2, false, 9, fls1, fls2), 1);
    QVERIFY(fls2.smoothRestored && !fls1.smoothRestored);
    QCOMPARE(int(fls2.smoothLevel), 9);
    QCOMPARE(SmoothingSequence::markTurn(1, false, 6, fls1, fls2), 0);
    QVERIFY(fls1.smoothRestored);
    QCOMPARE(int(fls1.smoothLevel), 6);

    FLS_PARAMS off1, off2;
    // The second argument picks the mark: true sets disableBeforeCalibration, false sets
    // smoothRestored as above.
    SmoothingSequence::markTurn(1, true, 0, off1, off2);
    QVERIFY(off1.disableBeforeCalibration && !off2.disableBeforeCalibration);
    QCOMPARE(int(off1.smoothLevel), 0);
}

QTEST_GUILESS_MAIN(TestFlsSmoothing)
#include "tst_flssmoothing.moc"
