#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct CalibrationDocInput;

// The calibration CSV file: UTF-8, CR LF, ";" after every header field, a
// first line with the CRC-32 of the rest.
namespace CalibrationCsv {

// Everything after the check line.
QByteArray body(const CalibrationDocInput &input);
// The check line and the body.
QByteArray file(const CalibrationDocInput &input);
// vehicle_contractor_installer1_installer2_yyyy.MM.dd_hh-mm.csv without the
// characters other systems refuse.
QString fileName(const CalibrationDocInput &input, const QDateTime &now);
// The total pour time of line 3, in seconds.
int totalPourSeconds(const CalibrationDocInput &input);

} // namespace CalibrationCsv
