#include "config/writegate.h"

WriteGate::Verdict WriteGate::decide(const Input &input)
{
    if (!input.firmwareSupported)
        return Verdict::UnsupportedFirmware;
    if (input.changedSetEmpty && input.chosenCanProgram == input.readCanProgram)
        return Verdict::NothingToWrite;
    if (!input.problems.isEmpty())
        return Verdict::CannotBeSent;
    return Verdict::Go;
}

QString WriteGate::problemsText(const QList<ChangedSetProblem> &problems)
{
    QString items;
    for (const ChangedSetProblem &problem : problems) {
        const QString group = problem.group.toHtmlEscaped();
        if (problem.reason == ChangedSetProblem::Reason::NoSetCommand)
            items += tr("<li>настройка <strong>%1</strong>: нет команды записи</li>").arg(group);
        else
            items += tr("<li>настройка <strong>%1</strong>, поле <strong>%2</strong>: недопустимый символ "
                        "(\"|\", \",\" или перевод строки)</li>").arg(group, problem.field.toHtmlEscaped());
    }
    return tr("<p>Эти изменения нельзя записать в терминал:</p><ul>%1</ul>"
              "<p>Ничего не записано, изменения сохранены.</p>").arg(items);
}
