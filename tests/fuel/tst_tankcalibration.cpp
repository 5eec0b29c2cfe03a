#include "fuel/calibrationstate.h"
#include "fuel/smoothingsetupform.h"
#include "fuel/tone.h"
#include "fuel/waitnextcalibrationform.h"
#include "fuelrig.h"
#include "testenvironment.h"
#include "catalogue/db_worker.h"
#include "catalogue/modelsetup.h"
#include "shell/disabledhints.h"
#include "shell/modelsetupcontroller.h"
#include "promptscript.h"
#include "widgetlookup.h"
#include "userinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

// The tank calibration wizard in the real window against the simulated
// sensors: its pages, the start, the steps with their dialog, tables,
// charts and state file. Level readings are handed in as the status
// polling's fuel answers would bring them.

namespace {

struct CalibrationRig : FuelRig
{
    // Two ESCORT sensors (addresses 1 and 2, numbers 0 and 1), chosen on
    // page 16 with their identity and settings read; page 15 filled.
    explicit CalibrationRig(bool twoSensors = false, const QString &options = QStringLiteral("0"),
                            const QString &mode = QStringLiteral("0x49"))
    {
        QFile::remove(calibration()->stateFile().path());
        tones.clear();
        Tone::setPlayer([](int hz, int ms) { tones.append({hz, ms}); });
        tracker.flsBus.addSensor("number=0,address=1,serial=111,fw=207,model=2,level=500,options=" + options
                                 + ",mode=" + mode);
        tracker.flsBus.addSensor("number=1,address=2,serial=222,fw=207,model=2,level=700,options=" + options
                                 + ",mode=" + mode);
        configure({"1", "2"});
        for (QComboBox *model : {ui()->fls1Model, ui()->fls2Model}) {
            model->addItem(QStringLiteral("ДУТ-Стандарт 100"), 1);
            model->addItem(QStringLiteral("ДУТ-Стандарт 150"), 2);
        }
        feed(QStringLiteral("500"), QStringLiteral("700")); // both deliver a level
        for (QLineEdit *field : {ui()->contrAgentLine, ui()->customerLine, ui()->postCustomerLine,
                                 ui()->installer1Line, ui()->vehicleBrandLine, ui()->vehicleModelLine,
                                 ui()->vehicleNumLine})
            field->setText(QStringLiteral("test"));
        ui()->volTank1Line->setText(QStringLiteral("400"));
        ui()->softVer_lbl->setText(QStringLiteral("3.9.9"));
        ui()->lat_lbl->setText(QStringLiteral("55.751244"));
        ui()->lon_lbl->setText(QStringLiteral("37.618423"));
        ui()->date_lbl->setText(QStringLiteral("05.03.24"));
        ui()->time_lbl->setText(QStringLiteral("14:07:09"));
        choose(1, 1);
        if (twoSensors) {
            UserInput::setChecked(ui()->useFls2, true);
            choose(2, 2);
        }
        takeWire();
        tracker.received.clear();
    }
    ~CalibrationRig() { Tone::setPlayer({}); }

    void choose(int tank, int index)
    {
        QComboBox *source = tank == 1 ? ui()->fls1Source : ui()->fls2Source;
        QLineEdit *serial = tank == 1 ? ui()->fls1SnLine : ui()->fls2SnLine;
        QComboBox *model = tank == 1 ? ui()->fls1Model : ui()->fls2Model;
        QVERIFY(UserInput::choose(source, index));
        QTRY_VERIFY(!serial->text().isEmpty());
        // The settings answer chooses the model by its code.
        QTRY_COMPARE(model->currentData().toInt(), 2);
    }

    // A fuel answer of the status polling with the levels of sensors 0 and 1.
    void feed(const QString &level1, const QString &level2 = QStringLiteral("700"),
              const QString &temperature1 = QStringLiteral("20"))
    {
        emit link()->fuelParams({{"0", level1, temperature1}, {"1", level2, "21"}}, {}, {}, {}, {});
    }

    // Presses "Начать тарировку" and waits for the calibration to run.
    void start()
    {
        UserInput::click(ui()->goToTankCalibrationPage);
        QTRY_VERIFY(calibration()->stepDialog());
    }

    WaitNextCalibrationForm *dialog() const { return calibration()->stepDialog(); }

    // Readings of a steady level until the step is fixed.
    void settleAt(int level1, int level2 = 700)
    {
        QTimer readings;
        QObject::connect(&readings, &QTimer::timeout, [&] { feed(QString::number(level1), QString::number(level2)); });
        readings.start(2);
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->isLevelFixed(), 20000);
    }

    QStringList row(QTableWidget *table, int row) const
    {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return cells;
    }

    static QList<QPair<int, int>> tones;
};

QList<QPair<int, int>> CalibrationRig::tones;

} // namespace

class TestTankCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void stepsOfTheTankVolume();
    void sourceWiringIsMadeOnce();
    void sourceNotReadIsTakenBack();
    void returnMovesThroughTheJobFields();
    void startChecksComeFirst();
    void modelChosenAfterTheSourceKeepsTheSerial_data();
    void modelChosenAfterTheSourceKeepsTheSerial();
    void oneSensorStartsAfterItsSwitchOff_data();
    void oneSensorStartsAfterItsSwitchOff();
    void twoSensorsAreSwitchedOffSensor2First();
    void startOnABusyTrackerIsGivenUp();
    void ticksFollowTheScenario_data();
    void ticksFollowTheScenario();
    void chartRangesFollowStepsAndSensorRange_data();
    void chartRangesFollowStepsAndSensorRange();
    void waitForCoordinates();
    void stepIsFixedAfterThirtySettledTicks();
    void readingsThatAreNoNumberAreLeftOut();
    void stepsAreRecorded();
    void stopAndContinue();
    void endSetsTheSmoothingBack_data();
    void endSetsTheSmoothingBack();
    void typedStepVolumeIsKeptOrRefused_data();
    void typedStepVolumeIsKeptOrRefused();
    void trackerFirmwareIsCheckedOnEntering();
    void levelAxisHoldsEveryReading_data();
    void levelAxisHoldsEveryReading();
    void failedStateWriteIsReported();
    void storedCalibrationIsOfferedAndDiscarded();
    void startIsOfferedAgainOnceTheWizardCloses();
};

void TestTankCalibration::stepsOfTheTankVolume()
{
    FuelRig rig;
    QLineEdit *volume = rig.ui()->volTank1Line;
    volume->clear();
    QTest::keyClicks(volume, QStringLiteral("4"));
    QCOMPARE(rig.ui()->calibrationTank1VolLine->text(), QStringLiteral("0"));
    QCOMPARE(rig.ui()->calibrationTank1StepsLine->text(), QStringLiteral("0"));
    QTest::keyClicks(volume, QStringLiteral("00"));
    QCOMPARE(rig.ui()->calibrationTank1VolLine->text(), QStringLiteral("20"));
    QCOMPARE(rig.ui()->calibrationTank1StepsLine->text(), QStringLiteral("20"));
    UserInput::retype(rig.ui()->calibrationTank1VolLine, QStringLiteral("15"));
    QCOMPARE(rig.ui()->calibrationTank1StepsLine->text(), QStringLiteral("27"));
    UserInput::retype(rig.ui()->calibrationTank1VolLine, QStringLiteral("25"));
    QCOMPARE(rig.ui()->calibrationTank1VolLine->text(), QStringLiteral("20"));

    // A second sensor and tank: the rules of the page's check boxes.
    UserInput::setChecked(rig.ui()->useFls2, true);
    QVERIFY(rig.ui()->useTank2->isEnabled());
    UserInput::setChecked(rig.ui()->useTank2, true);
    UserInput::setChecked(rig.ui()->communicatingTanks, true);
    QVERIFY(!rig.ui()->calibrationTank2VolLine->isEnabled());
    QVERIFY(rig.ui()->averageType->isEnabled());
    UserInput::setChecked(rig.ui()->useFls2, false);
    QVERIFY(!rig.ui()->useTank2->isChecked() && !rig.ui()->useTank2->isEnabled());
    QVERIFY(rig.ui()->independentTanks->isChecked());
}

void TestTankCalibration::sourceWiringIsMadeOnce()
{
    FuelRig rig;
    // The form is cleared on every connection: the page's wiring stays single.
    rig.window->clearLabels();
    rig.window->clearLabels();
    rig.configure({"1"});
    rig.sensors()->takeFuelLevels({{"0", "500", "20"}});
    QVERIFY(UserInput::choose(rig.ui()->fls1Source, 1));
    QCOMPARE(rig.takeWire(), QStringList{"S485 4:64:1500:19200:3101FC66"});
}

// A sensor chosen while a status read runs that does not end: its identity
// is not asked, and the source is left empty rather than showing a sensor
// whose serial number and model were never read.
void TestTankCalibration::sourceNotReadIsTakenBack()
{
    FuelRig rig;
    PromptScript prompts;
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=1,serial=12345"));
    rig.configure({"1"});
    rig.sensors()->takeFuelLevels({{"0", "500", "20"}});
    rig.window->setGlobalState(DEV_READ_STATUS);
    QVERIFY(UserInput::choose(rig.ui()->fls1Source, 1));
    QTRY_COMPARE(rig.ui()->globalStatusText->text(), QStringLiteral("Терминал занят: команда не отправлена"));
    QVERIFY(rig.takeWire().isEmpty());
    QCOMPARE(rig.ui()->fls1Source->currentIndex(), 0);
    QCOMPARE(rig.sensors()->state().fls1Info.inNum, -1);

    // Chosen again once the tracker is free: read.
    rig.window->setGlobalState(DEV_READY);
    QVERIFY(UserInput::choose(rig.ui()->fls1Source, 1));
    QTRY_COMPARE(rig.ui()->fls1SnLine->text(), QStringLiteral("012345"));
}

