/*
 * Runs control spills through the real main window, from the service page to the finished PDF and
 * CSV. FuelRig supplies the window and a simulated sensor bus, and one PeerProcess, started once
 * for all cases, answers as the hosting service. The cases feed sensor levels by emitting the
 * link's fuelParams signal, act through the widgets and wait for each asynchronous answer before
 * the next action. The order matters throughout: the service's volume must arrive before it is
 * typed over, and smoothing must be dealt with before a spill starts. Opener, Tone and the
 * settings are shared by the whole process, so what a case changes there has to be put back.
 */
#include "../online/peerprocess.h"
#include "commands/moduleparse.h"
#include "core/apppaths.h"
#include "fuel/controlspillcontroller.h"
#include "fuel/tone.h"
#include "fuel/waitnextcalibrationform.h"
#include "fuelrig.h"
#include "testenvironment.h"
#include "online/hostingcontroller.h"
#include "promptscript.h"
#include "reportcheck.h"
#include "services/opener.h"
#include "widgetlookup.h"
#include "userinput.h"
#include "servicepage.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QJsonArray>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


// A control spill in the real window: the sensor on the simulated bus, the
// vehicle's volume from the hosting service's stand-in on 127.0.0.1, two
// portions drained, the smoothing set back and the spill's documents.

namespace {

const QString hostingTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/hostingpeer/hostingpeer.py");
// Given both to the peer at its start and to the window's settings; the two must agree or the
// login fails.
const QString user = QStringLiteral("installer@example.test");
const QString password = QStringLiteral("secret-1");

// A cell without an item reads as empty text, so a cell never filled shows up in the comparison
// instead of crashing it.
QStringList row(QTableWidget *table, int r)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(r, column) ? table->item(r, column)->text() : QString());
    return cells;
}

} // namespace

class TestControlSpill : public QObject
{
    Q_OBJECT

private:
    // Declared before the peer that works in it: members are destroyed in reverse order, so the
    // peer goes first and the directory after it.
    QTemporaryDir dir;
    std::unique_ptr<PeerProcess> hostingPeer;

    int stateRequests() const
    {
        // Counts from the peer's log of events, that is, what really reached the service, not what
        // the window meant to send.
        return hostingPeer->eventsStartingWith("REQUEST GET /api/v2.0/monitoringVehicles/devicestateByImei").size();
    }

    // The user's way into the spill check: the service page, the hosting
    // service connected, then "check calibration" and the installers the
    // service lists.
    static void openSpillWizard(FuelRig &rig)
    {
        // A failed check in here returns only to the caller, so each caller has to ask
        // currentTestFailed() before it goes on.
        MainWindowForm *ui = rig.ui();
        QVERIFY(openServicePage(ui));
        // The wizard is opened twice in one case, and the second time the connection already
        // stands.
        if (ui->connectToHostingLabel->text() != QStringLiteral("Установлено")) {
            UserInput::click(ui->connectToHostingPushButton);
            QTRY_COMPARE_WITH_TIMEOUT(ui->connectToHostingLabel->text(), QString("Установлено"), 10000);
        }
        UserInput::click(ui->checkTankCalibrationPushButton);
        // The list is filled by the service's answer, so its count shows that the answer has
        // arrived.
        QTRY_COMPARE_WITH_TIMEOUT(ui->installer1SpillComboBox->count(), 2, 10000);
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // Started once and kept for all cases, since each window only has to connect to it.
        hostingPeer = std::make_unique<PeerProcess>(
            hostingTool, QStringList{"--dir", dir.path(), "--user", user, "--password", password, "--fixtures",
                                     QStringLiteral(TEST_FIXTURES_DIR "/online/hosting")});
        const QString ca = hostingPeer->waitFor("CA ");
        const int port = hostingPeer->waitFor("PORT ").toInt();
        // toInt() gives 0 for missing or unreadable text, so this one check also covers a peer
        // that did not start; its error output then explains why.
        QVERIFY2(port > 0, qPrintable(hostingPeer->errors()));
        // Written before any case builds its window, so each connection goes to the local peer.
        writeSetting("Hosting", "Host", "127.0.0.1");
        writeSetting("Hosting", "Port", port);
        writeSetting("Hosting", "CaFile", ca);
        writeSetting("Hosting", "User", user);
        writeSetting("Hosting", "Password", password);
    }

