#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVector>

#include <array>
#include <optional>

// Pure rules of the two CAN base pages: the standard page's nine values and
// transmit mask, the extended page's parameter masks and live values, and
// the vehicle flag word.
namespace CanBaseCodes {

// ---- Standard CAN base page ----

constexpr int valueCount = 9;

// A "0x" prefix (case-sensitive) removed and the rest read as hexadecimal;
// text that does not read gives 0.
quint64 readHex(const QString &text);

// The rows the chosen programme supports, from the second field of the
// "BASEMASK=" answer: row i when bit i is set.
QVector<bool> supportedRows(const QString &mask);

// Group can_base_params, field mask: "0x" and eight lower-case hexadecimal
// digits, bit i for a checked row i; and the rows checked by such a text.
QString transmitMask(const QVector<bool> &checked);
QVector<bool> transmitRows(const QString &mask);

// The flag word as the page shows it: a link whose target is the word.
QString flagsLink(const QString &flags);

// ---- Extended CAN base page ----

constexpr int maskBlockCount = 8;
using MaskBlocks = std::array<quint32, maskBlockCount>;

// Parameter pIndx is bit pIndx % 32 of block pIndx / 32; indices outside
// 0..255 have no block.
struct MaskBit
{
    int block = 0;
    int bit = 0;
};
std::optional<MaskBit> maskBit(int pIndx);

// "ext_can_base_params_mask_block_" + block.
QString maskGroup(int block);
// "0x" and upper-case hexadecimal digits without leading zeros ("0x0", "0x100").
QString maskText(quint32 mask);
// Whether the tracker's masks transmit parameter pIndx.
bool transmits(const MaskBlocks &masks, int pIndx);

// One block of the masks recorded from the page's check boxes.
struct MaskGroup
{
    QString group;
    QString mask;
    bool changed = false; // differs from the tracker's block
};
// The eight blocks built from the checked parameter indices, each compared
// with the tracker's.
QVector<MaskGroup> recordMasks(const MaskBlocks &tracker, const QVector<int> &checkedIndices);

// The key of a parameter in the "EXBASE" answer: the first word of its row
// text, with the flag words under the tracker's names (Flags0 -> ST0,
// Flags1 -> ST1, Flags2 -> ST2, FlagsTrouble -> STTRB).
QString valueKey(const QString &rowText);
// A live value as a number: "0x" hexadecimal, a text with "." a decimal
// fraction cut towards zero, anything else decimal (0 when it does not read).
quint64 readValue(const QString &text);
// Bit pbIndx of a value; bits from 64 up are clear.
bool bitSet(quint64 value, int pbIndx);

// ---- Programme upload and links of the pages ----

// The tracker folder of the uploaded programme file, from its setting: an
// absolute folder path ending in "/" that no file line could misread;
// nothing otherwise.
std::optional<QString> programmeFolder(const QString &setting);
// The file the tracker loads the programme from.
QString programmeFile(const QString &folder);
// Whether a configuration write must first upload the chosen programme:
// one is held and it is not the one the tracker reports (config_id).
bool uploadBeforeWrite(int chosenProgramme, const QString &trackerConfigId, const QByteArray &programme);

// The supported-vehicles page from its setting: an http or https address
// with a host; an invalid URL for anything else (the button stays off).
QUrl supportPage(const QString &setting);

// ---- Vehicle flag word ----

// The flag word as the tracker sends it: hexadecimal digits of either case,
// at most 32 bits. Empty text, another character or a larger value give 0.
quint32 flagWord(const QString &text);

} // namespace CanBaseCodes
