/*
 * Checks the rules that turn what a user typed and what the sensors reported into a calibration:
 * which scenario applies, how a tank is split into steps, whether a start is allowed, and the
 * texts and dates shown. Most checks are tables: a function ending in _data fills rows, and Qt
 * Test then runs its namesake once per row, which fetches the columns by name and compares
 * results. The start checks begin from an input that passes and break it as the row's keyword
 * says. Rows share no state, so a row can be added or run alone.
 */
#include "fuel/calibrationplan.h"

#include <QtTest>

// The set-up and start rules of the tank calibration.

using namespace CalibrationPlan;

namespace {

// A start that passes every check; rows change one thing.
StartInput goodStart()
{
    // The volume of tank 2 is not set here. The "no tank 2 volume" row relies on that: it only
    // switches tank 2 on.
    StartInput in;
    in.volTank1 = "400";
    in.tank1StepVolume = "20";
    // The values are positional, so reordering the members of the sensor struct changes their
    // meaning here. The quoted name is the one the warnings repeat. The two source numbers must
    // differ, or the same-sensor check would stop every start that uses sensor 2.
    in.fls1 = {1, "LLS0 (адр: 1)", 1, "ДУТ-Стандарт 150", "012345", true, {}};
    in.fls2 = {2, "LLS1 (адр: 2)", 1, "ДУТ-Стандарт 150", "012346", true, {}};
    in.trackerFirmware = "3.2.9";
    in.requiredFirmware = "3.2.0";
    return in;
}

} // namespace

// Qt Test pairs functions by name, so renaming a test without its _data twin leaves it without
// rows.
class TestCalibrationPlan : public QObject
{
    Q_OBJECT

private slots:
    void scenarios_data();
    void scenarios();
    void stepsFromTankVolume_data();
    void stepsFromTankVolume();
    void stepsFromStepVolume_data();
    void stepsFromStepVolume();
    void sensorFirmware_data();
    void sensorFirmware();
    void startChecksInOrder_data();
    void startChecksInOrder();
    void reportDates_data();
    void reportDates();
    void trackerDateOfBothForms();
    void temperatureAdvice_data();
    void temperatureAdvice();
    void coordinateWaitCountsDown();
    void textsAndRanges();
    void fixedStepVolume_data();
    void fixedStepVolume();
};

void TestCalibrationPlan::scenarios_data()
{
    // Columns must be added before the first row, and each row streams its values in this order
    // and with these types.
    QTest::addColumn<bool>("useFls2");
    QTest::addColumn<bool>("useTank2");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<bool>("average");
    QTest::addColumn<int>("scenario");

    // With one tank the kind of tanks does not matter; with one sensor neither the combine choice.
    QTest::newRow("1") << false << false << true << false << 1;
    QTest::newRow("1 whatever the radios") << false << false << false << true << 1;
    QTest::newRow("2") << true << false << true << false << 2;
    QTest::newRow("2 communicating radio") << true << false << false << false << 2;
    QTest::newRow("3") << true << false << false << true << 3;
    QTest::newRow("4") << true << true << true << true << 4;
    // With two separate sensors and tanks that are not independent, the average flag decides: off
    // gives 5, on gives 6.
    QTest::newRow("5") << true << true << false << false << 5;
    QTest::newRow("6") << true << true << false << true << 6;
    // A second tank needs a second sensor, so this combination gets 0, meaning no scenario.
    QTest::newRow("tank 2 without sensor 2") << false << true << true << false << 0;
}

void TestCalibrationPlan::scenarios()
{
    QFETCH(bool, useFls2);
    QFETCH(bool, useTank2);
    QFETCH(bool, independent);
    QFETCH(bool, average);
    QFETCH(int, scenario);
    // The namespace is spelled out because the fetched variable of the same name hides the
    // function.
    QCOMPARE(CalibrationPlan::scenario(useFls2, useTank2, independent, average), scenario);
    // One sensor ticks every second, two sensors every two. The 0 row also expects 2000.
    QCOMPARE(tickMs(scenario), scenario == 1 ? 1000 : 2000);
}

void TestCalibrationPlan::stepsFromTankVolume_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("perStep");
    QTest::addColumn<QString>("steps");
    QTest::newRow("400") << "400" << "20" << "20";
    // The step volume is a twentieth of the tank cut to whole litres, and the count is then
    // rounded up: 410 / 20 = 20.5 gives 20 L, and 410 / 20 L = 20.5 gives 21 steps.
    QTest::newRow("410") << "410" << "20" << "21";
    QTest::newRow("30") << "30" << "1" << "30";
    // Below 20 L the twentieth is cut to 0, and the count is then 0 instead of a division by zero.
    QTest::newRow("10") << "10" << "0" << "0";
    // An empty volume differs from a tiny one: the step volume is 0 but the count stays at 20.
    QTest::newRow("empty") << "" << "0" << "20";
    QTest::newRow("4") << "4" << "0" << "0";
    QTest::newRow("40") << "40" << "2" << "20";
    QTest::newRow("1000000") << "1000000" << "50000" << "20";
}

