/*
 * Drives the real window through an EndRig: a state file is stored, the offer to resume it is
 * answered, and the calibration goes on or is ended. stored() makes the file's keys and a test
 * changes those it is about; resume() writes them and opens the calibration group; finish()
 * presses the button that ends a tank. Answers come from a PromptScript, which also records what
 * was asked, so the numbers of questions include the offer itself. Results are read from widgets,
 * the reports folder, the state file and the tracker's wire.
 */
#include "core/apppaths.h"
#include "commands/moduleparse.h"
#include "fuel/calibrationresume.h"
#include "fuel/calibrationstate.h"
#include "fuel/smoothingsetupform.h"
#include "fuel/waitnextcalibrationform.h"
#include "filesizelimit.h"
#include "fuelrig.h"
#include "promptscript.h"
#include "reportcheck.h"
#include "testenvironment.h"
#include "services/opener.h"
#include "widgetlookup.h"
#include "userinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include <cmath>

// A calibration interrupted by a restart and resumed from its state file,
// and the end of a calibration with its pictures, passport and CSV file, in
// the real window.

namespace {

// The place of the calibration. The window's labels and the stored reportLat and reportLon both
// get it, so the distance is 0 until a test moves a label.
const double lat = 55.751244;
const double lon = 37.618423;

// Degrees of latitude for a distance in metres on the program's sphere.
double northBy(double metres)
{
    // An arc divided by the radius is an angle in radians, and 180 / pi turns it into degrees: 150
    // m come to about 0.00135. This holds along a meridian, so a test moves the latitude and
    // leaves the longitude alone.
    return metres / 6372795.0 * 180.0 / M_PI;
}

// A stored step is one text, the table's name followed by its cells. The cells are joined without
// quoting and so must not hold a semicolon.
QString record(const QString &table, const QStringList &cells)
{
    return table + QLatin1Char(';') + cells.join(QLatin1Char(';'));
}

// poured is the running total; each step after the one at 0 adds 10. A level2 below 0 means no
// second sensor and puts dashes in its two cells. tank1(30, 250, 320) gives
// tank1CalibrationTable;30;10;250;10;320;01:00;00:30.
QString tank1(int poured, int level, int level2 = -1)
{
    const QString second = level2 < 0 ? QStringLiteral("-") : QString::number(level2);
    return record(QStringLiteral("tank1CalibrationTable"),
                  {QString::number(poured), QString::number(poured ? 10 : 0), QString::number(level),
                   level2 < 0 ? QStringLiteral("-") : QString::number(poured ? 10 : 0), second,
                   QStringLiteral("01:00"), QStringLiteral("00:30")});
}

// One cell fewer than for tank 1, with the level at index 3 behind a dash. Steps after the one at
// 0 add 5: tank2(10, 320) gives tank2CalibrationTable;10;5;-;320;00:40;00:30.
QString tank2(int poured, int level)
{
    return record(QStringLiteral("tank2CalibrationTable"),
                  {QString::number(poured), QString::number(poured ? 5 : 0), QStringLiteral("-"),
                   QString::number(level), QStringLiteral("00:40"), QStringLiteral("00:30")});
}

// Brings the window to the point just before the calibration group is opened: no leftovers, the
// tracker at the stored place, two sensors listed. A test calls resume() first and finish() after
// it, because finish() needs a running calibration.
struct EndRig : FuelRig
{
    EndRig()
    {
        // The folder and the state file lie in the program's own writable place and outlive a rig.
        // Left there, an earlier test's files would be counted among the new ones or offered for
        // resuming.
        QDir(AppPaths::writablePath(QStringLiteral("calibration_reports"))).removeRecursively();
        QFile::remove(calibration()->stateFile().path());
        // Notes the path in place of opening the document, and reports success.
        Opener::setHandler([this](const QUrl &url) {
            opened << url.toLocalFile();
            return true;
        });
        ui()->lat_lbl->setText(QString::number(lat, 'f', 6));
        ui()->lon_lbl->setText(QString::number(lon, 'f', 6));
        ui()->time_lbl->setText(QStringLiteral("15:00:00"));
        configure({"1", "2"}); // the tracker's sensors: LLS0 at address 1, LLS1 at 2
    }
    // The handler is set for the whole program and holds this rig's address, so it has to go
    // before the rig does.
    ~EndRig() { Opener::setHandler({}); }

