/*
 * Finds the groups of a changed set that cannot be written and words them for the user.
 * checkChangedSet() builds each group's command as the writer does, but sends nothing and collects
 * problems instead of stopping at the first. changedSetProblemsText() turns that list into HTML,
 * one list item per problem.
 */
#include "commands/changedsetcheck.h"

#include <QCoreApplication>

namespace {

class ChangedSetCheck
{
    // Gives tr() to a class that is no QObject; translations are looked up under this context
    // name, so renaming it loses them.
    Q_DECLARE_TR_FUNCTIONS(ChangedSetCheck)

public:
    static QString text(const QList<ChangedSetProblem> &problems, const FieldPlaces &places)
    {
        QString items;
        // An empty `places` must not be called, as std::function would throw; the empty place then
        // selects the group and field wording.
        for (const ChangedSetProblem &problem : problems)
            items += item(problem, places ? places(problem.group, problem.field) : FieldPlace());
        return tr("<p>Эти изменения нельзя записать в терминал:</p><ul>%1</ul>"
                  "<p>Ничего не записано, изменения сохранены.</p>").arg(items);
    }

private:
    static QString item(const ChangedSetProblem &problem, const FieldPlace &place)
    {
        const QString group = problem.group.toHtmlEscaped();
        // Both parts are needed: a page without a label falls back to the group and field names.
        const bool placed = !place.page.isEmpty() && !place.label.isEmpty();
        const QString page = place.page.toHtmlEscaped();
        const QString label = place.label.toHtmlEscaped();
        const QString field = problem.field.toHtmlEscaped();
        switch (problem.reason) {
        case ChangedSetProblem::Reason::NoSetCommand:
            return tr("<li>настройка <strong>%1</strong>: нет команды записи</li>").arg(group);
        case ChangedSetProblem::Reason::Refused:
            if (placed)
                return tr("<li>страница <strong>%1</strong>, поле <strong>%2</strong>: значение, которое "
                          "это поле не принимает</li>").arg(page, label);
            return tr("<li>настройка <strong>%1</strong>, поле <strong>%2</strong>: значение, которое "
                      "это поле не принимает</li>").arg(group, field);
        case ChangedSetProblem::Reason::Separator:
            break;
        }
        if (placed)
            return tr("<li>страница <strong>%1</strong>, поле <strong>%2</strong>: недопустимый символ "
                      "(\"|\", \",\" или перевод строки)</li>").arg(page, label);
        return tr("<li>настройка <strong>%1</strong>, поле <strong>%2</strong>: недопустимый символ "
                  "(\"|\", \",\" или перевод строки)</li>").arg(group, field);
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
        // With `supported` holding 3 and 7, a command that needs support and has writeId 12 is
        // dropped; without a list nothing is.
        const bool dropped = command.needsSupport && supported && !supported->contains(int(command.writeId));
        switch (command.status) {
        // Reported without looking at `dropped`, because the writer also stops at an unknown key
        // before it consults the list.
        case SetCommand::Status::Unknown:
            problems.append({it.key(), QString(), ChangedSetProblem::Reason::NoSetCommand});
            continue;
        // The builder's Refused means a separator in the value; Reason::Refused below comes from
        // `fieldCheck` alone.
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
        // Each failing field gets its own entry, so two bad values in one group give two problems.
        for (auto field = group.constBegin(); field != group.constEnd(); ++field) {
            if (!fieldCheck(it.key(), field.key(), field.value().toString()))
                problems.append({it.key(), field.key(), ChangedSetProblem::Reason::Refused});
        }
    }
    return problems;
}

QString changedSetProblemsText(const QList<ChangedSetProblem> &problems, const FieldPlaces &places)
{
    return ChangedSetCheck::text(problems, places);
}
