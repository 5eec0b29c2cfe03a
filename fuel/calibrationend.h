#pragma once

#include "fuel/calibrationpassport.h"
#include "fuel/calibrationwizardparts.h"

#include "form/pageview.h"
#include "form/pagewidgets/calibrationreportpage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/generalinfopage.h"
#include "form/pagewidgets/tankandflspage.h"
#include "form/pagewidgets/tankcalibrationpage.h"
#include "shell/featurecontroller.h"

#include <QObject>

class FuelSensorController;
class TankCalibrationController;

// The end of a tank calibration: "Завершить тарировку" (in the two-tank
// scenario first the switch to tank 2), the smoothing set back sensor by
// sensor, the charts saved as pictures, the passport (PDF) and the CSV file
// written into calibration_reports, the report page, and the export buttons
// of that page.
class CalibrationEnd : public QObject
{
    Q_OBJECT

public:
    CalibrationEnd(const WindowContext &context, TankCalibrationController &wizard, FuelSensorController &fuelSensors,
                   const CalibrationWizardParts &parts);

    // "Завершить тарировку": asks, then closes the wizard (before the first
    // step, once the sensors have their smoothing back), switches to tank 2
    // or ends the calibration.
    void onGoToReportPage();
    // The end; again after each restoring smoothing answer.
    void endingCalibration();
    // A smoothing answer handed back: the end goes on while the calibration
    // still runs (a late answer after it is ignored).
    void continueEnding();

    // The documents. With a folder they are written there under their
    // composed names; without one the installer chooses the file. False
    // when nothing was written.
    bool createCalibrationReport(const QString &folder);
    bool createCsvFiles(const QString &folder);
    // "Выгрузить в CSV": the file written at the end of this run, unchanged.
    void exportCsv();

    // The documents' data as the wizard shows it now.
    CalibrationDocInput documentInput() const;
    const QByteArray &csvData() const { return calibrationCsvData; }

private:
    bool tank2Shown() const;
    void switchToTank2();
    bool restoreSmoothing(bool askFirst);
    void savePlots(const QString &folder);
    QString chooseSavePath(const QString &caption, const QString &fileName, const QString &filter) const;

    MainWindow *window;
    const PageView<TankAndFlsPageWidgets, TankCalibrationPageWidgets, CalibrationReportPageWidgets,
                   GeneralInfoPageWidgets, FrameWidgets> ui;
    TankCalibrationController &wizard;
    FuelSensorController &fuelSensors;
    CalibrationWizardParts parts;
    QByteArray calibrationCsvData;
    bool closingEarly = false; // ended before its first step: no documents, the wizard closes
    bool smoothingChosen = false; // the installer has closed the smoothing dialog of this end
};