    // The sensors' write code a failed case may have left changed.
    void cleanup() { writeSetting("Fls", "WriteCode", "5AA53C"); }

    // One full spill with its documents, then a second one in the same window to show that nothing
    // is left over from the first.
    void drainedSpillAgainstTheHostingService()
    {
        FuelRig rig;
        PromptScript prompts;
        QStringList opened;
        // The handler refers to the local list, so it must be taken out before the function ends.
        Opener::setHandler([&opened](const QUrl &url) {
            opened << url.toLocalFile();
            return true;
        });
        Tone::setPlayer([](int, int) {});
        // Reports of an earlier run would upset the counts of exactly one PDF and one CSV below.
        QDir(AppPaths::writablePath("spill_reports")).removeRecursively();
        MainWindowForm *ui = rig.ui();
        auto *spill = rig.window->controller<ControlSpillController>();
        auto *hosting = rig.window->controller<HostingController>();

        rig.tracker.flsBus.addSensor("number=0,address=1,serial=111,fw=207,model=2,level=500");
        rig.configure({"1"});
        // The second argument is the model number the sensor reports. With model=2 on the bus, the
        // box has to settle on the second entry by itself.
        ui->fls1SpillModel->addItem(QStringLiteral("ДУТ-Стандарт 100"), 1);
        ui->fls1SpillModel->addItem(QStringLiteral("ДУТ-Стандарт 150"), 2);
        const auto feed = [&rig](int level) {
            emit rig.link()->fuelParams({{"0", QString::number(level), "20"}}, {}, {}, {}, {});
        };
        feed(500);
        // Written straight into the labels, since no simulated answer supplies them here. The date
        // comes back in the passport as 05.03.2024.
        ui->softVer_lbl->setText("3.9.9");
        ui->imei_lbl->setText("866000000000001");
        ui->time_lbl->setText("10:00:00");
        ui->date_lbl->setText("05.03.24");

        // Page 45: the installers come from the service.
        openSpillWizard(rig);
        // The checks inside openSpillWizard() end only that function; without this the case would
        // run on in a wizard that never opened.
        if (QTest::currentTestFailed())
            return;
        UserInput::click(ui->gotoSpiilTankInformationPage);
        QCOMPARE(prompts.asked.last().text,
                 QStringLiteral("Для продолжения необходимо заполнить все обязательные поля отмеченные *"));
        for (QLineEdit *field : {ui->contrAgentSpillLine, ui->customerSpillLine, ui->postCustomerSpillLine,
                                 ui->vehicleBrandSpillLine, ui->vehicleModelSpillLine})
            field->setText("test");
        // The slash cannot stand in a file name; the reports' names are expected to have "A1".
        ui->vehicleNumSpillLine->setText("A/1");
        UserInput::click(ui->gotoSpiilTankInformationPage);
        QCOMPARE(rig.window->currentPage(), int(CHECK_CALIBRATION_FLS_PAGE));

        // Page 46: the tank and the sensor; the spill starts once its
        // smoothing is off.
        // The service's tank volume arrives; a fractional one is refused.
        QTRY_COMPARE_WITH_TIMEOUT(ui->volTank1SpillLine->text(), QStringLiteral("55.5"), 10000);
        // Typed only after the service's volume has arrived, or the late answer would replace it.
        ui->volTank1SpillLine->setText("250");
        // The portion offered is a fifth of the volume: 250 / 5 = 50.
        QCOMPARE(ui->calibrationTank1VolSpillLine->text(), QStringLiteral("50"));
        QVERIFY(UserInput::choose(ui->fls1SpillSource, 1));
        // The serial number is read from the sensor over the bus, so it appears some time after
        // the choice.
        QTRY_VERIFY(!ui->fls1SnSpillLine->text().isEmpty());
        QTRY_COMPARE(ui->fls1SpillModel->currentData().toInt(), 2);
        // Differs from the sensor's own 111, so the passport shows which of the two was printed.
        ui->fls1SnSpillLine->setText("typed-9"); // the passport prints the spill page's serial
        // Leaves out the levels page: the spill page opens directly once smoothing is off.
        // startWaitsForTheSwitchOff() takes the other way.
        ui->setFlsLevelsBeforeSpillCheckBox->setChecked(false);
        // The service's fractional volume is refused, and the refusal says where
        // it came from (it once read only "Некорректный объём бака!", as if typed).
        ui->volTank1SpillLine->setText("55.5");
        UserInput::click(ui->goToCheckCalibrationSpillPage);
        QCOMPARE(prompts.asked.last().text,
                 QStringLiteral("Некорректный объём бака!\nОбъём 55.5 л получен с сервера хостинга; "
                                "введите объём бака целым числом литров."));
        // The same refusal without the part about the hosting server, because this value did not
        // come from there.
        ui->volTank1SpillLine->setText("0");
        UserInput::click(ui->goToCheckCalibrationSpillPage);
        QCOMPARE(prompts.asked.last().text, QStringLiteral("Некорректный объём бака!"));
        // Typed volumes are whole litres, as the calibration's.
        ui->volTank1SpillLine->clear();
        // Typed key by key because setText() passes by the field's input check. The minus and the
        // point are dropped, which leaves 125.
        QTest::keyClicks(ui->volTank1SpillLine, "-12.5");
        QCOMPARE(ui->volTank1SpillLine->text(), QStringLiteral("125"));
        ui->volTank1SpillLine->setText("250");
        UserInput::click(ui->goToCheckCalibrationSpillPage);
        // The dialog comes only after the sensor has answered the switch-off, so it is waited for;
        // on a timeout the last prompt tells what stood in the way.
        QTRY_VERIFY2(spill->stepDialog(), qPrintable(prompts.asked.last().text));
        QCOMPARE(rig.window->currentPage(), int(CHECK_CALIBRATION_SPILL_PAGE));
        // The sensor's record notes that smoothing was switched off for this spill, which is what
        // the end has to undo.
        QVERIFY(rig.sensors()->state().fls1Info.disableBeforeCalibration);

        // The hosting cycle: one request at a time, the next after each answer.
        QSignalSpy answers(hosting, &HostingController::registeredSensorsReceived);
        // Three answers show that the cycle keeps going by itself and did not stop after the
        // first.
        QTRY_VERIFY_WITH_TIMEOUT(answers.count() >= 3, 10000);
        for (int i = 0; i < 20; ++i) {
            const int outstanding = stateRequests() - answers.count();
            // One request may be under way, hence 1. The lower side leaves room for one too, since
            // the peer's log and the window's signal arrive by separate ways.
            QVERIFY2(outstanding >= -1 && outstanding <= 1, qPrintable(QString::number(outstanding)));
            QTest::qWait(5);
        }
        QCOMPARE(spill->serverVolume(), 313.0);

        // Two portions: the empty step, then 50 litres drained.
        WaitNextCalibrationForm *dialog = spill->stepDialog();
        child<QCheckBox>(dialog, "insertValueCheckBox")->setChecked(true);
        QTimer readings;
        int level = 500;
        // Takes the level by reference, so assigning to it later changes what the running timer
        // feeds.
        connect(&readings, &QTimer::timeout, [&] { feed(level); });
        readings.start(2);
        // A level is fixed only after steady readings, so the same value is fed again and again
        // until the dialog accepts it.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isLevelFixed(), 20000);
        UserInput::click(child<QPushButton>(dialog, "nextButton"));
        QTRY_COMPARE(ui->checkCalibrationSpillTable->rowCount(), 1);
        // The starting point: nothing drained, level 500, a 0 for the absent second sensor, the
        // service's 313 both as shown and as expected, and no deviation.
        QCOMPARE(row(ui->checkCalibrationSpillTable, 0), (QStringList{"0", "500", "0", "313", "313", "0", "0"}));
        level = 450;
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isLevelFixed(), 20000);
        UserInput::click(child<QPushButton>(dialog, "nextButton"));
        QTRY_COMPARE(ui->checkCalibrationSpillTable->rowCount(), 2);
        // After 50 litres drained the service should show 313 - 50 = 263 but still shows 313. That
        // is 50 litres off, and 50 / 263 gives 19.0114 percent.
        QCOMPARE(row(ui->checkCalibrationSpillTable, 1), (QStringList{"50", "450", "0", "313", "263", "50", "19.0114"}));
        readings.stop();

