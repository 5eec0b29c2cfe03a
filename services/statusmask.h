#pragma once

#include <QJsonObject>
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

struct StatusMasks
{
    quint32 event = 0;
    quint32 priority = 0;
};
// The masks of a "statusMask" group ("0x" hexadecimal; missing or no number: 0).
StatusMasks statusMasksOf(const QJsonObject &group);

struct StatusMaskGroup
{
    QStringList keyValues; // "param", and "priority" when not 0 or when the tracker holds one
    bool changed = false;
};
// The "statusMask" group in its written form against the tracker's group:
// "0x" and eight lower-case digits; "priority" left out while 0, except that a
// priority the tracker holds is cleared with "0x00000000". A missing
// "priority" counts as 0.
StatusMaskGroup statusMaskGroup(const StatusMasks &masks, const QJsonObject &trackerGroup);

} // namespace StatusMask
