/*
 * Builds the console page's file names, start folder and batch line from plain values, without
 * showing a dialog or writing a file.
 */
#include "shell/consolefiles.h"

#include <QDir>

namespace ConsoleFiles {

namespace {
const QString kStampFormat = QStringLiteral("dd.MM.yyyy_hh-mm");
} // namespace

QString commandListLine(const QByteArray &fileContents)
{
    QString line = QString::fromUtf8(fileContents);
    // Carriage returns go first, so a Windows line end gives one "|". A file without a final line
    // feed gets none at its end: "A\nB" becomes "A|B".
    line.remove(QLatin1Char('\r'));
    line.replace(QLatin1Char('\n'), QLatin1Char('|'));
    return line;
}

QString consoleLogName(const QDateTime &at)
{
    return QStringLiteral("console_log_") + at.toString(kStampFormat) + QStringLiteral(".log");
}

QString rawLogName(const QDateTime &at)
{
    return QStringLiteral("console_bin_log_") + at.toString(kStampFormat) + QStringLiteral(".log");
}

QString startFolder(const QString &remembered)
{
    if (remembered.isEmpty() || !QDir(remembered).exists())
        return QString();
    return remembered;
}

} // namespace ConsoleFiles
