/*
 * Builds the calibration CSV in memory from one document input: header lines first, then a row for
 * each step of tank 1, and last the check line put in front of the finished body. Nothing is
 * written to disk here; the caller gets the bytes and a proposed file name.
 */
#include "fuel/calibrationcsv.h"

#include "fuel/calibrationpassport.h"
#include "fuel/passportpieces.h"

#include <QTime>

namespace CalibrationCsv {

namespace {

using namespace PassportPieces;

// Type and serial number reported by the sensor win over those typed on the page. The block has
// nine fields even when some are empty, so a second sensor starts at the tenth.
QStringList sensorBlock(const FLS_PARAMS &sensor, const QString &modelText, const QString &serialText)
{
    return {sensor.type.isEmpty() ? modelText : sensor.type,
            sensor.sn.isEmpty() ? serialText : sensor.sn,
            sensor.fwText,
            QString::number(sensor.inNum),
            QString::number(quint16(sensor.adr)),
            QString::number(sensor.minLevel),
            QString::number(sensor.maxLevel),
            sensor.smoothTypeText,
            QString::number(sensor.smoothLevel)};
}

QStringList dataRow(const CalibrationDocInput &in, int row)
{
    // The row index must exist in tank 1's table. Missing columns read as empty text through
    // value(), so a short row keeps its field count.
    const QStringList &tank1 = in.tank1Rows.at(row);
    switch (in.scenario) {
    case 1:
        return {tank1.value(0), tank1.value(2)};
    case 2:
    case 3:
    case 5:
    case 6:
        return {tank1.value(1), tank1.value(2), tank1.value(3), tank1.value(4)};
    case 4: {
        // A tank 2 table shorter than tank 1's leaves its fields empty.
        const QStringList tank2 = in.tank2Rows.value(row);
        return {tank1.value(0), tank1.value(2), tank2.value(0), tank2.value(3)};
    }
    // An unknown scenario gives no fields, and body() then writes no line for the row.
    default:
        return {};
    }
}

} // namespace

int totalPourSeconds(const CalibrationDocInput &in)
{
    int seconds = 0;
    for (const QStringList &row : in.tank1Rows)
        seconds += pourSeconds(row.value(5), false);
    return seconds;
}

QByteArray body(const CalibrationDocInput &in)
{
    // A time of "12:34:56" is appended to the date as "123456"; a time that does not parse leaves
    // the date alone.
    const QTime now = QTime::fromString(in.trackerTime, QStringLiteral("hh:mm:ss"));
    const QString trackerStamp = in.reportDate + (now.isValid() ? now.toString(QStringLiteral("hhmmss")) : QString());
    QByteArray text;
    text += csvHeaderLine({in.useFls2 ? QStringLiteral("2") : QStringLiteral("1"),
                           in.amountType ? QStringLiteral("s") : QStringLiteral("a"),
                           QString::number(in.fls1.temperature)});
    text += csvHeaderLine({in.lat, in.lon, in.mcc, in.mnc, in.lac, in.cid});
    text += csvHeaderLine({in.reportDateForCsv, trackerStamp, QString::number(totalPourSeconds(in))});
    text += csvHeaderLine({in.trackerSn, in.trackerFw, in.version});
    QStringList sensors = sensorBlock(in.fls1, in.fls1Model, in.fls1Sn);
    if (in.useFls2)
        sensors += sensorBlock(in.fls2, in.fls2Model, in.fls2Sn);
    text += csvHeaderLine(sensors);
    for (int row = 0; row < in.tank1Rows.size(); ++row) {
        const QStringList fields = dataRow(in, row);
        if (!fields.isEmpty())
            text += csvDataRow(fields);
    }
    return text;
}

QByteArray file(const CalibrationDocInput &in)
{
    // The check line covers the finished body, so the body must not change afterwards.
    return withCheckLine(body(in));
}

QString fileName(const CalibrationDocInput &in, const QDateTime &now)
{
    return csvFileName(QStringList{in.vehicleNum, in.contrAgent, in.installer1, in.installer2, stamp(now)}.join(
                           QLatin1Char('_'))
                       + QStringLiteral(".csv"));
}

} // namespace CalibrationCsv
