#pragma once

#include <QByteArray>
#include <QString>

// Decoders of the fuel level sensors' answers as the tracker relays them:
// hexadecimal text after the last ":" of its "S485" answer line. Every
// decoder checks the length before it reads a byte: a frame too short for
// what it must hold is a failed answer, never a read past its end.
namespace FlsAnswers {

// The part after the last ":" (the whole text when it has none).
QString lastField(const QString &text);
// Hexadecimal text to bytes; characters that are no hex digits are skipped.
QByteArray frameFromHex(const QString &hex);
// The frame's last byte is the checksum of the bytes before it.
bool checksumOk(int protocol, const QByteArray &frame);

// The information answer (not checksum-checked: the sensors send it without
// one). ESCORT: address, serial number, firmware; Italon: five
// configuration bytes holding the address and the averaging.
struct Information
{
    bool ok = false;
    quint8 address = 0;
    QString serial;          // decimal, six digits with leading zeros; empty for 0
    quint16 fw = 0;
    QString fwText;          // first three decimal digits joined by "."
    QByteArray italonConfig; // Italon: c0..c4
    quint8 averaging = 0;    // Italon: c4
    bool max1023 = false;    // Italon: bit 4 of c0
};
Information information(int protocol, const QString &hexText);

QString serialText(quint32 serial);
QString firmwareText(quint16 fw);

// The ESCORT settings answer (24, 25, 29 or 45 bytes; any other length of at
// least 10 bytes gives only address and level).
struct EscortSettings
{
    bool ok = false;      // checksum right and at least 10 bytes
    int length = 0;
    quint8 address = 0;   // byte 1
    quint32 curLevel = 0; // bytes 6..9
    bool decoded = false; // one of the four known lengths
    qint8 temperature = 0;
    quint32 minLevel = 0;
    quint32 maxLevel = 0;
    quint8 backUpByte = 0;
    quint8 configByte = 0; // high nibble of the mode byte
    quint8 smoothLevel = 0;
    quint8 loggedLevel = 0; // the level nibble the log line names (byte 23 of the long answers)
    quint8 modelCode = 0;
    bool hasModelCode = false; // 25, 29 and 45 bytes
};
EscortSettings escortSettings(const QByteArray &frame);

// The Italon settings answer: the 20-bit current level and the temperature.
struct ItalonSettings
{
    bool ok = false;
    quint32 level = 0;
    qint8 temperature = 0;
};
ItalonSettings italonSettings(const QByteArray &frame);

// The Italon level answer: empty and full level, 20 bits each.
struct ItalonLevels
{
    bool ok = false;
    quint32 minLevel = 0;
    quint32 maxLevel = 0;
};
ItalonLevels italonLevels(const QByteArray &frame);

// The answer of a level set: the checksum at byte 9 (full) or byte 7
// (empty), the level in bytes 3..6.
enum class LevelKind { Empty, Full };
struct LevelSet
{
    bool ok = false;
    quint32 level = 0;
};
LevelSet levelSet(int protocol, LevelKind kind, const QByteArray &frame);

// The answer of a smoothing write: ESCORT reports the level in the low
// nibble of byte 4 and the checksum in byte 5; Italon its checksum in byte 7.
bool smoothingAccepted(int protocol, const QByteArray &frame, quint8 expectedLevel);
// The level nibble of an ESCORT smoothing answer (0 when too short).
quint8 smoothingLevel(const QByteArray &frame);
// The whole mode byte of an ESCORT smoothing answer: bit 6 median smoothing,
// the low nibble the level (0 when too short).
quint8 smoothingMode(const QByteArray &frame);

} // namespace FlsAnswers