// Return in a job field of page 15 moves on to the next field, as Tab
// does, so the job is typed without the mouse; the last one keeps it.
void TestTankCalibration::returnMovesThroughTheJobFields()
{
    FuelRig rig;
    rig.ui()->stackedWidget->setCurrentWidget(rig.ui()->generalInfoPage);
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    rig.ui()->contrAgentLine->setFocus();
    QStringList walked;
    for (int i = 0; i < 8; ++i) {
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("x"));
        QTest::keyClick(field, Qt::Key_Return);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"customerLine", "postCustomerLine", "installer1Line", "installer2Line",
                                  "vehicleBrandLine", "vehicleModelLine", "vehicleNumLine", "vehicleNumLine"}));
    QCOMPARE(rig.ui()->installer2Line->text(), QStringLiteral("x"));
    QCOMPARE(rig.ui()->stackedWidget->currentWidget(), rig.ui()->generalInfoPage);
}

void TestTankCalibration::startChecksComeFirst()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.ui()->fls1SnLine->clear();
    UserInput::click(rig.ui()->goToTankCalibrationPage);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Для начала тарирования необходимо заполнить все активные поля!"));
    QVERIFY(!rig.calibration()->isRunning());
    QVERIFY(rig.takeWire().isEmpty());
}

// The model chosen after the data source: the serial number the sensor
// reported stays (a model typed by hand makes it editable), and the start
// goes on; choosing the source again asks the sensor anew.
void TestTankCalibration::modelChosenAfterTheSourceKeepsTheSerial_data()
{
    QTest::addColumn<int>("modelData");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("editable");
    QTest::newRow("a catalogue model") << 1 << "000111" << false;
    QTest::newRow("another catalogue model") << 98 << "000111" << false;
    QTest::newRow("typed by hand") << 255 << "000111" << true;
}

void TestTankCalibration::modelChosenAfterTheSourceKeepsTheSerial()
{
    QFETCH(int, modelData);
    QFETCH(QString, serial);
    QFETCH(bool, editable);
    CalibrationRig rig;
    // The model list as the catalogue gives it for the tracker's firmware group.
    auto *catalogue = rig.window->findChild<DB_Worker *>();
    catalogue->setCurrentFwGroup(QStringLiteral("group_710_v2"));
    QComboBox *model = rig.ui()->fls1Model;
    model->clear();
    for (const ComboEntry &entry : ModelEntries::textData(catalogue->getFormElements(QStringLiteral("fls1Model")), true))
        model->addItem(entry.text, entry.data);
    QLineEdit *serialLine = rig.ui()->fls1SnLine;
    QCOMPARE(serialLine->text(), QStringLiteral("000111"));

    const int index = model->findData(modelData);
    QVERIFY(index >= 0);
    QVERIFY(UserInput::choose(model, index));
    QCOMPARE(serialLine->text(), serial);
    QCOMPARE(serialLine->isReadOnly(), !editable);

    PromptScript prompts;
    rig.start();
    QVERIFY(rig.calibration()->isRunning());
    for (const Prompt::Request &asked : prompts.asked)
        QVERIFY2(asked.text != QStringLiteral("Для начала тарирования необходимо заполнить все активные поля!"),
                 qPrintable(asked.text));
}

void TestTankCalibration::oneSensorStartsAfterItsSwitchOff_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QStringList>("advice");
    const QString meter = "Перед началом тарирования не забудьте провести калибровку счетчика!";
    const QString level = "Необходимо выровнять температуру топлива и ДУТа";
    // The temperature advice at both passes, the flow meter only at the first.
    QTest::newRow("warm sensor") << "20" << QStringList{meter};
    QTest::newRow("cold sensor") << "1" << QStringList{level, meter, level};
}

void TestTankCalibration::oneSensorStartsAfterItsSwitchOff()
{
    QFETCH(QString, temperature);
    QFETCH(QStringList, advice);
    CalibrationRig rig;
    rig.feed(QStringLiteral("500"), QStringLiteral("700"), temperature);
    PromptScript prompts;
    rig.start();
    // The smoothing of sensor 1 went off first, then the start.
    QCOMPARE(rig.tracker.received.size(), 1);
    QVERIFY(rig.tracker.received.first().startsWith(QStringLiteral("S485 9:64:1500:19200:3101F25AA53C00")));
    QVERIFY(rig.sensors()->state().fls1Info.disableBeforeCalibration);
    QVERIFY(rig.calibration()->isRunning());
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(CALIBRATION_SUB_PAGE));
    QVERIFY(!rig.ui()->terminalMenu->isEnabled());
    QStringList asked;
    for (const Prompt::Request &request : prompts.asked)
        asked << request.text;
    QCOMPARE(asked, advice);

    // The state file holds the form, both sensors and the report texts.
    const QJsonObject stored = rig.calibration()->stateFile().read().value();
    for (const QString &key : CalibrationState::formKeys())
        QVERIFY2(stored.contains(key), qPrintable(key));
    int sensorKeys = 0;
    for (const QString &key : stored.keys())
        sensorKeys += key.startsWith(QStringLiteral("fls1")) || key.startsWith(QStringLiteral("fls2")) ? 1 : 0;
    QCOMPARE(sensorKeys, 24 + 6); // the twelve of each sensor and the six form fields of the sensors
    QCOMPARE(stored.value("reportDate").toString(), QStringLiteral("20240305"));
    QCOMPARE(stored.value("reportDateForCsv").toString(), QStringLiteral("20240305140709"));
    QCOMPARE(stored.value("reportStartTimeTank1").toString(), QStringLiteral("14:07:09"));
    QCOMPARE(stored.value("reportLat").toString(), QStringLiteral("55.751244"));
    QCOMPARE(stored.value("fls1sn").toString(), QStringLiteral("000111"));
    QCOMPARE(stored.size(), 28 + 24 + 5);
}

