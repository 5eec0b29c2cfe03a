/*
 * Ends a calibration: it either moves on from tank 1 to tank 2, or gives the sensors their
 * smoothing back and then produces the plots, the passport and the CSV file. The smoothing writes
 * wait for the dialog and the tracker, so endingCalibration() is entered again from its top until
 * restoreSmoothing() has nothing left to send. The sensor state and the run are shared with the
 * wizard and the fuel sensor controller, and progress is kept there between entries. A calibration
 * ended before its first step restores the smoothing too, but closes the wizard without documents.
 */
#include "fuel/calibrationend.h"

#include "commands/records.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "fuel/calibrationcsv.h"
#include "fuel/calibrationplan.h"
#include "fuel/fuelsensorcontroller.h"
#include "fuel/passportpieces.h"
#include "fuel/reportfiles.h"
#include "fuel/tankcalibrationcontroller.h"
#include "shell/mainwindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChartView>

namespace {

// A cell without an item becomes empty text, so column numbers in the result match those of the
// table.
QVector<QStringList> tableRows(const QTableWidget *table)
{
    QVector<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

void logLevels(const FuelSensorState &sensors)
{
    qDebug().noquote() << QStringLiteral("FLS 1 MIN: %1 MAX: %2").arg(sensors.fls1Info.minLevel).arg(sensors.fls1Info.maxLevel);
    qDebug().noquote() << QStringLiteral("FLS 2 MIN: %1 MAX: %2").arg(sensors.fls2Info.minLevel).arg(sensors.fls2Info.maxLevel);
}

} // namespace

CalibrationEnd::CalibrationEnd(const WindowContext &context, TankCalibrationController &wizard,
                               FuelSensorController &fuelSensors, const CalibrationWizardParts &parts)
    : QObject(&wizard), window(context.window), ui(context.ui), wizard(wizard), fuelSensors(fuelSensors), parts(parts)
{
    // Nothing to export before a file of this run exists.
    ui->exportCsvButton->setEnabled(false);
    // The empty folder makes createCalibrationReport() ask for a path instead of saving into the
    // reports folder.
    connect(ui->exportPdfButton, &QPushButton::clicked, this, [this] { createCalibrationReport(QString()); });
    connect(ui->exportCsvButton, &QPushButton::clicked, this, &CalibrationEnd::exportCsv);
}

// The current tab serves as the record of which tank is being calibrated: the end time, the second
// plot and the documents depend on it, so the tab must not change before they are done.
bool CalibrationEnd::tank2Shown() const
{
    return ui->tabWidget->currentIndex() == 1;
}

void CalibrationEnd::onGoToReportPage()
{
    if (Prompt::question(window, tr("Предупреждение"), tr("Завершить тарировку?"),
                         Prompt::Buttons(Prompt::Yes) | Prompt::No)
        != Prompt::Yes)
        return;
    // Cleared on each confirmed end, so that an earlier choice cannot decide this one.
    closingEarly = false;
    // Tank 2 ends with the documents even before its first step: tank 1 is done.
    if (tank2Shown()) {
        endingCalibration();
        return;
    }
    if (parts.run.calibrationStepCounter <= 0) {
        // Nothing to document, but the sensors get their smoothing back first.
        closingEarly = true;
        endingCalibration();
        return;
    }
    // Only scenario 4 calibrates a second tank after the first; the others go straight to the
    // documents.
    if (parts.run.calibrationScenario != 4) {
        endingCalibration();
        return;
    }
    switchToTank2();
}

void CalibrationEnd::switchToTank2()
{
    ui->goToReportPage->setText(tr("Завершить тарировку бака 2"));
    ui->tabWidget->setTabEnabled(0, false);
    ui->tabWidget->setTabEnabled(1, true);
    ui->tabWidget->setCurrentIndex(1);
    CalibrationRun &run = parts.run;
    // Tank 2 counts its steps and pours from zero. The scenario and tank 1's report texts stay in
    // the run, since the documents at the end cover both tanks.
    run.clock.reset();
    run.sampler.reset();
    run.calibrationStepCounter = 0;
    run.spillCount = 0;
    run.lastConfirmEndFlag = false;
    // One reading of the clock label both ends tank 1 and starts tank 2, so the two times cannot
    // differ.
    const QString now = ui->time_lbl->text();
    run.report.reportStartTimeTank2 = now;
    run.report.reportEndTimeTank1 = now;
    QString error;
    // A state file that cannot be written is reported, but the calibration of tank 2 goes on.
    if (!wizard.stateFile().add({{QStringLiteral("reportStartTimeTank2"), now},
                                 {QStringLiteral("reportEndTimeTank1"), now},
                                 {QStringLiteral("isTank2"), true}},
                                &error))
        Prompt::critical(window, tr("Тарирование"), tr("Не удалось сохранить состояние тарировки: ") + error);
    Clock::start(parts.calibrationTimer, run.tankCalibrationTickMs);
}

// Sends the next restoring write (sensor 2 first); false when none is left.
// With `askFirst` the installer chooses the smoothing in the dialog, which
// offers what the sensors had; otherwise they get that back as it was.
bool CalibrationEnd::restoreSmoothing(bool askFirst)
{
    // True means that the end must wait for a dialog or a write; false lets endingCalibration() go
    // on. One call sends one write at most.
    FuelSensorState &sensors = fuelSensors.state();
    // Sensor 1 alone decides: unless it is marked isEscort, neither sensor gets a write.
    if (!sensors.fls1Info.isEscort)
        return false;
    if (!sensors.smoothExchangeStarted) {
        if (askFirst && !smoothingChosen) {
            // The end goes on once the installer has closed the dialog.
            fuelSensors.showSmoothSetupDialog([this] {
                qDebug().noquote() << "Smooth setup form closed.";
                smoothingChosen = true;
                continueEnding();
            });
            return true;
        }
        // The choice is used up here, so the next calibration asks again.
        smoothingChosen = false;
        sensors.smoothExchangeStarted = true;
        // The count is both the number of writes left and the sensor whose turn it is. With two
        // sensors, 2 writes sensor 2, 1 writes sensor 1, and 0 ends the exchange.
        sensors.smoothSetFlsCount = ui->useFls2->isChecked() ? 2 : 1;
    }
    if (sensors.smoothSetFlsCount <= 0) {
        sensors.smoothSetupActive = false;
        return false;
    }
    const int count = sensors.smoothSetFlsCount;
    const FLS_PARAMS &sensor = count == 2 ? sensors.fls2Info : sensors.fls1Info;
    qDebug().noquote() << QStringLiteral("SET SMOOTH AFTER CALIBRATION LLS%1, FLS Adress: %2 Level: %3")
                              .arg(count)
                              .arg(sensor.adr)
                              .arg(sensor.smoothLevel);
    fuelSensors.writeSmoothing(sensor, sensor.smoothLevel, [this, count] {
        // A busy tracker took no write: that sensor keeps its state and the
        // end goes on, as after a sensor that gave up.
        qWarning().noquote() << "Smoothing not restored: the tracker was busy/C:12";
        // Set from the captured count: a refused write for sensor 2 leaves 1, so sensor 1 is tried
        // next; a refusal for sensor 1 leaves 0.
        fuelSensors.state().smoothSetFlsCount = count - 1;
        continueEnding();
    });
    return true;
}

void CalibrationEnd::continueEnding()
{
    // The dialog or the tracker may answer after the run has ended; such a late call must not
    // produce the documents again.
    if (wizard.isRunning())
        endingCalibration();
}

void CalibrationEnd::endingCalibration()
{
    FuelSensorState &sensors = fuelSensors.state();
    qDebug().noquote() << "Tank calibration end, set smooth params...";
    logLevels(sensors);
    // This and the flag below are repeated on each entry, which does no harm. A step that may
    // happen only once belongs after restoreSmoothing().
    parts.calibrationTimer->stop();
    // The sequence of answers must know that this is the calibration's end.
    sensors.sequence.startCalibrationFlag = false;
    // With no steps done the installer is not asked: the sensors get the smoothing held in their
    // state.
    if (restoreSmoothing(!closingEarly))
        return;
    if (closingEarly) {
        closingEarly = false;
        qDebug().noquote() << "Tank calibration ended before its first step: smoothing set back, wizard closed";
        wizard.closeWizard();
        // Back on the status page the installer learns why no passport came.
        Prompt::information(window, tr("Тарирование"),
                            tr("Тарировка завершена без единого пролива: паспорт и файл CSV не созданы, "
                               "данные тарировки удалены."));
        return;
    }

    // From here on continueEnding() does nothing, so a late answer cannot start a second report.
    wizard.setRunning(false);
    qDebug().noquote() << "Smooth params set OK, generating report...";
    logLevels(sensors);
    const QString folder = AppPaths::writablePath(QStringLiteral("calibration_reports"));
    // The failure is reported and the end continues; the files below report their own failures.
    if (!QDir().mkpath(folder))
        ReportFiles::reportFailure(window, folder);
    // Taken once the smoothing is done. In scenario 4 tank 1's end time was already set at the
    // switch, and only tank 2's is set here.
    CalibrationReportTexts &report = parts.run.report;
    (tank2Shown() ? report.reportEndTimeTank2 : report.reportEndTimeTank1) = ui->time_lbl->text();
    // The document input names this same folder as its plot folder, so the pictures of this run
    // must be there before the passport is made.
    savePlots(folder);
    ui->goToTankCalibrationPage->setEnabled(true);
    // The passport comes before the CSV file: it stores the smoothing mode letters in the sensor
    // state, from which the CSV input is then filled.
    createCalibrationReport(folder);
    createCsvFiles(folder);
    // The next calibration starts on tank 1 with the button's own text; the
    // tank 2 tab stays current for a passport saved again from the report page.
    ui->tabWidget->setTabEnabled(0, true);
    ui->goToReportPage->setText(tr("Завершить тарировку"));
    ui->stackedWidget->setCurrentIndex(GENERATE_REPORT_PAGE);
    window->setSelectedSubItem(GENERATE_REPORT_PAGE);
}

void CalibrationEnd::savePlots(const QString &folder)
{
    // Encoded in memory and written whole: a picture the disk cuts short
    // leaves the one of the calibration before in its place.
    const auto save = [this](QtCharts::QChartView *view, const QString &path) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The picture is what the chart view shows at this moment, at its size on the screen.
        if (!view->grab().save(&buffer, "PNG")) {
            ReportFiles::reportFailure(window, path);
            return;
        }
        QString error;
        if (!ReportFiles::save(path, png, &error))
            ReportFiles::reportFailure(window, path, error);
    };
    save(parts.plot1View, folder + QStringLiteral("/plot.png"));
    if (tank2Shown())
        save(parts.plot2View, folder + QStringLiteral("/plot_t2.png"));
}