    // A stored calibration of `scenario` with `steps` tank 1 records.
    QJsonObject stored(int scenario, int steps)
    {
        // The scenario picks the flags: two sensors from 2 on, independent tanks for 4,
        // communicating ones for 5 and 6; 2 and 5 calculate by sum, 3 and 6 by average. The slash
        // in A/123 and the empty second installer are there for the file name, which has to cope
        // with both.
        QJsonObject keys{{"contrAgentLine", "Агро"}, {"customerLine", "Петров"}, {"postCustomerLine", "механик"},
                         {"installer1Line", "Иванов"}, {"installer2Line", ""}, {"vehicleBrandLine", "КАМАЗ"},
                         {"vehicleModelLine", "5490"}, {"vehicleNumLine", "A/123"}, {"volTank1Line", "60"},
                         {"volTank2Line", "40"}, {"calibrationTank1StepsLine", "20"},
                         {"calibrationTank2StepsLine", "20"}, {"useFls2", scenario >= 2},
                         {"useTank2", scenario >= 4}, {"independentTanks", scenario == 4},
                         {"communicatingTanks", scenario >= 5}, {"amountType", scenario == 2 || scenario == 5},
                         {"averageType", scenario == 3 || scenario == 6},
                         {"reportLat", QString::number(lat, 'f', 6)}, {"reportLon", QString::number(lon, 'f', 6)},
                         {"reportDate", "20260305"}, {"reportDateForCsv", "20260305140709"},
                         {"reportStartTimeTank1", "14:07:09"}, {"fls1Source", "LLS0 (адр: 1)"},
                         {"fls2Source", scenario >= 2 ? "LLS1 (адр: 2)" : ""}};
        // Levels follow from the step's index, so a test can work out any cell: step 3 has 100 + 3
        // * 50 = 250 and 200 + 3 * 40 = 320. Scenarios 1 and 4 have one sensor in tank 1 and pass
        // -1 for the second.
        for (int n = 0; n < steps; ++n)
            keys.insert(QStringLiteral("spill_%1").arg(n), tank1(n * 10, 100 + n * 50, scenario == 1 || scenario == 4 ? -1 : 200 + n * 40));
        // The counter is the index of the last recorded step and not the number of steps: 4 steps
        // store 3, and the resumed calibration stands at 4. Without steps both keys stay out of
        // the file.
        if (steps > 0) {
            keys.insert("calibrationStepCounter", steps - 1);
            keys.insert("spillCount", (steps - 1) * 10.0);
        }
        return keys;
    }

    // Writes to the calibration's own path before the window looks at it. A failed QVERIFY only
    // leaves this function, so resume() has to ask whether the test has failed.
    void store(const QJsonObject &keys)
    {
        QVERIFY(CalibrationStateFile(calibration()->stateFile().path()).add(keys));
    }

    // `keys` stored, then the offer of the stored calibration answered Yes,
    // and whatever follows.
    void resume(PromptScript &prompts, const QJsonObject &keys)
    {
        store(keys);
        if (QTest::currentTestFailed())
            return;
        // Put in front, so that the answers a test has given for later questions keep their order.
        prompts.answers.prepend(Prompt::Yes);
        emit window->calibrationGroupOpened();
    }

    // "Завершить тарировку" answered Yes, late: the calibration's ticks
    // read the sensors while the user reads the question.
    void finish(PromptScript &prompts)
    {
        prompts.answers.prepend(Prompt::Yes);
        auto *timer = calibration()->findChild<QTimer *>(QStringLiteral("calibrationTimer"));
        QSignalSpy ticks(timer, &QTimer::timeout);
        prompts.whileOpen = [&ticks, timer](const Prompt::Request &) {
            // Counting starts once the question is open, so earlier ticks do not count. With the
            // timer stopped there is nothing to wait for. Should three ticks not come within 10
            // seconds, this is only a warning and the question is answered anyway.
            ticks.clear();
            if (timer->isActive() && !QTest::qWaitFor([&ticks] { return ticks.count() >= 3; }, 10000))
                qWarning("The question was answered before the ticks came");
        };
        UserInput::click(ui()->goToReportPage);
        // The function stored there refers to the local spy, so it has to be gone before this
        // method returns.
        prompts.whileOpen = {};
    }

    // The chart has to be the first item of its layout. In tank 1's chart index 0 is the first
    // sensor's line and 1 the second's; tank 2's chart is read at index 0.
    QtCharts::QLineSeries *series(QLayout *layout, int index) const
    {
        auto *view = qobject_cast<QtCharts::QChartView *>(layout->itemAt(0)->widget());
        return qobject_cast<QtCharts::QLineSeries *>(view->chart()->series().at(index));
    }