void TestCalibrationPlan::stepsFromTankVolume()
{
    QFETCH(QString, volume);
    QFETCH(QString, perStep);
    QFETCH(QString, steps);
    const StepPlan plan = fromTankVolume(volume);
    QCOMPARE(plan.stepVolume, perStep);
    QCOMPARE(plan.stepCount, steps);
}

void TestCalibrationPlan::stepsFromStepVolume_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("perStep");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("refused");
    // Fewer than 20 steps are refused: 400 / 25 = 16, so the result falls back to the 20 L that
    // the tank volume alone gives. With 15 L, 400 / 15 = 26.7 rounds up to 27 and is kept.
    QTest::newRow("25 L gives 16 steps: back to 20") << "400" << "25" << "20" << "20" << true;
    QTest::newRow("15 L gives 27 steps") << "400" << "15" << "15" << "27" << false;
    QTest::newRow("0") << "400" << "0" << "20" << "20" << true;
    // An empty field also gets the default split, but unlike a typed 0 it does not count as
    // refused.
    QTest::newRow("empty") << "400" << "" << "20" << "20" << false;
    QTest::newRow("exactly 20 steps") << "400" << "20" << "20" << "20" << false;
    // The text that comes back is the number written anew, not the typed one, and that difference
    // alone must not set the refused flag.
    QTest::newRow("20 steps, typed with a leading 0") << "400" << "020" << "20" << "20" << false;
}

void TestCalibrationPlan::stepsFromStepVolume()
{
    QFETCH(QString, volume);
    QFETCH(QString, typed);
    QFETCH(QString, perStep);
    QFETCH(QString, steps);
    QFETCH(bool, refused);
    const StepPlan plan = fromStepVolume(volume, typed);
    QCOMPARE(plan.stepVolume, perStep);
    QCOMPARE(plan.stepCount, steps);
    QCOMPARE(plan.refused, refused);
}

void TestCalibrationPlan::sensorFirmware_data()
{
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("modelIndex");
    QTest::addColumn<int>("verdict");

    // The verdicts travel as int, so the enum need not be declared to Qt's meta-type system to be
    // used in a column.
    const int ok = int(FirmwareVerdict::Accepted), old = int(FirmwareVerdict::TooOld),
              unknown = int(FirmwareVerdict::UnknownModel);
    // Firmware 0 is accepted before the model matters: code 7 with no model chosen still passes.
    QTest::newRow("fw 0 passes") << 7 << 0 << -1 << ok;
    QTest::newRow("model 1") << 1 << 5 << -1 << ok;
    // The rows sit on both sides of each limit: code 2 passes from 200, code 96 from 207.
    QTest::newRow("model 2, 199") << 2 << 199 << 1 << old;
    QTest::newRow("model 2, 200") << 2 << 200 << 1 << ok;
    QTest::newRow("model 96, 206") << 96 << 206 << 1 << old;
    QTest::newRow("model 96, 207") << 96 << 207 << 1 << ok;
    QTest::newRow("model 3, 206") << 3 << 206 << 1 << old;
    QTest::newRow("model 99, 300") << 99 << 300 << 1 << ok;
    // For a code without a firmware limit of its own the chosen model decides: index 0 is unknown,
    // index 1 is accepted with the same firmware 150.
    QTest::newRow("other code, no model chosen") << 0 << 150 << 0 << unknown;
    QTest::newRow("other code, model chosen") << 0 << 150 << 1 << ok;
}

void TestCalibrationPlan::sensorFirmware()
{
    QFETCH(int, modelCode);
    QFETCH(int, fw);
    QFETCH(int, modelIndex);
    QFETCH(int, verdict);
    FLS_PARAMS sensor;
    sensor.modelCode = quint8(modelCode);
    sensor.fw = quint16(fw);
    QCOMPARE(int(firmwareVerdict(sensor, modelIndex)), verdict);
}

