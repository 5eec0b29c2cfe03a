#pragma once

#include "commands/records.h"

#include <QString>

// Turns the items of a "STATUS" answer (with "STATUS " already removed) into
// a status record. Unknown items, empty pieces and any order are accepted;
// missing items keep the record's defaults; a repeated item's last value wins.
DEVICE_STATUS parseStatusAnswer(const QString &answer);