    // The same path the constructor empties; the two have to change together.
    QString reports() const { return AppPaths::writablePath(QStringLiteral("calibration_reports")); }
    // Gives bare names in sorted order, without the folder, so a caller puts reports() in front to
    // open one.
    QStringList reportFiles(const char *pattern) const
    {
        return QDir(reports()).entryList({QLatin1String(pattern)}, QDir::Files, QDir::Name);
    }
    // The step to be recorded next. The stored key of the same name holds the last recorded one,
    // which is one less.
    int step() const { return calibration()->calibration().calibrationStepCounter; }

    // Local paths in the order in which the program asked to open them.
    QStringList opened;
};

} // namespace

class TestCalibrationEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void resumeIsRefusedBeyondTheDistance_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<QList<Prompt::Button>>("answers");
        QTest::addColumn<bool>("resumed");
        QTest::addColumn<bool>("fileKept");
        QTest::newRow("1 m") << 1.0 << QList<Prompt::Button>{} << true << true;
        QTest::newRow("just under 100 m") << 99.99 << QList<Prompt::Button>{} << true << true;
        // The answers listed are those after the offer, whose Yes comes from resume(). The refusal
        // is acknowledged with Ok, and the answer to the second question alone decides whether the
        // file stays.
        QTest::newRow("150 m, kept") << 150.0 << QList<Prompt::Button>{Prompt::Ok, Prompt::Cancel} << false << true;
        QTest::newRow("150 m, deleted") << 150.0 << QList<Prompt::Button>{Prompt::Ok, Prompt::Yes} << false << false;
    }
    void resumeIsRefusedBeyondTheDistance()
    {
        QFETCH(double, metres);
        QFETCH(QList<Prompt::Button>, answers);
        QFETCH(bool, resumed);
        QFETCH(bool, fileKept);
        EndRig rig;
        // Nine decimals keep the 1 cm that separates 99.99 m from 100 m. Six decimals can be off
        // by some 5 cm on the ground, enough to put the point on the other side of the limit.
        rig.ui()->lat_lbl->setText(QString::number(lat + northBy(metres), 'f', 9));
        PromptScript prompts(answers);
        rig.resume(prompts, rig.stored(1, 2));
        QCOMPARE(rig.calibration()->isRunning(), resumed);
        QCOMPARE(rig.calibration()->stateFile().exists(), fileKept);
        if (resumed) {
            QCOMPARE(prompts.asked.size(), 1);
            return;
        }
        // The offer, the refusal and the question about deleting the data; a resume that succeeds
        // asks the offer alone.
        QCOMPARE(prompts.asked.size(), 3);
        QCOMPARE(prompts.asked.at(1).text,
                 QStringLiteral("Координаты места тарирования сильно отличаются! Дальнейшее продолжение тарировки "
                                "невозможно!"));
        QCOMPARE(prompts.asked.at(2).text, QStringLiteral("Удалить все данные тарировки?"));
        QVERIFY(!rig.calibration()->stepDialog());
    }

    void resumeRebuildsTablesAndCharts()
    {
        EndRig rig;
        QJsonObject keys = rig.stored(2, 4);
        // The four rows would give 30. A different number with a fraction shows that the amount is
        // taken from its own key and is not cut to a whole number.
        keys.insert("spillCount", 12.5);
        PromptScript prompts;
        rig.resume(prompts, keys);
        QVERIFY(rig.calibration()->isRunning());
        QCOMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 4);
        QCOMPARE(rig.ui()->tank1CalibrationTable->item(3, 2)->text(), QStringLiteral("250"));
        QCOMPARE(rig.series(rig.ui()->tank1PlotLayout, 0)->count(), 4);
        QCOMPARE(rig.series(rig.ui()->tank1PlotLayout, 1)->count(), 4);
        // A point is the step's index against the level, here 200 + 3 * 40 for the second sensor.
        QCOMPARE(rig.series(rig.ui()->tank1PlotLayout, 1)->at(3), QPointF(3, 320));
        QCOMPARE(rig.step(), 4);
        QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(CALIBRATION_SUB_PAGE));
        QCOMPARE(rig.ui()->contrAgentLine->text(), QStringLiteral("Агро"));
        auto *timer = rig.calibration()->findChild<QTimer *>(QStringLiteral("calibrationTimer"));
        QVERIFY(timer->isActive());
        // This calibration with two sensors ticks every 2000 ms; the one with a single sensor in
        // fileWithoutStepsStartsAtTheEmptyTank() is expected to tick every 1000 ms.
        QCOMPARE(rig.calibration()->calibration().tankCalibrationTickMs, 2000);
        QVERIFY(!rig.ui()->endSpill->isEnabled());
        QCOMPARE(rig.calibration()->calibration().spillCount, 12.5);
    }

    void resumeOfTheSecondTank_data()
    {
        QTest::addColumn<int>("tank2Steps");
        QTest::addColumn<int>("nextStep");
        QTest::newRow("tank 2 under way") << 3 << 3;
        QTest::newRow("switched, no tank 2 step yet") << 0 << 0;
    }
    void resumeOfTheSecondTank()
    {
        QFETCH(int, tank2Steps);
        QFETCH(int, nextStep);
        EndRig rig;
        QJsonObject keys = rig.stored(4, 6);
        keys.insert("isTank2", true);
        for (int n = 0; n < tank2Steps; ++n)
            keys.insert(QStringLiteral("spill_t2_%1").arg(n), tank2(n * 5, 300 + n * 10));
        // Without tank 2 steps the keys of stored() remain, counter 5 and amount 50, both from
        // tank 1. The resume must not carry them over: it starts at step 0 with nothing poured.
        // With three steps the counter is 2, so the next step is 3 and the amount 2 * 5 = 10.
        if (tank2Steps > 0) {
            keys.insert("calibrationStepCounter", tank2Steps - 1);
            keys.insert("spillCount", (tank2Steps - 1) * 5.0);
        }
        PromptScript prompts;
        rig.resume(prompts, keys);
        QCOMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 6);
        QCOMPARE(rig.ui()->tank2CalibrationTable->rowCount(), tank2Steps);
        QCOMPARE(rig.series(rig.ui()->tank2PlotLayout, 0)->count(), tank2Steps);
        if (tank2Steps)
            QCOMPARE(rig.series(rig.ui()->tank2PlotLayout, 0)->at(2), QPointF(2, 320));
        QCOMPARE(rig.ui()->tabWidget->currentIndex(), 1);
        // While tank 2 is under way there is no way back to tank 1, and the button now ends tank
        // 2.
        QVERIFY(!rig.ui()->tabWidget->isTabEnabled(0));
        QVERIFY(rig.ui()->tabWidget->isTabEnabled(1));
        QCOMPARE(rig.ui()->goToReportPage->text(), QStringLiteral("Завершить тарировку бака 2"));
        QCOMPARE(rig.step(), nextStep);
        QCOMPARE(rig.calibration()->calibration().spillCount, tank2Steps ? 10.0 : 0.0);
    }

    // A count out of its bounds is refused at once with a short message: no
    // rows, no dialog, nothing runs, and the file stays for a look or a reset.
    void resumeRefusesCountsOutOfBounds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("problem");
        // The file has 3 steps. 30,000,000 fits an int and is refused by comparison with the
        // recorded steps; 2^31 is one above the largest int, 2147483647, and is refused for its
        // range. The pours are stored as text, so their number is too large only once it is read.
        QTest::newRow("step 30,000,000") << "calibrationStepCounter" << QJsonValue(30000000)
                                         << "Шаг 30000000 не записан в файле (записано шагов: 3).";
        // Whole numbers out of range say so (once they read "not a whole number").
        QTest::newRow("step 2^31") << "calibrationStepCounter" << QJsonValue(2147483648.0)
                                   << "Номер шага вне допустимого диапазона: \"2147483648\"";
        QTest::newRow("pours past the integers") << "calibrationTank1StepsLine" << QJsonValue("99999999999")
                                                 << "Число проливов вне допустимого диапазона: \"99999999999\"";
    }
    void resumeRefusesCountsOutOfBounds()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, problem);
        EndRig rig;
        QJsonObject keys = rig.stored(2, 3);
        keys.insert(key, value);
        PromptScript prompts;
        rig.resume(prompts, keys);
        // The offer and the refusal. Unlike the refusal for distance, this one does not go on to
        // ask about deleting the data.
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.at(1).title, QStringLiteral("Тарирование"));
        QCOMPARE(prompts.asked.at(1).text,
                 QStringLiteral("Сохранённую тарировку нельзя продолжить: файл состояния повреждён.\n") + problem);
        QVERIFY(!rig.calibration()->isRunning());
        QVERIFY(!rig.calibration()->stepDialog());
        QCOMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 0);
        QVERIFY(rig.calibration()->stateFile().exists());
    }

    // The state file keeps the source lists' texts in the language they were
    // shown in: the resume finds the sensor a text names in any of the
    // program's languages, and the next step takes that sensor's level. A
    // sensor the tracker no longer lists stops the resume with a word: it
    // would never give a level.
    void resumeFindsTheSourceByWhatItNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("entry"); // -1: refused
        // Entry 2 of the list is LLS1. Name and address both have to agree, while the word in
        // front of the address may be in another language. LLS1 at address 7 is therefore refused
        // although an LLS1 is listed.
        QTest::newRow("as shown") << "LLS1 (адр: 2)" << 2;
        QTest::newRow("stored in English") << "LLS1 (addr: 2)" << 2;
        QTest::newRow("stored in Spanish") << "LLS1 (dir: 2)" << 2;
        QTest::newRow("the sensor moved to another address") << "LLS1 (addr: 7)" << -1;
        QTest::newRow("a sensor the tracker does not list") << "LLS5 (адр: 9)" << -1;
        QTest::newRow("no source stored") << "" << -1;
    }
    void resumeFindsTheSourceByWhatItNames()
    {
        QFETCH(QString, source);
        QFETCH(int, entry);
        EndRig rig;
        QJsonObject keys = rig.stored(1, 2);
        keys.insert("fls1Source", source);
        keys.insert("calibrationTank1VolLine", "10");
        PromptScript prompts;
        rig.resume(prompts, keys);
        if (entry < 0) {
            QCOMPARE(prompts.asked.size(), 2);
            QCOMPARE(prompts.asked.at(1).title, QStringLiteral("Тарирование"));
            QCOMPARE(prompts.asked.at(1).text, QStringLiteral("Сохранённую тарировку нельзя продолжить: источника "
                                                              "данных ДУТ 1 «%1» нет в списке ДУТов терминала.")
                                                   .arg(source));
            QVERIFY(!rig.calibration()->isRunning());
            QVERIFY(!rig.calibration()->stepDialog());
            QVERIFY(rig.calibration()->stateFile().exists());
            return;
        }
        QVERIFY(rig.calibration()->isRunning());
        QCOMPARE(rig.ui()->fls1Source->currentIndex(), entry);
        // LLS0 reads 300, LLS1 777: the step is fixed at LLS1's level.
        WaitNextCalibrationForm *dialog = rig.calibration()->stepDialog();
        child<QCheckBox>(dialog, "insertValueCheckBox")->setChecked(true);
        QTimer readings;
        // Plays the tracker's answers, with both sensors in each and the same levels every time.
        // Had the resume picked the wrong sensor, the new row would show 300 and not 777.
        QObject::connect(&readings, &QTimer::timeout, [&rig] {
            emit rig.link()->fuelParams({{"0", "300", "20"}, {"1", "777", "21"}}, {}, {}, {}, {});
        });
        readings.start(2);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isLevelFixed(), 20000);
        readings.stop();
        UserInput::click(child<QPushButton>(dialog, "nextButton"));
        // Two rows came from the file, so the new one has index 2; column 2 is the first sensor's
        // level.
        QTRY_COMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 3);
        QCOMPARE(rig.ui()->tank1CalibrationTable->item(2, 2)->text(), QStringLiteral("777"));
    }

    // The second sensor's source is found the same way; it is needed only
    // when the calibration uses two sensors.
    void resumeFindsTheSecondSource()
    {
        EndRig rig;
        QJsonObject keys = rig.stored(2, 2);
        keys.insert("fls2Source", "LLS1 (addr: 2)");
        PromptScript prompts;
        rig.resume(prompts, keys);
        QVERIFY(rig.calibration()->isRunning());
        QCOMPARE(rig.ui()->fls2Source->currentIndex(), 2);
        // isRunning() is true from the first resume. Without closing the wizard, the last check
        // could pass whatever the second resume did.
        rig.calibration()->closeWizard();

        // Scenario 1 stores useFls2 as false, so a second source that is not listed must not stop
        // the resume.
        keys = rig.stored(1, 2);
        keys.insert("fls2Source", "LLS6 (addr: 9)"); // left from a choice undone
        rig.resume(prompts, keys);
        QVERIFY(rig.calibration()->isRunning());
    }

    // A stored calibration may have been left before its first step. The resume then stands at
    // step 0 with an empty table, and column 3, the second sensor's, is hidden because one sensor
    // is in use.
    void fileWithoutStepsStartsAtTheEmptyTank()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(1, 0));
        QVERIFY(rig.calibration()->isRunning());
        QCOMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 0);
        QCOMPARE(rig.step(), 0);
        QVERIFY(rig.ui()->tank1CalibrationTable->isColumnHidden(3));
        QCOMPARE(rig.calibration()->calibration().tankCalibrationTickMs, 1000);
    }

    // Five steps of one sensor end in the pictures and the two documents.
    void endWritesTheDocuments()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(1, 5));
        QVERIFY(!rig.ui()->exportCsvButton->isEnabled());
        // plot.png has to come from the end of the calibration; one already lying here would make
        // the check for it prove nothing.
        QFile::remove(rig.reports() + "/plot.png");
        rig.ui()->openPdfAfterSave->setChecked(true);
        rig.finish(prompts);
        QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERATE_REPORT_PAGE));
        QVERIFY(!rig.calibration()->isRunning());
        QCOMPARE(rig.reportFiles("*.png"), QStringList{"plot.png"});
        const QStringList pdfs = rig.reportFiles("*.pdf");
        QCOMPARE(pdfs.size(), 1);
        // The rest of the name is the date and time of writing, so only its start can be compared.
        // A/123 has lost its slash, and the empty installer leaves two underscores.
        QVERIFY(pdfs.first().startsWith("A123_Агро_Иванов__"));
        QCOMPARE(rig.opened, QStringList{rig.reports() + "/" + pdfs.first()});
        const QStringList csvs = rig.reportFiles("*.csv");
        QCOMPARE(csvs.size(), 1);
        const QJsonObject csv = ReportCheck::csv(rig.reports() + "/" + csvs.first());
        QVERIFY(csv.value("crc_ok").toBool());
        QCOMPARE(ReportCheck::fields(csv, 9), (QStringList{"40", "300"}));
        QVERIFY(rig.ui()->exportCsvButton->isEnabled());
        // Writing the documents does not delete the stored calibration; ending without a single
        // step does.
        QVERIFY(rig.calibration()->stateFile().exists());
        QCOMPARE(readSetting("App", "SpillDirPath").toString(), rig.reports());
        QString missing;
        // The end time is the text of the rig's time label, and 5 is the last step's number
        // counted from 1.
        QVERIFY2(ReportCheck::inOrder(ReportCheck::pdfText(rig.reports() + "/" + pdfs.first()),
                                      {"Время начала тарировки (UTC):", "14:07:09", "Время окончания тарировки (UTC):",
                                       "15:00:00", "5", "40", "300"},
                                      &missing),
                 qPrintable(missing));
        QVERIFY(!ReportCheck::run("/usr/bin/pdfimages", {"-list", rig.reports() + "/" + pdfs.first()})
                     .split('\n')
                     .filter(QRegularExpression("^\\s*\\d+\\s+\\d+\\s+image"))
                     .isEmpty());
    }

    // The documents carry the last cell the tracker was registered in: an
    // answer "not registered" after it leaves it in place, as the status
    // page keeps it.
    void documentsCarryTheLastValidCell()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(1, 5));
        // The result of netmon() is dereferenced at once, so both answers have to be readable
        // ones. The order matters: the answer without a cell comes last, and taking it over would
        // wipe the cell the checks look for.
        for (const char *answer : {"NETMON=1,Mcc=250,Mnc=2,Lac=7712,Cid=20517,RSSI=-67,Net=LTE", "NETMON=0"})
            emit rig.link()->updateLbsParams(*ModuleParse::netmon(QLatin1String(answer)));
        rig.finish(prompts);
        QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERATE_REPORT_PAGE));

        const QStringList csvs = rig.reportFiles("*.csv");
        QCOMPARE(csvs.size(), 1);
        const QJsonObject csv = ReportCheck::csv(rig.reports() + "/" + csvs.first());
        QVERIFY(csv.value("crc_ok").toBool());
        // Everything from field 2 to the end of the line is compared, so no further field may
        // follow the four of the cell.
        QCOMPARE(ReportCheck::fields(csv, 1).mid(2), (QStringList{"250", "2", "7712", "20517"}));
        const QStringList pdfs = rig.reportFiles("*.pdf");
        QCOMPARE(pdfs.size(), 1);
        QVERIFY(ReportCheck::pdfText(rig.reports() + "/" + pdfs.first())
                    .contains(QStringLiteral("MCC:250,MNC:2,LAC:7712,CID:20517")));
    }

    // The same button ends the tanks one after the other: the first Yes closes tank 1 and moves on
    // to tank 2, the second ends the calibration and writes the documents for both.
    void twoTanksEndWithBothPictures()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(4, 3));
        // Differs from the rig's 15:00:00, so that the time stored as tank 1's end can be told to
        // come from this moment.
        rig.ui()->time_lbl->setText(QStringLiteral("14:30:00"));
        rig.finish(prompts);
        // The first Yes switches to tank 2.
        QCOMPARE(rig.ui()->goToReportPage->text(), QStringLiteral("Завершить тарировку бака 2"));
        QCOMPARE(rig.ui()->tabWidget->currentIndex(), 1);
        QVERIFY(!rig.ui()->tabWidget->isTabEnabled(0));
        QCOMPARE(rig.step(), 0);
        // The switch has to be in the file as soon as it is made, so that a restart from here
        // resumes with tank 2.
        const QJsonObject stored = rig.calibration()->stateFile().read().value();
        QVERIFY(stored.value("isTank2").toBool());
        QCOMPARE(stored.value("reportEndTimeTank1").toString(), QStringLiteral("14:30:00"));
        QVERIFY(rig.reportFiles("*.pdf").isEmpty());

        // Ended before a tank 2 step: the documents still come, tank 1 stays.
        rig.finish(prompts);
        QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERATE_REPORT_PAGE));
        // Tank 2 gets its picture although it has no step, because the passport refers to both.
        QCOMPARE(rig.reportFiles("*.png"), (QStringList{"plot.png", "plot_t2.png"}));
        QVERIFY(rig.ui()->tabWidget->isTabEnabled(0));
        QCOMPARE(rig.ui()->goToReportPage->text(), QStringLiteral("Завершить тарировку"));
        QCOMPARE(rig.ui()->tank1CalibrationTable->rowCount(), 3);
        // value(0) gives an empty name when there is no PDF, so the check below fails in place of
        // a read past the list's end.
        const QString pdf = rig.reports() + "/" + rig.reportFiles("*.pdf").value(0);
        QString missing;
        QVERIFY2(ReportCheck::inOrder(ReportCheck::pdfText(pdf),
                                      {"Время окончания тарировки бака 1 (UTC):", "14:30:00", "БАК №1", "БАК №2"},
                                      &missing),
                 qPrintable(missing));
    }

    // With no step there is nothing to document: ending drops the state file, writes nothing into
    // the folder and goes back to the status page. A No to the question leaves the calibration
    // running.
    void endBeforeTheFirstStepClosesTheWizard()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(1, 0));
        prompts.answers = {Prompt::No};
        UserInput::click(rig.ui()->goToReportPage);
        QVERIFY(rig.calibration()->isRunning());
        // Starts the count anew, so the 2 expected below are the question from finish() and the
        // message after it.
        prompts.asked.clear();
        rig.finish(prompts);
        QVERIFY(!rig.calibration()->isRunning());
        QVERIFY(!rig.calibration()->stateFile().exists());
        QCOMPARE(rig.ui()->stackedWidget->currentIndex(), int(STATUS_PAGE));
        QVERIFY(rig.reportFiles("*").isEmpty());
        // The installer is told why no passport came, once back on the status page.
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.last().text,
                 QStringLiteral("Тарировка завершена без единого пролива: паспорт и файл CSV не созданы, "
                                "данные тарировки удалены."));
    }

    // Two ESCORT sensors get their smoothing back, sensor 2 first, after one
    // smoothing dialog; then the documents follow.
    void smoothingIsRestoredBeforeTheDocuments()
    {
        EndRig rig;
        // The sensors on the simulated bus have the addresses 1 and 2 that the stored keys name,
        // so what is sent to restore the smoothing finds them.
        rig.tracker.flsBus.addSensor("number=0,address=1,serial=111,fw=207,model=2,level=500");
        rig.tracker.flsBus.addSensor("number=1,address=2,serial=222,fw=207,model=2,level=700");
        QJsonObject keys = rig.stored(2, 3);
        // The prefix keeps the two sensors' keys apart in one object. Level 3 is the smoothing
        // each is to get back.
        for (const char *prefix : {"fls1", "fls2"}) {
            FLS_PARAMS sensor;
            sensor.isEscort = true;
            sensor.adr = QLatin1String(prefix) == QLatin1String("fls1") ? 1 : 2;
            sensor.smoothLevel = 3;
            keys = CalibrationState::merged(keys, CalibrationState::sensorKeys(QLatin1String(prefix), sensor));
        }
        PromptScript prompts;
        rig.resume(prompts, keys);
        // Drops what has gone over the wire so far, so that the frames taken later belong to the
        // end of the calibration.
        rig.takeWire();
        int dialogs = 0;
        QTimer closer;
        // A modal dialog holds up finish() until it is closed, so the closing has to come from a
        // timer that runs in the dialog's own event loop. The dialog is rejected, and the
        // documents are still expected.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *form = qobject_cast<SmoothingSetupForm *>(QApplication::activeModalWidget())) {
                ++dialogs;
                form->reject();
            }
        });
        closer.start(5);
        rig.finish(prompts);
        // Restoring goes over the wire and may go on after finish() has returned, so the report
        // page is waited for.
        QTRY_COMPARE(rig.ui()->stackedWidget->currentIndex(), int(GENERATE_REPORT_PAGE));
        QCOMPARE(dialogs, 1);
        QStringList writes;
        for (const QString &line : rig.takeWire())
            if (line.startsWith("S485"))
                writes << line;
        // The sensor address is the first byte of the ESCORT frame.
        QVERIFY2(writes.size() >= 2, qPrintable(writes.join('\n')));
        // The frame with 02 belongs to sensor 2 and has to be the first, the one with 01 to sensor
        // 1 and has to be the last. The size check before it keeps first() and last() off an empty
        // list.
        QVERIFY2(writes.first().contains(":3102") && writes.last().contains(":3101"), qPrintable(writes.join('\n')));
        QCOMPARE(rig.reportFiles("*.csv").size(), 1);
    }

    // A picture the disk cuts short leaves the one of the calibration before
    // as it was, and says why it was not written.
    void plotCutShortKeepsTheEarlierOne()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(1, 5));
        const QString plot = rig.reports() + "/plot.png";
        // The rig's constructor removed the folder, and QFile does not create one.
        QVERIFY(QDir().mkpath(rig.reports()));
        // 100 bytes that are no picture: if they read back unchanged, nothing has written to the
        // file.
        const QByteArray earlier(100, 'p');
        QFile old(plot);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
        old.close();
        {
            // The limit holds for this block only. The earlier file is written before it and read
            // back after it, so neither is affected.
            const FileSizeLimit limit(1024); // far less than a chart's picture
            rig.finish(prompts);
        }
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), earlier);
        bool reported = false;
        // Other files can fail under the same limit, so every request is looked at and not just
        // the last. Behind the path a colon has to follow, with the reason after it.
        for (const Prompt::Request &request : prompts.asked)
            reported |= request.text.startsWith(QStringLiteral("Не удалось записать файл ")
                                                + QDir::toNativeSeparators(plot) + QStringLiteral(": "));
        QVERIFY(reported);
    }

    void unwritableFolderIsReportedAndNothingOpened()
    {
        EndRig rig;
        PromptScript prompts;
        rig.resume(prompts, rig.stored(1, 3));
        // A value to recognise later: a folder that could not take the files must not replace the
        // remembered one.
        writeSetting("App", "SpillDirPath", "/kept");
        QDir(rig.reports()).removeRecursively();
        // A plain file of that name prevents both creating the folder and writing into it,
        // whatever rights the user has; a read-only folder would not stop root.
        QFile blocker(rig.reports());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
        blocker.close();
        rig.ui()->openPdfAfterSave->setChecked(true);
        rig.finish(prompts);
        // Removed before the checks, since a failed check leaves the test at once. The next rig
        // clears a folder of this name but not a plain file.
        QFile::remove(rig.reports());
        QVERIFY(rig.opened.isEmpty());
        QCOMPARE(readSetting("App", "SpillDirPath").toString(), QStringLiteral("/kept"));
        QVERIFY(!rig.ui()->exportCsvButton->isEnabled());
        int reported = 0;
        for (const Prompt::Request &request : prompts.asked)
            reported += request.text.startsWith(QStringLiteral("Не удалось записать файл "));
        // A failure must not end at the first file: at least two of them have to be reported, each
        // with its own message.
        QVERIFY(reported >= 2);
    }
};

QTEST_MAIN(TestCalibrationEnd)
#include "tst_calibrationend.moc"
