/*
 * Bounds how much is read from a device and words the refusals shown to the user. readAtMost()
 * reports only that the bound was crossed; the caller picks the matching text, such as tooLarge()
 * with the same bound. excerpt() makes a piece of outside text fit to quote inside such a message.
 * Nothing here keeps state between calls.
 */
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
    // A sequential device cannot tell its size, so one byte more than allowed is asked for:
    // getting it proves that the bound is crossed. The check below also covers a file that grew
    // after its size was taken.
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
    // Rounded up to whole KiB: a bound of 1500 bytes is shown as 2, where plain division would
    // show 1.
    return QCoreApplication::translate("FileLimits", "Файл больше %1 КБ.").arg((maxBytes + 1023) / 1024);
}

QString tooDeep(int maxDepth)
{
    return QCoreApplication::translate("FileLimits", "Элементы вложены глубже %1 уровней.").arg(maxDepth);
}

QString tooManyAttributes(int maxAttributes)
{
    return QCoreApplication::translate("FileLimits", "В элементе больше %1 атрибутов.").arg(maxAttributes);
}

QString tooManyAttributesInAll()
{
    return QCoreApplication::translate("FileLimits", "В элементах файла слишком много атрибутов.");
}

QString tooManyGroups(int maxGroups)
{
    return QCoreApplication::translate("FileLimits", "В файле больше %1 групп.").arg(maxGroups);
}

QString tooManyFields(int maxFields)
{
    return QCoreApplication::translate("FileLimits", "В группе больше %1 полей.").arg(maxFields);
}

// Walks the text one character at a time, turns each into the piece to show and stops before the
// piece that would pass maxChars. The quotes and the ellipsis are not counted, so a limit of 40
// can give 43 characters.
QString excerpt(const QString &text, int maxChars)
{
    QString shown;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // A surrogate pair is one character and is never cut in two.
        const int length = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const uint code = length == 2 ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        QString piece;
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            piece = QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
            break;
        default:
            piece = text.mid(i, length);
        }
        // A piece goes in whole or not at all, so an escape is never cut. With 38 of 40 characters
        // used, a line feed needs six more and ends the excerpt.
        if (shown.size() + piece.size() > maxChars)
            break;
        shown += piece;
        i += length;
    }
    if (i < text.size())
        shown += QChar(0x2026);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace FileLimits
