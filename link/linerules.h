#pragma once

#include "link/devstates.h"
#include "link/trackertransport.h"

#include <QString>

#include <optional>

// Rules of the tracker line protocol that decide how a line is shown, logged
// and timed. Plain functions, so that they can be checked without a link.
namespace LineRules {

// The text that replaces a hidden command in the terminal and in every log.
inline const QString hiddenCommandText = QStringLiteral("Hiden or binary command");

// The longest line taken from the tracker or the server while the line sent
// last asks for nothing longer; a longer one is dropped. The longest answer
// of that kind is a file block of the largest block size
// ("RDFILE=0,<offset>,<length>;" and the Base64 of 1024 bytes); the room
// beyond it takes the answer of a command batch, which the tracker cuts
// short well below this.
int maxAnswerBytes();

// No line is ever kept longer than this, whatever was asked.
constexpr int answerCeilingBytes = 1024 * 1024;

// How long the answer to a line may be, and what becomes of a longer one.
// A folder listing ("RdDir", one line of all its entries) may run to the
// ceiling, about 25,000 entries; a longer one is cut there and handed on as
// cut, so that the folder is listed as far as it goes. A file block
// ("RdFile <path>,<offset>,<length>") may be as long as its length takes.
// Anything else, a batch line included, has maxAnswerBytes().
struct AnswerLimit
{
    int bytes;
    bool keepsHead; // a longer answer is cut at the limit, not dropped
};
AnswerLimit answerLimit(const QString &lineSent);

// Whether a line carries a secret by its text: the tracker login ("USB ",
// "BT ", "REMOTE " and the password), the password change ("PASS "), the
// phone list that carries the password ("PHONES "), the SIM PIN ("PIN<n> "),
// the tamper reset ("TAMPER " and the password) and the file-system login
// ("FsLogin "), alone or as one command of a batch line. Request operations that send a secret also mark the line
// secret themselves; this check covers lines typed by the user.
bool carriesSecret(const QString &line);

// How a tracker may echo a line that carries a secret: the line as sent, and
// each secret command of it as sent and in the answer form of a set command
// ("PHONES 1234" as "PHONES=1234").
QStringList echoForms(const QString &secretLine);

// Whether a line is hidden while the setting App/HidenLogs is on: file-system
// traffic and anything containing "USB" (pass-through commands included).
bool hiddenWhileLogsHidden(const QString &line);

// Whether an answer is shown only as "Binary answer." while App/HidenLogs is on.
bool binaryAnswer(const QString &answer);

// Commands that answer late or not at all start no answer timer of the
// usual length, and are never sent again...
bool startsNoAnswerTimer(const QString &line, TrackerTransport::Kind link);
// ...but a tracker silent to one for this long is asked about like any
// silence, so that the wait ends.
constexpr int longAnswerTimeoutMs = 120000;

// Whether the received text is the tracker's own log output rather than an
// answer: a non-digit and hh:mm:ss at its start, or four digits.
bool isTrackerLogText(const QString &text);

// Colour of an answer line in the terminal. Log lines are coloured by their
// level letter when colouring is on; everything else is black.
QString answerLineColour(const QString &line, bool colourByLevel);

// "MODEM: State=" lines carry the modem state; empty when the line has none.
std::optional<QString> modemStateFromLine(const QString &line);

// A notice of the configuration server; only a whole answer line counts, so a
// tracker value that contains the word is never taken for one.
struct ServerNotice
{
    DevStates state;
    bool closesLink; // false: the tracker is reachable and the read starts
};
std::optional<ServerNotice> serverNotice(const QString &cleanedAnswer);

} // namespace LineRules
