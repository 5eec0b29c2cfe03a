#include "fsparse.h"

#include "commands/answertext.h"

namespace FsParse {

namespace {

int statusOf(const QString &text)
{
    bool number = false;
    const int status = text.trimmed().toInt(&number);
    return number ? status : Unreadable;
}

// The answer after its keyword and "=" (both in any case), or nothing without the keyword.
std::optional<QString> rest(const QString &answer, const QString &keyword)
{
    if (!AnswerText::contains(answer, keyword))
        return std::nullopt;
    return AnswerText::removeText(answer, keyword + QLatin1Char('='));
}

} // namespace

std::optional<Directory> directory(const QString &answer)
{
    const auto text = rest(answer, QStringLiteral("RDDIR"));
    if (!text)
        return std::nullopt;
    const QStringList fields = text->split(QLatin1Char(';'), Qt::KeepEmptyParts);
    Directory dir;
    // The status is the integer before the first "." of the first field.
    dir.status = statusOf(AnswerText::part(fields, 0).section(QLatin1Char('.'), 0, 0));
    for (int i = 1; i < fields.size(); ++i)
        dir.entries.append(AnswerText::values(fields.at(i)));
    return dir;
}

QString firstEntrySize(const Directory &dir)
{
    return dir.entries.isEmpty() ? QString() : AnswerText::part(dir.entries.first(), 2);
}

std::optional<ReadBlock> readBlock(const QString &answer)
{
    const auto text = rest(answer, QStringLiteral("RDFILE"));
    if (!text)
        return std::nullopt;
    const QStringList header = AnswerText::values(text->section(QLatin1Char(';'), 0, 0));
    ReadBlock block;
    block.status = statusOf(AnswerText::part(header, 0));
    bool countRead = false;
    block.count = AnswerText::part(header, 2).toLongLong(&countRead);
    const QByteArray base64 = text->section(QLatin1Char(';'), 1).trimmed().toLatin1();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    block.data = decoded.decoded;
    block.intact = countRead && decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok
                   && block.data.size() == block.count;
    return block;
}

std::optional<WriteAck> writeAck(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("WRFILE=")))
        return std::nullopt;
    const auto text = rest(answer, QStringLiteral("WRFILE"));
    if (!text)
        return std::nullopt;
    const QStringList fields = AnswerText::values(*text);
    WriteAck ack;
    ack.status = statusOf(AnswerText::part(fields, 0));
    bool countRead = false;
    ack.count = AnswerText::part(fields, 2).toLongLong(&countRead);
    if (!countRead && ack.status == Ok)
        ack.status = Unreadable; // a success without its count cannot move the upload on
    return ack;
}

std::optional<int> singleStatus(const QString &answer, const QString &keyword)
{
    const auto text = rest(answer, keyword);
    if (!text)
        return std::nullopt;
    return statusOf(*text);
}

std::optional<QString> firmwareVersion(const QByteArray &header)
{
    static const QByteArray marker = QByteArray::fromRawData("\x55\xAA" "VERSION\0", 10);
    if (header.size() < 15 || !header.startsWith(marker))
        return std::nullopt;
    return QStringLiteral("%1.%2.%3")
        .arg(quint8(header.at(12)))
        .arg(quint8(header.at(13)))
        .arg(quint8(header.at(14)));
}

qint64 blockLength(qint64 size, qint64 offset, int maxPackSize)
{
    return qBound<qint64>(0, size - offset, maxPackSize);
}

QString readRequest(const QString &path, qint64 offset, qint64 length)
{
    return QStringLiteral("RdFile ") + path + QLatin1Char(',') + QString::number(offset) + QLatin1Char(',')
           + QString::number(length);
}

QString writeRequest(const QString &path, qint64 offset, const QByteArray &block)
{
    return QStringLiteral("WrFile ") + path + QLatin1Char(',') + QString::number(offset) + QLatin1Char(',')
           + QString::number(block.size()) + QLatin1Char(';') + QString::fromLatin1(block.toBase64());
}

bool safePath(const QString &path)
{
    static const QString forbidden = QStringLiteral(",|;\r\n");
    for (const QChar c : path) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

} // namespace FsParse
