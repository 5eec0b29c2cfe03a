/*
 * Turns raw bytes into the viewer's two strings without decoding multi-byte characters; empty
 * input gives an empty string in both.
 */
#include "files/fileviewtext.h"

namespace FileViewText {

QString text(const QByteArray &bytes)
{
    QString out(bytes.size(), QLatin1Char(' '));
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\0')
            out[i] = QChar(quint8(bytes.at(i)));
    }
    return out;
}

QString hex(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QString() : QString::fromLatin1(bytes.toHex(' ')) + QLatin1Char(' ');
}

} // namespace FileViewText