void TestCalibrationPlan::startChecksInOrder_data()
{
    // The change column is a keyword text that startChecksInOrder() searches for fragments, not
    // just a label. A new keyword must not contain "empty", "old fw" or the digit 2 by accident,
    // as each of them alters the input.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("warning");

    const QString fields = "Для начала тарирования необходимо заполнить все активные поля!";
    // Several faults at once: the earlier check wins.
    QTest::newRow("same sensor before empty fields") << "same+empty" << "Источником данных выбран один и тот же ДУТ!";
    // Both sensors become default ones with equal source numbers, so the same-sensor warning comes
    // before the one about empty fields.
    QTest::newRow("both on the empty entry") << "both empty entries" << "Источником данных выбран один и тот же ДУТ!";
    QTest::newRow("tank volume") << "no volume" << fields;
    QTest::newRow("model") << "no model" << fields;
    // Expects no warning: the model text is cleared as in the row above, but the italon flag lifts
    // that requirement.
    QTest::newRow("italon needs no model") << "italon no model" << "";
    QTest::newRow("sensor 2 serial") << "no serial 2" << fields;
    QTest::newRow("tank 2 volume") << "no tank 2 volume" << fields;
    QTest::newRow("signal before firmware") << "no signal+old fw" << "С ДУТа LLS0 (адр: 1) нет сигнала!";
    QTest::newRow("signal of sensor 2") << "no signal 2" << "С ДУТа LLS1 (адр: 2) нет сигнала!";
    QTest::newRow("sensor firmware") << "old fw"
                                     << "Не актуальная версия прошивки ДУТа LLS0 (адр: 1) необходимо обновить!";
    QTest::newRow("sensor 2 model unknown") << "unknown 2"
                                            << "ИД ДУТа LLS1 (адр: 2) не определен, необходимо выбрать из списка в ручную";
    QTest::newRow("tracker firmware") << "old tracker" << "Необходимо обновить прошивку терминала не ниже 3.2.0";
    QTest::newRow("all good") << "" << "";
}

void TestCalibrationPlan::startChecksInOrder()
{
    QFETCH(QString, change);
    QFETCH(QString, warning);

    StartInput in = goodStart();
    // Any keyword with a 2 switches sensor 2 on, because its faults can only show when it is in
    // use.
    in.useFls2 = change.contains("2") || change.startsWith("same") || change.startsWith("both");
    in.useTank2 = change == "no tank 2 volume";
    if (change.contains("same"))
        in.fls2.sourceIndex = in.fls1.sourceIndex;
    if (change.contains("empty")) {
        in.fls1 = in.fls2 = StartSensor();
        in.volTank1.clear();
    }
    if (change == "no volume")
        in.volTank1.clear();
    if (change.contains("no model"))
        in.fls1.modelText.clear();
    if (change.startsWith("italon"))
        in.italon = true;
    if (change == "no serial 2")
        in.fls2.serial.clear();
    // The last character picks the sensor: "no signal 2" silences the second, "no signal+old fw"
    // the first.
    if (change.contains("no signal"))
        (change.endsWith('2') ? in.fls2 : in.fls1).hasSignal = false;
    // Code 2 needs firmware 200, so 150 is too old.
    if (change.contains("old fw"))
        in.fls1.info = [] { FLS_PARAMS p; p.modelCode = 2; p.fw = 150; return p; }();
    // The model text stays filled so that the empty-field check does not answer first, and the
    // firmware must not be 0, since 0 would be accepted without looking at the model.
    if (change == "unknown 2") {
        in.fls2.modelIndex = 0;
        in.fls2.info.fw = 100;
    }
    // The middle part decides: 3.1.12 is older than 3.2.0 although its last part is larger.
    if (change == "old tracker")
        in.trackerFirmware = "3.1.12";

    // No failure comes back as an empty optional. It is turned into a null string, which compares
    // equal to the empty text of the passing rows.
    const std::optional<QString> failure = firstFailure(in);
    QCOMPARE(failure.value_or(QString()), warning);
}

void TestCalibrationPlan::reportDates_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("reportDate");
    QTest::addColumn<QString>("forCsv");
    // A two-digit year is read as 20xx, so both forms give the same day. The CSV form appends the
    // time without its colons.
    QTest::newRow("short date") << "05.03.24" << "14:07:09" << "20240305" << "20240305140709";
    QTest::newRow("full date") << "05.03.2024" << "08:00:01" << "20240305" << "20240305080001";
}

void TestCalibrationPlan::reportDates()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, reportDate);
    QFETCH(QString, forCsv);
    QCOMPARE(CalibrationPlan::reportDate(date), reportDate);
    QCOMPARE(reportDateForCsv(reportDate, time), forCsv);
}

void TestCalibrationPlan::trackerDateOfBothForms()
{
    QCOMPARE(trackerDate("05.03.2024"), QDate(2024, 3, 5));
    QCOMPARE(trackerDate("05.03.24"), QDate(2024, 3, 5));
    // "TextLabel" is the text Qt Designer gives a new label, so a label that was not filled yet
    // must not pass for a date.
    QVERIFY(!trackerDate("TextLabel").isValid());
}

