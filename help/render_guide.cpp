// Renders a short guide written in Markdown into an A4 PDF at build time:
//
//   render_guide GUIDE.md OUTPUT.pdf MODEL
//
// Every "{model}" in the guide becomes MODEL, so that one text serves each
// model family's manual.
#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 4) {
        err << "usage: render_guide GUIDE.md OUTPUT.pdf MODEL" << Qt::endl;
        return 2;
    }
    QFile guide(arguments.at(1));
    if (!guide.open(QIODevice::ReadOnly)) {
        err << "render_guide: cannot read " << guide.fileName() << ": " << guide.errorString() << Qt::endl;
        return 1;
    }
    QString text = QString::fromUtf8(guide.readAll());
    text.replace(QStringLiteral("{model}"), arguments.at(3));

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("PT Sans"), 11));
    document.setMarkdown(text);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(arguments.at(2));
    printer.setDocName(arguments.at(3));
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        err << "render_guide: cannot write " << arguments.at(2) << Qt::endl;
        return 1;
    }
    return 0;
}
