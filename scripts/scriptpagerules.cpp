/*
 * Turns raw tracker answers, folder listings and PC paths into what the scripts page needs, as
 * functions that keep no state. Most stand alone, but uploadKind() builds on two others: it
 * reduces the path with trackerName() and then asks listed() about that name.
 */
#include "scripts/scriptpagerules.h"

#include "scripts/pawnbuild.h"

ScriptPageRules::StateView ScriptPageRules::stateView(const QString &state,
                                                      const std::function<QString(const QString &)> &errorName)
{
    StateView view;
    bool isNumber = false;
    const int code = state.trimmed().toInt(&isNumber);
    // toInt() yields 0 for text it cannot parse, so without isNumber an empty or garbled answer
    // would count as running.
    view.running = isNumber && code == 0;
    view.stateText = view.running ? tr("Выполняется") : tr("Остановлен");
    view.buttonText = view.running ? tr("Остановить") : tr("Запустить");
    view.clearValues = !view.running;
    if (isNumber && code <= 1) {
        view.errorText = tr("Нет");
    } else {
        // A garbled state is no proof that the script runs: it shows as an error.
        const QString name = isNumber && errorName ? errorName(state.trimmed()) : QString();
        view.errorText = name.isEmpty() ? tr("Неизвестная ошибка") : name;
    }
    return view;
}

QStringList ScriptPageRules::scriptNames(const QStringList &entries)
{
    QStringList names;
    for (const QString &entry : entries) {
        if (entry.contains(QLatin1String(".amx"), Qt::CaseInsensitive))
            names << entry;
    }
    return names;
}

bool ScriptPageRules::listed(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QString ScriptPageRules::trackerName(const QString &pcPath)
{
    // A name without "/" comes back whole, and a path ending in "/" gives an empty name.
    return pcPath.section(QLatin1Char('/'), -1);
}

ScriptPageRules::Upload ScriptPageRules::uploadKind(const QString &pcPath, const QStringList &names)
{
    const QString name = trackerName(pcPath);
    // The length is checked first, so a name that does not fit is refused even when the list
    // already holds it.
    if (!PawnBuild::baseNameFits(name))
        return Upload::NameTooLong;
    return listed(names, name) ? Upload::Overwrite : Upload::New;
}

QString ScriptPageRules::runArguments(const QString &fieldText, bool fieldEnabled)
{
    return fieldEnabled ? fieldText : QString();
}
