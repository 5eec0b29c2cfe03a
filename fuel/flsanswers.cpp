/*
 * Turns the sensors' relayed answers into plain values and keeps no state between calls. lastField
 * and frameFromHex prepare the bytes the frame decoders take, while information cuts its fields
 * out of the hex text itself. Lengths are tested before bytes are read, and the settings and level
 * decoders test the checksum too. In a returned struct, ok has to be looked at before the other
 * fields.
 */
#include "fuel/flsanswers.h"

#include "commands/flsframes.h"

namespace FlsAnswers {

namespace {

// The cast keeps bytes from 0x80 up positive where char is signed. The index is not checked here,
// so callers test the size first.
quint8 at(const QByteArray &frame, int index)
{
    return quint8(frame.at(index));
}

quint32 littleEndian32(const QByteArray &frame, int first)
{
    // Lowest byte first: 10 27 00 00 gives 10000. Widening before the shift keeps a high top byte
    // from overflowing int.
    return quint32(at(frame, first)) | quint32(at(frame, first + 1)) << 8 | quint32(at(frame, first + 2)) << 16
        | quint32(at(frame, first + 3)) << 24;
}

// A checksum at `index` over the bytes before the last one.
bool checksumAt(int protocol, const QByteArray &frame, int index)
{
    // The size test has to come first, as it guards the read at index.
    return frame.size() > index && FlsFrames::checksum(protocol, frame.left(frame.size() - 1)) == at(frame, index);
}

} // namespace

QString lastField(const QString &text)
{
    return text.section(QLatin1Char(':'), -1);
}

QByteArray frameFromHex(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

bool checksumOk(int protocol, const QByteArray &frame)
{
    // Without the empty test the index would be -1, which passes the size test above.
    return !frame.isEmpty() && checksumAt(protocol, frame, frame.size() - 1);
}

QString serialText(quint32 serial)
{
    // Padding never shortens: 1234 becomes "001234", while longer numbers stay whole.
    return serial == 0 ? QString() : QString::number(serial).rightJustified(6, QLatin1Char('0'));
}

QString firmwareText(quint16 fw)
{
    const QString digits = QString::number(fw);
    // 123 gives "1.2.3"; digits after the third are dropped, so 1045 gives "1.0.4".
    return digits.mid(0, 1) + QLatin1Char('.') + digits.mid(1, 1) + QLatin1Char('.') + digits.mid(2, 1);
}

Information information(int protocol, const QString &hexText)
{
    Information info;
    // Positions are character positions of the text, two per byte.
    if (protocol == FlsFrames::Escort && hexText.size() >= 18) {
        bool ok = false;
        info.address = quint8(hexText.mid(2, 2).toUInt(&ok, 16));
        const QByteArray serialBytes = frameFromHex(hexText.mid(6, 8));
        const QByteArray fwBytes = frameFromHex(hexText.mid(14, 4));
        // Skipped characters can leave a field short of bytes. The address is already filled in by
        // then, but ok stays false.
        if (!ok || serialBytes.size() != 4 || fwBytes.size() != 2)
            return info;
        info.serial = serialText(littleEndian32(serialBytes, 0));
        info.fw = quint16(at(fwBytes, 0) | at(fwBytes, 1) << 8);
        info.fwText = firmwareText(info.fw);
        info.ok = true;
    } else if (protocol == FlsFrames::Italon && hexText.size() >= 14) {
        // Ten characters from position 4 are bytes 2 to 6 of the answer.
        const QByteArray config = frameFromHex(hexText.mid(4, 10));
        if (config.size() != 5)
            return info;
        info.italonConfig = config;
        info.address = at(config, 2);
        info.averaging = at(config, 4);
        info.max1023 = at(config, 0) & 0x10;
        info.ok = true;
    }
    return info;
}

EscortSettings escortSettings(const QByteArray &frame)
{
    EscortSettings settings;
    // Set before the checks, so a rejected frame still reports its size.
    settings.length = frame.size();
    // Ten bytes are the least that hold the current level in bytes 6 to 9.
    if (frame.size() < 10 || !checksumOk(FlsFrames::Escort, frame))
        return settings;
    settings.ok = true;
    settings.address = at(frame, 1);
    settings.curLevel = littleEndian32(frame, 6);

    // The known lengths: where the level the log line names and the model
    // code stand (-1: none).
    int loggedLevelByte = 22;
    int modelByte = -1;
    switch (frame.size()) {
    case 24: break;
    case 25: modelByte = 23; break;
    case 29:
    case 45: loggedLevelByte = 23; modelByte = 27; break;
    // An unknown length still returns ok true, with decoded false.
    default: return settings;
    }
    settings.decoded = true;
    settings.temperature = qint8(at(frame, 3));
    settings.minLevel = littleEndian32(frame, 10);
    settings.maxLevel = littleEndian32(frame, 14);
    settings.backUpByte = at(frame, 20);
    // The mode byte is split: 0x53 gives configByte 0x50 and smoothLevel 3.
    settings.configByte = at(frame, 22) & 0xF0;
    settings.smoothLevel = at(frame, 22) & 0x0F;
    settings.loggedLevel = at(frame, loggedLevelByte) & 0x0F;
    if (modelByte >= 0) {
        settings.modelCode = at(frame, modelByte);
        settings.hasModelCode = true;
    }
    return settings;
}

ItalonSettings italonSettings(const QByteArray &frame)
{
    ItalonSettings settings;
    if (frame.size() < 7 || !checksumOk(FlsFrames::Italon, frame))
        return settings;
    settings.ok = true;
    // Bits 16 to 19 come from the high nibble of byte 3: 0x1F, 0x86 and 0xA0 in bytes 3, 5 and 6
    // give 100000.
    settings.level = quint32(at(frame, 3) >> 4) << 16 | quint32(at(frame, 5)) << 8 | at(frame, 6);
    settings.temperature = qint8(at(frame, 4));
    return settings;
}

ItalonLevels italonLevels(const QByteArray &frame)
{
    ItalonLevels levels;
    if (frame.size() < 7 || !checksumOk(FlsFrames::Italon, frame))
        return levels;
    levels.ok = true;
    // Both levels share byte 2: its high nibble tops the empty level, its low nibble the full one.
    levels.minLevel = quint32(at(frame, 2) >> 4) << 16 | quint32(at(frame, 3)) << 8 | at(frame, 4);
    levels.maxLevel = quint32(at(frame, 2) & 0x0F) << 16 | quint32(at(frame, 5)) << 8 | at(frame, 6);
    return levels;
}

LevelSet levelSet(int protocol, LevelKind kind, const QByteArray &frame)
{
    LevelSet result;
    // Either index lies beyond byte 6, so passing this also covers the level read below.
    if (!checksumAt(protocol, frame, kind == LevelKind::Full ? 9 : 7))
        return result;
    result.ok = true;
    result.level = littleEndian32(frame, 3);
    return result;
}

bool smoothingAccepted(int protocol, const QByteArray &frame, quint8 expectedLevel)
{
    // Only the low nibbles are compared, so mode bits in either value don't matter.
    if (protocol == FlsFrames::Escort)
        return checksumAt(protocol, frame, 5) && (at(frame, 4) & 0x0F) == (expectedLevel & 0x0F);
    if (protocol == FlsFrames::Italon)
        return checksumAt(protocol, frame, 7);
    return false;
}

quint8 smoothingLevel(const QByteArray &frame)
{
    // 0 is also a valid level, and the checksum is not tested here.
    return frame.size() > 4 ? at(frame, 4) & 0x0F : 0;
}

quint8 smoothingMode(const QByteArray &frame)
{
    return frame.size() > 4 ? at(frame, 4) : 0;
}

} // namespace FlsAnswers
