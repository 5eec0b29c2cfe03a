/*
 * Judges command and answer lines by their text and the link in use, keeping no state between
 * calls. For a line sent, the rules give the answer size to allow for and find secrets and the
 * forms in which they may be echoed; for received text, they recognise log lines, binary answers,
 * the modem state and server notices. The size and secret rules split a batch line at '|' and look
 * at its commands one by one.
 */
#include "linerules.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace LineRules {

namespace {

struct LevelColour
{
    QChar level;
    const char *colour;
};

const LevelColour levelColours[] = {
    {QLatin1Char('A'), "#FFD800"}, {QLatin1Char('C'), "#FF6A00"}, {QLatin1Char('D'), "#0026C2"},
    {QLatin1Char('E'), "#FF0000"}, {QLatin1Char('I'), "#007F0E"}, {QLatin1Char('N'), "#0094FF"},
    {QLatin1Char('W'), "#FF006E"},
};

struct NoticeRow
{
    const char *text;
    ServerNotice notice;
};

// The texts are compared whole and with case, so their spelling must stay exactly as it is here.
const NoticeRow noticeTable[] = {
    {"PING", {DEV_REMOTE_CONNECTED, false}},
    {"notRegistred", {DEV_REMOTE_NOT_REGISTERED, true}},
    {"registredBusy", {DEV_REMOTE_BUSY, true}},
    {"terminalNotAnswer", {DEV_NOT_RESPOND, true}},
};

} // namespace

// Room for 16 Base64 blocks of the largest size: 16 * 1368 = 21888 bytes.
int maxAnswerBytes()
{
    constexpr int largestBlock = 1024;                     // Device/UsbMaxPackSize at most
    constexpr int blockBase64 = (largestBlock + 2) / 3 * 4; // 1368
    constexpr int room = 16;
    return room * blockBase64;
}

// Starts from maxAnswerBytes() and raises it for file reads. A directory listing has no length in
// its command, so RdDir anywhere in the batch takes the ceiling at once.
AnswerLimit answerLimit(const QString &lineSent)
{
    AnswerLimit limit{maxAnswerBytes(), false};
    // A batch line's answer holds one part per command.
    const QStringList commands = lineSent.split(QLatin1Char('|'));
    for (const QString &command : commands) {
        const QString keyword = command.section(QLatin1Char(' '), 0, 0);
        if (keyword.compare(QLatin1String("RdDir"), Qt::CaseInsensitive) == 0)
            return {answerCeilingBytes, true};
        if (keyword.compare(QLatin1String("RdFile"), Qt::CaseInsensitive) == 0) {
            bool number = false;
            // The length is the text after the last comma; a command without a usable positive
            // number leaves the limit as it was.
            const qint64 length = command.section(QLatin1Char(','), -1).trimmed().toLongLong(&number);
            if (!number || length <= 0)
                continue;
            constexpr qint64 headerRoom = 64; // "RDFILE=" status "," offset "," count ";"
            // Base64 turns 3 bytes into 4, and the last 4 cover a partial group: length 30000
            // gives 64 + 40000 + 4 = 40068. Capping the length first keeps the multiplication from
            // overflowing.
            const qint64 block = headerRoom + qMin<qint64>(length, answerCeilingBytes) / 3 * 4 + 4;
            // The present limit is the lower bound, so a short read cannot shrink it: length 3000
            // needs 4068 bytes and leaves 21888 in place.
            limit.bytes = int(qBound<qint64>(limit.bytes, block, answerCeilingBytes));
        }
    }
    return limit;
}

// The keyword must open a command and be followed by a blank, so a bare "PASS" without a value
// does not count.
bool carriesSecret(const QString &line)
{
    static const QRegularExpression secretStart(
        QStringLiteral("^(USB|BT|REMOTE|PASS|PHONES|TAMPER|FSLOGIN|PIN\\d+) "),
        QRegularExpression::CaseInsensitiveOption);
    // A batch line carries a secret when any of its commands does.
    const QStringList commands = line.split(QLatin1Char('|'));
    return std::any_of(commands.cbegin(), commands.cend(),
                       [](const QString &command) { return secretStart.match(command).hasMatch(); });
}