// Collected afresh from the widgets and the shared state on each call, so a passport saved again
// from the report page takes in fields edited since.
CalibrationDocInput CalibrationEnd::documentInput() const
{
    const FuelSensorState &sensors = fuelSensors.state();
    const CalibrationReportTexts &report = parts.run.report;
    CalibrationDocInput in;
    in.scenario = parts.run.calibrationScenario;
    in.contrAgent = ui->contrAgentLine->text();
    in.customer = ui->customerLine->text();
    in.postCustomer = ui->postCustomerLine->text();
    in.installer1 = ui->installer1Line->text();
    in.installer2 = ui->installer2Line->text();
    in.vehicleBrand = ui->vehicleBrandLine->text();
    in.vehicleModel = ui->vehicleModelLine->text();
    in.vehicleNum = ui->vehicleNumLine->text();
    in.useTank2 = ui->useTank2->isChecked();
    in.useFls2 = ui->useFls2->isChecked();
    in.amountType = ui->amountType->isChecked();
    in.volTank1 = ui->volTank1Line->text();
    in.volTank2 = ui->volTank2Line->text();
    in.fls1Model = ui->fls1Model->currentText();
    in.fls2Model = ui->fls2Model->currentText();
    in.fls1Sn = ui->fls1SnLine->text();
    in.fls2Sn = ui->fls2SnLine->text();
    in.flsManufacturer = sensors.flsManufacturer;
    in.fls1 = sensors.fls1Info;
    in.fls2 = sensors.fls2Info;
    in.reportDate = report.reportDate;
    in.reportDateForCsv = report.reportDateForCsv;
    in.startTime1 = report.reportStartTimeTank1;
    in.endTime1 = report.reportEndTimeTank1;
    in.startTime2 = report.reportStartTimeTank2;
    in.endTime2 = report.reportEndTimeTank2;
    in.lat = report.reportLat;
    in.lon = report.reportLon;
    in.fuelTemperature = report.fuelTemperature;
    in.mcc = parts.lbsParams.Mcc;
    in.mnc = parts.lbsParams.Mnc;
    in.lac = parts.lbsParams.Lac;
    in.cid = parts.lbsParams.Cid;
    in.trackerTime = ui->time_lbl->text();
    in.trackerSn = ui->snLabel->text();
    in.trackerFw = ui->softVer_lbl->text();
    in.tank1Rows = tableRows(ui->tank1CalibrationTable);
    in.tank2Rows = tableRows(ui->tank2CalibrationTable);
    // Separate from useTank2: that is the installer's check box, this tells whether the
    // calibration has reached tank 2's tab.
    in.tank2Shown = tank2Shown();
    in.plotFolder = AppPaths::writablePath(QStringLiteral("calibration_reports"));
    in.version = PassportPieces::programVersion();
    in.buildDate = PassportPieces::buildDate();
    return in;
}

