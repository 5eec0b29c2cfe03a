#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Small pure functions over the text of one tracker answer (one line, CR and
// LF already removed). Every answer handling takes its answer apart with
// these, so the rules hold everywhere:
// - keywords are found anywhere in the answer, without regard to case;
// - a keyword prefix is removed without regard to case;
// - values are split at "," keeping empty parts, and a missing part reads as
//   empty text;
// - lists are read by a repeated search from position 0, each search starting
//   where the previous match ended.
namespace AnswerText {

// The answer contains keyword, compared without regard to case.
bool contains(const QString &answer, const QString &keyword);

// The answer contains a match of the pattern (as the caller built it, with or
// without QRegularExpression::CaseInsensitiveOption).
bool matches(const QString &answer, const QRegularExpression &pattern);

// Every occurrence of text removed, compared without regard to case.
QString removeText(QString answer, const QString &text);

// The first match of the pattern removed (the answer unchanged without one).
QString removeFirstMatch(QString answer, const QRegularExpression &pattern);

// Every match of the pattern removed.
QString removeMatches(QString answer, const QRegularExpression &pattern);

// Every blank (space) removed; every double quote removed.
QString removeBlanks(QString answer);
QString removeQuotes(QString answer);

// Split at "," keeping empty parts ("a,,b" -> "a", "", "b"; "" -> "").
QStringList values(const QString &text);

// The part at index, or empty text when the list is shorter.
QString part(const QStringList &parts, int index);

// "name=value" -> "value" (the tracker's own field name removed); a part
// without "=" is returned unchanged.
QString valueOf(const QString &part);

// The parts with their "name=" removed (see valueOf).
QStringList valuesOf(const QStringList &parts);

// Field names paired with values in order: name0, value0, name1, value1, ...
// A name without a value gets the empty text; extra values are dropped. This
// is the list that DeviceInterface::addElement() takes.
QStringList fieldPairs(const QStringList &names, const QStringList &values);

// Every match of the pattern, searching again from the end of each match
// (an empty match moves on by one character, so the walk always ends).
QList<QRegularExpressionMatch> matchAll(const QString &answer, const QRegularExpression &pattern);

} // namespace AnswerText
