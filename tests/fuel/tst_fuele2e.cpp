// The fuel sensor page end to end: the real window, offscreen, finds
// tools/trksim on a pseudo-terminal (two simulated sensors on its RS-485 bus),
// reads the tracker's configuration and lists its sensors; choosing one shows
// its settings and levels, the report shows the serial numbers. trksim's log
// holds the pass-through lines as they went over the line. A tank
// calibration on a sensor whose level rises in steps records one step per
// level, read by the window's own status polling.
#include "app/programwindow.h"
#include "core/clock.h"
#include "core/settings.h"
#include "fuel/calibrationstate.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tankcalibrationcontroller.h"
#include "fuel/tone.h"
#include "fuel/waitnextcalibrationform.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/usbdiscoverycontroller.h"

#include "calibrationwindow.h"
#include "promptscript.h"
#include "widgetlookup.h"
#include "ptytracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An Orvik710 with an RS-485 line.
QStringList trackerOptions()
{
    return {QStringLiteral("--model"), QStringLiteral("Orvik710"), QStringLiteral("--firmware"), QStringLiteral("3.2.9"),
            QStringLiteral("--options"), QStringLiteral("CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting")};
}

} // namespace

class TestFuelEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void sensorsOfTheTrackerOnTheRs485Page();
    void calibrationStepsFollowTheSensorLevel();
    void cleanup();
};

// Real time, the real date and no tone player, whatever a test left.
void TestFuelEndToEnd::cleanup()
{
    Tone::setPlayer({});
    Clock::setScale(1);
    Clock::setNowSource({});
    ExtraPorts::withdraw();
}

