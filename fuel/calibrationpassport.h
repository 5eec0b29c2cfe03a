#pragma once

#include "fuel/flsparams.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Everything the calibration passport and the calibration CSV file print,
// read from the wizard at the moment the documents are made.
struct CalibrationDocInput
{
    int scenario = 0;

    // Job data (page 15).
    QString contrAgent, customer, postCustomer, installer1, installer2;
    QString vehicleBrand, vehicleModel, vehicleNum;

    // Tanks and sensors (page 16).
    bool useTank2 = false;
    bool useFls2 = false;
    bool amountType = false;
    QString volTank1, volTank2;
    QString fls1Model, fls2Model; // texts of the model lists
    QString fls1Sn, fls2Sn;       // texts of the serial fields
    int flsManufacturer = 0;      // 1: Italon
    FLS_PARAMS fls1, fls2;

    // Report texts of the run.
    QString reportDate;       // "yyyyMMdd"
    QString reportDateForCsv; // "yyyyMMddhhmmss"
    QString startTime1, endTime1, startTime2, endTime2;
    QString lat, lon, fuelTemperature;
    QString mcc = QStringLiteral("0"), mnc = QStringLiteral("0"), lac = QStringLiteral("0"),
            cid = QStringLiteral("0");

    // The tracker: its present time label, serial number and firmware.
    QString trackerTime, trackerSn, trackerFw;

    // The step tables as they show (seven cells, six in the tank 2 table).
    QVector<QStringList> tank1Rows, tank2Rows;
    bool tank2Shown = false; // the calibration page shows the tank 2 tab
    QString plotFolder;      // holds plot.png and plot_t2.png

    QString version, buildDate;
};

namespace CalibrationPassport {

// The passport as HTML. Sets the mode letters of the two sensor records,
// which the CSV file written after it reads.
QString html(CalibrationDocInput &input);
// vehicle_contractor_installer1_installer2_yyyy.MM.dd_hh-mm.pdf, a plain base name.
QString fileName(const CalibrationDocInput &input, const QDateTime &now);

// Derived values, shared with the CSV file.
QString pourTime(const QVector<QStringList> &rows, int column);
QString bothTanksVolume(const QString &volume1, const QString &volume2);

} // namespace CalibrationPassport
