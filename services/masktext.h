#pragma once

#include <QString>

// A mask field's text as a number, and back: "0x" and hexadecimal digits,
// or decimal when digits is 0. Text that is not a number gives 0. The
// binding's mask kinds and the CAN pages read the tracker's masks alike.
namespace MaskText {

quint32 value(const QString &text, int digits);
QString text(quint32 value, int digits);

} // namespace MaskText
