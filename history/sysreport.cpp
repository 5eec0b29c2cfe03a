/*
 * Turns the rows of the check list into the two report forms, HTML printed to PDF and
 * semicolon-separated text with a checksum, and makes the file names for both. html() joins head,
 * table opening, title row, data rows and tail in that order, because tail() closes the table and
 * the outer block that the first two open. csv() takes the same lines but leaves out those without
 * a parameter or a result, where html() prints empty cells.
 */
#include "history/sysreport.h"

#include "core/crc32.h"
#include "services/pdfprint.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

#include <cstdio>

namespace SysReport {

namespace {

// Gives the free functions below a tr() under the translation context "SysReport". Translations
// are looked up by that name, so changing it would detach the existing ones.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(SysReport)
};

// Separates the lines inside one check result; row() turns it into an HTML line break and csv()
// into a comma.
const QString crlf = QStringLiteral("\r\n");
// A hyphen parts hours and minutes because a colon is not allowed in file names on every system:
// 14:05 gives 14-05.
const QString stampFormat = QStringLiteral("yyyy.MM.dd_hh-mm");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// One table row: the icon cell, then parameter, result, note and
// recommendation, each wrapped in open ... close.
QString tableRow(const QString &iconCell, const QStringList &texts, const QString &open, const QString &close)
{
    // In the order of the texts: parameter, result, note, recommendation. The loop below runs over
    // exactly these four.
    static const char *const cellAttributes[] = {"style=\"width:319px\"", "width=\"175\"",
                                                 "style=\"width:319px\"", "style=\"width:319px\""};
    QString row = QStringLiteral("<tr><td style=\"width:16px\"><p>") + iconCell + QStringLiteral(" </p></td>");
    for (int i = 0; i < 4; ++i) {
        // value() gives an empty string past the end of the list, so a shorter list still yields
        // four cells and the columns stay aligned.
        row += QStringLiteral("<td ") + QLatin1String(cellAttributes[i]) + QStringLiteral("><p>") + open
               + texts.value(i) + QLatin1Char(' ') + close + QStringLiteral("</p></td>");
    }
    return row + QStringLiteral("</tr>");
}

} // namespace

QString head(const QDate &today)
{
    return QStringLiteral("<div style=\"max-width:1200px; margin:0\"><meta charset=\"utf-8\"><p align=\"center\">"
                          "<strong>")
           + Texts::tr("Информация о системе") + QStringLiteral("</strong></p><p align=\"right\"><strong>")
           + Texts::tr("%1г.").arg(today.toString(QStringLiteral("dd.MM.yyyy")))
           + QStringLiteral("</strong></p><p>&nbsp;</p>");
}

QString tableOpening()
{
    return QStringLiteral("<table align=\"left\" border=\"1\" cellpadding=\"5\" cellspacing=\"0\" "
                          "style=\"width:100%\"><tbody>");
}

QString titleRow(const SYS_REP_PARAMS &titles)
{
    // The icon field of the titles is not used; the icon column gets an empty heading.
    return tableRow(QString(),
                    {escaped(titles.parameter), escaped(titles.result), escaped(titles.note),
                     escaped(titles.recommendation)},
                    QStringLiteral("<strong>"), QStringLiteral("</strong>"));
}

QString row(const SYS_REP_PARAMS &row)
{
    // Escaped first, so the line breaks added here stay the only markup.
    const QString result = escaped(row.result).replace(crlf, QStringLiteral("<br>"));
    return tableRow(QStringLiteral("<img src=") + escaped(row.icon) + QLatin1Char('>'),
                    {escaped(row.parameter), result, escaped(row.note), escaped(row.recommendation)}, QString(),
                    QString());
}

QString tail(const QString &version, const QString &buildDate)
{
    // Both values go in through one arg() call, so a place marker inside the version text would
    // not be replaced by the build date.
    return QStringLiteral("</tbody></table><p>&nbsp;</p><p>&nbsp;</p><p>")
           + Texts::tr("Сформировано конфигуратором версии %1 от (%2)").arg(version, buildDate)
           + QStringLiteral("</p></div>");
}

QString html(const QVector<SysReportLine> &lines, const QDate &today, const QString &version,
             const QString &buildDate)
{
    QString text = head(today) + tableOpening();
    text += titleRow({QString(), Texts::tr("Параметр"), Texts::tr("Результат"), Texts::tr("Примечание"),
                      Texts::tr("Рекомендации")});
    for (const SysReportLine &line : lines) {
        text += row({line.icon, line.parameter.value_or(QString()), line.result.value_or(QString()),
                     line.note.value_or(QString()), line.recommendation.value_or(QString())});
    }
    return text + tail(version, buildDate);
}

QByteArray csv(const QVector<SysReportLine> &lines)
{
    QByteArray body;
    for (const SysReportLine &line : lines) {
        if (!line.parameter || !line.result)
            continue;
        body += line.parameter->toUtf8() + ";\"";
        body += QString(*line.result).replace(crlf, QStringLiteral(",")).toUtf8();
        body += "\";";
        if (line.note)
            body += line.note->toUtf8();
        body += "\r\n";
    }
    // The checksum covers the UTF-8 bytes of the body with its line ends, but not its own line, so
    // the body must be complete before this point.
    return QByteArray::number(calcCrc32(body)) + ";\r\n" + body;
}

// Replaces one character for one, so the length stays the same: a/b:c gives a_b_c, and an empty
// text stays empty.
QString safeNamePart(const QString &text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString part = text;
    for (QChar &c : part) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return part;
}

QString pdfFileName(const QString &model, const QString &serial, const QDateTime &now)
{
    return safeNamePart(model) + QLatin1Char('_') + safeNamePart(serial) + QLatin1Char('_')
           + now.toString(stampFormat) + QStringLiteral(".pdf");
}

QString csvFileName(const QString &imei, const QDateTime &now)
{
    return safeNamePart(imei) + QStringLiteral("_system_report_") + now.toString(stampFormat) + QStringLiteral(".csv");
}

bool printPdf(const QString &html, const QString &path, QString *error)
{
    QTextDocument document;
    document.setHtml(html);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Coordinates start at the corner of the paper, not of the printable area.
    printer.setFullPage(true);
    const QString problem = PdfPrint::write(document, printer, path);
    // An empty text from write() means success. The caller may pass null when the reason is not
    // needed.
    if (error)
        *error = problem;
    return problem.isEmpty();
}

} // namespace SysReport
