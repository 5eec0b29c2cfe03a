#pragma once

#include "commands/records.h"

// One satellite of a "SATS" answer, with a position unless told otherwise.
inline SAT_PARAMS sat(const char *state, int number, int snr, int elevation = 10, int azimuth = 10)
{
    SAT_PARAMS record;
    record.navSystem = QLatin1String(state);
    record.satNumber = number;
    record.snr = snr;
    record.elevation = elevation;
    record.azimuth = azimuth;
    return record;
}