void TestTankCalibration::twoSensorsAreSwitchedOffSensor2First()
{
    CalibrationRig rig(true);
    PromptScript prompts;
    // The first answer is held back: only sensor 2's switch-off is out.
    rig.usb->latencyMs = 200;
    UserInput::click(rig.ui()->goToTankCalibrationPage);
    QTRY_COMPARE(rig.tracker.received.size(), 1);
    QVERIFY(rig.tracker.received.first().startsWith(QStringLiteral("S485 9:64:1500:19200:3102F2")));
    QVERIFY(!rig.calibration()->stepDialog());
    QTRY_COMPARE(rig.tracker.received.size(), 2);
    QVERIFY(rig.tracker.received.at(1).startsWith(QStringLiteral("S485 9:64:1500:19200:3101F2")));
    QVERIFY(rig.sensors()->state().fls2Info.disableBeforeCalibration);
    QVERIFY(!rig.calibration()->stepDialog());
    QTRY_VERIFY(rig.calibration()->stepDialog());
    QVERIFY(rig.sensors()->state().fls1Info.disableBeforeCalibration);
    QCOMPARE(rig.calibration()->calibration().calibrationScenario, 2);
}

// A status read that does not end within its wait keeps the switch-off from
// being sent: the start waits for it, is given up, and a later press starts.
void TestTankCalibration::startOnABusyTrackerIsGivenUp()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.window->setGlobalState(DEV_READ_STATUS);
    UserInput::click(rig.ui()->goToTankCalibrationPage);
    QTRY_VERIFY(!rig.calibration()->isRunning());
    QCOMPARE(rig.ui()->globalStatusText->text(), QStringLiteral("Терминал занят: команда не отправлена"));
    QVERIFY(!rig.calibration()->stepDialog());
    QVERIFY(rig.takeWire().isEmpty());
    QVERIFY(rig.ui()->terminalMenu->isEnabled());

    rig.window->setGlobalState(DEV_READY);
    rig.start();
    QVERIFY(rig.calibration()->isRunning());
}

void TestTankCalibration::ticksFollowTheScenario_data()
{
    QTest::addColumn<bool>("twoSensors");
    QTest::addColumn<int>("tickMs");
    QTest::newRow("scenario 1") << false << 1000;
    QTest::newRow("scenario 2") << true << 2000;
}

void TestTankCalibration::ticksFollowTheScenario()
{
    QFETCH(bool, twoSensors);
    QFETCH(int, tickMs);
    CalibrationRig rig(twoSensors);
    PromptScript prompts;
    rig.start();
    QCOMPARE(rig.calibration()->calibration().tankCalibrationTickMs, tickMs);
    auto *timer = rig.calibration()->findChild<QTimer *>(QStringLiteral("calibrationTimer"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), Clock::ms(tickMs));
    QCOMPARE(rig.ui()->tank1CalibrationTable->isColumnHidden(3), !twoSensors);
}

void TestTankCalibration::chartRangesFollowStepsAndSensorRange_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("yMax");
    QTest::newRow("bit 7 clear") << "0" << 1023;
    QTest::newRow("bit 7 set") << "0x80" << 4095;
}

void TestTankCalibration::chartRangesFollowStepsAndSensorRange()
{
    QFETCH(QString, options);
    QFETCH(int, yMax);
    CalibrationRig rig(false, options);
    PromptScript prompts;
    rig.ui()->calibrationTank1StepsLine->setText(QStringLiteral("10"));
    rig.ui()->calibrationTank2StepsLine->setText(QStringLiteral("12"));
    rig.start();
    auto *chart = rig.ui()->tank1PlotLayout->itemAt(0)->widget();
    auto *view = qobject_cast<QtCharts::QChartView *>(chart);
    QVERIFY(view);
    auto *x = qobject_cast<QtCharts::QValueAxis *>(view->chart()->axes(Qt::Horizontal).first());
    auto *y = qobject_cast<QtCharts::QValueAxis *>(view->chart()->axes(Qt::Vertical).first());
    QCOMPARE(x->max(), 12.0);
    QCOMPARE(y->max(), double(yMax));
}

