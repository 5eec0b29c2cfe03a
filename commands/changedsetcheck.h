#pragma once

#include "commands/setcommandbuilder.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The whole changed set checked before the first line of a write goes out,
// so that a group that cannot be sent stops the write while nothing of it
// has reached the tracker. Run by the window before it asks whether to write
// and by the configuration writer when a write starts. Pure: no I/O.
struct ChangedSetProblem
{
    enum class Reason {
        Separator,    // a value holds "|", CR, LF, or a "," inside one field
        NoSetCommand, // the group has no set command
        Refused,      // a value its field would not take (the field's validator or kind)
    };

    QString group;
    QString field; // with Separator: the field holding the value
    Reason reason = Reason::Separator;

    bool operator==(const ChangedSetProblem &other) const
    {
        return group == other.group && field == other.field && reason == other.reason;
    }
};

// Whether a field of a group would take a value as it stands (the form's
// validator and kind of the field); the window supplies it.
using FieldCheck = std::function<bool(const QString &group, const QString &field, const QString &value)>;

// Every group of `changed` that the writer would stop at, in the order the
// writer takes them. With `supported` given, a group whose write command the
// firmware does not take is dropped by the writer before its values are
// looked at, and so it is no problem here either. With `fieldCheck` given,
// every value of a group that would be sent goes through it too.
QList<ChangedSetProblem> checkChangedSet(const QJsonObject &changed, const SetCommandContext &context,
                                         const std::optional<QList<int>> &supported = std::nullopt,
                                         const FieldCheck &fieldCheck = {});

// Where the user finds a field of a group: the page and the label beside its
// widget, as the window shows them; empty parts when no widget shows it.
struct FieldPlace
{
    QString page;
    QString label;
};
using FieldPlaces = std::function<FieldPlace(const QString &group, const QString &field)>;

// The message naming every field of `problems` by its page and label
// (`places`), or by its group's and its own name where the window shows
// none (HTML; the names escaped), for the user told that nothing was written.
QString changedSetProblemsText(const QList<ChangedSetProblem> &problems, const FieldPlaces &places = {});
