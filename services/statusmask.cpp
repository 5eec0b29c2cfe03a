/*
 * Turns mask texts into numbers and back, and builds the key and value list to write for the
 * group. statusMasksOf() reads a group through fromText(), while statusMaskGroup() writes through
 * toText() and compares texts with the tracker's. An event mask equal in number but written
 * otherwise, such as "0x1F" against "0x0000001f", therefore counts as changed.
 */
#include "services/statusmask.h"

namespace StatusMask {

quint32 fromText(const QString &text)
{
    QString digits = text;
    digits.remove(QStringLiteral("0x"));
    bool ok = false;
    // Parsed in 64 bits, so "0x100000000" is read as a number and then turned into 0 by the range
    // check.
    const qulonglong value = digits.toULongLong(&ok, 16);
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

QString toText(quint32 mask)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(mask, 8, 16, QLatin1Char('0')).toLower();
}

namespace {

quint32 maskOf(const QJsonObject &group, const char *field)
{
    return StatusMask::fromText(group.value(QLatin1String(field)).toString());
}

} // namespace

StatusMasks statusMasksOf(const QJsonObject &group)
{
    return {maskOf(group, "param"), maskOf(group, "priority")};
}

StatusMaskGroup statusMaskGroup(const StatusMasks &masks, const QJsonObject &trackerGroup)
{
    StatusMaskGroup result;
    const QString param = StatusMask::toText(masks.event);
    const QString priority = StatusMask::toText(masks.priority);
    result.keyValues << QStringLiteral("param") << param;

    // With the tracker at "0x00000004" and a priority of 0 here, "0x00000000" is written and the
    // group counts as changed.
    const QString trackerPriority = trackerGroup.value(QLatin1String("priority")).toString();
    // The tracker keeps a priority the group does not name: a cleared one is written as 0.
    if (masks.priority != 0 || maskOf(trackerGroup, "priority") != 0)
        result.keyValues << QStringLiteral("priority") << priority;

    const QString trackerParam = trackerGroup.value(QLatin1String("param")).toString().toLower();
    const bool priorityDiffers = trackerPriority.isEmpty() ? masks.priority != 0
                                                           : priority != trackerPriority.toLower();
    result.changed = param != trackerParam || priorityDiffers;
    return result;
}

} // namespace StatusMask
