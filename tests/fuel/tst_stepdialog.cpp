/*
 * Each test builds its own WaitNextCalibrationForm and drives it as its owner would:
 * startCalibration() or waitNextSpill() for the waiting phase, then levelStableOk() to fix the
 * step and open the volume entry. The outcome is read from the confirmCalibration and
 * stopCalibration signals and from the child widgets, found by object name. Countdown ticks are
 * made by calling nextTimeout() directly, so minutes pass without waiting.
 */
#include "fuel/waitnextcalibrationform.h"
#include "promptscript.h"
#include "widgetlookup.h"
#include "userinput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The step dialog of the calibration and the control spill.

namespace {

// Gives the label's text as it was set, markup included, which the server volume check at the end
// relies on.
QString text(QWidget *dialog, const char *label)
{
    return child<QLabel>(dialog, label)->text();
}

} // namespace

// QtTest runs the slots in the order of declaration and takes the rows for a test from the slot of
// the same name ending in _data.
class TestStepDialog : public QObject
{
    Q_OBJECT

private slots:
    void waitingStates();
    void fixedStepEntry_data();
    void fixedStepEntry();
    void confirmingNeedsAVolume_data();
    void confirmingNeedsAVolume();
    void stopBeforeTheStepIsFixed();
    void countdownConfirms();
    void countdownStopsWhenTheEntryIsTouched();
    void noCountdownOfNoMinutes();
    void keysDoNothing();
    void readingsAndVolumes();
};

void TestStepDialog::waitingStates()
{
    WaitNextCalibrationForm dialog;
    QVERIFY(!dialog.isVisible());
    dialog.startCalibration(false);
    // Has to hold before the entry is checked below: a child of a hidden dialog is never visible,
    // so that check would otherwise prove nothing.
    QVERIFY(dialog.isVisible());
    QCOMPARE(text(&dialog, "msgLabel"), QStringLiteral("Фиксирование показаний датчика уровня топлива..."));
    QVERIFY(!child<QLineEdit>(&dialog, "volLineEdit")->isVisible());
    QCOMPARE(child<QPushButton>(&dialog, "stopCalibration")->text(), QStringLiteral("Остановить"));

    // While it waits for the next pour the picture stays blue.
    dialog.waitNextSpill();
    QCOMPARE(text(&dialog, "msgLabel"), QStringLiteral("Ожидание начала следующено пролива..."));
    // Kept as an image because images compare by their pixels; the same unsettled picture is then
    // handed in during both phases.
    const QImage blue = child<QLabel>(&dialog, "animationLabel")->pixmap(Qt::ReturnByValue).toImage();
    dialog.setFlsValueAndState("100", "", WaitNextCalibrationForm::unsettledPicture());
    QCOMPARE(child<QLabel>(&dialog, "animationLabel")->pixmap(Qt::ReturnByValue).toImage(), blue);
    dialog.startCalibration(true);
    QCOMPARE(text(&dialog, "msgLabel"), QStringLiteral("Ожидание стабилизации показаний датчика уровня топлива..."));
    dialog.setFlsValueAndState("100", "", WaitNextCalibrationForm::unsettledPicture());
    // The same call now changes the picture, so it was the waiting for a pour that held it blue.
    QVERIFY(child<QLabel>(&dialog, "animationLabel")->pixmap(Qt::ReturnByValue).toImage() != blue);
}

void TestStepDialog::fixedStepEntry_data()
{
    QTest::addColumn<QString>("proliv");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QString>("entry");
    // A volume of 0 is entered whatever the check box says; 20 is entered only when the box is
    // ticked.
    QTest::newRow("empty tank, not inserting") << "0" << false << "0";
    QTest::newRow("empty tank, inserting") << "0" << true << "0";
    QTest::newRow("20, not inserting") << "20" << false << "";
    QTest::newRow("20, inserting") << "20" << true << "20";
}

void TestStepDialog::fixedStepEntry()
{
    QFETCH(QString, proliv);
    QFETCH(bool, insert);
    QFETCH(QString, entry);

    WaitNextCalibrationForm dialog;
    child<QCheckBox>(&dialog, "insertValueCheckBox")->setChecked(insert);
    dialog.levelStableOk(proliv, "412");
    QVERIFY(dialog.isLevelFixed());
    QCOMPARE(child<QLineEdit>(&dialog, "volLineEdit")->text(), entry);
    QCOMPARE(text(&dialog, "expectedSpillVal"), proliv);
    QVERIFY(text(&dialog, "msgLabel").startsWith(QStringLiteral("Показание ДУТ 412\nЕсли объём пролива")));
    QCOMPARE(child<QPushButton>(&dialog, "stopCalibration")->text(), QStringLiteral("Завершить"));

    // A second call on the already fixed dialog replaces the message with the two-sensor form.
    dialog.levelMultiStableOk(proliv, "300", "700");
    QVERIFY(text(&dialog, "msgLabel").startsWith(QStringLiteral("Показание ДУТ 1 300 показание ДУТ 2 700\n")));
}

