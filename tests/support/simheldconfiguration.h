#pragma once

#include "simconfiguration.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// What a simulated tracker holds of its configuration once a set command
// changed it. A set command is taken apart by the positions of the answer
// its read gives (SimConfiguration::formatOf), not by how the configurator
// builds it: the parts it gives replace the parts the tracker held, a part
// it leaves out is empty from then on (only the values the tracker alone
// reports stay). A later read answers from what is held, in the form the
// tracker answered before (its head and labels), and the echo is that
// answer (with the tracker's labels where it may carry them), or for a set
// of one row "KEY<n>=" and that row.
class SimHeldConfiguration
{
public:
    // The answer a read gives from what is held; a null string while nothing
    // of it was set.
    QString read(const QString &request) const;

    // The set command "keyword args" stored; `answerNow` gives the answer of
    // a read before anything of it was held (a null string: none). Gives the
    // echo, or a null string when the keyword sets no configuration read.
    QString set(const QString &keyword, const QString &args,
                const std::function<QString(const QString &request)> &answerNow);

    // The read answers something else from now on (a fixture's answer).
    void forget(const QString &request);

private:
    struct Held
    {
        SimConfiguration::AnswerFormat format;
        QString head;
        QStringList labels; // Fields: each part's label as the tracker wrote it
        QStringList parts;
    };

    static Held takenApart(const SimConfiguration::AnswerFormat &format, const QString &answer);
    static QStringList partsOf(const Held &held, const QString &body);
    static QString written(const Held &held);
    static QString echoed(const Held &held);
    static QString stored(Held &held, int row, const QString &args);

    QMap<QString, Held> m_held;
};
