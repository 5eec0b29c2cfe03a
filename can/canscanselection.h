#pragma once

#include <QString>

#include <optional>

// The bytes of one scanned CAN identifier that the user selected to read a
// value from: one to four adjacent data bytes, the first selected byte in
// bits 0 to 7 of the value, the next in bits 8 to 15, and so on.
struct CanScanSelectionState
{
    int firstByte = -1; // -1: nothing selected
    int byteCount = -1; // 0 or less: nothing selected
    quint32 value = 0;

    bool empty() const { return firstByte < 0 || byteCount <= 0; }
};

namespace CanScanSelection {

constexpr int MaxBytes = 4;

// What a click on byte `byteNum` of a selection does.
struct Result
{
    enum class Rule { First, Right, Left, Inside, Ignored, Refused };
    Rule rule = Rule::Refused;
    CanScanSelectionState state;
    // Bytes left out of the selection by a cut inside it, from this byte on
    // (-1: none): their widgets are to show them unselected.
    int droppedFrom = -1;
    int droppedTo = -1;
};

// Byte n of a data text ("0x01,0xA0,..."), read as hexadecimal and kept to
// 8 bits; 0 when there is no such byte or it does not read.
quint8 byteOf(const QString &data, int n);

// The value of `count` bytes of `data` from byte `first`, the first byte in
// bits 0 to 7 (masks are not applied); 0 with nothing selected.
quint32 composeValue(const QString &data, int first, int count);

// A click with `mask` (255: the byte was selected, 0: deselected) on byte
// `byteNum` of the identifier whose last data is `data`. A byte next to the
// selection is added at that end; the first or last selected byte is taken
// off; a byte inside is taken off together with the bytes after it; a
// deselection outside the selection changes nothing; a byte that would leave
// a gap or make the selection longer than four bytes is refused.
Result apply(const CanScanSelectionState &selection, const QString &data, int byteNum, quint8 mask);

// The value cell's text for `count` bytes of `value` read as type `type`:
// 0 unsigned big-endian, 1 signed big-endian, 2 unsigned little-endian,
// 3 signed little-endian; "0" with nothing selected. No text (the cell is
// left as it is) for another type or more than four bytes.
std::optional<QString> canValue(int type, int count, quint32 value);

} // namespace CanScanSelection
