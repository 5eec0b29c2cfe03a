#include "commands/changedsetcheck.h"

#include <QCoreApplication>

namespace {

class ChangedSetCheck
{
    Q_DECLARE_TR_FUNCTIONS(ChangedSetCheck)

public:
    static QString text(const QList<ChangedSetProblem> &problems)
    {
        QString items;
        for (const ChangedSetProblem &problem : problems) {
            const QString group = problem.group.toHtmlEscaped();
            if (problem.reason == ChangedSetProblem::Reason::NoSetCommand)
                items += tr("<li>настройка <strong>%1</strong>: нет команды записи</li>").arg(group);
            else if (problem.reason == ChangedSetProblem::Reason::Refused)
                items += tr("<li>настройка <strong>%1</strong>, поле <strong>%2</strong>: значение, которое "
                            "это поле не принимает</li>").arg(group, problem.field.toHtmlEscaped());
            else
                items += tr("<li>настройка <strong>%1</strong>, поле <strong>%2</strong>: недопустимый символ "
                            "(\"|\", \",\" или перевод строки)</li>").arg(group, problem.field.toHtmlEscaped());
        }
        return tr("<p>Эти изменения нельзя записать в терминал:</p><ul>%1</ul>"
                  "<p>Ничего не записано, изменения сохранены.</p>").arg(items);
    }
};

} // namespace

QList<ChangedSetProblem> checkChangedSet(const QJsonObject &changed, const SetCommandContext &context,
                                         const std::optional<QList<int>> &supported, const FieldCheck &fieldCheck)
{
    QList<ChangedSetProblem> problems;
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it) {
        const QJsonObject group = it.value().toObject();
        const SetCommand command = buildSetCommand(it.key(), group, context);
        const bool dropped = command.needsSupport && supported && !supported->contains(int(command.writeId));
        switch (command.status) {
        case SetCommand::Status::Unknown:
            problems.append({it.key(), QString(), ChangedSetProblem::Reason::NoSetCommand});
            continue;
        case SetCommand::Status::Refused:
            if (!dropped)
                problems.append({it.key(), command.refusedField, ChangedSetProblem::Reason::Separator});
            continue;
        case SetCommand::Status::NeverWritten:
        case SetCommand::Status::Skipped:
            continue;
        case SetCommand::Status::Ready:
            break;
        }
        if (dropped || !fieldCheck)
            continue;
        for (auto field = group.constBegin(); field != group.constEnd(); ++field) {
            if (!fieldCheck(it.key(), field.key(), field.value().toString()))
                problems.append({it.key(), field.key(), ChangedSetProblem::Reason::Refused});
        }
    }
    return problems;
}

QString changedSetProblemsText(const QList<ChangedSetProblem> &problems)
{
    return ChangedSetCheck::text(problems);
}
