#include "monitor/statusmask.h"

namespace StatusMask {

quint32 fromText(const QString &text)
{
    QString digits = text;
    digits.remove(QStringLiteral("0x"));
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

QString toText(quint32 mask)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(mask, 8, 16, QLatin1Char('0')).toLower();
}

QStringList groupFields(quint32 eventMask, quint32 priorityMask)
{
    QStringList fields = {QStringLiteral("param"), toText(eventMask)};
    if (priorityMask > 0)
        fields << QStringLiteral("priority") << toText(priorityMask);
    return fields;
}

bool differsFromTracker(const QStringList &fields, const QString &trackerParam, const QString &trackerPriority)
{
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        const QString &tracker = fields.at(i) == QLatin1String("priority") ? trackerPriority : trackerParam;
        if (fields.at(i + 1) != tracker.toLower())
            return true;
    }
    return false;
}

} // namespace StatusMask