void TestTankCalibration::waitForCoordinates()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.ui()->lat_lbl->setText(QStringLiteral("0"));
    UserInput::click(rig.ui()->goToTankCalibrationPage);
    QCOMPARE(prompts.asked.last().text,
             QStringLiteral("Координаты местоположения не определены, ожидание поиска спутников в течении 5 минут"));
    auto *wait = rig.calibration()->findChild<QTimer *>(QStringLiteral("fiveMinTimer"));
    QVERIFY(wait->isActive());
    QVERIFY(!rig.calibration()->isRunning());
    wait->stop(); // the ticks come by hand below
    QPushButton *start = rig.ui()->goToTankCalibrationPage;
    rig.calibration()->fiveMinTimeout();
    QCOMPARE(start->text(), QStringLiteral("Начать через: 04:59"));
    for (int tick = 2; tick <= 300; ++tick)
        rig.calibration()->fiveMinTimeout();
    QCOMPARE(start->text(), QStringLiteral("Начать через: 00:00"));
    rig.calibration()->fiveMinTimeout();
    QCOMPARE(start->text(), QStringLiteral("Начать тарировку"));

    // After the wait, today's date (either form) and cell data allow the start.
    prompts.asked.clear();
    rig.ui()->date_lbl->setText(QStringLiteral("01.01.20"));
    UserInput::click(start);
    QCOMPARE(prompts.asked.last().text,
             QStringLiteral("Некорректное время терминала или нет данных о БС.\nНевозможно начать тарировку без этих данных!"));
    rig.ui()->date_lbl->setText(Clock::today().toString(QStringLiteral("dd.MM.yy")));
    LBS_PARAMS cell;
    cell.valid = true;
    emit rig.link()->updateLbsParams(cell);
    rig.start();
    QVERIFY(rig.calibration()->isRunning());
}

void TestTankCalibration::stepIsFixedAfterThirtySettledTicks()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.start();
    auto *timer = rig.calibration()->findChild<QTimer *>(QStringLiteral("calibrationTimer"));
    timer->stop(); // the ticks come by hand
    // A reading off the level unsettles it for one tick, then 40 readings push it out.
    for (int i = 0; i < 41; ++i)
        rig.feed(QStringLiteral("512"));
    rig.feed(QStringLiteral("600"));
    rig.calibration()->getCalibrationValues();
    for (int i = 0; i < 40; ++i)
        rig.feed(QStringLiteral("512"));
    QVERIFY(rig.calibration()->calibration().sampler.tank1Settled());
    CalibrationRig::tones.clear();
    for (int tick = 1; tick <= 30; ++tick) {
        rig.feed(QStringLiteral("512"));
        rig.calibration()->getCalibrationValues();
        QCOMPARE(rig.dialog()->isLevelFixed(), tick == 30);
    }
    QCOMPARE(CalibrationRig::tones, (QList<QPair<int, int>>{{750, 300}}));
    QVERIFY(!timer->isActive());
    QCOMPARE(child<QLineEdit>(rig.dialog(), "volLineEdit")->text(), QStringLiteral("0"));
    QVERIFY(child<QLabel>(rig.dialog(), "msgLabel")->text().startsWith(QStringLiteral("Показание ДУТ 512")));

    // Confirmed: the next step never fixes without an unsettled tick.
    UserInput::click(child<QPushButton>(rig.dialog(), "nextButton"));
    timer->stop();
    for (int tick = 0; tick < 100; ++tick) {
        rig.feed(QStringLiteral("512"));
        rig.calibration()->getCalibrationValues();
    }
    QCOMPARE(CalibrationRig::tones.size(), 1);
    QVERIFY(!rig.dialog()->isLevelFixed());
}

void TestTankCalibration::readingsThatAreNoNumberAreLeftOut()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.start();
    for (int i = 0; i < 41; ++i)
        rig.feed(QStringLiteral("512"));
    QVERIFY(rig.calibration()->calibration().sampler.tank1Settled());
    // A "?" is no 0: it does not unsettle the window.
    for (int i = 0; i < 5; ++i)
        rig.feed(QStringLiteral("?"));
    QVERIFY(rig.calibration()->calibration().sampler.tank1Settled());
    QCOMPARE(child<QLabel>(rig.dialog(), "fls1Value")->text(), QStringLiteral("512"));
}

void TestTankCalibration::stepsAreRecorded()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.start();
    child<QCheckBox>(rig.dialog(), "insertValueCheckBox")->setChecked(true);
    QTableWidget *table = rig.ui()->tank1CalibrationTable;
    const int levels[] = {100, 180, 260, 340};
    for (int step = 0; step < 4; ++step) {
        rig.settleAt(levels[step]);
        UserInput::click(child<QPushButton>(rig.dialog(), "nextButton"));
        QTRY_COMPARE(table->rowCount(), step + 1);
    }
    QCOMPARE(rig.row(table, 0).mid(0, 5), (QStringList{"0", "0", "100", "-", "-"}));
    QCOMPARE(rig.row(table, 3).mid(0, 5), (QStringList{"60", "20", "340", "-", "-"}));
    // Only the newest step's volume stays editable.
    QVERIFY(!(table->item(2, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->item(3, 1)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table->item(3, 2)->flags() & Qt::ItemIsEditable));

    const QJsonObject stored = rig.calibration()->stateFile().read().value();
    for (int step = 0; step < 4; ++step)
        QVERIFY(stored.value(QStringLiteral("spill_%1").arg(step)).toString().startsWith("tank1CalibrationTable;"));
    QCOMPARE(stored.value("spill_2").toString().section(';', 1, 3), QStringLiteral("40;20;260"));
    QCOMPARE(stored.value("calibrationStepCounter").toInt(), 3);
    QCOMPARE(stored.value("spillCount").toDouble(), 60.0);

    auto *view = qobject_cast<QtCharts::QChartView *>(rig.ui()->tank1PlotLayout->itemAt(0)->widget());
    auto *points = qobject_cast<QtCharts::QLineSeries *>(view->chart()->series().first());
    QCOMPARE(points->count(), 4);
    QCOMPARE(points->at(3), QPointF(3, 340));
}

