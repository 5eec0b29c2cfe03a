#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The files of the console page, without widgets.
namespace ConsoleFiles {

// A command-list file as the one line the tracker takes as a batch: carriage
// returns dropped, every line feed turned into "|" ("A\r\nB\r\n" -> "A|B|").
QString commandListLine(const QByteArray &fileContents);

// Proposed names: "console_log_" / "console_bin_log_" + "dd.MM.yyyy_hh-mm" + ".log".
QString consoleLogName(const QDateTime &at);
QString rawLogName(const QDateTime &at);

// The folder a save dialog starts in: the remembered one while it exists,
// else empty (the dialog's own default).
QString startFolder(const QString &remembered);

} // namespace ConsoleFiles
