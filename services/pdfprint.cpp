/*
 * Prints a document into a memory buffer as PDF and hands the finished bytes to FileWrite.
 */
#include "services/pdfprint.h"

#include "core/filewrite.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

namespace PdfPrint {

QString write(QTextDocument &document, const QPrinter &printer, const QString &path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // Resolution and layout are set before print(), which works from them; the scope ends the
        // writer before the buffer is read.
        QPdfWriter writer(&pdf);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        document.print(&writer);
    }
    return FileWrite::save(path, pdf.data());
}

} // namespace PdfPrint
