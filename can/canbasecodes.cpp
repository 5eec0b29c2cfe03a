/*
 * Converts between the texts of the tracker, the settings and the pages and the numbers, row lists
 * and masks the CAN base pages work with. The functions keep no state, and input that does not fit
 * yields a neutral result: zero, an empty optional or an invalid URL. Row masks are read through
 * readHex, while the extended page's masks go through maskBit, which holds the range check for
 * both transmits and recordMasks.
 */
#include "can/canbasecodes.h"

#include "commands/fsparse.h"

#include <QStringList>

#include <cmath>

namespace CanBaseCodes {

quint64 readHex(const QString &text)
{
    QString digits = text;
    digits.remove(QStringLiteral("0x"));
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    return ok ? value : 0;
}

QVector<bool> supportedRows(const QString &mask)
{
    const quint64 bits = readHex(mask);
    QVector<bool> rows(valueCount);
    // Bits from 9 up are ignored. For example "0x5" gives rows 0 and 2.
    for (int i = 0; i < valueCount; ++i)
        rows[i] = bits & (quint64(1) << i);
    return rows;
}

QString transmitMask(const QVector<bool> &checked)
{
    quint32 bits = 0;
    // Entries past the ninth are dropped, and a shorter list leaves its missing rows clear. Rows 0
    // and 3 checked give "0x00000009".
    for (int i = 0; i < checked.size() && i < valueCount; ++i) {
        if (checked.at(i))
            bits |= 1u << i;
    }
    return QStringLiteral("0x%1").arg(bits, 8, 16, QLatin1Char('0'));
}

QVector<bool> transmitRows(const QString &mask)
{
    return supportedRows(mask);
}

QString flagsLink(const QString &flags)
{
    return QStringLiteral("<A HREF='%1'>%1</A>").arg(flags.toHtmlEscaped());
}

std::optional<MaskBit> maskBit(int pIndx)
{
    if (pIndx < 0 || pIndx >= maskBlockCount * 32)
        return std::nullopt;
    // Index 37 becomes block 1, bit 5. The range check above keeps the block within the array and
    // the shift below 32.
    return MaskBit{pIndx / 32, pIndx % 32};
}

QString maskGroup(int block)
{
    return QStringLiteral("ext_can_base_params_mask_block_%1").arg(block);
}

QString maskText(quint32 mask)
{
    // Only the digits are raised to upper case; the prefix must stay "0x", the spelling readValue
    // looks for.
    return QStringLiteral("0x") + QString::number(mask, 16).toUpper();
}

bool transmits(const MaskBlocks &masks, int pIndx)
{
    const std::optional<MaskBit> bit = maskBit(pIndx);
    return bit && (masks[std::size_t(bit->block)] & (1u << bit->bit));
}

QVector<MaskGroup> recordMasks(const MaskBlocks &tracker, const QVector<int> &checkedIndices)
{
    // Starts from zero and not from the tracker's masks, so a parameter left unchecked loses its
    // bit. A repeated index does no harm, and one out of range is skipped.
    MaskBlocks recorded{};
    for (int pIndx : checkedIndices) {
        if (const std::optional<MaskBit> bit = maskBit(pIndx))
            recorded[std::size_t(bit->block)] |= 1u << bit->bit;
    }
    QVector<MaskGroup> groups;
    for (int block = 0; block < maskBlockCount; ++block) {
        const quint32 mask = recorded[std::size_t(block)];
        // Unchanged blocks are returned as well, marked by the flag. With indices 0 and 37 checked
        // and a tracker holding 1 in block 0 and zeros elsewhere, block 0 is "0x1" unchanged and
        // block 1 is "0x20" changed.
        groups.append({maskGroup(block), maskText(mask), mask != tracker[std::size_t(block)]});
    }
    return groups;
}

QString valueKey(const QString &rowText)
{
    static const struct {
        const char *row;
        const char *key;
    } flagKeys[] = {{"Flags0", "ST0"}, {"Flags1", "ST1"}, {"Flags2", "ST2"}, {"FlagsTrouble", "STTRB"}};
    const QString word = rowText.section(QLatin1Char(' '), 0, 0);
    for (const auto &row : flagKeys) {
        if (word == QLatin1String(row.row))
            return QString::fromLatin1(row.key);
    }
    return word;
}

quint64 readValue(const QString &text)
{
    bool ok = false;
    if (text.startsWith(QLatin1String("0x"))) {
        const quint64 value = text.mid(2).toULongLong(&ok, 16);
        return ok ? value : 0;
    }
    if (text.contains(QLatin1Char('.'))) {
        const double value = text.toDouble(&ok);
        // The cast goes through qint64 because converting a negative double straight to an
        // unsigned type is undefined. "-2.7" is cut to -2 and kept as its 64-bit two's complement
        // pattern.
        return ok ? quint64(qint64(std::trunc(value))) : 0;
    }
    const quint64 value = text.toULongLong(&ok, 10);
    if (ok)
        return value;
    // The unsigned reading comes first to cover values above the signed range; this second one
    // takes negative numbers, so "-1" ends with all 64 bits set.
    const qint64 negative = text.toLongLong(&ok, 10);
    return ok ? quint64(negative) : 0;
}

bool bitSet(quint64 value, int pbIndx)
{
    // The range is tested before the shift, since shifting by 64 or more is undefined.
    return pbIndx >= 0 && pbIndx < 64 && (value & (quint64(1) << pbIndx));
}

std::optional<QString> programmeFolder(const QString &setting)
{
    // As the path must begin and end with "/", any ".." component has a slash on both sides, and
    // the search for "/../" finds it wherever it stands.
    if (!setting.startsWith(QLatin1Char('/')) || !setting.endsWith(QLatin1Char('/')) || !FsParse::safePath(setting)
        || setting.contains(QLatin1String("/../")) || setting.contains(QLatin1Char(' ')))
        return std::nullopt;
    return setting;
}

QString programmeFile(const QString &folder)
{
    // Plain joining: the folder must already end in "/", as programmeFolder requires.
    return folder + QStringLiteral("cbprog.bin");
}

bool uploadBeforeWrite(int chosenProgramme, const QString &trackerConfigId, const QByteArray &programme)
{
    // Compared as text, so an empty config_id differs from any number and leads to an upload when
    // a programme is held.
    return !programme.isEmpty() && QString::number(chosenProgramme) != trackerConfigId;
}

QUrl supportPage(const QString &setting)
{
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address typed without a scheme, such as "example.com", has no host after parsing and is
    // refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

quint32 flagWord(const QString &text)
{
    // Read as 64 bits and limited by hand: a ninth significant digit is out
    // of range, as it was where unsigned long had 32 bits.
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 16);
    if (!ok || value > 0xFFFFFFFFull)
        return 0;
    return quint32(value);
}

} // namespace CanBaseCodes
