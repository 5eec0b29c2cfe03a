#pragma once

#include "commands/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Pure parsing of the modem, network, fuel sensor report and black-box
// answers. Nothing is returned when the answer lacks its keyword.
namespace ModuleParse {

std::optional<LBS_PARAMS> netmon(const QString &answer);
std::optional<MODEM_STATUS> gsmStatus(const QString &answer);
std::optional<QList<LLS_REPORT>> llsReport(const QString &answer);
// A serial number of the sensor report: six digits at least ("42" -> "000042");
// empty and "0" stay as they are.
QString normalisedSerial(const QString &serial);
std::optional<BBOX_PARAMS> bboxParams(const QString &answer);
std::optional<BBOX_REC_COUNTS> bboxCounts(const QString &answer);
std::optional<QStringList> historyHeader(const QString &answer);
std::optional<QStringList> historyRecords(const QString &answer);
// The system report batch "GSMMODULE|NAVMODULE|ICCID|IMSI|NETWORK|NETMON|UPTIME".
NET_INFO networkInfo(const QString &answer);

} // namespace ModuleParse