        // The last cell the tracker was registered in goes into the
        // documents; a "not registered" answer after it leaves it in place.
        for (const char *answer : {"NETMON=1,Mcc=250,Mnc=2,Lac=7712,Cid=20517,RSSI=-67,Net=LTE", "NETMON=0"})
            emit rig.link()->updateLbsParams(*ModuleParse::netmon(QLatin1String(answer)));

        // The end: smoothing back, then the documents.
        rig.takeWire();
        // Queued before the click, because the question is asked while the click is being handled.
        prompts.answers = {Prompt::Yes};
        UserInput::click(ui->goToSpillReportPage);
        // The report page follows the restored smoothing and the finished documents, so it is
        // waited for.
        QTRY_COMPARE(ui->stackedWidget->currentIndex(), int(CHECK_CALIBRATION_REPORT_PAGE));
        QVERIFY(!spill->isRunning());
        // Measured against the tank, not the expected volume: 50 of 250 litres is 20 percent. The
        // table's 19.0114 has the other base, and the passport prints both.
        QCOMPARE(spill->deviation(), 20.0);
        const QDir reports(AppPaths::writablePath("spill_reports"));
        const QStringList pdfs = reports.entryList({"*.pdf"});
        const QStringList csvs = reports.entryList({"*.csv"});
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(csvs.size(), 1);
        QVERIFY(pdfs.first().startsWith("Паспорт_контрольного_пролива_A1_test_Иванов И._"));
        QVERIFY(csvs.first().startsWith("Контрольный_пролив_A1_test_Иванов И._"));
        QString missing;
        QVERIFY2(ReportCheck::inOrder(ReportCheck::pdfText(reports.filePath(pdfs.first())),
                                      {"ПАСПОРТ ПРОЛИВА", "05.03.2024г.", "Сливом топлива", "typed-9",
                                       "Итоговое отклонение от пролива 19.0114%, 50л",
                                       "Итоговое отклонение от бака 20%"},
                                      &missing),
                 qPrintable(missing));
        QVERIFY(ReportCheck::pdfText(reports.filePath(pdfs.first())).contains("MCC:250,MNC:2,LAC:7712,CID:20517"));
        const QJsonObject csv = ReportCheck::csv(reports.filePath(csvs.first()));
        QVERIFY(csv.value("crc_ok").toBool());
        QCOMPARE(ReportCheck::fields(csv, 0), (QStringList{"1", "-", "20", "250"}));
        // The four numbers are the cell from the registered answer, so the later "not registered"
        // one did not clear them.
        QCOMPARE(ReportCheck::fields(csv, 1).mid(2), (QStringList{"250", "2", "7712", "20517"}));
        QCOMPARE(ReportCheck::fields(csv, 4), QStringList{"20"});
        // The first six cells of the table's second row; the percentage is not repeated in this
        // line.
        QCOMPARE(ReportCheck::fields(csv, 6), (QStringList{"50", "450", "0", "313", "263", "50"}));
        QVERIFY(ui->exportSpillCsvButton->isEnabled());
        // Creating the documents must not open them by itself.
        QVERIFY(opened.isEmpty());


