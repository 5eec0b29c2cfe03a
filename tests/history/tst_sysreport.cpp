/*
 * Tests how report lines, as read from the check table, become HTML, CSV, a PDF and file names.
 * The HTML pieces are compared literally and then as a whole, while CSV and PDF files are also
 * written to a temporary folder and read back with outside tools. Lines carry optional cells, and
 * the two formats treat a missing one differently: CSV can drop the line, while the HTML used for
 * the PDF keeps it. Dates and version texts are passed in, so the results do not depend on the
 * clock or the build.
 */
#include "history/sysreport.h"

#include "outsidetools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Leaves the note and recommendation absent by default, as for a passing check. Pass an empty
// string to get a cell that exists but is empty.
SysReportLine line(const QString &icon, std::optional<QString> parameter, std::optional<QString> result,
                   std::optional<QString> note = std::nullopt, std::optional<QString> recommendation = std::nullopt)
{
    return {icon, parameter, result, note, recommendation};
}

// Fixed inputs for the footer and the heading, shared by the tests so that the expected texts can
// be literals.
const QString version = "3.9.6";
const QString buildDate = "Oct 20 2026";
const QDate today(2026, 12, 17);

} // namespace

class TestSysReport : public QObject
{
    Q_OBJECT

private slots:
    void htmlFragments();
    void emptyTable();
    void csvLines_data();
    void csvLines();
    void csvCrcMatchesZlib();
    void pdfShowsTheReport();
    void pdfThatCannotBeWritten();
    void fileNames_data();
    void fileNames();
};

void TestSysReport::htmlFragments()
{
    QCOMPARE(SysReport::head(today),
             QStringLiteral("<div style=\"max-width:1200px; margin:0\"><meta charset=\"utf-8\"><p align=\"center\">"
                            "<strong>Информация о системе</strong></p><p align=\"right\"><strong>17.12.2026г."
                            "</strong></p><p>&nbsp;</p>"));
    QCOMPARE(SysReport::tableOpening(),
             QStringLiteral("<table align=\"left\" border=\"1\" cellpadding=\"5\" cellspacing=\"0\" "
                            "style=\"width:100%\"><tbody>"));
    // The title row leaves its first cell blank whatever the icon field holds, since that column
    // has no heading.
    QCOMPARE(SysReport::titleRow({"ignored", "P", "R", "N", "Rec"}),
             QStringLiteral("<tr><td style=\"width:16px\"><p> </p></td><td style=\"width:319px\"><p><strong>P "
                            "</strong></p></td><td width=\"175\"><p><strong>R </strong></p></td><td "
                            "style=\"width:319px\"><p><strong>N </strong></p></td><td style=\"width:319px\"><p>"
                            "<strong>Rec </strong></p></td></tr>"));
    // Each CRLF becomes one br tag, and an empty cell still gets its paragraph, so the row keeps
    // five columns.
    QCOMPARE(SysReport::row({":/pict/ok.png", "Терминал", "a\r\nb\r\nc", "", "r"}),
             QStringLiteral("<tr><td style=\"width:16px\"><p><img src=:/pict/ok.png> </p></td><td "
                            "style=\"width:319px\"><p>Терминал </p></td><td width=\"175\"><p>a<br>b<br>c </p></td>"
                            "<td style=\"width:319px\"><p> </p></td><td style=\"width:319px\"><p>r </p></td></tr>"));
    QCOMPARE(SysReport::tail(version, buildDate),
             QStringLiteral("</tbody></table><p>&nbsp;</p><p>&nbsp;</p><p>Сформировано конфигуратором версии "
                            "3.9.6 от (Oct 20 2026)</p></div>"));
    // Text from the tracker never becomes markup.
    const QString escaped = SysReport::row({":/pict/ok.png", "Параметры GSM", "Имя сети: <b>x\r\n&", "<i>", "\"q\""});
    // Escaping has to come before the line breaks are replaced. In the other order the inserted br
    // tags would be escaped too and show up as text.
    QVERIFY(escaped.contains("Имя сети: &lt;b&gt;x<br>&amp; "));
    QVERIFY(escaped.contains("<p>&lt;i&gt; </p>"));
    QVERIFY(!escaped.contains("<b>") && !escaped.contains("<i>"));
}

void TestSysReport::emptyTable()
{
    const QString html = SysReport::html({}, today, version, buildDate);
    QCOMPARE(html, SysReport::head(today) + SysReport::tableOpening()
                       + SysReport::titleRow({"", "Параметр", "Результат", "Примечание", "Рекомендации"})
                       + SysReport::tail(version, buildDate));
    // Without rows only the first line is left. Its 0 is also the CRC-32 of empty data.
    QCOMPARE(SysReport::csv({}), QByteArray("0;\r\n"));
}

void TestSysReport::csvLines_data()
{
    QTest::addColumn<SysReportLine>("row");
    QTest::addColumn<QByteArray>("body");
    // Shows the CSV form: the parameter, the result in quotes with its breaks turned into commas,
    // then the note. The icon and the recommendation r are left out.
    QTest::newRow("three lines") << line(":/pict/ok.png", QString("Спутники"), QString("a\r\nb\r\nc"), QString("n"), QString("r"))
                                 << QString("Спутники;\"a,b,c\";n\r\n").toUtf8();
    // A missing note keeps its separator, so the line still has three fields.
    QTest::newRow("no note") << line(":/pict/ok.png", QString("IMEI"), QString("861"))
                             << QByteArray("IMEI;\"861\";\r\n");
    // Without a result or without a parameter the whole line is dropped, even when a note is
    // present.
    QTest::newRow("no result") << line(":/pict/ok.png", QString("IMEI"), std::nullopt, QString("n")) << QByteArray();
    QTest::newRow("no parameter") << line(":/pict/ok.png", std::nullopt, QString("x")) << QByteArray();
    // Only breaks inside the result are replaced. The quote in the parameter and the CRLF in the
    // note pass through as they are.
    QTest::newRow("quotes unchanged") << line("", QString("a\"b"), QString("c"), QString("d\r\ne"))
                                      << QByteArray("a\"b;\"c\";d\r\ne\r\n");
}