QString CalibrationEnd::chooseSavePath(const QString &caption, const QString &fileName, const QString &filter) const
{
    return window->getSaveFileDlg(window, caption, ReportFiles::lastFolder(), fileName, filter);
}

bool CalibrationEnd::createCalibrationReport(const QString &folder)
{
    CalibrationDocInput in = documentInput();
    const QString name = CalibrationPassport::fileName(in, Clock::now());
    QString path;
    if (!folder.isEmpty()) {
        // Set only for the automatic save and cleared at the end of createCsvFiles(), which
        // therefore has to follow, even when the passport fails.
        parts.reportInProgress = true;
        path = PassportPieces::pathInside(folder, name);
    } else {
        path = chooseSavePath(PassportTexts::tr("Сохранить паспорт тарировки"), name, QStringLiteral("PDF Files (*.pdf)"));
    }
    // The passport sets the mode letters that the CSV file reads, also when
    // nothing is printed.
    const QString html = CalibrationPassport::html(in);
    // The letters were set in the local copy; without this a later documentInput() would not carry
    // them.
    FuelSensorState &sensors = fuelSensors.state();
    sensors.fls1Info.smoothTypeText = in.fls1.smoothTypeText;
    sensors.fls2Info.smoothTypeText = in.fls2.smoothTypeText;
    // With a folder given, an empty path is a failure to report. From the save dialog it means
    // that no file was chosen, and nothing is said.
    if (path.isEmpty() && !folder.isEmpty())
        ReportFiles::reportFailure(window, folder + QLatin1Char('/') + name);
    if (path.isEmpty())
        return false;
    if (!ReportFiles::printPassport(window, html, path, ui->openPdfAfterSave->isChecked()))
        return false;
    ReportFiles::storeFolder(path);
    return true;
}