// "Остановить" halts the ticks and "Продолжить тарировку" measures the same
// step again; a step confirmed with "Завершить" is recorded and the next one
// follows it on "Продолжить тарировку".
void TestTankCalibration::stopAndContinue()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.start();
    child<QCheckBox>(rig.dialog(), "insertValueCheckBox")->setChecked(true);
    auto *timer = rig.calibration()->findChild<QTimer *>(QStringLiteral("calibrationTimer"));
    QPushButton *resume = rig.ui()->endSpill;
    QTableWidget *table = rig.ui()->tank1CalibrationTable;

    UserInput::click(child<QPushButton>(rig.dialog(), "stopCalibration"));
    QVERIFY(!timer->isActive());
    QVERIFY(resume->isEnabled());
    QVERIFY(!rig.dialog()->isVisible());
    UserInput::click(resume);
    QVERIFY(timer->isActive());
    QVERIFY(!resume->isEnabled());
    QVERIFY(rig.dialog()->isVisible());

    rig.settleAt(100);
    UserInput::click(child<QPushButton>(rig.dialog(), "stopCalibration")); // "Завершить"
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(!timer->isActive());
    QVERIFY(resume->isEnabled());

    UserInput::click(resume);
    rig.settleAt(180);
    UserInput::click(child<QPushButton>(rig.dialog(), "nextButton"));
    QTRY_COMPARE(table->rowCount(), 2);
    QCOMPARE(rig.row(table, 1).mid(0, 3), (QStringList{"20", "20", "180"}));
}

void TestTankCalibration::endSetsTheSmoothingBack_data()
{
    QTest::addColumn<bool>("twoSensors");
    QTest::addColumn<bool>("early"); // ended before the first step: no dialog, no documents
    QTest::newRow("one sensor, early end") << false << true;
    QTest::newRow("two sensors, early end") << true << true;
    QTest::newRow("one sensor, end after a step") << false << false;
    QTest::newRow("two sensors, end after a step") << true << false;
}

// The sensors' smoothing is off while the calibration runs (and the
// calibration reads report it so); its end, early or not, sets it back to
// what each sensor had: an early end at once, a later one as the smoothing
// dialog offers it. The RS-485 page then reads the sensor as before.
void TestTankCalibration::endSetsTheSmoothingBack()
{
    QFETCH(bool, twoSensors);
    QFETCH(bool, early);
    const quint8 before = 0x85; // thermo compensation off, intelligent smoothing, level 5
    CalibrationRig rig(twoSensors, QStringLiteral("0"), QStringLiteral("0x85"));
    PromptScript prompts;
    rig.start();
    const QList<quint8> addresses = twoSensors ? QList<quint8>{1, 2} : QList<quint8>{1};
    for (quint8 address : addresses)
        QCOMPARE(int(rig.tracker.flsBus.sensorAt(address)->mode), 0x80);
    // The calibration reads of the status polling, answered with the smoothing
    // off, each asked once the one before has its answer (as the poll does).
    rig.link()->fuelSensors().getCalibrationFls1();
    QTRY_COMPARE(rig.tracker.received.filter(QStringLiteral("19200:3101F0")).size(), 1);
    QTRY_VERIFY(!rig.link()->getDeviceWaitAnswerState());
    if (twoSensors) {
        rig.link()->fuelSensors().getCalibrationFls2();
        QTRY_COMPARE(rig.tracker.received.filter(QStringLiteral("19200:3102F0")).size(), 1);
        QTRY_VERIFY(!rig.link()->getDeviceWaitAnswerState());
    }
    QTRY_COMPARE(rig.window->state(), DEV_READY);
    if (!early) {
        child<QCheckBox>(rig.dialog(), "insertValueCheckBox")->setChecked(true);
        rig.settleAt(100);
        UserInput::click(child<QPushButton>(rig.dialog(), "nextButton"));
        QTRY_COMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 1);
    }

    // The dialog, when it comes, is taken as offered.
    int dialogs = 0;
    QTimer saver;
    QObject::connect(&saver, &QTimer::timeout, [&] {
        if (auto *form = qobject_cast<SmoothingSetupForm *>(QApplication::activeModalWidget())) {
            ++dialogs;
            UserInput::click(child<QPushButton>(form, "savePushButton"));
        }
    });
    saver.start(5);
    rig.tracker.received.clear();
    prompts.answers = {Prompt::Yes};
    UserInput::click(rig.ui()->goToReportPage);
    QTRY_VERIFY(!rig.calibration()->isRunning());
    saver.stop();
    QCOMPARE(dialogs, early ? 0 : 1);
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(early ? STATUS_PAGE : GENERATE_REPORT_PAGE));
    QCOMPARE(rig.calibration()->stateFile().exists(), !early);
    // Sensor 2 first, each back to what it had.
    QStringList writes = rig.tracker.received.filter(QStringLiteral(":64:1500:19200:31"));
    QCOMPARE(writes.size(), addresses.size());
    QVERIFY(writes.first().contains(twoSensors ? QStringLiteral(":3102F2") : QStringLiteral(":3101F2")));
    for (quint8 address : addresses)
        QCOMPARE(int(rig.tracker.flsBus.sensorAt(address)->mode), int(before));

    // The RS-485 page reads sensor 1 as it was before the calibration.
    rig.window->changePage(RS485_PAGE);
    QVERIFY(UserInput::choose(rig.ui()->flsComboBox, 1));
    QTRY_COMPARE(rig.ui()->flsSmoothLevelLineEdit->text(), QStringLiteral("5"));
    QCOMPARE(rig.ui()->flsSmoothTypeComboBox->currentIndex(), 0); // intelligent
    QVERIFY(rig.ui()->flsTermoCheckBox->isChecked());
}

