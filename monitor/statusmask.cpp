/*
 * Converts a 32-bit mask to its configuration text and back; what toText writes, fromText reads
 * back as the same number.
 */
#include "monitor/statusmask.h"

namespace StatusMask {

quint32 fromText(const QString &text)
{
    QString digits = text;
    digits.remove(QStringLiteral("0x"));
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    // Nine significant digits overflow the mask and give 0, not a truncated value.
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

QString toText(quint32 mask)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(mask, 8, 16, QLatin1Char('0')).toLower();
}

} // namespace StatusMask
