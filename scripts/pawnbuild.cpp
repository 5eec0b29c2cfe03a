/*
 * Holds the text rules of a script build as functions without side effects: which platform a
 * device id means, which file names fit, what the compiler is called with and how its output
 * becomes HTML for the log. Before a run, arguments() and compiledPath() prepare the call; after
 * it, parseErrorOutput() yields messages that messageHtml() turns into links and lineFiles() into
 * a lookup by line. A link carries the line number as its target, which linkLine() reads back.
 */
#include "scripts/pawnbuild.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace PawnBuild {

namespace {

// The name up to its first dot (the 8 of 8+3).
QString nameBeforeFirstDot(const QString &fileName)
{
    // "a.b.p" gives "a"; a name without a dot comes back whole.
    return fileName.section(QLatin1Char('.'), 0, 0);
}

QString folderOf(const QString &path)
{
    // A relative path is resolved against the process's working directory.
    return QFileInfo(path).absolutePath();
}

QString decodeUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

// `html` goes in as it is, so callers escape plain text first. The two-argument arg() fills both
// places in one pass, which leaves a "%1" inside the text alone.
QString fontParagraph(const QString &colour, const QString &html)
{
    return QStringLiteral("<font color=%1>%2</font>").arg(colour, html);
}

} // namespace

const QVector<Platform> &platforms()
{
    // Being static, the table outlives every call, so the pointers findPlatform() returns stay
    // valid.
    static const QVector<Platform> table = {
        {"71X", "orvik71XAction", false},
        {"702", "orvik702Action", true},
        {"703", "orvik703Action", true},
        {"704", "orvik704Action", true},
    };
    return table;
}

const Platform *findPlatform(const QString &code)
{
    for (const Platform &platform : platforms()) {
        if (code == QLatin1String(platform.code))
            return &platform;
    }
    return nullptr;
}

QString platformForDevice(const QString &deviceId, const QString &current)
{
    // Not anchored: "71" and a digit may stand anywhere in the id, so "X715" counts. It is tested
    // before the other codes and wins over them.
    static const QRegularExpression family71(QStringLiteral("71\\d"));
    if (family71.match(deviceId).hasMatch())
        return QStringLiteral("71X");
    if (deviceId.isEmpty() || deviceId.contains(QLatin1String("702")))
        return QStringLiteral("702");
    for (const char *code : {"703", "704"}) {
        if (deviceId.contains(QLatin1String(code)))
            return QString::fromLatin1(code);
    }
    return current;
}

bool baseNameFits(const QString &fileName)
{
    // "tracker1.p" has 8 characters before the dot and fits; "tracker10.p" has 9 and does not.
    return nameBeforeFirstDot(fileName).size() <= 8;
}

bool nameFits(const QString &fileName, const QString &platform)
{
    const Platform *found = findPlatform(platform);
    // A window without a platform yet is held to the stricter rule.
    if (found && !found->shortNames)
        return true;
    return baseNameFits(fileName);
}

QString compiledPath(const QString &sourcePath)
{
    const QFileInfo info(sourcePath);
    const QString name = info.fileName();
    // Here the last dot counts, unlike in the 8+3 rule: "a.b.p" becomes "a.b.amx". Without a dot,
    // ".amx" is added to the whole name.
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = lastDot < 0 ? name : name.left(lastDot);
    return folderOf(sourcePath) + QLatin1Char('/') + stem + QStringLiteral(".amx");
}

QStringList arguments(const QString &flags, const QString &sourcePath, const QString &pawnDir,
                      const QString &platform)
{
    // Only the flags are split. The paths are added afterwards as whole list entries, so blanks in
    // a folder name cannot break them up. For "/w/a.p" the first entries after the flags are
    // "-o/w/a.amx", "/w/a.p" and "-i/w/".
    QStringList list = QProcess::splitCommand(flags);
    list << QStringLiteral("-o") + compiledPath(sourcePath)
         << sourcePath
         << QStringLiteral("-i") + folderOf(sourcePath) + QLatin1Char('/')
         << QStringLiteral("-i") + pawnDir + QStringLiteral("/include/") + platform + QLatin1Char('/')
         << QStringLiteral("-i") + pawnDir + QStringLiteral("/include/");
    return list;
}

QString commandLineText(const QString &program, const QStringList &arguments)
{
    // For reading only: the process is started with the list itself, not with this text.
    QStringList parts;
    for (const QString &part : QStringList(program) + arguments)
        parts << (part.contains(QLatin1Char(' ')) ? QLatin1Char('"') + part + QLatin1Char('"') : part);
    return parts.join(QLatin1Char(' '));
}

QVector<Message> parseErrorOutput(const QByteArray &errorOutput)
{
    static const QRegularExpression error(QStringLiteral("(.+)\\((\\d+)\\) : error"));
    static const QRegularExpression warning(QStringLiteral("(.+)\\((\\d+)\\) : warning"));
    static const QRegularExpression lineEnds(QStringLiteral("[\\r\\n]"));

    QVector<Message> messages;
    // CR and LF both split, so a CRLF leaves an empty piece between them, which SkipEmptyParts
    // drops.
    const QStringList lines = decodeUpToNul(errorOutput).split(lineEnds, Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        Message message;
        message.text = line;
        QRegularExpressionMatch match = error.match(line);
        if (match.hasMatch()) {
            message.kind = Message::Kind::Error;
        } else {
            match = warning.match(line);
            if (match.hasMatch())
                message.kind = Message::Kind::Warning;
        }
        // `match` holds whichever pattern fitted; both number their groups alike.
        if (message.kind != Message::Kind::Other) {
            message.file = match.captured(1);
            message.line = match.captured(2).toInt();
        }
        messages << message;
    }
    return messages;
}

QMap<int, QString> lineFiles(const QVector<Message> &messages)
{
    QMap<int, QString> files;
    for (const Message &message : messages) {
        if (message.kind != Message::Kind::Other)
            files.insert(message.line, message.file);
    }
    return files;
}

QString commandHtml(const QString &commandLine, const QString &textColour)
{
    // The break is added after escaping, or it would show as text.
    return fontParagraph(textColour, commandLine.toHtmlEscaped() + QStringLiteral("<br>"));
}

QString outputHtml(const QByteArray &standardOutput, const QString &textColour)
{
    QString text = QString::fromUtf8(standardOutput).toHtmlEscaped();
    // CRLF goes first; replacing LF alone beforehand would leave stray CRs behind.
    text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    // The compiler built for Linux ends its lines with LF alone.
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return fontParagraph(textColour, text);
}

QString messageHtml(const Message &message, const QString &textColour)
{
    // Stays empty for Other messages, so their link leads to no line.
    QString target;
    QString colour = textColour;
    if (message.kind != Message::Kind::Other) {
        target = QString::number(message.line);
        colour = message.kind == Message::Kind::Error ? QStringLiteral("red") : QStringLiteral("#EF9B0F");
    }
    return QStringLiteral("<A HREF='%1'>%2</A>").arg(target, fontParagraph(colour, message.text.toHtmlEscaped()));
}

QString failureHtml(const QString &text)
{
    return fontParagraph(QStringLiteral("red"), text.toHtmlEscaped());
}

int linkLine(const QString &anchor)
{
    // toInt() gives 0 for an empty or non-numeric target, the value that stands for "no line".
    return anchor.toInt();
}

} // namespace PawnBuild
