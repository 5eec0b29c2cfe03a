/*
 * Holds the arithmetic of byte selections, without widgets or stored state. apply() takes the old
 * selection and a click and returns the new selection with the rule that was used; composeValue()
 * builds the value again from new data, and canValue() turns it into text. They share one layout,
 * the first selected byte in the lowest bits, which canValue() reverses for big-endian types.
 */
#include "can/canscanselection.h"

#include <QStringList>

namespace CanScanSelection {

quint8 byteOf(const QString &data, int n)
{
    const QStringList parts = data.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (n < 0 || n >= parts.size())
        return 0;
    bool ok = false;
    // Base 16 accepts the text with or without its 0x prefix.
    const uint byte = parts.at(n).trimmed().toUInt(&ok, 16);
    return ok ? quint8(byte & 0xFF) : 0;
}

quint32 composeValue(const QString &data, int first, int count)
{
    quint32 value = 0;
    // Bytes 0x01 and 0xA0 give 0xA001. A count of 0 or less skips the loop and gives 0.
    for (int k = 0; k < qMin(count, MaxBytes); ++k)
        value |= quint32(byteOf(data, first + k)) << (8 * k);
    return value;
}

namespace {

quint32 lowBytes(quint32 value, int count)
{
    // Four bytes are returned whole, because the shift would be by 32 bits, which is undefined for
    // this type.
    return count >= MaxBytes ? value : value & ((quint32(1) << (8 * count)) - 1);
}

} // namespace

Result apply(const CanScanSelectionState &selection, const QString &data, int byteNum, quint8 mask)
{
    Result result;
    result.state = selection;
    CanScanSelectionState &s = result.state;
    const quint32 byte = byteOf(data, byteNum) & mask;
    const bool empty = s.empty();
    const bool inside = !empty && byteNum >= s.firstByte && byteNum < s.firstByte + s.byteCount;

    if (!inside && mask == 0) {
        // The byte's widget was shown selected after a refusal: taking it
        // off again leaves the selection as it is.
        result.rule = Result::Rule::Ignored;
        result.state = selection;
        return result;
    }
    if (empty) {
        result.rule = Result::Rule::First;
        s = {byteNum, 1, byte};
        return result;
    }
    if (inside) {
        result.rule = Result::Rule::Inside;
        const int shift = 8 * (byteNum - s.firstByte);
        // The byte's old bits are cleared before the new ones go in. With mask 0 they stay zero,
        // so taking off the last byte only has to lower the count.
        s.value = (s.value & ~(quint32(0xFF) << shift)) | (byte << shift);
        if (mask != 0)
            return result;
        const int last = s.firstByte + s.byteCount - 1;
        // Dropping byte 2 from bytes 2 to 4 with value 0x030201 leaves bytes 3 and 4 with 0x0302.
        // A single selected byte also comes this way and ends as no selection.
        if (byteNum == s.firstByte) {
            s.firstByte += 1;
            s.value >>= 8;
            s.byteCount -= 1;
        } else if (byteNum == last) {
            s.byteCount -= 1;
        } else {
            // A selection has no gaps: it ends before the byte taken off.
            result.droppedFrom = byteNum + 1;
            result.droppedTo = last;
            // With bytes 0 to 3 selected, taking off byte 1 keeps byte 0 alone and reports 2 to 3
            // as dropped.
            s.byteCount = byteNum - s.firstByte;
            s.value = lowBytes(s.value, s.byteCount);
        }
        if (s.byteCount <= 0)
            s = CanScanSelectionState{-1, 0, 0};
        return result;
    }
    // Tested before the neighbour rules, so a fifth byte is refused even when it is adjacent.
    if (s.byteCount >= MaxBytes) {
        result.rule = Result::Rule::Refused;
        result.state = selection;
        return result;
    }
    if (byteNum == s.firstByte + s.byteCount) {
        result.rule = Result::Rule::Right;
        s.value |= byte << (8 * s.byteCount);
        s.byteCount += 1;
        return result;
    }
    if (byteNum == s.firstByte - 1) {
        result.rule = Result::Rule::Left;
        // At most three bytes are held here, so the shift loses none of them.
        s.value = (s.value << 8) | byte;
        s.firstByte = byteNum;
        s.byteCount += 1;
        return result;
    }
    result.rule = Result::Rule::Refused;
    result.state = selection;
    return result;
}

std::optional<QString> canValue(int type, int count, quint32 value)
{
    if (type < 0 || type > 3)
        return std::nullopt;
    if (count <= 0)
        return QStringLiteral("0");
    if (count > MaxBytes)
        return std::nullopt;
    const quint32 little = lowBytes(value, count);
    quint32 number = little;
    // Bytes 0x01 and 0xA0 are held as 0xA001, or 40961; reversed for a big-endian type they read
    // 0x01A0, or 416.
    if (type == 0 || type == 1) {
        number = 0;
        for (int k = 0; k < count; ++k)
            number = (number << 8) | ((little >> (8 * k)) & 0xFF);
    }
    if (type == 0 || type == 2)
        return QString::number(number);
    const int bits = 8 * count;
    const bool negative = number & (quint32(1) << (bits - 1));
    // Two's complement in 64 bits, so that 1 << 32 fits for four bytes. As a signed 16-bit number
    // 0xA001 is 40961 - 65536 = -24575.
    const qint64 signedNumber = negative ? qint64(number) - (qint64(1) << bits) : qint64(number);
    return QString::number(signedNumber);
}

} // namespace CanScanSelection
