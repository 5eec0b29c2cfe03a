/*
 * Takes the prefix off a snapshot answer and keeps the path only for a result of "1"; otherwise
 * the path stays empty.
 */
#include "cameraparse.h"

#include "commands/answertext.h"

namespace CameraParse {

Snapshot snapshot(const QString &answer)
{
    const QStringList parts = AnswerText::values(QString(answer).remove(QStringLiteral("CAMSNAPSHOT=")));
    Snapshot result;
    result.taken = AnswerText::part(parts, 0) == QLatin1String("1");
    if (result.taken)
        result.path = AnswerText::part(parts, 1);
    return result;
}

} // namespace CameraParse
