#include "commands/changedsetcheck.h"

QList<ChangedSetProblem> checkChangedSet(const QJsonObject &changed, const SetCommandContext &context,
                                         const std::optional<QList<int>> &supported)
{
    QList<ChangedSetProblem> problems;
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it) {
        const SetCommand command = buildSetCommand(it.key(), it.value().toObject(), context);
        switch (command.status) {
        case SetCommand::Status::Unknown:
            problems.append({it.key(), QString(), ChangedSetProblem::Reason::NoSetCommand});
            break;
        case SetCommand::Status::Refused:
            if (command.needsSupport && supported && !supported->contains(int(command.writeId)))
                break;
            problems.append({it.key(), command.refusedField, ChangedSetProblem::Reason::Separator});
            break;
        case SetCommand::Status::Ready:
        case SetCommand::Status::NeverWritten:
        case SetCommand::Status::Skipped:
            break;
        }
    }
    return problems;
}