void TestStepDialog::confirmingNeedsAVolume_data()
{
    // The button's object name is the test data, so both ways of confirming go through the same
    // checks.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("endFlag");
    QTest::newRow("continue") << "nextButton" << false;
    QTest::newRow("finish") << "stopCalibration" << true; // no silent 0-litre step either
}

void TestStepDialog::confirmingNeedsAVolume()
{
    QFETCH(QString, button);
    QFETCH(bool, endFlag);

    PromptScript prompts;
    WaitNextCalibrationForm dialog;
    QSignalSpy confirmed(&dialog, &WaitNextCalibrationForm::confirmCalibration);
    // The check box is left alone here, and the planned 20 litres must not appear in the entry by
    // themselves; the click therefore meets an empty field.
    dialog.levelStableOk("20", "480");
    UserInput::click(child<QPushButton>(&dialog, qPrintable(button)));
    // The refused click leaves the dialog open with the step still fixed, so the volume can be
    // typed and the same button pressed again.
    QCOMPARE(confirmed.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Необходимо заполнить объем пролива!"));

    QTest::keyClicks(child<QLineEdit>(&dialog, "volLineEdit"), QStringLiteral("2a.0"));
    QCOMPARE(child<QLineEdit>(&dialog, "volLineEdit")->text(), QStringLiteral("20")); // digits only
    UserInput::click(child<QPushButton>(&dialog, qPrintable(button)));
    QCOMPARE(confirmed.count(), 1);
    // The signal carries the volume first and then the end flag, which is true only for the
    // finishing button.
    QCOMPARE(confirmed.first().at(0).toDouble(), 20.0);
    QCOMPARE(confirmed.first().at(1).toBool(), endFlag);
    QVERIFY(!dialog.isVisible());
}

void TestStepDialog::stopBeforeTheStepIsFixed()
{
    WaitNextCalibrationForm dialog;
    QSignalSpy stopped(&dialog, &WaitNextCalibrationForm::stopCalibration);
    QSignalSpy confirmed(&dialog, &WaitNextCalibrationForm::confirmCalibration);
    dialog.startCalibration(true);
    // The same button has two roles: before the step is fixed it emits stopCalibration, afterwards
    // it confirms the step with the end flag set.
    UserInput::click(child<QPushButton>(&dialog, "stopCalibration"));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(confirmed.count(), 0);
    QVERIFY(!dialog.isVisible());
}

void TestStepDialog::countdownConfirms()
{
    WaitNextCalibrationForm dialog;
    QSignalSpy confirmed(&dialog, &WaitNextCalibrationForm::confirmCalibration);
    auto *next = child<QPushButton>(&dialog, "nextButton");
    // The parameters come before levelStableOk(), which is the call that starts the countdown. The
    // text is in minutes: "2" gives 120 ticks.
    dialog.setAutoContinuationParams(true, "2");
    child<QCheckBox>(&dialog, "insertValueCheckBox")->setChecked(true);
    dialog.levelStableOk("20", "480");
    QVERIFY(dialog.isCountingDown());

    // Makes 119 ticks: the first shows 01:59 and the last 00:01, with nothing confirmed yet. The
    // 120th tick, after the loop, confirms.
    for (int tick = 1; tick < 120; ++tick) {
        dialog.nextTimeout();
        if (tick == 1)
            QCOMPARE(next->text(), QStringLiteral("Продолжить (01:59)"));
    }
    QCOMPARE(next->text(), QStringLiteral("Продолжить (00:01)"));
    QCOMPARE(confirmed.count(), 0);
    dialog.nextTimeout();
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.first().at(0).toDouble(), 20.0);
    // Running out of time counts as pressing the continue button, not the finishing one.
    QCOMPARE(confirmed.first().at(1).toBool(), false);
    QCOMPARE(next->text(), QStringLiteral("Продолжить"));
    QVERIFY(!dialog.isCountingDown());
    QVERIFY(!dialog.isVisible());
}

void TestStepDialog::countdownStopsWhenTheEntryIsTouched()
{
    WaitNextCalibrationForm dialog;
    dialog.setAutoContinuationParams(true, "10");
    dialog.levelStableOk("20", "480");
    QVERIFY(dialog.isCountingDown());
    dialog.nextTimeout();
    QCOMPARE(child<QPushButton>(&dialog, "nextButton")->text(), QStringLiteral("Продолжить (09:59)"));
    auto *entry = child<QLineEdit>(&dialog, "volLineEdit");
    // setText() emits textChanged but not textEdited, and setSelection() adds a selection change;
    // the countdown has to be gone after the two together.
    entry->setText("15");
    entry->setSelection(0, 1);
    QVERIFY(!dialog.isCountingDown());
    QCOMPARE(child<QPushButton>(&dialog, "nextButton")->text(), QStringLiteral("Продолжить"));
}

