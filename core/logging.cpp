/*
 * Takes each Qt message, strips its colour tags, makes control characters visible and hands it to
 * the console sink, then to standard error and the log file while file logging is on.
 * logMessageHandler() drives this; the small text functions it uses keep no state of their own.
 * The file, the sink, the failure handler and their flags are shared by all threads and guarded by
 * outputLock. The sink and the failure handler are copied under that lock and called after it is
 * released, so they may call this module's functions.
 */
#include "core/logging.h"

#include "core/apppaths.h"
#include "core/rotatinglogfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Logging {
namespace {

struct ColourEntry
{
    int tag;
    const char *colour;
};

constexpr ColourEntry kColours[] = {
    {2, "#007F0E"},  {8, "#404040"},  {9, "#0000FF"},  {10, "#00FF00"},
    {12, "#FF0000"}, {13, "#FF00FF"}, {14, "#FFFF00"}, {15, "#FFFFFF"},
    {16, "#FF6A00"}, {17, "#FF3292"}, {18, "#00FFFF"},
};
constexpr char kDefaultColour[] = "#C0C0C0";

// How one message type is labelled in the file and on standard error, and whether its source
// position is printed as well.
struct LogLinePrefix
{
    QtMsgType type;
    const char *logPrefix;
    const char *stderrPrefix;
    bool withContext;
};

constexpr LogLinePrefix kPrefixes[] = {
    {QtDebugMsg, "LogDebug", "Debug", false},
    {QtWarningMsg, "LogWarning", "Warning", true},
    {QtCriticalMsg, "LogCritical", "Critical", true},
    {QtFatalMsg, "LogFatal", "Fatal", true},
    {QtInfoMsg, "LogInfo", "Info", true},
};

// Null for a type missing from the table; callers must check, and such a message reaches neither
// the file nor standard error.
const LogLinePrefix *prefixFor(QtMsgType type)
{
    for (const LogLinePrefix &prefix : kPrefixes) {
        if (prefix.type == type)
            return &prefix;
    }
    return nullptr;
}

const QRegularExpression &colourTagPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(/C:\\d+)"));
    return pattern;
}

// One mutex serialises standard error, the log file and the console sink.
QMutex outputLock;
RotatingLogFile logFile;
bool logToFile = false;
ConsoleSink consoleSink;
WriteFailureHandler writeFailureHandler;
// Keeps a full disk from raising one notice per message; openLogFile() clears it for the next
// file.
bool writeFailureTold = false;

// Set while this thread is inside the handler: a message raised by the
// handler's own work is not fed back into it.
thread_local bool insideHandler = false;

// The lock covers the copy of the sink, not the call. QMutex is not recursive here, so a sink that
// called setConsoleSink() under the lock would block itself.
void appendToConsole(const QString &html)
{
    ConsoleSink sink;
    {
        QMutexLocker locker(&outputLock);
        sink = consoleSink;
    }
    if (sink)
        sink(html);
}

void writeStandardError(const LogLinePrefix &prefix, const QByteArray &text,
                        const QMessageLogContext &context)
{
    if (prefix.withContext) {
        // Qt leaves file and function null when the build records no message context, and a null
        // pointer must not reach %s.
        std::fprintf(stderr, "%s: %s (%s:%u, %s)\n", prefix.stderrPrefix, text.constData(),
                     context.file ? context.file : "", unsigned(context.line),
                     context.function ? context.function : "");
    } else {
        std::fprintf(stderr, "%s: %s\n", prefix.stderrPrefix, text.constData());
    }
}

} // namespace

TaggedMessage splitColourTag(const QString &message)
{
    TaggedMessage result;
    const QRegularExpressionMatch match = colourTagPattern().match(message);
    // The first tag picks the colour, but all of them are removed. For "Lost /C:12" the capture is
    // "/C:12", mid(3) leaves "12", and the text keeps its trailing space. A number too large for
    // int gives 0, like no tag.
    if (match.hasMatch())
        result.colourTag = match.captured(1).mid(3).toInt();
    result.text = message;
    result.text.remove(colourTagPattern());
    return result;
}

QString escapeControls(const QString &text)
{
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;

    struct Named
    {
        ushort code;
        const char *shown;
    };
    static const Named named[] = {
        {'\r', "\\r"}, {'\n', "\\n"}, {'\t', "\\t"}, {0x1B, "\\e"}, {0, "\\0"},
    };
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!isControl(c)) {
            escaped.append(c);
            continue;
        }
        const auto row = std::find_if(std::begin(named), std::end(named),
                                      [c](const Named &n) { return n.code == c.unicode(); });
        // Controls without a short name fall back to two hex digits: the bell character, code 7,
        // is written as \x07.
        if (row != std::end(named))
            escaped.append(QLatin1String(row->shown));
        else
            escaped.append(QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')));
    }
    return escaped;
}

