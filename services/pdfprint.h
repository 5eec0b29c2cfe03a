#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

// The one way a document becomes a PDF file: laid out on the pages of
// `printer` (PDF output at its resolution), printed into memory, then
// written whole through the one writer, so that a disk that fills up midway
// leaves no cut PDF behind and says why. Returns the problem, or an empty
// text when the file is written.
namespace PdfPrint {

QString write(QTextDocument &document, const QPrinter &printer, const QString &path);

} // namespace PdfPrint