        // Closing the wizard clears it.
        UserInput::click(ui->endCheckCalibrationSpillButton);
        QCOMPARE(ui->stackedWidget->currentIndex(), int(STATUS_PAGE));
        QVERIFY(ui->contrAgentSpillLine->text().isEmpty());
        QCOMPARE(ui->checkCalibrationSpillTable->rowCount(), 0);
        // The menu has to be usable again once the wizard is closed.
        QVERIFY(ui->terminalMenu->isEnabled());

        // A new spill ended after its first portion owes nothing to the last one.
        openSpillWizard(rig);
        if (QTest::currentTestFailed())
            return;
        for (QLineEdit *field : {ui->contrAgentSpillLine, ui->customerSpillLine, ui->postCustomerSpillLine,
                                 ui->vehicleBrandSpillLine, ui->vehicleModelSpillLine, ui->vehicleNumSpillLine})
            field->setText("again");
        UserInput::click(ui->gotoSpiilTankInformationPage);
        // The volume is asked for anew in this wizard, so the wait is needed a second time before
        // typing.
        QTRY_COMPARE_WITH_TIMEOUT(ui->volTank1SpillLine->text(), QStringLiteral("55.5"), 10000);
        ui->volTank1SpillLine->setText("250");
        QVERIFY(UserInput::choose(ui->fls1SpillSource, 1));
        QTRY_VERIFY(!ui->fls1SnSpillLine->text().isEmpty());
        UserInput::click(ui->goToCheckCalibrationSpillPage);
        QTRY_VERIFY(spill->stepDialog());
        child<QCheckBox>(spill->stepDialog(), "insertValueCheckBox")->setChecked(true);
        readings.start(2);
        QTRY_VERIFY_WITH_TIMEOUT(spill->stepDialog()->isLevelFixed(), 20000);
        UserInput::click(child<QPushButton>(spill->stepDialog(), "nextButton"));
        QTRY_COMPARE(ui->checkCalibrationSpillTable->rowCount(), 1);
        readings.stop();
        prompts.answers = {Prompt::Yes};
        UserInput::click(ui->goToSpillReportPage);
        QTRY_COMPARE(ui->stackedWidget->currentIndex(), int(CHECK_CALIBRATION_REPORT_PAGE));
        // With only the empty step confirmed there is no deviation. A remaining 20 would be the
        // first spill's result.
        QCOMPARE(spill->deviation(), 0.0);
        Opener::setHandler({});
        Tone::setPlayer({});
    }

    // The empty-tank step expects what the hosting service shows; the portion
    // a later step offers is the typed one with one sensor and the formatted
    // one with two.
    void emptyStepFollowsTheServerAndThePortionIsOffered_data()
    {
        QTest::addColumn<bool>("twoSensors");
        QTest::addColumn<QString>("offered");
        // The portion is typed as "12.50". With one sensor that text is offered as it stands; with
        // two it passes through a number and loses the trailing zero.
        QTest::newRow("one sensor") << false << "12.50";
        QTest::newRow("two sensors") << true << "12.5";
    }

    void emptyStepFollowsTheServerAndThePortionIsOffered()
    {
        QFETCH(bool, twoSensors);
        QFETCH(QString, offered);
        FuelRig rig;
        PromptScript prompts;
        Tone::setPlayer([](int, int) {});
        MainWindowForm *ui = rig.ui();
        auto *spill = rig.window->controller<ControlSpillController>();
        rig.tracker.flsBus.addSensor("number=0,address=1,serial=111,fw=207,model=2,level=500");
        rig.tracker.flsBus.addSensor("number=1,address=2,serial=222,fw=207,model=2,level=700");
        // Both sensors are set up in both rows; only the useFls2Spill box decides how many take
        // part.
        rig.configure({"1", "2"});
        for (QComboBox *model : {ui->fls1SpillModel, ui->fls2SpillModel}) {
            model->addItem(QStringLiteral("ДУТ-Стандарт 100"), 1);
            model->addItem(QStringLiteral("ДУТ-Стандарт 150"), 2);
        }
        int level1 = 500;
        // Takes the level by reference, so the timer below follows its later change. Sensor 2
        // stays at 700 throughout.
        const auto feed = [&rig, &level1] {
            emit rig.link()->fuelParams({{"0", QString::number(level1), "20"}, {"1", "700", "20"}}, {}, {}, {}, {});
        };
        feed();
        ui->softVer_lbl->setText("3.9.9");
        openSpillWizard(rig);
        if (QTest::currentTestFailed())
            return;
        for (QLineEdit *field : {ui->contrAgentSpillLine, ui->customerSpillLine, ui->postCustomerSpillLine,
                                 ui->vehicleBrandSpillLine, ui->vehicleModelSpillLine, ui->vehicleNumSpillLine})
            field->setText("test");
        UserInput::click(ui->gotoSpiilTankInformationPage);
        // The service's volume comes first; the user types over it.
        QTRY_COMPARE_WITH_TIMEOUT(ui->volTank1SpillLine->text(), QStringLiteral("55.5"), 10000);
        ui->volTank1SpillLine->setText("250");
        ui->useFls2Spill->setChecked(twoSensors);
        // Finishes one sensor, serial number and model included, before choosing the next, so
        // their answers cannot be mixed up.
        for (int sensor = 1; sensor <= (twoSensors ? 2 : 1); ++sensor) {
            QComboBox *source = sensor == 1 ? ui->fls1SpillSource : ui->fls2SpillSource;
            QVERIFY(UserInput::choose(source, sensor));
            QTRY_VERIFY(!(sensor == 1 ? ui->fls1SnSpillLine : ui->fls2SnSpillLine)->text().isEmpty());
            QTRY_COMPARE((sensor == 1 ? ui->fls1SpillModel : ui->fls2SpillModel)->currentData().toInt(), 2);
        }
        ui->setFlsLevelsBeforeSpillCheckBox->setChecked(false);
        UserInput::click(ui->goToCheckCalibrationSpillPage);
        // last() on an empty list is not allowed, and no prompt has to appear on this way, hence
        // the test for emptiness.
        QTRY_VERIFY2(spill->stepDialog(), qPrintable(prompts.asked.isEmpty() ? QString() : prompts.asked.last().text));
        WaitNextCalibrationForm *dialog = spill->stepDialog();

        // The hosting service's volume, then unsettled ticks of the empty tank.
        const QString name = twoSensors ? QStringLiteral("Уровень топлива (Виртуальный)") : QStringLiteral("ДУТ RS485[0]");
        // Handed over directly, so the value does not depend on the request cycle. The unit is
        // stripped: "313 л" is shown as "313".
        spill->parseServerValues(QJsonArray{QJsonObject{{"name", name}, {"value", "313 л"}}});
        QTRY_COMPARE(child<QLabel>(dialog, "expectedVol")->text(), QStringLiteral("313"));

        // Step 0 fixed at "0" and confirmed; the next one offers the portion.
        child<QCheckBox>(dialog, "insertValueCheckBox")->setChecked(true);
        QTimer readings;
        connect(&readings, &QTimer::timeout, feed);
        readings.start(2);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isLevelFixed(), 20000);
        // The first step measures the tank before any draining, so it offers 0 whatever portion is
        // set.
        QCOMPARE(child<QLabel>(dialog, "expectedSpillVal")->text(), QStringLiteral("0"));
        UserInput::click(child<QPushButton>(dialog, "nextButton"));
        QTRY_COMPARE(ui->checkCalibrationSpillTable->rowCount(), 1);
        // Set after the first step is confirmed; it is read when the next level is fixed.
        ui->calibrationTank1VolSpillLine->setText(QStringLiteral("12.50"));
        level1 = 450;
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isLevelFixed(), 20000);
        readings.stop();
        QCOMPARE(child<QLabel>(dialog, "expectedSpillVal")->text(), offered);
        ui->endCheckCalibrationSpillButton->click(); // not the user's: closes the wizard the case leaves running
        Tone::setPlayer({});
    }

    // "Начать пролив" on the levels page waits for the sensor's switch-off.
    void startWaitsForTheSwitchOff()
    {
        FuelRig rig;
        PromptScript prompts;
        MainWindowForm *ui = rig.ui();
        auto *spill = rig.window->controller<ControlSpillController>();
        rig.tracker.flsBus.addSensor("number=0,address=1,serial=111,fw=207,model=2,level=500");
        rig.configure({"1"});
        ui->fls1SpillModel->addItem(QStringLiteral("ДУТ-Стандарт 100"), 1);
        ui->fls1SpillModel->addItem(QStringLiteral("ДУТ-Стандарт 150"), 2);
        emit rig.link()->fuelParams({{"0", "500", "20"}}, {}, {}, {}, {});
        ui->softVer_lbl->setText("3.9.9");
        openSpillWizard(rig);
        if (QTest::currentTestFailed())
            return;
        for (QLineEdit *field : {ui->contrAgentSpillLine, ui->customerSpillLine, ui->postCustomerSpillLine,
                                 ui->vehicleBrandSpillLine, ui->vehicleModelSpillLine, ui->vehicleNumSpillLine})
            field->setText("test");
        UserInput::click(ui->gotoSpiilTankInformationPage);
        // The service's volume comes first; the user types over it.
        QTRY_COMPARE_WITH_TIMEOUT(ui->volTank1SpillLine->text(), QStringLiteral("55.5"), 10000);
        ui->volTank1SpillLine->setText("250");
        QVERIFY(UserInput::choose(ui->fls1SpillSource, 1));
        QTRY_VERIFY(!ui->fls1SnSpillLine->text().isEmpty());
        QTRY_COMPARE(ui->fls1SpillModel->currentData().toInt(), 2);
        // Checked without the case touching it, so the next click leads to the levels page and not
        // straight to the spill.
        QVERIFY(ui->setFlsLevelsBeforeSpillCheckBox->isChecked());

        // A write code the sensor refuses: its switch-off is repeated, then given up.
        writeSetting("Fls", "WriteCode", "000000");
        UserInput::click(ui->goToCheckCalibrationSpillPage);
        // Compared without waiting: the levels page opens at once, while the switch-off is still
        // being tried.
        QCOMPARE(rig.window->currentPage(), int(CHECK_CALIBRATION_FLS_LEVEL_PAGE));
        UserInput::click(ui->goToCheckCalibrationSpillPage_2);
        QCOMPARE(prompts.asked.last().text, QStringLiteral("Дождитесь отключения сглаживания ДУТ"));
        // The refused start must have no effect beyond the prompt.
        QVERIFY(!spill->stepDialog());
        // Falls to 0 when no switch-off is outstanding any more, here because the repeats have
        // been given up.
        QTRY_COMPARE(rig.sensors()->state().smoothSetFlsCount, 0);
        writeSetting("Fls", "WriteCode", "5AA53C");
        QVERIFY(!spill->stepDialog()); // the levels page does not start by itself
        // The same button now starts at once: what holds the spill back is an unfinished
        // switch-off, not a failed one.
        UserInput::click(ui->goToCheckCalibrationSpillPage_2);
        QVERIFY(spill->stepDialog());
        QVERIFY(spill->isRunning());
        ui->endCheckCalibrationSpillButton->click(); // not the user's: closes the wizard the case leaves running
    }
};

QTEST_MAIN(TestControlSpill)
#include "tst_controlspill.moc"
