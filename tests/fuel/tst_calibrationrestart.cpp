// A tank calibration survives a crash: the real window runs a calibration
// against tools/trksim (a sensor whose level rises in steps) in a child
// process that is killed with SIGKILL after three confirmed steps; a new
// window offers the stored calibration, takes it up with its tables as they
// were, and the next confirmed step is stored as the fourth.
#include "core/clock.h"
#include "fuel/calibrationplan.h"
#include "fuel/calibrationstate.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tankcalibrationcontroller.h"
#include "fuel/tone.h"
#include "fuel/waitnextcalibrationform.h"
#include "form/mainwindowform.h"
#include "shell/mainwindow.h"

#include "calibrationwindow.h"
#include "promptscript.h"
#include "ptytracker.h"
#include "widgetlookup.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// The sensor's level rises by a step after every this many of its readings
// (two a poll: the level and the settings): its plateaus last as many polls
// however loaded the machine is, and a poll per tick is ample for the
// calibration to fix a step on each (40 readings to fill its window, then
// 30 settled ticks).
constexpr int ReadsPerLevel = 260;
const char childVariable[] = "ORVIK7XX_RESTART_CHILD";

// Every cell of a table, row by row.
QStringList cells(const QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The texts of the boxes shown so far.
QString shownTexts(const PromptScript &prompts)
{
    QStringList texts;
    for (const Prompt::Request &request : prompts.asked)
        texts << request.title + QStringLiteral(": ") + request.text;
    return texts.join(QLatin1String(" | "));
}

// Bounds of the waits below, for a loaded machine; every wait ends on the
// event it waits for.
constexpr int StepWaitMs = 240000;
constexpr int StartWaitMs = 60000;

// Presses "start" as a user does: again when the busy tracker made the
// program give the start up.
bool startCalibration(MainWindowForm *ui, TankCalibrationController *calibration)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        UserInput::click(ui->goToTankCalibrationPage);
        if (QTest::qWaitFor([&] { return calibration->stepDialog() || !calibration->isRunning(); }, StartWaitMs)
            && calibration->stepDialog())
            return true;
    }
    return false;
}

// Waits for the next fixed level and confirms it.
bool confirmStep(TankCalibrationController *calibration, QTableWidget *table, int rows)
{
    if (!QTest::qWaitFor([&] { return calibration->stepDialog() && calibration->stepDialog()->isLevelFixed(); },
                         StepWaitMs))
        return false;
    UserInput::click(child<QPushButton>(calibration->stepDialog(), "nextButton"));
    return QTest::qWaitFor([&] { return table->rowCount() == rows; }, 15000);
}

} // namespace

class TestCalibrationRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void cleanup()
    {
        Tone::setPlayer({});
        Clock::setScale(1);
        Clock::setNowSource({});
    }

    // Run only as the child of resumedAfterKill: three steps, then the table
    // on standard output, then it waits to be killed.
    void calibrateUntilKilled()
    {
        if (qEnvironmentVariableIsEmpty(childVariable))
            QSKIP("the first program of resumedAfterKill");
        CalibrationWindow rig;
        const PromptScript &prompts = rig.prompts;
        MainWindowForm *ui = rig.ui;
        TankCalibrationController *calibration = rig.calibration;
        FuelSensorController *sensors = rig.sensors;
        rig.prepare();
        if (QTest::currentTestFailed())
            return;
        // The sensor's model comes with its settings, the answer after its serial.
        QTRY_VERIFY_WITH_TIMEOUT(CalibrationPlan::firmwareVerdict(sensors->state().fls1Info, ui->fls1Model->currentIndex())
                                     == CalibrationPlan::FirmwareVerdict::Accepted,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ui->lat_lbl->text().startsWith(QStringLiteral("55.75")), 10000);
        // A start refused says why in the boxes it showed.
        QVERIFY2(startCalibration(ui, calibration), qPrintable(shownTexts(prompts)));
        child<QCheckBox>(calibration->stepDialog(), "insertValueCheckBox")->setChecked(true);
        for (int step = 0; step < 3; ++step)
            QVERIFY(confirmStep(calibration, ui->tank1CalibrationTable, step + 1));
        std::printf("CELLS %s\n", qPrintable(cells(ui->tank1CalibrationTable).join(QLatin1Char('|'))));
        std::fflush(stdout);
        QTest::qWait(120000); // until killed
    }

    void resumedAfterKill()
    {
        if (!qEnvironmentVariableIsEmpty(childVariable))
            QSKIP("the child runs calibrateUntilKilled only");
        QTemporaryDir dir;
        PtyTracker tracker(dir.filePath(QStringLiteral("tracker2")), QStringLiteral("AVL0012347"),
                           CalibrationWindow::trackerOptions(ReadsPerLevel));
        QVERIFY(tracker.plug());
        ExtraPorts::offer({tracker.portEntry()});

        QProcess first;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
        first.setProcessEnvironment(environment);
        first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("calibrateUntilKilled")});
        QByteArray output;
        const bool printed = QTest::qWaitFor(
            [&] {
                output += first.readAllStandardOutput();
                const bool table = output.contains("CELLS ") && output.indexOf('\n', output.indexOf("CELLS ")) > 0;
                return table || first.state() == QProcess::NotRunning;
            },
            3 * StepWaitMs + 90000);
        // A child that failed says why in its "FAIL!" line, after what it did last.
        if (!printed || !output.contains("CELLS "))
            std::fprintf(stderr, "%s\n", output.right(6000).constData());
        QVERIFY2(printed && output.contains("CELLS "), output.mid(output.indexOf("FAIL!"), 600).constData());
        first.kill(); // SIGKILL: no clean-up of any kind
        QVERIFY(first.waitForFinished(10000));
        const int at = output.indexOf("CELLS ") + 6;
        const QStringList before = QString::fromUtf8(output.mid(at, output.indexOf('\n', at) - at)).split('|');

        CalibrationWindow rig({Prompt::Yes});
        const PromptScript &prompts = rig.prompts;
        MainWindow &window = rig.window;
        MainWindowForm *ui = rig.ui;
        TankCalibrationController *calibration = rig.calibration;
        QVERIFY(calibration->stateFile().exists());
        QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(ui->lat_lbl->text().startsWith(QStringLiteral("55.75")), 10000);
        window.changePage(TANK_CALIBRATION_PAGE);
        QCOMPARE(prompts.asked.value(0).title, QStringLiteral("Тарирование"));
        QVERIFY(calibration->isRunning());
        QCOMPARE(cells(ui->tank1CalibrationTable), before);
        QCOMPARE(calibration->calibration().calibrationStepCounter, 3);

        child<QCheckBox>(calibration->stepDialog(), "insertValueCheckBox")->setChecked(true);
        QVERIFY(confirmStep(calibration, ui->tank1CalibrationTable, 4));
        const QJsonObject stored = calibration->stateFile().read().value();
        QCOMPARE(stored.value(QStringLiteral("spill_3")).toString().section(QLatin1Char(';'), 3, 3),
                 ui->tank1CalibrationTable->item(3, 2)->text());
        QCOMPARE(stored.value(QStringLiteral("calibrationStepCounter")).toInt(), 3);
        QVERIFY(ui->tank1CalibrationTable->item(3, 2)->text().toInt() > before.value(2 * 7 + 2).toInt());

        calibration->closeWizard();
        tracker.unplug();
    }
};

QTEST_MAIN(TestCalibrationRestart)
#include "tst_calibrationrestart.moc"
