/*
 * Turns a sensor request into bytes, and the bytes into the text line that the tracker passes on.
 * One constant table supplies the command bytes of a request and tells reads from writes. Start
 * byte, body and checksum are joined into a frame, which is then written as hexadecimal behind its
 * length. No request state is kept between calls, so protocol and arguments come with each one;
 * the ESCORT write code is read from the settings separately and handed in by the caller.
 */
#include "commands/flsframes.h"

#include "core/settings.h"

#include <QDebug>
#include <QRegularExpression>

namespace FlsFrames {

namespace {

const char frameStart = 0x31;

struct Layout
{
    Request request;
    quint8 escortCommand;
    const char *italonBody; // hexadecimal, after 0x31
    bool write;
};

// ESCORT: the command byte after the address; Italon: the fixed body.
const Layout layouts[] = {
    {Request::SettingsRead, 0xF0, "050400000000", false},
    {Request::InformationRead, 0xFC, "020000000000", false},
    {Request::FullLevelSet, 0xF5, "040000000000", true},
    {Request::EmptyLevelSet, 0xFA, "030000000000", true},
    {Request::SmoothingSet, 0xF2, "01", true},
    {Request::ItalonLevelsRead, 0x00, "570000000000", false},
};

const Layout &layoutOf(Request request)
{
    for (const Layout &layout : layouts) {
        if (layout.request == request)
            return layout;
    }
    // A request without a row is treated as the first one, a read, so it can't be taken for a
    // write.
    return layouts[0];
}

QByteArray body(Request request, int protocol, const Arguments &arguments)
{
    const Layout &layout = layoutOf(request);
    // The level request has one layout for both protocols.
    if (request == Request::ItalonLevelsRead)
        return QByteArray::fromHex(layout.italonBody);
    if (protocol == Italon) {
        QByteArray bytes = QByteArray::fromHex(layout.italonBody);
        // The row holds just the command byte here; the configuration follows it, so its size
        // decides the frame length.
        if (request == Request::SmoothingSet)
            bytes += arguments.italonConfig;
        return bytes;
    }
    QByteArray bytes;
    bytes += char(arguments.address);
    bytes += char(layout.escortCommand);
    if (layout.write)
        bytes += arguments.writeCode;
    // Smoothing data follows the write code. The type must already sit in the high nibble: type
    // 0x10 with level 3 gives 0x13, while a type of 0x01 would be masked away.
    if (request == Request::SmoothingSet) {
        bytes += char(arguments.backupByte);
        bytes += char((arguments.smoothType & 0xF0) | (arguments.smoothLevel & 0x0F));
    }
    return bytes;
}

} // namespace

quint8 crc8Maxim(const QByteArray &bytes)
{
    quint8 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint8((crc >> 1) ^ 0x8C) : quint8(crc >> 1);
    }
    return crc;
}

// The carry is added back once: 0xF0 and 0x20 after the start byte sum to 0x110, which gives 0x10
// + 0x01 = 0x11.
quint8 italonSum(const QByteArray &bytes)
{
    quint16 sum = 0;
    for (int i = 1; i < bytes.size(); ++i)
        sum = quint16(sum + quint8(bytes.at(i)));
    return quint8((sum & 0xFF) + (sum >> 8));
}

quint8 checksum(int protocol, const QByteArray &bytes)
{
    switch (protocol) {
    case Escort: return crc8Maxim(bytes);
    case Italon: return italonSum(bytes);
    default: return 0;
    }
}

QByteArray build(Request request, int protocol, const Arguments &arguments)
{
    QByteArray frame(1, frameStart);
    if (protocol == Escort || protocol == Italon)
        frame += body(request, protocol, arguments);
    // Computed before it is appended, so it doesn't cover itself. The CRC includes the start byte,
    // the Italon sum skips it.
    frame += char(checksum(protocol, frame));
    return frame;
}

bool isWrite(Request request)
{
    return layoutOf(request).write;
}

// The length counts bytes, not hexadecimal digits: the Italon information request is eight bytes
// and becomes "S485 8:64:1500:19200:3102000000000002".
QString passThroughLine(const QByteArray &frame, bool newProtocol)
{
    return (newProtocol ? QStringLiteral("S485 ") : QStringLiteral("S485=")) + QString::number(frame.size())
        + QStringLiteral(":64:1500:19200:") + QString::fromLatin1(frame.toHex().toUpper());
}

Line requestLine(Request request, int protocol, const Arguments &arguments, bool newProtocol)
{
    Line line;
    line.stored = passThroughLine(build(request, protocol, arguments), newProtocol);
    line.sent = isWrite(request) && protocol == Italon ? italonWritePrefix() + line.stored : line.stored;
    return line;
}

QString italonWritePrefix()
{
    Arguments none;
    return passThroughLine(build(Request::InformationRead, Italon, none), true) + QLatin1Char('|');
}

QByteArray writeCode()
{
    static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    const QString group = QStringLiteral("Fls"), key = QStringLiteral("WriteCode");
    QString code = settingValue(group, key).toString().trimmed();
    // Checked first because fromHex skips invalid characters and would quietly return a code of
    // another length.
    if (!sixHexDigits.match(code).hasMatch()) {
        qWarning().noquote() << "Fls/WriteCode is not six hexadecimal digits, the built-in code is used";
        code = settingDefault(*findSettingDefinition(group, key)).toString();
    }
    return QByteArray::fromHex(code.toLatin1());
}

} // namespace FlsFrames