Q_DECLARE_METATYPE(SysReportLine)

void TestSysReport::csvLines()
{
    QFETCH(SysReportLine, row);
    QFETCH(QByteArray, body);
    const QByteArray csv = SysReport::csv({row});
    // Cuts off the first line, which csvCrcMatchesZlib covers, and compares only what follows its
    // CRLF.
    QCOMPARE(csv.mid(csv.indexOf("\r\n") + 2), body);
    // The line without a result still reaches the PDF.
    if (row.parameter)
        QVERIFY(SysReport::html({row}, today, version, buildDate).contains(row.parameter->toHtmlEscaped()));
}

// Has the checksum confirmed from the file on disk by a helper outside SysReport, so a mistake in
// its own calculation cannot confirm itself.
void TestSysReport::csvCrcMatchesZlib()
{
    const QByteArray csv = SysReport::csv({line(":/pict/ok.png", QString("Терминал"), QString("Орвик710")),
                                           line(":/pict/warning.png", QString("Спутники"), QString("GPS: 6, GLONASS: 5"),
                                                QString("Низкое количество спутников"))});
    QTemporaryDir dir;
    const QString path = dir.filePath("report.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv);
    // Closing flushes the buffered bytes. The helper opens the path on its own and could otherwise
    // read a short file.
    file.close();
    const QByteArray out = checkReportCrc(path);
    QCOMPARE(out, QByteArray("True 2"));
}

void TestSysReport::pdfShowsTheReport()
{
    // Covers markup in a value, a CRLF inside a cell, an absent recommendation and an empty one.
    const QVector<SysReportLine> lines = {
        line(":/pict/ok.png", QString("Терминал"), QString("Орвик710")),
        line(":/pict/warning.png", QString("Параметры GSM"), QString("Имя сети: <b>x\r\nMcc: 250"),
             QString("SIM карта ЭРА Глонасс")),
        line(":/pict/failure.png", QString("Температура"), QString("90"), QString("Критическое температура терминала"),
             QString("")),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    // Puts an old file at the target first, because printing must replace an existing report and
    // not fail on it.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();
    QString error;
    QVERIFY2(SysReport::printPdf(SysReport::html(lines, today, version, buildDate), path, &error), qPrintable(error));
    // A finished run must not leave a .part file beside the report.
    QVERIFY(!QFile::exists(path + ".part"));

    // The final dash sends the text to standard output. simplified() folds the layout's spaces and
    // line breaks into single spaces, so the search does not depend on column positions.
    const QString text = QString::fromUtf8(runTool("pdftotext", {"-layout", path, "-"})).simplified();
    // Words rather than phrases: the narrow cells wrap.
    const QStringList words = {"Информация о системе", "17.12.2026г.", "Терминал", "Параметры", "Температура",
                               "Имя сети: <b>x", "Mcc: 250", "3.9.6", "Oct 20 2026"};
    for (const QString &expected : words)
        QVERIFY2(text.contains(expected), qPrintable(expected + " in: " + text));
    // pdfinfo adds the paper name after the page size, so this confirms A4 pages.
    const QByteArray info = runTool("pdfinfo", {path});
    QVERIFY2(info.contains("(A4)"), info.constData());
}

// The parent folder does not exist. Printing must return false with a readable reason and must not
// create the file.
void TestSysReport::pdfThatCannotBeWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/report.pdf");
    QString error;
    QVERIFY(!SysReport::printPdf(SysReport::html({}, today, version, buildDate), path, &error));
    QCOMPARE(error, QStringLiteral("папки нет"));
    QVERIFY(!QFile::exists(path));
}

void TestSysReport::fileNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("plain") << "Orvik701v2" << "12345678" << "Orvik701v2_12345678_2026.12.17_09-05.pdf";
    // The slash becomes an underscore while the dots stay, so "../x" turns into ".._x" and no
    // longer names a parent folder.
    QTest::newRow("path in the serial") << "Orvik710" << "../x" << "Orvik710_.._x_2026.12.17_09-05.pdf";
    // Backslash, colon, newline and asterisk are each replaced by one underscore, in the model as
    // well as in the serial.
    QTest::newRow("separators and controls") << "a\\b:c" << "d\ne*f" << "a_b_c_d_e_f_2026.12.17_09-05.pdf";
}

void TestSysReport::fileNames()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QString, pdf);
    // The seconds do not appear: 09:05:42 gives 09-05. Two reports for one tracker within the same
    // minute therefore get the same name.
    const QDateTime now(QDate(2026, 12, 17), QTime(9, 5, 42));
    const QString name = SysReport::pdfFileName(model, serial, now);
    QCOMPARE(name, pdf);
    // Joined to the report folder it stays there.
    const QString folder = QDir::cleanPath("/tmp/home/system_reports");
    // If a slash survived in the name, the file would sit in another folder and the two paths
    // would differ.
    QCOMPARE(QFileInfo(QDir::cleanPath(folder + "/" + name)).absolutePath(), folder);
    // The CSV name takes one identifier instead of model and serial, but uses the same time stamp.
    QCOMPARE(SysReport::csvFileName("861234567890123", now), QStringLiteral("861234567890123_system_report_2026.12.17_09-05.csv"));
}

// Supplies main() and an application object, which Qt needs for fonts when the report is laid out
// for the PDF.
QTEST_MAIN(TestSysReport)
#include "tst_sysreport.moc"
