#pragma once

#include <QString>
#include <QStringList>

// The keywords under which the tracker answers a request, where they are not
// the request's own alone: older firmware answers the server list as
// "SERVER=", the GPRS access as "GPRS0: ..." and the device name as
// "Device Name ..."; the login is answered "PASS OK". The read parser
// recognises an answer by them, the link and the batch exchange pair an
// answer with its request by them, and the configuration writer reads an
// echo by them: one table for all.
namespace AnswerKeywords {

// The answer keywords of a request keyword (the first word of its line), the
// request's own first; a keyword the table does not list answers as itself.
QStringList of(const QString &requestKeyword);

// Whether the answer carries one of those keywords (any case, anywhere).
bool recognised(const QString &requestKeyword, const QString &answer);

// Whether the leading word of an answer is one the request is answered under
// (any case).
bool answersUnder(const QString &requestKeyword, const QString &leadingWord);

// The leading word of an answer: its first run of letters, digits and
// underscores ("PERIOD" of "PERIOD min=10", "Not" of "Not supported!");
// empty when it starts otherwise.
QString leadingWord(const QString &answer);

// Whether an answer led by `leadingWord` answers the request `line`: the
// word is, whole, the line's own leading word ("S485" of "S485=4:64:...") or
// one of its answer keywords (any case). "OUTPUT0=1" answers "OUTPUT0", never "OUTPUT1" nor "OUTPUTS";
// "PASS OK" answers the login, never "GSMBYPASSMODE".
bool answersLine(const QString &line, const QString &leadingWord);

} // namespace AnswerKeywords