void TestFuelEndToEnd::sensorsOfTheTrackerOnTheRs485Page()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("trksim.log"));
    PtyTracker tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                       trackerOptions()
                           + QStringList{QStringLiteral("--fls"),
                                         QStringLiteral("number=0,address=1,serial=12345,fw=222,model=2,level=1500,"
                                                        "min=10,max=4000"),
                                         QStringLiteral("--fls"),
                                         QStringLiteral("number=1,address=2,serial=4321,fw=207,model=96,level=800,"
                                                        "mode=0x03"),
                                         QStringLiteral("--log"), log});
    QVERIFY(tracker.plug());
    ExtraPorts::offer({tracker.portEntry()});
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    PromptScript prompts;

    ProgramWindow window;
    window.show();
    MainWindowForm *ui = window.form();
    // Found, identified, read: the sensor lists hold the tracker's two sensors.
    QTRY_COMPARE_WITH_TIMEOUT(ui->flsComboBox->count(), 3, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
    QCOMPARE(ui->flsComboBox->itemText(1), QStringLiteral("ДУТ 0 (адр: 1)"));
    QCOMPARE(ui->fls1Source->itemText(2), QStringLiteral("LLS1 (адр: 2)"));

    window.changePage(RS485_PAGE);
    QVERIFY(UserInput::choose(ui->flsComboBox, 1));
    QTRY_COMPARE_WITH_TIMEOUT(ui->flsMaxLevelLabel->text(), QStringLiteral("4000"), 10000);
    QCOMPARE(ui->flsCurLevelLabel->text(), QStringLiteral("1500"));
    QCOMPARE(ui->flsMinLevelLabel->text(), QStringLiteral("10"));
    QCOMPARE(ui->flsSmoothLevelLineEdit->text(), QStringLiteral("9"));

    UserInput::click(ui->getLlsReportPushButton);
    auto *serial1 = ui->rs485Page->findChild<QLabel *>(QStringLiteral("flsSn0Label"));
    auto *serial2 = ui->rs485Page->findChild<QLabel *>(QStringLiteral("flsSn1Label"));
    QTRY_COMPARE_WITH_TIMEOUT(serial1->text(), QStringLiteral("012345"), 10000);
    QCOMPARE(serial2->text(), QStringLiteral("004321"));
    QTRY_VERIFY(ui->getLlsReportPushButton->isEnabled());
    QVERIFY(window.grab().save(QStringLiteral(TEST_BINARY_DIR "/fuel-rs485-page.png")));

    tracker.unplug();
    QFile lines(log);
    QVERIFY(lines.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString exchange = QString::fromUtf8(lines.readAll());
    // Each line is "<ms> <request>": the information and settings frames of
    // the sensor at address 1, and the report.
    for (const char *request : {" S485 4:64:1500:19200:3101FC66\n", " S485 4:64:1500:19200:3101F0C5\n",
                                " LLSREPORT\n"})
        QVERIFY2(exchange.contains(QLatin1String(request)), request);
}

void TestFuelEndToEnd::calibrationStepsFollowTheSensorLevel()
{
    // The level rises by 80 from 100 after every 260 of its readings. A step needs
    // 40 steady readings and then 30 steady ticks (1 s each, run at 350 ms: a
    // reading a poll late still comes within 3 ticks). The waits below end on
    // their events; their bounds are for a loaded machine.
    constexpr int ReadsPerLevel = 260;
    constexpr int StepWaitMs = 240000;
    QTemporaryDir dir;
    PtyTracker tracker(dir.filePath(QStringLiteral("tracker1")), QStringLiteral("AVL0012346"),
                       CalibrationWindow::trackerOptions(ReadsPerLevel));
    QVERIFY(tracker.plug());
    ExtraPorts::offer({tracker.portEntry()});
    CalibrationWindow rig;
    MainWindow &window = rig.window;
    MainWindowForm *ui = rig.ui;
    TankCalibrationController *calibration = rig.calibration;
    rig.prepare();
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(ui->fls1Model->currentText(), QStringLiteral("ДУТ-Стандарт 150"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(ui->lat_lbl->text().startsWith(QStringLiteral("55.75")), 10000);

    // Pressed again as a user would when the busy tracker made the program
    // give the start up.
    for (int attempt = 0; attempt < 5 && !calibration->stepDialog(); ++attempt) {
        UserInput::click(ui->goToTankCalibrationPage);
        (void)QTest::qWaitFor([&] { return calibration->stepDialog() || !calibration->isRunning(); }, 60000);
    }
    QVERIFY(calibration->stepDialog());
    QVERIFY(calibration->isRunning());
    child<QCheckBox>(calibration->stepDialog(), "insertValueCheckBox")->setChecked(true);

    // Steps 0 to 3, each on a level of its own.
    constexpr int Steps = 4;
    QTableWidget *table = ui->tank1CalibrationTable;
    for (int step = 0; step < Steps; ++step) {
        QTRY_VERIFY_WITH_TIMEOUT(calibration->stepDialog() && calibration->stepDialog()->isLevelFixed(),
                                 StepWaitMs);
        UserInput::click(child<QPushButton>(calibration->stepDialog(), "nextButton"));
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), step + 1, 15000);
    }
    QVERIFY(window.grab().save(QStringLiteral(TEST_BINARY_DIR "/fuel-calibration-steps.png")));

    // The recorded levels lie on the rising staircase, one plateau after another.
    int lastPlateau = -1;
    for (int row = 0; row < Steps; ++row) {
        QCOMPARE(table->item(row, 0)->text(), QString::number(row * 20)); // litres poured so far
        const int level = table->item(row, 2)->text().toInt();
        const int plateau = (level + 1 - 100) / 80;
        QVERIFY2(qAbs(level - (100 + plateau * 80)) <= 1 && plateau > lastPlateau,
                 qPrintable(table->item(row, 2)->text()));
        lastPlateau = plateau;
    }
    // The state file holds every step.
    const QJsonObject stored = calibration->stateFile().read().value();
    for (int step = 0; step < Steps; ++step)
        QCOMPARE(stored.value(QStringLiteral("spill_%1").arg(step)).toString().section(QLatin1Char(';'), 3, 3),
                 table->item(step, 2)->text());

    calibration->closeWizard(); // and its data gone
    tracker.unplug();
}

QTEST_MAIN(TestFuelEndToEnd)
#include "tst_fuele2e.moc"
