#pragma once

#include <QByteArray>
#include <QString>

// Request frames of the fuel level sensors on the tracker's RS-485 bus and
// the tracker's pass-through line "S485" that carries them.
//
// ESCORT frames: 0x31, the sensor address, a command byte, the command's
// data, CRC-8/MAXIM. Italon frames carry no address: 0x31, a command byte,
// data, and a byte sum with end-around carry.
namespace FlsFrames {

enum Protocol { Escort = 0, Italon = 1 };

enum class Request {
    SettingsRead,    // settings and current level (also the calibration reads)
    InformationRead, // serial number, firmware (ESCORT); configuration bytes (Italon)
    FullLevelSet,    // the current level becomes the full level
    EmptyLevelSet,   // the current level becomes the empty level
    SmoothingSet,    // smoothing mode and level (ESCORT); configuration (Italon)
    ItalonLevelsRead // empty and full level of an Italon sensor
};

struct Arguments
{
    quint8 address = 0;
    quint8 smoothLevel = 0;  // low nibble of the ESCORT mode byte
    quint8 smoothType = 0;   // high nibble of the ESCORT mode byte
    quint8 backupByte = 0;   // sent back as the sensor reported it
    QByteArray italonConfig; // the Italon configuration, sent back whole
    QByteArray writeCode;    // the three bytes every ESCORT write carries
};

// CRC-8/MAXIM (Dallas 1-Wire): reflected polynomial 0x8C, start 0, no final XOR.
quint8 crc8Maxim(const QByteArray &bytes);
// Sum of every byte but the first, folded to one byte with end-around carry.
quint8 italonSum(const QByteArray &bytes);
// The checksum of the protocol; 0 for a protocol that does not exist.
quint8 checksum(int protocol, const QByteArray &bytes);

// The whole frame, checksum included.
QByteArray build(Request request, int protocol, const Arguments &arguments);

bool isWrite(Request request);

// The tracker line: "S485 " (new protocol) or "S485=", the frame length,
// ":64:1500:19200:" and the frame in upper-case hexadecimal.
QString passThroughLine(const QByteArray &frame, bool newProtocol);

// A request as the link sends it: `stored` is the line a repeat sends again,
// `sent` the line that goes out now (an Italon write has the prefix below in
// front; a repeat goes without it).
struct Line
{
    QString stored;
    QString sent;
};
Line requestLine(Request request, int protocol, const Arguments &arguments, bool newProtocol);

// Put in front of every Italon write: the Italon information request joined
// by "|", always with the keyword "S485 ".
QString italonWritePrefix();

// The write code of the ESCORT writes: the setting Fls/WriteCode, six
// hexadecimal digits; a value of another form gives the built-in code.
QByteArray writeCode();

} // namespace FlsFrames