void TestTankCalibration::typedStepVolumeIsKeptOrRefused_data()
{
    QTest::addColumn<QString>("tank");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("perStep");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("refused");
    QTest::newRow("4 L of 100 L: 25 steps") << "100" << "4" << "4" << "25" << false;
    QTest::newRow("50 L of 100 L: 2 steps") << "100" << "50" << "5" << "20" << true;
    QTest::newRow("5 L of 100 L: the plan itself") << "100" << "5" << "5" << "20" << false;
    QTest::newRow("0 L") << "100" << "0" << "5" << "20" << true;
}

// A step volume the installer types is kept while it gives more than 20
// steps; otherwise it is refused with a message, never silently replaced.
void TestTankCalibration::typedStepVolumeIsKeptOrRefused()
{
    QFETCH(QString, tank);
    QFETCH(QString, typed);
    QFETCH(QString, perStep);
    QFETCH(QString, steps);
    QFETCH(bool, refused);
    CalibrationRig rig;
    PromptScript prompts;
    rig.ui()->volTank1Line->setText(tank);
    QLineEdit *stepVolume = rig.ui()->calibrationTank1VolLine;
    UserInput::retype(stepVolume, typed);
    UserInput::leave(stepVolume); // left once more: a second end of the same editing refuses nothing more
    QCOMPARE(stepVolume->text(), perStep);
    QCOMPARE(rig.ui()->calibrationTank1StepsLine->text(), steps);
    QStringList told;
    for (const Prompt::Request &request : prompts.asked)
        told << request.text;
    QCOMPARE(told, refused ? QStringList{"Объём пролива " + typed + " л не принят: бак тарируется не меньше чем за 20 "
                                         "проливов. Объём пролива: " + perStep + " л."}
                           : QStringList());
}

// The tracker's firmware is checked when the wizard is entered, before its
// pages are filled: one too old is told so on the state line, once a
// connection, and the wizard stays open (a box on every visit used to stop
// the page and leave the wizard; the start still refuses with the reason).
void TestTankCalibration::trackerFirmwareIsCheckedOnEntering()
{
    FuelRig rig;
    PromptScript prompts;
    const QString identity[6] = {QStringLiteral("3.0.0"), QStringLiteral("CAN RS485"), QStringLiteral("710"),
                                 QStringLiteral("Orvik710"), QStringLiteral("861234567890123"),
                                 QStringLiteral("AVL0012345")};
    rig.window->controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
    const QString required = rig.window->findChild<DB_Worker *>()->getReqVerByName(
        rig.window->controller<ModelSetupController>()->model().fwVer);
    QVERIFY(!required.isEmpty());
    const QString note = "Необходимо обновить прошивку терминала не ниже " + required;
    QLabel *line = rig.ui()->globalStatusText;
    rig.ui()->softVer_lbl->setText(QStringLiteral("0.0.1"));
    rig.window->changePage(TANK_CALIBRATION_PAGE);
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(line->toolTip(), note);
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERAL_INFO_SUB_PAGE));

    // Once a connection: the next visit says nothing.
    rig.window->changePage(STATUS_PAGE);
    rig.window->displayDeviceStatus(1, QStringLiteral("other"));
    rig.window->changePage(TANK_CALIBRATION_PAGE);
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(line->text(), QStringLiteral("other"));
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERAL_INFO_SUB_PAGE));

    // A new connection tells it again.
    rig.window->changePage(STATUS_PAGE);
    rig.window->setGlobalState(DEV_DISCONNECTED);
    rig.window->controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
    rig.ui()->softVer_lbl->setText(QStringLiteral("0.0.1"));
    rig.window->changePage(TANK_CALIBRATION_PAGE);
    QCOMPARE(line->toolTip(), note);

    // A firmware the calibration takes says nothing.
    rig.window->changePage(STATUS_PAGE);
    rig.window->setGlobalState(DEV_DISCONNECTED);
    rig.window->controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
    rig.ui()->softVer_lbl->setText(required);
    rig.window->displayDeviceStatus(1, QStringLiteral("other"));
    rig.window->changePage(TANK_CALIBRATION_PAGE);
    QCOMPARE(line->text(), QStringLiteral("other"));
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERAL_INFO_SUB_PAGE));
}