void TestCalibrationPlan::temperatureAdvice_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("advice");
    const QString level = "Необходимо выровнять температуру топлива и ДУТа";
    // The texts are compared exactly, including the double space after the first word.
    const QString winter = "Убедитесь  что топливо зимнее, а так же в его фильтруемости в соответствии с погодными "
                           "условиями";
    QTest::newRow("3") << "3" << "";
    // The rows mark the limits in whole degrees: 3 needs no advice, 2 down to -5 asks to level the
    // temperatures, and -6 asks for winter fuel.
    QTest::newRow("2") << "2" << level;
    QTest::newRow("-5") << "-5" << level;
    QTest::newRow("-6") << "-6" << winter;
    QTest::newRow("empty counts as 0") << "" << level;
    QTest::newRow("no number counts as 0") << "?" << level;
}

void TestCalibrationPlan::temperatureAdvice()
{
    QFETCH(QString, temperature);
    QFETCH(QString, advice);
    QCOMPARE(CalibrationPlan::temperatureAdvice(temperature), advice);
}

void TestCalibrationPlan::coordinateWaitCountsDown()
{
    CoordinateWait wait;
    wait.start();
    QStringList texts;
    bool expired = false;
    // The wait lasts 300 ticks, shown as seconds. Tick 1 leaves 299 (04:59), tick 300 shows 00:00
    // but has not expired yet, and tick 301 sets the flag and changes the text.
    for (int tick = 1; tick <= 301; ++tick) {
        texts.append(wait.tick(&expired));
        QCOMPARE(expired, tick == 301);
    }
    QCOMPARE(texts.first(), QStringLiteral("Начать через: 04:59"));
    QCOMPARE(texts.at(299), QStringLiteral("Начать через: 00:00"));
    QCOMPARE(texts.last(), QStringLiteral("Начать тарировку"));
    // A second wait counts the full time again.
    wait.start();
    QCOMPARE(wait.tick(&expired), QStringLiteral("Начать через: 04:59"));
}

void TestCalibrationPlan::textsAndRanges()
{
    QCOMPARE(volumeText(22.5), QStringLiteral("22.5"));
    // Six significant digits are kept, so a large volume turns to exponent form.
    QCOMPARE(volumeText(1234567), QStringLiteral("1.23457e+06"));
    // A decimal comma is not read as a number and gives 0, not 12.
    QCOMPARE(volumeValue("12,5"), 0.0);
    QCOMPARE(volumeValue("12.5"), 12.5);
    QCOMPARE(tickTime(75), QStringLiteral("01:15"));
    // The larger of the two step counts sets the range, and an empty second count leaves the
    // first.
    QCOMPARE(stepsRange("10", "12"), 12);
    QCOMPARE(stepsRange("10", ""), 10);
    QCOMPARE(levelRange(0x7F), 1023);
    QCOMPARE(levelRange(0x80), 4095);
    QCOMPARE(levelRangeHolding(1023), 1023);
    // Ranges are one less than a power of two, but 2047 is skipped: 1024 goes straight to 4095.
    // Above that they follow the value, so 70000, which no longer fits 65535, gets 131071.
    QCOMPARE(levelRangeHolding(1024), 4095);
    QCOMPARE(levelRangeHolding(4096), 8191);
    QCOMPARE(levelRangeHolding(70000), 131071);
    QVERIFY(placeKnown("55.75", "37.61"));
    // A latitude of 0 counts as no position, even with a valid longitude.
    QVERIFY(!placeKnown("0", "37.61"));
    QVERIFY(!placeKnown("TextLabel", "TextLabel"));
}

void TestCalibrationPlan::fixedStepVolume_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("tank2");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("volume");
    // Step 0 is the empty tank, so its volume is 0 whatever was entered.
    QTest::newRow("empty tank") << 0 << false << 2 << "0";
    // The result is the volume of one step, not the running total: step 3 of tank 2 still gives
    // 15.
    QTest::newRow("tank 2") << 3 << true << 4 << "15";
    QTest::newRow("one sensor, as entered") << 1 << false << 1 << "20";
    QTest::newRow("independent tanks") << 1 << false << 4 << "20";
    // In scenario 5 one step fills both tanks, so the volumes add up: 20 + 15 = 35. In scenario 4
    // tank 1 counts alone.
    QTest::newRow("two sensors, summed") << 1 << false << 5 << "35";
}

void TestCalibrationPlan::fixedStepVolume()
{
    QFETCH(int, step);
    QFETCH(bool, tank2);
    QFETCH(int, scenario);
    QFETCH(QString, volume);
    QCOMPARE(CalibrationPlan::fixedStepVolume(step, tank2, scenario, "20", "15"), volume);
    // Scenario 2 without a tank 2 volume: the tank 1 volume alone.
    QCOMPARE(CalibrationPlan::fixedStepVolume(1, false, 2, "20", ""), QStringLiteral("20"));
}

// The rules need no widgets, so a main without a GUI application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestCalibrationPlan)
#include "tst_calibrationplan.moc"
