#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

// The program's message handler. With "-log" every message goes to standard
// error and, one flushed line each, to the day's log file; with "-console" it
// is shown in colour in the debug console (through the console sink). A message may end with a colour
// tag "/C:<n>" that picks the console colour; the tag never reaches any output.
namespace Logging {

struct TaggedMessage
{
    int colourTag = 0;    // number of the first tag, 0 without one
    QString text;         // the message with every tag removed
};

TaggedMessage splitColourTag(const QString &message);
// The text with every control character written visibly: CR, LF, tab, ESC
// and NUL as \r, \n, \t, \e and \0, the others as \xNN. Messages carry
// text from the tracker, a server or a file: escaped, one message stays one
// line of the log and cannot pass for another entry or drive a terminal.
QString escapeControls(const QString &text);
QString consoleColour(int colourTag);
// One console paragraph; the text is escaped, so it always shows literally.
QString consoleHtml(const QString &colour, const QString &text);
// "LogDebug[dd.MM.yyyy hh:mm:ss.zzz]: text" and the like, without line end;
// empty for a kind the log does not know.
QString logFileLine(QtMsgType type, const QDateTime &time, const QString &text);

// Logs/orvik7xx_<dd.MM.yyyy>.log under the writable root.
QString logFilePath(const QDate &date);
// Opens the day's file for appending (the folder is created when missing);
// false when that fails, with the reason in *error. Opening again while a
// file is open changes nothing.
bool openLogFile(const QString &path, QString *error = nullptr);
bool isLoggingToFile();
void closeLogFile();
// The day's file is moved aside to "<name>.1" once it reaches this size
// (RotatingLogFile::defaultMaxBytes unless set), so a chatty tracker cannot
// fill the disk.
void setMaxLogFileBytes(qint64 maxBytes);

// Receives every console line (consoleHtml) in the thread that logged it;
// an empty sink removes it. The window's debug console installs one
// (shell/debugconsole.h).
using ConsoleSink = std::function<void(const QString &html)>;
void setConsoleSink(ConsoleSink sink);

// Told once per log file, in the thread that logged, when a line cannot be
// written (the program's folder full or gone): the file and the reason in
// the user's words. The line is not left cut in the file; later lines are
// tried again. An empty handler removes it.
using WriteFailureHandler = std::function<void(const QString &path, const QString &reason)>;
void setWriteFailureHandler(WriteFailureHandler handler);

void logMessageHandler(QtMsgType type, const QMessageLogContext &context,
                       const QString &message);

} // namespace Logging
