#pragma once

#include <QString>
#include <QStringList>

// The keywords under which the tracker answers a request, where they are not
// the request's own alone: older firmware answers the server list as
// "SERVER=", the GPRS access as "GPRS0: ..." and the device name as
// "Device Name ...". The read parser recognises an answer by them, the batch
// exchange pairs an answer with its request by them, and the configuration
// writer reads an echo by them: one table for all three.
namespace AnswerKeywords {

// The answer keywords of a request keyword (the first word of its line), the
// request's own first; a keyword the table does not list answers as itself.
QStringList of(const QString &requestKeyword);

// Whether the answer carries one of those keywords (any case, anywhere).
bool recognised(const QString &requestKeyword, const QString &answer);

// Whether the leading word of an answer is one the request is answered under
// (any case).
bool answersUnder(const QString &requestKeyword, const QString &leadingWord);

} // namespace AnswerKeywords
