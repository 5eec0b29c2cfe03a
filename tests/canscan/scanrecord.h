#pragma once

#include "commands/records.h"

#include <QString>

// One record of a CANSCAN GET answer, as the parser gives it; data is the
// comma-separated bytes ("0x01,0x02").
inline CAN_SCAN_PARAMS scanRecord(const QString &id, const QString &count, const QString &data)
{
    CAN_SCAN_PARAMS r;
    r.msgId = id;
    r.msgCount = count;
    r.data = data;
    r.byteCount = data.split(QLatin1Char(','), Qt::SkipEmptyParts).size();
    return r;
}
