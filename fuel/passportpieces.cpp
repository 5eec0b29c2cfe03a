/*
 * Builds the pieces of a pour passport (time spans, file names, CSV lines, HTML fragments) and
 * prints finished HTML as a PDF. A caller joins the fragments in page order: pageHead opens a div
 * that tail closes, and each table opening needs its closing. Names and cell texts lose their
 * control characters and are escaped where they enter the HTML, so callers pass them plain.
 * printPdf lays the joined page out, keeps charts with their captions and hands the document to
 * PdfPrint.
 */
#include "fuel/passportpieces.h"

#include "core/crc32.h"
#include "core/version.h"
#include "fuel/flsparams.h"
#include "services/pdfprint.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTime>

#include <cmath>
#include <cstdio>
#include <memory>

namespace PassportPieces {

namespace {

// Serves both as the default font of the printed document and as the name ensureFont looks for, so
// it has to equal the family name inside the font files.
const QString fontFamily = QStringLiteral("PT Sans");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Takes ready HTML and attributes and escapes neither; that is the caller's part. Both go in
// through one arg() call, so a "%1" inside the text is not taken for a placeholder.
QString paragraph(const QString &html, const QString &attributes = QString())
{
    return QStringLiteral("<p%1>%2</p>").arg(attributes.isEmpty() ? QString() : QLatin1Char(' ') + attributes, html);
}

QString emptyParagraphs(int count)
{
    return QStringLiteral("<p></p>").repeated(count);
}

// Tabs, line breaks and other control characters each become one space, so words they separated
// stay apart.
QString withoutControls(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

// The program's own font is a resource; a test or tool that did not start
// the window registers it here.
void ensureFont()
{
    if (QFontDatabase().families().contains(fontFamily))
        return;
    for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"})
        QFontDatabase::addApplicationFont(QLatin1String(path));
}

} // namespace

// Seconds since midnight: "01:02:03" read as "hh:mm:ss" gives 3723. The text has to match the
// format.
int strTimeToSec(const QString &time, const QString &format)
{
    const QTime t = QTime::fromString(time, format);
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

// Both times are taken as of the same day. From "10:00:00" to "11:02:03" gives "01:02:03"; an end
// before the start, as in a span over midnight, gives a null string, while equal times give
// "00:00:00".
QString timeSpan(const QString &start, const QString &end)
{
    const QString format = QStringLiteral("hh:mm:ss");
    const int seconds = strTimeToSec(end, format) - strTimeToSec(start, format);
    if (seconds < 0)
        return QString();
    return QTime(0, 0).addSecs(seconds).toString(format);
}

// Reads minutes and seconds: "2:30" gives 150 and a lone "5" gives 300. Parts after the second are
// ignored. A part that is no number is skipped without dropping the other, so "x:30" gives 30;
// with positiveOnly a zero or negative part is skipped likewise.
int pourSeconds(const QString &text, bool positiveOnly)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    int seconds = 0;
    for (int i = 0; i < 2 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok);
        if (!ok || (positiveOnly && value <= 0))
            continue;
        seconds += i == 0 ? value * 60 : value;
    }
    return seconds;
}

// Hours and minutes are joined by "-" because csvFileName would remove a colon. Two stamps taken
// within the same minute are equal.
QString stamp(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyy.MM.dd_hh-mm"));
}

// Refused characters are dropped, not replaced: "a/b:c" becomes "abc". Different names can thus
// become equal, and a name made only of such characters comes back empty. Backslashes and dots
// stay.
QString csvFileName(const QString &name)
{
    static const QRegularExpression refused(QStringLiteral("[~\"#%&*:<>?/{|}\\x00-\\x1f\\x7f]+"));
    return QString(name).remove(refused);
}

QString pdfFileName(const QString &name)
{
    // Backslashes go before the dots are looked at, since removing one can bring two dots
    // together.
    QString safe = csvFileName(name).remove(QLatin1Char('\\'));
    // One pass is not enough: "a....b" becomes "a..b" first and "a.b" on the second. Each pass
    // shortens the name, so the loop ends.
    while (safe.contains(QStringLiteral("..")))
        safe.replace(QStringLiteral(".."), QStringLiteral("."));
    return safe;
}

// Accepts a single path component only. A null string means the name was refused, so the caller
// has to test for it before using the path.
QString pathInside(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')))
        return QString();
    return folder + QLatin1Char('/') + name;
}

// Fields are written without quoting, so a separator or line break inside one would shift the
// columns or split the row; "a;b" is stored as "a b".
QByteArray csvField(const QString &text)
{
    QString field = text;
    for (QChar &c : field) {
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return field.toUtf8();
}

// Ends every field with ";", the last one too: "a", "b" gives "a;b;". csvDataRow puts it only
// between fields and gives "a;b".
QByteArray csvHeaderLine(const QStringList &fields)
{
    QByteArray line;
    for (const QString &field : fields)
        line += csvField(field) + ';';
    return line + "\r\n";
}

QByteArray csvDataRow(const QStringList &fields)
{
    QList<QByteArray> parts;
    for (const QString &field : fields)
        parts << csvField(field);
    return parts.join(';') + "\r\n";
}

// The CRC covers the body alone, not its own line, and is written in decimal. The body has to be
// complete by now: any later change to it would no longer match the number.
QByteArray withCheckLine(const QByteArray &body)
{
    return QByteArray::number(calcCrc32(body)) + ";\r\n" + body;
}

// Also writes to the sensor: smoothTypeText becomes "m" or "i" when smoothing is set, and keeps
// its old value on the early return.
QString smoothingText(FLS_PARAMS &sensor, bool restored)
{
    if (!restored || sensor.smoothLevel == 0)
        return PassportTexts::tr("Не установлено");
    sensor.smoothTypeText = sensor.isMedian() ? QStringLiteral("m") : QStringLiteral("i");
    return (sensor.isMedian() ? PassportTexts::tr("Медианный, ") : PassportTexts::tr("Интеллектуалльный, "))
           + QString::number(sensor.smoothLevel);
}

QString cellText(const QString &mcc, const QString &mnc, const QString &lac, const QString &cid)
{
    return QStringLiteral("MCC: %1, MNC: %2, LAC: %3, CID: %4").arg(mcc, mnc, lac, cid);
}

QString pageHead(const QString &title, const QString &date)
{
    return QStringLiteral("<div style=\"max-width:1200px; margin:auto\">"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")
           + paragraph(QStringLiteral("<b>") + escaped(title) + QStringLiteral("</b>"), QStringLiteral("align=\"center\""))
           + paragraph(QStringLiteral("<b>") + escaped(PassportTexts::tr("%1г.").arg(date)) + QStringLiteral("</b>"),
                       QStringLiteral("align=\"right\""))
           + emptyParagraphs(1);
}

QString infoTableHead()
{
    return QStringLiteral("<table align=\"left\" border=\"1\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\"><tbody>");
}

QString infoTableRow(const QString &label1, const QString &value1, const QString &label2, const QString &value2)
{
    const auto cell = [](const QString &label, const QString &value) {
        return QStringLiteral("<td style=\"width:319px\"><p>%1 <b>%2</b></p></td>")
            .arg(escaped(withoutControls(label)), escaped(withoutControls(value)));
    };
    return QStringLiteral("<tr>") + cell(label1, value1) + cell(label2, value2) + QStringLiteral("</tr>");
}

QString infoTableTail()
{
    return QStringLiteral("</tbody></table>") + emptyParagraphs(1);
}

QString tail(int remarkLines, const QString &contractor, const QString &customer, const QString &version,
             const QString &buildDate)
{
    // Three or more remark lines get two empty paragraphs around the signatures, fewer get one.
    const QString gap = emptyParagraphs(remarkLines > 2 ? 2 : 1);
    // Non-breaking spaces hold the gap open, as HTML folds a run of ordinary spaces into one.
    const QString signature = QStringLiteral(" ") + QString(22, QLatin1Char('_'))
                              + QString(10, QChar(0x00A0)) + QLatin1Char(' ');
    QString html = paragraph(escaped(PassportTexts::tr("Замечания:")));
    // Lines to write on as wide as the page: a run of "_" wraps on a
    // narrower page and leaves a stray piece of line.
    for (int i = 0; i < remarkLines; ++i)
        html += QStringLiteral("<p>&nbsp;</p><hr/>");
    html += gap;
    html += paragraph(escaped(PassportTexts::tr("Представитель подрядчика")) + QString(10, QChar(0x00A0)) + signature
                      + escaped(withoutControls(contractor)));
    html += paragraph(escaped(PassportTexts::tr("Представитель заказчика")) + QString(14, QChar(0x00A0)) + signature
                      + escaped(withoutControls(customer)));
    html += gap;
    html += paragraph(escaped(PassportTexts::tr("Паспорт пролива сформирован конфигуратором версии ") + version
                              + PassportTexts::tr(" от (") + buildDate + QLatin1Char(')')));
    return html + QStringLiteral("</div>");
}

// A column without an entry in widths gets 100 px, so the list may be shorter than the cells. The
// text goes in with the last arg(), which leaves any "%" in it untouched.
QString tableRow(const QStringList &cells, const QList<int> &widths, bool bold)
{
    QString row = QStringLiteral("<tr>");
    for (int i = 0; i < cells.size(); ++i) {
        const QString text = escaped(withoutControls(cells.at(i)));
        row += QStringLiteral("<td style=\"width:%1px\"><p align=\"center\">%2</p></td>")
                   .arg(widths.value(i, 100))
                   .arg(bold ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text);
    }
    return row + QStringLiteral("</tr>");
}

QString tableOpening()
{
    return QStringLiteral("<table align=\"left\" border=\"1\" cellpadding=\"10\" cellspacing=\"0\" width=\"100%\"><tbody>");
}

QString tableClosing()
{
    return QStringLiteral("</tbody></table>");
}

QString programVersion()
{
    return QLatin1String(AppVersion::version);
}

// The day this source file was compiled, which need not be that of the whole program. __DATE__
// pads a day below 10 with a second space; simplified() folds it.
QString buildDate()
{
    return QString::fromLatin1(__DATE__).simplified();
}

// keepChartsWithCaptions finds charts by comparing a block's whole text with this, so the caption
// has to stand in a paragraph of its own, directly before the picture.
QString chartCaption()
{
    return PassportTexts::tr("График тарировки");
}

namespace {

// A chart's caption and its picture go on one page: where the page would
// end between them, the caption starts the next page. The pages are found as
// QTextDocument::print() makes them (the printer's page, 2 cm margins).
void keepChartsWithCaptions(QTextDocument &document, QPrinter &printer)
{
    // Measuring is done on a copy, so its page size, margin and paint device never touch the
    // document to be printed; only the page breaks are set there.
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&printer);
    // Two centimetres in printer dots: at 96 dpi, 2 / 2.54 * 96 is 75.6, cut to 75.
    const int margin = int((2 / 2.54) * printer.logicalDpiY());
    QTextFrameFormat frame = pages->rootFrame()->frameFormat();
    frame.setMargin(margin);
    pages->rootFrame()->setFrameFormat(frame);
    pages->setPageSize(QSizeF(printer.width(), printer.height()));
    const qreal pageHeight = pages->pageSize().height();
    QAbstractTextDocumentLayout *layout = pages->documentLayout();
    for (QTextBlock caption = pages->begin(); caption.isValid(); caption = caption.next()) {
        const QTextBlock picture = caption.next();
        if (caption.text() != chartCaption() || !picture.isValid())
            continue;
        // The end of the caption's page, above its bottom margin.
        const qreal pageEnd = (std::floor(layout->blockBoundingRect(caption).top() / pageHeight) + 1) * pageHeight
                              - margin;
        // With pages 1000 high and a margin of 75, a caption at 1500 lies on the second page,
        // which ends at 2000 - 75 = 1925. A picture reaching down to 1950 sends its caption to the
        // next page.
        if (layout->blockBoundingRect(picture).bottom() <= pageEnd)
            continue;
        // The copy has the same blocks in the same order, so the block number leads to the same
        // caption in the original. Changing a block's format adds no block, which keeps later
        // numbers valid.
        QTextCursor cursor(document.findBlockByNumber(caption.blockNumber()));
        QTextBlockFormat format = cursor.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }
}

} // namespace

// Returns true on success. error may be null; otherwise it is written on every path and ends up
// empty when the PDF was written.
bool printPdf(const QString &html, const QString &path, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = PassportTexts::tr("Не указан файл паспорта");
        return false;
    }
    // The family has to be registered before the document asks for it by name, or Qt would
    // substitute another font.
    ensureFont();
    QTextDocument document;
    document.setDefaultFont(QFont(fontFamily));
    document.setHtml(html);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Comes after the page size is set, as the page ends are computed from the printer's width and
    // height, and before writing, as it changes the document.
    keepChartsWithCaptions(document, printer);
    const QString problem = PdfPrint::write(document, printer, path);
    if (error)
        *error = problem;
    return problem.isEmpty();
}

} // namespace PassportPieces