bool CalibrationEnd::createCsvFiles(const QString &folder)
{
    const CalibrationDocInput in = documentInput();
    qDebug().noquote() << "Start generating multi CSV files...";
    qDebug().noquote() << QStringLiteral("MCC: %1 MNC: %2 LAC: %3 CID: %4").arg(in.mcc, in.mnc, in.lac, in.cid);
    logLevels(fuelSensors.state());
    const QString name = CalibrationCsv::fileName(in, Clock::now());
    const QString path = folder.isEmpty()
                             ? chooseSavePath(PassportTexts::tr("Сохранить CSV"), name, QStringLiteral("CSV Files (*.csv)"))
                             : PassportPieces::pathInside(folder, name);
    qDebug().noquote() << "CSV file path: " + path;
    bool written = false;
    if (!path.isEmpty()) {
        const QByteArray bytes = CalibrationCsv::file(in);
        written = ReportFiles::saveReport(window, path, bytes);
        if (written) {
            // Kept only after a successful write, so exportCsv() offers the bytes of a file that
            // was saved.
            calibrationCsvData = bytes;
            ui->exportCsvButton->setEnabled(true);
            // The log leaves out the first line, which holds the checksum.
            qDebug().noquote() << "CSV data: " + QString::fromUtf8(bytes.mid(bytes.indexOf('\n') + 1));
            qDebug().noquote() << "End write CSV file";
        }
    } else if (!folder.isEmpty()) {
        ReportFiles::reportFailure(window, folder + QLatin1Char('/') + name);
    }
    // Reached after success, failure and a cancelled dialog alike, so those waiting for the report
    // are released in each case.
    parts.reportInProgress = false;
    emit wizard.generateReportFinished();
    return written;
}

void CalibrationEnd::exportCsv()
{
    if (calibrationCsvData.isEmpty())
        return;
    // The name is made from the present fields and time, while the content stays that of the last
    // CSV written.
    const QString path = chooseSavePath(PassportTexts::tr("Сохранить CSV"),
                                        CalibrationCsv::fileName(documentInput(), Clock::now()),
                                        QStringLiteral("CSV Files (*.csv)"));
    if (!path.isEmpty())
        ReportFiles::saveReport(window, path, calibrationCsvData);
}