void TestStepDialog::noCountdownOfNoMinutes()
{
    PromptScript prompts;
    WaitNextCalibrationForm dialog;
    dialog.setAutoContinuationParams(true, "0");
    dialog.levelStableOk("20", "480");
    QVERIFY(!dialog.isCountingDown());

    // A countdown that reaches zero without a volume warns once and stops.
    dialog.setAutoContinuationParams(true, "1");
    // Fixing the step again picks up the new setting. The entry is still empty, so the 60th tick
    // has no volume to confirm: it warns, restores the button's text and leaves the dialog open.
    dialog.levelStableOk("20", "480");
    QVERIFY(dialog.isCountingDown());
    for (int tick = 0; tick < 60; ++tick)
        dialog.nextTimeout();
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(!dialog.isCountingDown());
    QCOMPARE(child<QPushButton>(&dialog, "nextButton")->text(), QStringLiteral("Продолжить"));
    QVERIFY(dialog.isVisible());
}

void TestStepDialog::keysDoNothing()
{
    WaitNextCalibrationForm dialog;
    QSignalSpy confirmed(&dialog, &WaitNextCalibrationForm::confirmCalibration);
    // With 0 litres the entry is already filled, so a key that did press a button would emit the
    // signal at once and not stop at the missing-volume warning.
    dialog.levelStableOk("0", "480");
    for (const char *button : {"nextButton", "stopCalibration"}) {
        QTest::keyClick(child<QPushButton>(&dialog, button), Qt::Key_Space);
        QTest::keyClick(child<QPushButton>(&dialog, button), Qt::Key_Return);
    }
    QCOMPARE(confirmed.count(), 0);
    // The mouse click shows that the buttons do work and that only the keys are ignored.
    QTest::mouseClick(child<QPushButton>(&dialog, "nextButton"), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
}

void TestStepDialog::readingsAndVolumes()
{
    WaitNextCalibrationForm dialog;
    dialog.setFlsValueAndState("", "", WaitNextCalibrationForm::settledPicture());
    QCOMPARE(text(&dialog, "fls1Value"), QStringLiteral("-"));
    QCOMPARE(text(&dialog, "fls2Value"), QStringLiteral("-"));

    dialog.setFlsAddesses(3, 4);
    // The level is matched to a sensor by its address; the last argument tells whether a second
    // sensor is in use, and without it the label of address 4 stays empty.
    dialog.updFlsCurLevel(4, 900, false); // the second sensor is not in use
    QCOMPARE(text(&dialog, "curFls2Level"), QString());
    dialog.updFlsCurLevel(3, 512, false);
    QCOMPARE(text(&dialog, "curFls1Level"), QStringLiteral("512"));
    // When both sensors share an address, one reading has to fill both labels.
    dialog.setFlsAddesses(7, 7);
    dialog.updFlsCurLevel(7, 600, true);
    QCOMPARE(text(&dialog, "curFls1Level"), QStringLiteral("600"));
    QCOMPARE(text(&dialog, "curFls2Level"), QStringLiteral("600"));

    // A text that is no number counts as 0, and the empty entry adds nothing to it.
    dialog.setExpectedVol("-");
    QCOMPARE(text(&dialog, "expectedVol"), QStringLiteral("0"));
    child<QLineEdit>(&dialog, "volLineEdit")->setText("20");
    // The typed litres are added to the given volume: 150 + 20 = 170.
    dialog.setExpectedVol("150");
    QCOMPARE(text(&dialog, "expectedVol"), QStringLiteral("170"));
    // The flag chooses the direction: true takes the entry away, 500 - 20 = 480, and false adds
    // it, 500 + 20 = 520.
    dialog.setExpectedSpillVol(500, true);
    QCOMPARE(text(&dialog, "expectedVol"), QStringLiteral("480"));
    dialog.setExpectedSpillVol(500, false);
    QCOMPARE(text(&dialog, "expectedVol"), QStringLiteral("520"));

    // The colour is written into the label's text as rich-text markup, so the comparison includes
    // the font tag.
    dialog.setServerVolValue("123.5", Qt::green);
    QCOMPARE(text(&dialog, "serverVol"), QStringLiteral("<font color=#00ff00>123.5</font>"));
}

QTEST_MAIN(TestStepDialog)
#include "tst_stepdialog.moc"