void TestTankCalibration::levelAxisHoldsEveryReading_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("yMax");
    QTest::newRow("1700 on a sensor marked 1023") << "0" << 1700 << 4095;
    QTest::newRow("900 on a sensor marked 1023") << "0" << 900 << 1023;
    QTest::newRow("5000 on a sensor marked 4095") << "0x80" << 5000 << 8191;
}

// The level axis spans the sensor's range: every fixed level is drawn
// inside the plot, whatever the range bit of the sensor says.
void TestTankCalibration::levelAxisHoldsEveryReading()
{
    QFETCH(QString, options);
    QFETCH(int, level);
    QFETCH(int, yMax);
    CalibrationRig rig(false, options);
    PromptScript prompts;
    rig.start();
    child<QCheckBox>(rig.dialog(), "insertValueCheckBox")->setChecked(true);
    rig.settleAt(level);
    UserInput::click(child<QPushButton>(rig.dialog(), "nextButton"));
    QTRY_COMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 1);

    auto *view = qobject_cast<QtCharts::QChartView *>(rig.ui()->tank1PlotLayout->itemAt(0)->widget());
    QtCharts::QChart *chart = view->chart();
    auto *y = qobject_cast<QtCharts::QValueAxis *>(chart->axes(Qt::Vertical).first());
    QCOMPARE(y->max(), double(yMax));
    auto *points = qobject_cast<QtCharts::QLineSeries *>(chart->series().first());
    QCOMPARE(points->at(0), QPointF(0, level));
    view->resize(600, 400);
    const QPointF shown = chart->mapToPosition(points->at(0), points);
    QVERIFY2(chart->plotArea().adjusted(-1, -1, 1, 1).contains(shown), qPrintable(QStringLiteral("%1 %2").arg(shown.x()).arg(shown.y())));
}

void TestTankCalibration::failedStateWriteIsReported()
{
    CalibrationRig rig;
    PromptScript prompts;
    const QString path = rig.calibration()->stateFile().path();
    QVERIFY(QDir().mkpath(path + QStringLiteral("/blocked"))); // a folder where the file belongs
    rig.start();
    QDir(path).removeRecursively();
    bool reported = false;
    for (const Prompt::Request &request : prompts.asked)
        reported = reported || request.text.startsWith(QStringLiteral("Не удалось сохранить состояние тарировки"));
    QVERIFY(reported);
    QVERIFY(rig.calibration()->isRunning()); // the calibration goes on
}

void TestTankCalibration::storedCalibrationIsOfferedAndDiscarded()
{
    CalibrationRig rig;
    CalibrationStateFile file(rig.calibration()->stateFile().path());
    QVERIFY(file.add({{QStringLiteral("calibrationStepCounter"), 2}}));
    QSignalSpy resumed(rig.calibration(), &TankCalibrationController::resumeNeeded);

    PromptScript prompts({Prompt::Yes});
    emit rig.window->calibrationGroupOpened();
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Тарирование"));

    // Reset asks, and Yes removes everything.
    prompts.answers = {Prompt::Reset, Prompt::Yes};
    emit rig.window->calibrationGroupOpened();
    QCOMPARE(prompts.asked.last().text, QStringLiteral("Удалить все данные тарировки?"));
    QVERIFY(!file.exists());
    QVERIFY(rig.ui()->contrAgentLine->text().isEmpty());
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(STATUS_PAGE));
}

// While a calibration runs its start button waits and says why; a
// calibration finished before its first pour closes the wizard, and the
// next one starts from the same button without a restart of the program.
void TestTankCalibration::startIsOfferedAgainOnceTheWizardCloses()
{
    CalibrationRig rig;
    PromptScript prompts;
    rig.start();
    QPushButton *start = rig.ui()->goToTankCalibrationPage;
    QVERIFY(!start->isEnabled());
    QCOMPARE(DisabledHints::toolTipOf(start),
             QStringLiteral("Доступно, когда тарировка не идёт: завершите её или закройте мастер"));

    prompts.answers = {Prompt::Yes};
    UserInput::click(rig.ui()->goToReportPage);
    QTRY_VERIFY(!rig.calibration()->isRunning());
    QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(STATUS_PAGE));

    rig.window->changePage(TANK_CALIBRATION_PAGE);
    rig.window->changePage(TANKS_AND_FLS_SUB_PAGE);
    QVERIFY(start->isEnabled());
    // Pressed, it runs the start's checks again: the job data went with the wizard.
    prompts.asked.clear();
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Предупреждение"));
    QVERIFY(!rig.calibration()->isRunning());
}

QTEST_MAIN(TestTankCalibration)
#include "tst_tankcalibration.moc"
