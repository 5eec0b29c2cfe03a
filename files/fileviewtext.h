#pragma once

#include <QByteArray>
#include <QString>

// The two views of the file viewer.
namespace FileViewText {

// One character per byte: 0 becomes a blank, every other byte the ISO 8859-1
// character of its value (line feeds break lines).
QString text(const QByteArray &bytes);

// Two lower-case hexadecimal digits and a blank per byte ("41 00 42 e9 ").
QString hex(const QByteArray &bytes);

} // namespace FileViewText