QString consoleColour(int colourTag)
{
    for (const ColourEntry &entry : kColours) {
        if (entry.tag == colourTag)
            return QLatin1String(entry.colour);
    }
    // Tag 0, which stands for an untagged message, has no entry, so ordinary messages get this
    // colour, as do unknown tags.
    return QLatin1String(kDefaultColour);
}

QString consoleHtml(const QString &colour, const QString &text)
{
    // Both values go in with one arg() call. Chained calls would search the inserted text again
    // and replace a "%1" that the message itself contains.
    return QStringLiteral("<font color=%1>%2</font>").arg(colour, text.toHtmlEscaped());
}

QString logFileLine(QtMsgType type, const QDateTime &time, const QString &text)
{
    const LogLinePrefix *prefix = prefixFor(type);
    if (!prefix)
        return QString();
    const QString stamp = QLatin1Char('[') + time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"))
                          + QLatin1Char(']');
    return QStringLiteral("%1%2: %3").arg(QLatin1String(prefix->logPrefix), stamp, text);
}

QString logFilePath(const QDate &date)
{
    return QDir(AppPaths::logsDir())
        .filePath(QStringLiteral("orvik7xx_") + date.toString(QStringLiteral("dd.MM.yyyy"))
                  + QStringLiteral(".log"));
}

bool openLogFile(const QString &path, QString *error)
{
    QMutexLocker locker(&outputLock);
    // The path is not compared with the open one: to move to another day's file, call
    // closeLogFile() first.
    if (logFile.isOpen())
        return logToFile;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("the folder %1 cannot be created").arg(folder);
        return false;
    }
    if (!logFile.open(path, true)) {
        if (error)
            *error = logFile.errorString();
        return false;
    }
    logToFile = true;
    writeFailureTold = false;
    return true;
}

bool isLoggingToFile()
{
    QMutexLocker locker(&outputLock);
    return logToFile;
}

void closeLogFile()
{
    QMutexLocker locker(&outputLock);
    if (!logFile.isOpen())
        return;
    logFile.close();
    logToFile = false;
}

void setMaxLogFileBytes(qint64 maxBytes)
{
    QMutexLocker locker(&outputLock);
    logFile.setMaxBytes(maxBytes);
}

void setConsoleSink(ConsoleSink sink)
{
    QMutexLocker locker(&outputLock);
    // A thread that copied the previous sink just before this may still call it once afterwards,
    // so whatever the sink captures has to stay valid that long.
    consoleSink = std::move(sink);
}

void setWriteFailureHandler(WriteFailureHandler handler)
{
    QMutexLocker locker(&outputLock);
    writeFailureHandler = std::move(handler);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The flag belongs to the thread, so messages from other threads still take the full path.
    // Without this check a sink that logs would call itself without end.
    if (insideHandler) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    insideHandler = true;

    TaggedMessage tagged = splitColourTag(message);
    tagged.text = escapeControls(tagged.text);
    // The console is served first and does not depend on the log file being open.
    appendToConsole(consoleHtml(consoleColour(tagged.colourTag), tagged.text));

    // Filled under the lock and used after it, so that the failure handler runs with the mutex
    // free.
    WriteFailureHandler tell;
    QString failedPath;
    QString failure;
    {
        QMutexLocker locker(&outputLock);
        const LogLinePrefix *prefix = prefixFor(type);
        // Standard error goes together with the file: once logToFile is false, neither gets the
        // message.
        if (logToFile && prefix) {
            writeStandardError(*prefix, tagged.text.toLocal8Bit(), context);
            // Each line is on disk when the handler returns (a fatal one before the abort).
            if (!logFile.write(logFileLine(type, QDateTime::currentDateTime(), tagged.text).toUtf8() + '\n')) {
                if (!writeFailureTold) {
                    writeFailureTold = true;
                    tell = writeFailureHandler;
                    failedPath = logFile.fileName();
                    failure = logFile.lastFailure();
                    std::fprintf(stderr, "The log file cannot be written: %s\n", failure.toLocal8Bit().constData());
                }
                // A failed write can leave the file closed. Logging then ends until openLogFile()
                // succeeds again; if the file is still open, the next message is tried as usual.
                if (!logFile.isOpen()) {
                    std::fprintf(stderr, "The log file can no longer be written; logging to it ends\n");
                    logToFile = false;
                }
            }
            // Ends the process with the lock still held, so no other thread adds a line after the
            // fatal one. The failure handler below is not reached in this case.
            if (type == QtFatalMsg)
                std::abort();
        }
    }
    // Outside the lock: the handler may log.
    if (tell)
        tell(failedPath, failure);
    // Cleared last, so that whatever the sink or the failure handler logs goes through the short
    // branch at the top.
    insideHandler = false;
}

} // namespace Logging
