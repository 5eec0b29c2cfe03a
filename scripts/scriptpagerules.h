#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of the on-board scripts page, without widgets or the link: what
// the tracker's script state shows, which listed names are scripts, and how
// a script from the PC is uploaded.
class ScriptPageRules
{
    Q_DECLARE_TR_FUNCTIONS(ScriptPageRules)

public:
    // What the page shows for the tracker's answer to "RUN".
    struct StateView
    {
        bool running = false;
        QString stateText;  // "Выполняется" / "Остановлен"
        QString buttonText; // the start/stop button: "Остановить" / "Запустить"
        QString errorText;  // "Нет" (none), the catalogue's text, or "Неизвестная ошибка"
        bool clearValues = false; // the 32 script values are emptied
    };

    // `errorName` looks a state code up in the catalogue (empty when it has
    // none). Code 0 runs; 1 and negative codes are stopped without error;
    // 2 and above, and anything that is not a number, are stopped with an error.
    static StateView stateView(const QString &state, const std::function<QString(const QString &)> &errorName);

    // The script files of a folder listing: names holding ".amx" in any case.
    static QStringList scriptNames(const QStringList &entries);
    // Whether the list holds the name, compared without regard to case.
    static bool listed(const QStringList &names, const QString &name);
    // The tracker's name for a PC file: the part after the last "/".
    static QString trackerName(const QString &pcPath);

    enum class Upload { NameTooLong, Overwrite, New };
    // An upload chosen on the page: the 8+3 rule holds for every model; a
    // name the tracker already has is overwritten only after a question.
    static Upload uploadKind(const QString &pcPath, const QStringList &names);

    // The arguments sent with "RUN": the field's text while it is enabled.
    static QString runArguments(const QString &fieldText, bool fieldEnabled);
};
