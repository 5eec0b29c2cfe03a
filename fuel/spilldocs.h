#pragma once

#include "fuel/flsparams.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// Everything the control spill passport and CSV file print, read from the
// spill pages at the moment the documents are made.
struct SpillDocInput
{
    QString contrAgent, customer, postCustomer, installer1, installer2;
    QString vehicleBrand, vehicleModel, vehicleNum;
    QString volTank;
    bool useFls2 = false;
    bool drain = true;
    QString fls1Model, fls2Model; // texts of the spill page's model lists
    QString fls1Sn, fls2Sn;       // the spill page's serial fields
    int flsManufacturer = 0;      // 1: Italon
    FLS_PARAMS fls1, fls2;

    QString reportDate, reportDateForCsv, startTime, endTime, lat, lon;
    QString mcc = QStringLiteral("0"), mnc = QStringLiteral("0"), lac = QStringLiteral("0"),
            cid = QStringLiteral("0");
    QString trackerTime, trackerSn, trackerFw;
    double tankDeviation = 0; // percent of the tank
    QVector<QStringList> rows; // the seven cells of each spill table row

    QString version, buildDate;
};

namespace SpillPassport {
// The passport as HTML; sets the sensors' mode letters.
QString html(SpillDocInput &input);
// "Паспорт_контрольного_пролива_" + vehicle, contractor, installers, stamp ".pdf", a plain base name.
QString fileName(const SpillDocInput &input, const QDateTime &now);
// The colour of the tank deviation: red beyond 1.5 %.
QString deviationColour(double percent);
} // namespace SpillPassport

namespace SpillCsv {
QByteArray body(const SpillDocInput &input);
QByteArray file(const SpillDocInput &input);
QString fileName(const SpillDocInput &input, const QDateTime &now);
} // namespace SpillCsv
