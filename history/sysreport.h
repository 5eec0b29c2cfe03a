#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

// One row of the system report: the icon's resource path, parameter,
// result, note and recommendation.
struct SYS_REP_PARAMS
{
    QString icon;
    QString parameter;
    QString result;
    QString note;
    QString recommendation;
};

// A row of the check-list table as the outputs read it: a cell without an
// item is absent.
struct SysReportLine
{
    QString icon;
    std::optional<QString> parameter;
    std::optional<QString> result;
    std::optional<QString> note;
    std::optional<QString> recommendation;
};

// The system report as HTML (printed to PDF) and as CSV with a CRC-32 first
// line. Texts from the tracker are escaped before they enter the HTML.
namespace SysReport {

QString head(const QDate &today);
QString tableOpening();
QString titleRow(const SYS_REP_PARAMS &titles);
QString row(const SYS_REP_PARAMS &row);
QString tail(const QString &version, const QString &buildDate);

// The whole document: head, table opening, title row, one row per line, tail.
QString html(const QVector<SysReportLine> &lines, const QDate &today, const QString &version,
             const QString &buildDate);

// "<CRC-32 of the body>;" CR LF, then per line with a parameter and a result:
// parameter;"result with its line breaks as commas";note CR LF.
QByteArray csv(const QVector<SysReportLine> &lines);

// <model>_<serial>_<yyyy.MM.dd_hh-mm>.pdf, every part a safe file name.
QString pdfFileName(const QString &model, const QString &serial, const QDateTime &now);
// <IMEI>_system_report_<yyyy.MM.dd_hh-mm>.csv
QString csvFileName(const QString &imei, const QDateTime &now);

// Text from outside made fit to be part of one file name: path separators,
// characters other systems forbid and control characters become "_".
QString safeNamePart(const QString &text);

// Prints the HTML onto an A4 page PDF (no margins) at path, written whole
// or not at all. False with the reason in *error.
bool printPdf(const QString &html, const QString &path, QString *error);

} // namespace SysReport
