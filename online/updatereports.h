#pragma once

#include <QCoreApplication>
#include <QString>

// What the window tells the user about an update check and an offer.
namespace UpdateReports {

struct Report
{
    enum class Kind { None, Information, Warning, Critical };
    Kind kind = Kind::None;
    QString text;
    bool unreachable = false; // also shown in the status line, red
};

// The box for an end code of a check asked for by the user; codes other
// than 0, 1 and 2, and automatic checks, report nothing.
Report forEndCode(int code, bool askedByUser);
bool endsReport(int code);

// The offer's rich text with the change list link "conf7xx".
QString offerText(const QString &version, qint64 size);

QString checkTitle();
QString offerTitle();

} // namespace UpdateReports
