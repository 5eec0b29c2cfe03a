/*
 * Reads and writes mask numbers; digits picks the base, and in hexadecimal writing also the least
 * width.
 */
#include "services/masktext.h"

namespace MaskText {

quint32 value(const QString &text, int digits)
{
    bool ok = false;
    if (digits == 0) {
        const quint32 value = text.trimmed().toUInt(&ok, 10);
        return ok ? value : 0;
    }
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        hex = hex.mid(2);
    const quint32 value = hex.toUInt(&ok, 16);
    return ok ? value : 0;
}

QString text(quint32 value, int digits)
{
    if (digits == 0)
        return QString::number(value);
    // The width only pads: 0x1f at 4 digits becomes "0x001f", while 0x12345 keeps all five.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

} // namespace MaskText
