#pragma once

#include <QString>
#include <QStringList>

// The event and priority masks of the configuration group "statusMask"
// (fields "param" and "priority", "0x" and hexadecimal digits).
namespace StatusMask {

// A field's text as a mask: every "0x" removed, the rest hexadecimal;
// missing or not a number: 0.
quint32 fromText(const QString &text);
// "0x" and eight lower-case hexadecimal digits.
QString toText(quint32 mask);

} // namespace StatusMask
