#include "core/filelimits.h"

#include <QCoreApplication>
#include <QIODevice>

namespace FileLimits {

std::optional<QByteArray> readAtMost(QIODevice &device, qint64 maxBytes)
{
    // A file says its size: a larger one is refused unread, a smaller one
    // gets no buffer of the bound's size.
    if (!device.isSequential() && device.size() - device.pos() > maxBytes)
        return std::nullopt;
    QByteArray bytes = device.isSequential() ? device.read(maxBytes + 1) : device.readAll();
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

QString tooLarge(qint64 maxBytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    if (maxBytes % mebibyte == 0)
        return QCoreApplication::translate("FileLimits", "Файл больше %1 МБ.").arg(maxBytes / mebibyte);
    return QCoreApplication::translate("FileLimits", "Файл больше %1 КБ.").arg((maxBytes + 1023) / 1024);
}

QString tooDeep(int maxDepth)
{
    return QCoreApplication::translate("FileLimits", "Элементы вложены глубже %1 уровней.").arg(maxDepth);
}

QString excerpt(const QString &text, int maxChars)
{
    QString shown;
    int taken = 0;
    int i = 0;
    for (; i < text.size() && taken < maxChars; ++i, ++taken) {
        const QChar c = text.at(i);
        // A surrogate pair is one character and is never cut in two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            shown += c;
            shown += text.at(++i);
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        default:
            shown += c;
        }
    }
    if (i < text.size())
        shown += QChar(0x2026);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace FileLimits
