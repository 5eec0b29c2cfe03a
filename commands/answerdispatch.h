#pragma once

#include "commands/answercontext.h"
#include "commands/answertext.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The table that selects the handling of an answer by the outstanding
// request (pendingCmd). Handlings of one area live in commands/answers_<area>.cpp,
// each exporting one table function; answerdispatch.cpp collects them in one
// central list. Read commands/README.md before adding an area.

using AnswerHandler = std::function<void(AnswerContext &)>;

struct AnswerHandlerRow
{
    QVector<quint16> ids; // the read id and the write ids that share its handling
    AnswerHandler handle;
};

using AnswerHandlerTable = QVector<AnswerHandlerRow>;

// The handling of id, or nullptr when the answer is to be dropped.
const AnswerHandler *findAnswerHandler(quint16 id);

// Every id that has a handling, with the number of rows that name it (a test
// checks that no id is claimed twice).
QMap<quint16, int> answerHandlerClaims();

// A configuration answer that follows the common pattern to the letter:
// recognise, strip, split at ",", store the group with the field names given
// here, then the next step. One table row per group, e.g.
//   {{CMD_PERIOD_READ, CMD_PERIOD_WRITE},
//    configGroup({"PERIOD", "PERIOD=", "period", {"min", "max"}})}
struct ConfigGroup
{
    QString keyword;           // recognised when the answer contains it (any case)
    QString prefix;            // removed (any case) before splitting; empty: keyword + "=" and keyword + " "
    QString group;             // group name in the read copy
    QStringList fields;        // field names in answer order
    AnswerContext::WhenUnrecognised inWriteMode = AnswerContext::WhenUnrecognised::Waits;
    bool stripFieldNames = true; // "name=value" parts give "value"
    bool removeBlanks = false;
    bool removeQuotes = false;
};
AnswerHandler configGroup(const ConfigGroup &row);

// The same with a pattern instead of a keyword (with case unless the pattern
// says otherwise); the first match is removed before splitting.
struct ConfigGroupByPattern
{
    QRegularExpression pattern;
    QString group;
    QStringList fields;
    AnswerContext::WhenUnrecognised inWriteMode = AnswerContext::WhenUnrecognised::Waits;
    bool stripFieldNames = true;
};
AnswerHandler configGroup(const ConfigGroupByPattern &row);

// The pure part of a configuration answer: the field-value list for
// addElement(), or nothing when the answer is not recognised.
std::optional<QStringList> parseConfigGroup(const ConfigGroup &row, const QString &answer);

// An action acknowledgement reported as one of two states: okState when the
// answer contains okText (any case) or matches okPattern, errorState
// otherwise (nothing when std::nullopt). endsWriteMode for the actions that
// set write mode before sending. No next step follows.
AnswerHandler acknowledgement(const QString &okText, DevStates okState, std::optional<DevStates> errorState,
                              bool endsWriteMode = false);
AnswerHandler acknowledgement(const QRegularExpression &okPattern, DevStates okState,
                              std::optional<DevStates> errorState, bool endsWriteMode = false);

// Area tables (one per commands/answers_<area>.cpp).
const AnswerHandlerTable &identityAnswerHandlers();
const AnswerHandlerTable &scriptAnswerHandlers();
const AnswerHandlerTable &commAnswerHandlers();
const AnswerHandlerTable &timeWifiAnswerHandlers();
const AnswerHandlerTable &trackingAnswerHandlers();
const AnswerHandlerTable &ioAnswerHandlers();
const AnswerHandlerTable &uploadAnswerHandlers();
const AnswerHandlerTable &serialAnswerHandlers();
const AnswerHandlerTable &rfidTachoAnswerHandlers();
const AnswerHandlerTable &cameraAnswerHandlers();
const AnswerHandlerTable &vehicleAnswerHandlers();
const AnswerHandlerTable &bleAnswerHandlers();
const AnswerHandlerTable &canAnswerHandlers();
const AnswerHandlerTable &liveValueAnswerHandlers();
const AnswerHandlerTable &moduleAnswerHandlers();
const AnswerHandlerTable &fileAnswerHandlers();
