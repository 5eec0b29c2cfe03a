#pragma once

#include <QtGlobal>

// The tracker's serial line, as the link floors of the benchmarks count it.
constexpr int kSerialBaud = 115200;
constexpr double kSerialBitsPerByte = 10.0; // 8N1: start bit, eight data bits, stop bit

// The time the bytes take on the line, in milliseconds.
inline double serialWireMs(qint64 bytes)
{
    return double(bytes) * kSerialBitsPerByte / kSerialBaud * 1000.0;
}
