#include "files/dddname.h"

#include "services/fsnames.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

namespace DddName {

namespace {

constexpr quint16 identificationTag = 0x0520;
constexpr int recordHeader = 5; // tag (2), type (1), length (2)
// The bytes of a file name the file systems take (NAME_MAX), less the
// ".ddd" the save dialog adds.
constexpr int nameBytes = 255 - 4;

quint8 byteAt(const QByteArray &data, int i)
{
    return quint8(data.at(i));
}

// The bytes of a fixed-length field up to its first zero byte.
QByteArray field(const QByteArray &data, int offset, int length)
{
    if (offset < 0 || offset >= data.size())
        return QByteArray();
    const QByteArray bytes = data.mid(offset, length);
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

QString cleanName(const QByteArray &bytes)
{
    static QTextCodec *const cyrillic = QTextCodec::codecForName("ISO-8859-5");
    static const QRegularExpression blankRuns(QStringLiteral("\\s{2,33}"));
    return cyrillic->toUnicode(bytes).remove(blankRuns);
}

} // namespace

int identificationOffset(const QByteArray &data)
{
    for (int pos = 0; pos + recordHeader <= data.size();) {
        const quint16 tag = quint16(byteAt(data, pos) << 8 | byteAt(data, pos + 1));
        const quint8 type = byteAt(data, pos + 2);
        const int length = byteAt(data, pos + 3) << 8 | byteAt(data, pos + 4);
        // Type 0 (first generation) or 2 (second) is the data; the others are signatures.
        if (tag == identificationTag && (type == 0 || type == 2))
            return pos;
        pos += recordHeader + length;
    }
    return data.indexOf(QByteArray::fromRawData("\x05\x20", 2));
}

CardHolder cardHolder(const QByteArray &data)
{
    const int pos = identificationOffset(data);
    CardHolder holder;
    holder.cardNumber = QString::fromLatin1(field(data, pos + 6, 16));
    holder.surname = cleanName(field(data, pos + 71, 35));
    holder.firstNames = cleanName(field(data, pos + 107, 35)).replace(QLatin1Char(' '), QLatin1Char('_'));
    return holder;
}

QString downloadTime(const QString &trackerFileName)
{
    const QString digits = QString(trackerFileName).remove(QStringLiteral(".ddd"), Qt::CaseInsensitive);
    bool hex = false;
    qint64 seconds = digits.toLongLong(&hex, 16);
    if (!hex || seconds < 0 || seconds > 0x7FFFFFFF)
        seconds = 0;
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy.MM.dd_hh-mm-ss"));
}

QString proposal(const QByteArray &data, const QString &trackerFileName)
{
    const CardHolder holder = cardHolder(data);
    QString name = FsNames::safeFileName(downloadTime(trackerFileName) + QLatin1Char('_') + holder.cardNumber
                                         + QLatin1Char('_') + holder.surname + QLatin1Char('_') + holder.firstNames);
    // Card data of many-byte letters make a name longer than a file system
    // takes: the end goes, whole characters at a time.
    while (QFile::encodeName(name).size() > nameBytes)
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return name;
}

} // namespace DddName