// Lists the texts to look for when a secret line comes back: "PASS abc" gives itself and
// "PASS=abc". A batch line adds its whole text as well.
QStringList echoForms(const QString &secretLine)
{
    QStringList forms{secretLine};
    const QStringList commands = secretLine.split(QLatin1Char('|'));
    for (const QString &command : commands) {
        // A batch line's other commands are no secret: their echo stays.
        if (commands.size() > 1 && !carriesSecret(command))
            continue;
        const int blank = command.indexOf(QLatin1Char(' '));
        forms.append(command);
        if (blank > 0)
            forms.append(command.left(blank) + QLatin1Char('=') + command.mid(blank + 1));
    }
    // For a single command the whole line and the command are the same text, entered twice above.
    forms.removeDuplicates();
    return forms;
}

bool hiddenWhileLogsHidden(const QString &line)
{
    for (const char *word : {"WrFile", "FSLOGIN", "FSLOGOUT", "USB"}) {
        if (line.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool binaryAnswer(const QString &answer)
{
    return answer.startsWith(QLatin1String("RDFILE"), Qt::CaseInsensitive)
        || answer.contains(QLatin1String("FSLOGIN"), Qt::CaseInsensitive)
        || answer.contains(QLatin1String("FSLOGOUT"), Qt::CaseInsensitive);
}

// Unlike the other keyword checks here, this one respects case. The blank after a word demands an
// argument, while LLSREPORT also matches alone.
bool startsNoAnswerTimer(const QString &line, TrackerTransport::Kind link)
{
    // A camera snapshot over the server link is answered in time; locally it is not.
    const bool snapshotIsLong = link != TrackerTransport::Kind::Server;
    for (const char *word : {"ERASE ", "TACHOGETDDD ", "LLSREPORT"}) {
        if (line.contains(QLatin1String(word)))
            return true;
    }
    return snapshotIsLong && line.contains(QLatin1String("CAMSNAPSHOT "));
}

// Accepts a non-digit followed by a time, as in "I12:30:05", or four digits, in both cases only at
// the start of the text.
bool isTrackerLogText(const QString &text)
{
    static const QRegularExpression logStart(QStringLiteral("^(\\D)\\d{2}:\\d{2}:\\d{2}|^\\d{4}"));
    return logStart.match(text).hasMatch();
}

QString answerLineColour(const QString &line, bool colourByLevel)
{
    const QString black = QStringLiteral("#000000");
    if (!colourByLevel)
        return black;
    // Not tied to the line's start: the first non-digit directly before a time is the level.
    // "I12:30:05" gives #007F0E; a character outside the table, such as a blank, gives black.
    static const QRegularExpression levelTime(QStringLiteral("(\\D)\\d{2}:\\d{2}:\\d{2}"));
    const QRegularExpressionMatch match = levelTime.match(line);
    if (!match.hasMatch())
        return black;
    const QChar level = match.captured(1).at(0);
    for (const LevelColour &row : levelColours) {
        if (row.level == level)
            return QLatin1String(row.colour);
    }
    return black;
}

std::optional<QString> modemStateFromLine(const QString &line)
{
    if (!line.contains(QLatin1String("MODEM: State=")))
        return std::nullopt;
    // Removes the lead-in together with the marker, so "I12:30:05 MODEM: State=3" becomes "3".
    static const QRegularExpression prefix(QStringLiteral("[\\w:\\d ]+MODEM: State="));
    QString state = line;
    const QRegularExpressionMatch match = prefix.match(state);
    if (match.hasMatch())
        state.remove(match.capturedStart(), match.capturedLength());
    return state;
}

std::optional<ServerNotice> serverNotice(const QString &cleanedAnswer)
{
    for (const NoticeRow &row : noticeTable) {
        if (cleanedAnswer == QLatin1String(row.text))
            return row.notice;
    }
    return std::nullopt;
}

} // namespace LineRules
