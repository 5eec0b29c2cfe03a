/*
 * Converts a pusher row between its cells and its stored group, and decides whether two rows
 * agree. Two comparisons serve different moments: sameAsRunning compares spelling while the user
 * edits, confirmedBy compares byte values when the tracker answers. The functions keep no state.
 */
#include "can/canpusherrows.h"

#include <QRegularExpression>

namespace CanPusherRows {

namespace {

bool filledMatches(const QString &pattern, const QString &text)
{
    // Anchoring makes the whole text count; otherwise "0x123" would pass a two-digit rule by its
    // first part. Empty text passes, so a blank row is complete.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return text.isEmpty() || re.match(text).hasMatch();
}

QStringList headFields(const can_push_t &row)
{
    return {row.period, row.id, row.ext, row.rtr, row.dlc};
}

// Empty or unreadable text gives 0; "0x1F" and "1F" both give 31.
quint64 byteValue(const QString &text)
{
    QString digits = text;
    if (digits.startsWith(QLatin1String("0x")))
        digits.remove(0, 2);
    return digits.toULongLong(nullptr, 16);
}

} // namespace

QString groupName(int row)
{
    return QStringLiteral("can_pusher_%1").arg(row);
}

QString dataText(const can_push_t &row)
{
    QString text;
    for (const QString &byte : row.bytes) {
        if (!byte.isEmpty())
            text += byte + QLatin1Char(',');
    }
    return text;
}

QStringList groupFields(const can_push_t &row)
{
    // Keys and values alternate, and the keys must match those the controller reads.
    return {"period", row.period, "id", row.id, "ext", row.ext, "rtr", row.rtr,
            "lenght", row.dlc, "data", dataText(row)};
}

QString storedByte(const QString &data, int k)
{
    const QStringList parts = data.split(QLatin1Char(','));
    // The trailing comma of "0x01,0x03," yields an empty third part, so cell 2 reads empty just as
    // cells 3 to 7 do.
    return k >= 0 && k < parts.size() ? parts.at(k) : QString();
}

bool sameAsRunning(const can_push_t &row, const can_push_t &running)
{
    if (headFields(row) != headFields(running))
        return false;
    for (int k = 0; k < byteCount; ++k) {
        if (row.bytes[k] != running.bytes[k])
            return false;
    }
    return true;
}

bool confirmedBy(const can_push_t &row, const can_push_t &echo)
{
    if (headFields(row) != headFields(echo))
        return false;
    // Only the first `length` bytes go out and come back.
    const int sent = qBound(0, row.dlc.toInt(), int(byteCount));
    for (int k = 0; k < sent; ++k) {
        if (byteValue(row.bytes[k]) != byteValue(echo.bytes[k]))
            return false;
    }
    return true;
}

bool complete(const can_push_t &row)
{
    if (!filledMatches(QStringLiteral("\\d+"), row.period) || !filledMatches(QStringLiteral("0x[0-9a-fA-F]{1,8}"), row.id)
        || !filledMatches(QStringLiteral("[01]"), row.ext) || !filledMatches(QStringLiteral("[01]"), row.rtr)
        || !filledMatches(QStringLiteral("[0-8]"), row.dlc))
        return false;
    for (const QString &byte : row.bytes) {
        if (!filledMatches(QStringLiteral("0x[0-9a-fA-F]{1,2}"), byte))
            return false;
    }
    return true;
}

QStringList pusherDataBytes(const QString &data)
{
    constexpr int kBytes = 8;
    // Empty parts go before the cut, so the limit counts filled bytes only.
    return data.split(QLatin1Char(','), Qt::SkipEmptyParts).mid(0, kBytes);
}

} // namespace CanPusherRows
