#pragma once

#include "commands/records.h"

#include <QString>

// Pure parts of the live answers of eco-driving, the refrigerator unit and
// the vehicle's FMS interface. Every record starts empty for each answer, so
// an item the answer lacks leaves its field empty.
namespace VehicleParse {

// "ECO " items "MaxAcc=..,MaxBrk=..,MaxCrn=..,MaxVrt=..": each field from the
// item that begins with its name; a later item replaces an earlier one.
ECO_VALUES ecoValues(const QString &rest);

// "ECOCONFIG=" mode, W, X, Y, Z, G: the mode read as a decimal number (0 when
// it is not one), the five text fields as sent.
ECO_CONFIG ecoConfig(const QString &rest);

// "IQFREEZE " items key=value for the 29 keys; keys in any case, "t" only as
// "t="; an item is taken for a key only when the key stands as a whole word
// (the item "st1=5" is the state st1, not the temperature t1); a key given
// twice keeps the value of its earlier item.
IQFREEZE_PARAMS iqfreezeParams(const QString &text);

// "FMS " items KEY=value for the 28 keys, keys with case at the start of the
// item; a key given twice keeps the value of its earlier item.
FMS_DATA fmsData(const QString &text);

} // namespace VehicleParse
