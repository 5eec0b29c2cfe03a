/*
 * Builds small history tables in memory, exports them as CSV, XLSX and WLN, and compares the
 * results with answers got another way: literal bytes, Qt's own conversions, or outside programs
 * such as Python, od and date. The tests share one temporary folder, where they keep apart by file
 * name. They also share the process-wide TZ variable, since WLN seconds are read as local time; a
 * test that changes it has to put it back for those that follow.
 */
#include "history/historyexport.h"
#include "history/historymodel.h"
#include "history/historywln.h"
#include "history/wlncolumns.h"

#include "shell/filedialogs.h"

#include "filesizelimit.h"
#include "outsidetools.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The header goes in before the records, and a record may have fewer or more cells than the
// header: several tests rely on passing such uneven rows. The caller owns the model.
std::unique_ptr<HistoryModel> makeModel(const QStringList &header, const QList<QStringList> &rows)
{
    auto model = std::make_unique<HistoryModel>();
    model->setHeader(header);
    for (const QStringList &row : rows)
        model->appendRecord(row);
    return model;
}

// The WLN header and record of the worked example.
const QStringList exampleHeader = {"Num", "Date", "Time", "Lat", "Lon", "Speed", "Course",
                                   "Height", "Hdop", "Sats", "Status", "Ain0"};
// Cells match exampleHeader by position. Tests that vary the record overwrite cells by index (0
// number, 1 date, 2 time, 5 speed), so the order of both lists must stay in step.
const QStringList exampleRecord = {"1",   "05.03.24", "10:15:30", "55.75", "37.61", "45.9",
                                   "-3.7", "150",     "0.9",      "8+6",   "1F",    "1 (2345)"};

// The named parameters of a WLN line ("name:value" after the satellites).
QStringList wlnItems(const QByteArray &line)
{
    // Split at ';', a line is REG, seconds, longitude, latitude, speed, course and then the
    // parameter list, which is therefore piece 6. "ALT:150,SATS:14," splits into three items, the
    // last one empty, and that one is dropped.
    const QString text = QString::fromUtf8(line);
    const QString list = text.section(';', 6, 6);
    QStringList items = list.split(',');
    items.removeLast(); // after the last comma
    return items;
}

// A text of up to `length` units drawn from ASCII, Latin, Cyrillic, CJK,
// a pair beyond the basic plane and stray halves of such pairs.
QString randomText(QRandomGenerator &random, int length)
{
    // The character beyond the basic plane takes two units, and the text is drawn unit by unit, so
    // its halves come out apart as well as together. The ';' is in the pool too, which puts
    // separators inside cells.
    static const QString pool = QStringLiteral("a;Z 0(9)+.,é Жё日本\u20ac") + QString::fromUcs4(U"\U0001F600")
                                + QChar(0xD83D) + QChar(0xDE00);
    QString text;
    // The upper bound of bounded() is exclusive, hence the + 1; a size of 0 also occurs and gives
    // empty cells.
    const int size = random.bounded(length + 1);
    for (int i = 0; i < size; ++i)
        text.append(pool.at(random.bounded(pool.size())));
    return text;
}

} // namespace

// Qt Test runs initTestCase before the other slots; a slot whose name ends in _data only supplies
// the rows for the test named before the suffix.
class TestHistoryExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formatByPath_data();
    void formatByPath();
    void targetFollowsTheFilter_data();
    void targetFollowsTheFilter();
    void csvBytes_data();
    void csvBytes();
    void csvCellsEncodeAsQtDoes();
    void csvReadsBackInPython();
    void factoryHeader();
    void xlsxReadsBackInOpenpyxl();
    void largeXlsxReadsBackWhole();
    void writeFailsWithoutTouchingAnything();
    void exportCutShortSaysWhy_data();
    void exportCutShortSaysWhy();
    void replacedFileHoldsOnlyTheNewExport();

    void wlnExampleLine();
    void wlnLines_data();
    void wlnLines();
    void wlnEveryNamedColumn();
    void wlnInputRulesMatchTheirPatterns();
    void wlnRowsWithoutTimeAreLeftOut();
    void wlnSecondsAcrossClockChanges();
    void wlnSecondsWhereClocksChangeOffTheHour_data();
    void wlnSecondsWhereClocksChangeOffTheHour();
    void wlnEmptyTableGivesAnEmptyFile();
    void wlnThousandRowsParse();

private:
    // Removed with all its files when the test object is destroyed.
    QTemporaryDir dir;
};

void TestHistoryExport::initTestCase()
{
    // The WLN times are local: fix the zone the expected seconds are in.
    qputenv("TZ", "Europe/Moscow");
    // A failure here stops the whole run, as no test could write its file.
    QVERIFY(dir.isValid());
}

// The format is stored as an int, so the enum needs no metatype of its own in the test table.
void TestHistoryExport::formatByPath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("format");
    const QString csv = "CSV Files (*.csv)";
    const QString xlsx = "XLSX Files (*.xlsx)";
    const QString wln = "Wialon Files(*.wln)";
    using F = HistoryExport::Format;
    QTest::newRow("csv") << "/tmp/a" << csv << int(F::Csv);
    QTest::newRow("xlsx typed report") << "/tmp/report" << xlsx << int(F::Xlsx);
    // The path still holds ".csv" after the filter's suffix has been dealt with, and that decides
    // the format against the chosen filter.
    QTest::newRow("xlsx filter, data.csv typed") << "/tmp/data.csv" << xlsx << int(F::Csv);
    QTest::newRow("wln") << "/tmp/track" << wln << int(F::Wln);
    QTest::newRow("upper case") << "/tmp/TRACK.WLN" << wln << int(F::Wln);
    // formatForPath finds ".csv" in the folder part and answers Csv even with the WLN filter
    // chosen. targetFor, tested below, is given the filter as well and answers Wln for the same
    // kind of path.
    QTest::newRow("csv in a folder name") << "/tmp/x.csv.d/track" << wln << int(F::Csv);
    QTest::newRow("no known suffix") << "/tmp/a.txt" << QString() << int(F::None);
}

void TestHistoryExport::formatByPath()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(int, format);
    // An empty filter stands for a path used just as typed, with no suffix added; the check of the
    // filter list below lets it through for the same reason.
    const QString path = filter.isEmpty() ? typed : FileDialogs::withFilterSuffix(typed, filter);
    QCOMPARE(int(HistoryExport::formatForPath(path)), format);
    QVERIFY(HistoryExport::fileFilter().split(";;").contains(filter) || filter.isEmpty());
}

// Here the filter always wins over the typed suffix. With the XLSX filter, "data.xlsx.csv" already
// contains ".xlsx" but does not end in it, so the result is "data.xlsx.csv.xlsx". A suffix that
// matches in another case, as in "DATA.CSV", is kept as typed and not doubled.
void TestHistoryExport::targetFollowsTheFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    const QString csv = "CSV Files (*.csv)";
    const QString xlsx = "XLSX Files (*.xlsx)";
    const QString wln = "Wialon Files(*.wln)";
    using F = HistoryExport::Format;
    const struct
    {
        // Refers to one of the three strings above, which outlive the table; the test rows receive
        // copies, so nothing points here once the function returns.
        const QString &filter;
        const char *typed;
        const char *path;
        F format;
    } table[] = {
        {csv, "data", "data.csv", F::Csv},
        {csv, "data.csv", "data.csv", F::Csv},
        {csv, "DATA.CSV", "DATA.CSV", F::Csv},
        {csv, "data.xlsx", "data.xlsx.csv", F::Csv},
        {csv, "data.wln", "data.wln.csv", F::Csv},
        {xlsx, "data", "data.xlsx", F::Xlsx},
        {xlsx, "data.csv", "data.csv.xlsx", F::Xlsx},
        {xlsx, "data.xlsx", "data.xlsx", F::Xlsx},
        {xlsx, "data.xlsx.csv", "data.xlsx.csv.xlsx", F::Xlsx},
        {xlsx, "data.wln", "data.wln.xlsx", F::Xlsx},
        {wln, "data", "data.wln", F::Wln},
        {wln, "data.csv", "data.csv.wln", F::Wln},
        {wln, "data.xlsx", "data.xlsx.wln", F::Wln},
        {wln, "Data.Wln", "Data.Wln", F::Wln},
        {wln, "x.csv.d/track", "x.csv.d/track.wln", F::Wln},
    };
    for (const auto &row : table) {
        // The row is named after the filter's first word and the typed name, such as "CSV,
        // data.xlsx"; the typed names differ within each filter, which keeps the row names
        // distinct.
        QTest::addRow("%s, %s", qPrintable(row.filter.section(' ', 0, 0)), row.typed)
            << row.filter << QString(row.typed) << QString(row.path) << int(row.format);
    }
}

void TestHistoryExport::targetFollowsTheFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QFETCH(int, format);
    QVERIFY(HistoryExport::fileFilter().split(";;").contains(filter));
    // The dialog adds the suffix where the typed path lacks it anywhere;
    // the export then holds to the filter.
    const HistoryExport::Target target =
        HistoryExport::targetFor(FileDialogs::withFilterSuffix("/tmp/" + typed, filter), filter);
    QCOMPARE(target.path, "/tmp/" + path);
    QCOMPARE(int(target.format), format);
}

// Every cell is followed by ';', the last one included, so each line after the "sep=;" one ends in
// ";\r\n".
void TestHistoryExport::csvBytes_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one record") << QStringList{"Num", "Date"} << QList<QStringList>{{"1", "01.02.2023"}}
                                << QByteArray("sep=;\r\nNum;Date;\r\n1;01.02.2023;\r\n");
    QTest::newRow("no records") << QStringList{"Num", "Date"} << QList<QStringList>{}
                                << QByteArray("sep=;\r\nNum;Date;\r\n");
    // The header sets the number of columns. The record with one cell is filled up to three,
    // giving "1;;;", and the fourth cell of the other one is left out. The ';' inside "a;b" is
    // written as it stands, without quotes.
    QTest::newRow("short and long records")
        << QStringList{"Num", "Date", "Time"} << QList<QStringList>{{"1"}, {"2", "a;b", "c", "hidden"}}
        << QByteArray("sep=;\r\nNum;Date;Time;\r\n1;;;\r\n2;a;b;c;\r\n");
    QTest::newRow("utf-8") << QStringList{"Имя"} << QList<QStringList>{{"Ёж"}}
                           << QString("sep=;\r\nИмя;\r\nЁж;\r\n").toUtf8();
}

void TestHistoryExport::csvBytes()
{
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, bytes);
    const auto model = makeModel(header, rows);
    const QString path = dir.filePath("bytes.csv");
    QString error;
    QVERIFY2(HistoryCsv::write(*model, path, &error), qPrintable(error));
    QCOMPARE(readFile(path), bytes);
}

// The expected bytes are built cell by cell next to the records, so they share no code with the
// writer. Each cell is encoded on its own: half a pair at the end of one cell must not join with
// the start of the next.
void TestHistoryExport::csvCellsEncodeAsQtDoes()
{
    // Every cell as QString::toUtf8 encodes it, surrogate pairs and strays
    // included, and a file of many chunks the same as the bytes in memory.
    QRandomGenerator random(7);
    QStringList header;
    for (int column = 0; column < 12; ++column)
        header.append(randomText(random, 6));
    QList<QStringList> rows;
    QByteArray expected = "sep=;\r\n";
    for (const QString &name : header)
        expected += name.toUtf8() + ';';
    expected += "\r\n";
    // Grows the table until the expected file passes 3 MiB, so that the size does not depend on
    // how long the random texts turn out.
    for (int row = 0; expected.size() < 3 * 1024 * 1024; ++row) {
        QStringList record;
        // Gives 11, 12 and 13 cells in turn for the 12 columns: one short, exact and one too many.
        for (int column = 0; column < header.size() + row % 3 - 1; ++column)
            record.append(randomText(random, 20));
        rows.append(record);
        // Goes by the header's size, not the record's: value() gives an empty text past the end of
        // a short record, and a thirteenth cell is never reached.
        for (int column = 0; column < header.size(); ++column)
            expected += record.value(column).toUtf8() + ';';
        expected += "\r\n";
    }
    const auto model = makeModel(header, rows);
    // The same table is checked in memory first and then through the file, so a difference in the
    // second check alone points at the writing.
    QVERIFY(HistoryCsv::bytes(*model) == expected);
    const QString path = dir.filePath("chunks.csv");
    QString error;
    QVERIFY2(HistoryCsv::write(*model, path, &error), qPrintable(error));
    QVERIFY(readFile(path) == expected);
}

void TestHistoryExport::csvReadsBackInPython()
{
    const auto model = makeModel({"Num", "Date"}, {{"1", "01.02.2023"}});
    const QString path = dir.filePath("sample.csv");
    QVERIFY(HistoryCsv::write(*model, path, nullptr));
    // od shows the exact bytes, line ends included.
    const QByteArray dump = runTool("od", {"-An", "-c", path}).simplified();
    // od pads its columns and wraps its lines; simplified() has turned all of that into single
    // spaces, which is why the characters stand apart here.
    QCOMPARE(dump, QByteArray("s e p = ; \\r \\n N u m ; D a t e ; \\r \\n 1 ; 0 1 . 0 2 . 2 0 2 3 ; \\r \\n"));
    // newline='' stops Python from turning "\r\n" into "\n", without which the assert on the first
    // line would fail. That line is taken off before the csv reader starts, as it is not a record.
    const QByteArray rows = runPython(
        "import csv,sys\n"
        "f=open(sys.argv[1],newline='',encoding='utf-8')\n"
        "assert f.readline()=='sep=;\\r\\n'\n"
        "print([r for r in csv.reader(f,delimiter=';')])\n",
        {path});
    // The ';' after the last cell makes the reader see one more, empty, field in each row.
    QCOMPARE(rows.trimmed(), QByteArray("[['Num', 'Date', ''], ['1', '01.02.2023', '']]"));
}

// The labels go to columns named Fuel with a number from 7 up to 15: entry 0 of the table belongs
// to Fuel7 and entry 1 to Fuel8. Fuel6 and Fuel16 lie just outside the range, and Fuel07 is no
// match because of its leading zero.
void TestHistoryExport::factoryHeader()
{
    // Counted on from Fuel7, Fuel15 would be entry 8, one past the end of these eight. It is still
    // labelled, with both texts empty, as "Fuel15(, )".
    const QVector<HistoryCsv::BleSensorLabel> table(8); // eight rows, all empty
    QVector<HistoryCsv::BleSensorLabel> sensors = table;
    sensors[0] = {"T", "M"};
    sensors[1] = {"LLS BLE", "AA:BB:CC:DD:EE:FF"};
    const QStringList names = {"Fuel6", "Fuel7", "Fuel8", "Fuel15", "Fuel16", "Can100", "Ft10", "Fuel07"};
    const QStringList header = HistoryCsv::factoryHeader(names, sensors);
    QCOMPARE(header, (QStringList{"Fuel6", "Fuel7(T, M)", "Fuel8(LLS BLE, AA:BB:CC:DD:EE:FF)", "Fuel15(, )",
                                  "Fuel16", "Can100", "Ft10", "Fuel07"}));

    const auto model = makeModel({"Fuel6", "Fuel7", "Fuel15"}, {{"1", "2", "3"}});
    const QString path = dir.filePath("factory.csv");
    // The labelled header replaces the model's own in the file only: it is passed as an argument,
    // and the records are written as before.
    QVERIFY(HistoryCsv::write(*model, path, nullptr, HistoryCsv::factoryHeader(model->headerList(), sensors)));
    QCOMPARE(readFile(path), QByteArray("sep=;\r\nFuel6;Fuel7(T, M);Fuel15(, );\r\n1;2;3;\r\n"));
}

// Every filled cell must come back as a string ('s'), even one that looks like a number or a date.
// Otherwise a spreadsheet could reformat it.
void TestHistoryExport::xlsxReadsBackInOpenpyxl()
{
    const auto model = makeModel({"Num", "Date", "Комментарий"},
                                 {{"1", "01.02.2023", "длинный текст"}, {"22", "", "x"}, {"333"}});
    const QString path = dir.filePath("history.xlsx");
    QString error;
    QVERIFY2(HistoryXlsx::write(*model, path, &error), qPrintable(error));

    const QByteArray out = runPython(
        "import openpyxl,sys\n"
        "wb=openpyxl.load_workbook(sys.argv[1])\n"
        "print(wb.sheetnames)\n"
        "ws=wb['Sheet1']\n"
        "for row in ws.iter_rows():\n"
        "    print([(c.value,c.data_type) for c in row])\n"
        "print([int(ws.column_dimensions[c].width) for c in 'ABC'])\n",
        {path});
    const QList<QByteArray> lines = out.trimmed().split('\n');
    // One line for the sheet names, four for the header and the three records, and one for the
    // widths.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QByteArray("['Sheet1']"));
    QCOMPARE(QString::fromUtf8(lines.at(1)),
             QStringLiteral("[('Num', 's'), ('Date', 's'), ('Комментарий', 's')]"));
    QCOMPARE(QString::fromUtf8(lines.at(2)),
             QStringLiteral("[('1', 's'), ('01.02.2023', 's'), ('длинный текст', 's')]"));
    // openpyxl reports a cell without a value as None of type 'n'. An empty text and a cell that a
    // short record lacks both read back this way.
    QCOMPARE(lines.at(3), QByteArray("[('22', 's'), (None, 'n'), ('x', 's')]"));
    QCOMPARE(lines.at(4), QByteArray("[('333', 's'), (None, 'n'), (None, 'n')]"));
    // Widths follow the longest text of each column.
    QCOMPARE(lines.at(5), QByteArray("[") + QByteArray::number(HistoryXlsx::columnWidth(3)) + ", "
                              + QByteArray::number(HistoryXlsx::columnWidth(10)) + ", "
                              + QByteArray::number(HistoryXlsx::columnWidth(13)) + "]");
}

void TestHistoryExport::largeXlsxReadsBackWhole()
{
    // A workbook many times the size of one copied chunk.
    QList<QStringList> rows;
    // Each cell can be worked out from its row number, so the last row proves that nothing was
    // lost or shifted on the way. Row 29999 has the day 29999 % 28 + 1 = 12 and the value 29999 *
    // 7919 % 100003 = 54956; the product stays within 32 bits.
    for (int row = 0; row < 30000; ++row)
        rows.append({QString::number(row), QStringLiteral("%1.01.2026").arg(row % 28 + 1, 2, 10, QLatin1Char('0')),
                     QString::number(row * 7919 % 100003)});
    const auto model = makeModel({"Num", "Date", "Value"}, rows);
    const QString path = dir.filePath("large.xlsx");
    QString error;
    QVERIFY2(HistoryXlsx::write(*model, path, &error), qPrintable(error));
    // Makes sure the workbook really is larger than four chunks of 64 KiB; a smaller one would
    // pass without testing the copying.
    QVERIFY(QFileInfo(path).size() > 4 * 65536);
    const QByteArray out = runPython("import openpyxl,sys\n"
                                     "ws=openpyxl.load_workbook(sys.argv[1],read_only=True)['Sheet1']\n"
                                     "rows=list(ws.values)\n"
                                     "print(len(rows), rows[1], rows[-1])\n",
                                     {path});
    // 30001 rows are the header and the 30000 records, so rows[1] is the first record.
    QCOMPARE(out.trimmed(), QByteArray("30001 ('0', '01.01.2026', '0') ('29999', '12.01.2026', '")
                                + QByteArray::number(29999 * 7919 % 100003) + "')");
}

// An ordinary file stands where the path needs a folder, so nothing can be created below it,
// whatever rights the user running the test has.
void TestHistoryExport::writeFailsWithoutTouchingAnything()
{
    const auto model = makeModel({"Num", "Date"}, {{"1", "01.02.2023"}});
    const QString notAFolder = dir.filePath("plain");
    // Creates the file empty; the temporary QFile closes it at the end of the statement.
    QFile(notAFolder).open(QIODevice::WriteOnly);
    const QString path = notAFolder + "/history.csv";
    QString error;
    QVERIFY(!HistoryCsv::write(*model, path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!HistoryXlsx::write(*model, path, &error));
    QVERIFY(!HistoryWln::write(*model, notAFolder + "/history.wln", &error));
    QCOMPARE(readFile(notAFolder), QByteArray());
}

// A disk that takes only part of an export (here a file size limit, as a
// full disk does) leaves the old file as it was and says why.
void TestHistoryExport::exportCutShortSaysWhy_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("CSV") << ".csv";
    QTest::newRow("WLN") << ".wln";
}

void TestHistoryExport::exportCutShortSaysWhy()
{
    QFETCH(QString, suffix);
    QList<QStringList> records;
    // The CSV line of such a record takes nearly 70 bytes, so 3000 of them come to about 200 KB,
    // far beyond the 4096 bytes allowed below.
    for (int n = 0; n < 3000; ++n) {
        QStringList record = exampleRecord;
        record[0] = QString::number(n + 1);
        records.append(record);
    }
    const auto model = makeModel(exampleHeader, records);
    const QString path = dir.filePath("cut" + suffix);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the last export");
    old.close();
    QString error;
    bool written = true;
    {
        // The block ends the life of the limit right after the one write, before the checks that
        // follow.
        const FileSizeLimit limit(4096);
        written = suffix == ".csv" ? HistoryCsv::write(*model, path, &error) : HistoryWln::write(*model, path, &error);
    }
    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("файл больше, чем позволяет система"));
    QCOMPARE(readFile(path), QByteArray("the last export"));
    // The pattern also matches names that go on after the suffix, and hidden files are listed too,
    // so a partial file left beside the target under a longer name would show up here.
    QCOMPARE(QDir(dir.path()).entryList({"cut" + suffix + "*"}, QDir::Files | QDir::Hidden), QStringList{"cut" + suffix});
}

// The old file has 5000 bytes and the new export 17. If the writer only wrote over the start of
// the file, the rest of the x's would still be there.
void TestHistoryExport::replacedFileHoldsOnlyTheNewExport()
{
    const QString path = dir.filePath("again.csv");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    const auto model = makeModel({"Num"}, {{"1"}});
    QVERIFY(HistoryCsv::write(*model, path, nullptr));
    QCOMPARE(readFile(path), QByteArray("sep=;\r\nNum;\r\n1;\r\n"));
}

// Follows one record through the whole line. Longitude comes before latitude; speed 45.9 and
// course -3.7 lose their fractions towards zero, giving 45 and -3. "8+6" gives param2, param3 and
// their sum 14, the hexadecimal 1F becomes 31, and "1 (2345)" splits into in1:1 and adc1:2345. The
// WLNTMNS field repeats the seconds with nine zeros, that is in nanoseconds.
void TestHistoryExport::wlnExampleLine()
{
    const auto model = makeModel(exampleHeader, {exampleRecord});
    const QString path = dir.filePath("example.wln");
    QVERIFY(HistoryWln::write(*model, path, nullptr));
    // GNU date gives the seconds of that local time.
    const QByteArray seconds = runTool("date", {"-d", "2024-03-05 10:15:30", "+%s"}, {"TZ=Europe/Moscow"}).trimmed();
    QCOMPARE(seconds, QByteArray("1709622930"));
    QCOMPARE(readFile(path), QByteArray("REG;") + seconds
                                 + ";37.61;55.75;45;-3;ALT:150,hdop:0.9,param2:8,param3:6,SATS:14,param1:31,"
                                   "in1:1,adc1:2345,;;WLNTMNS:"
                                 + seconds + "000000000;;\r\n");
}

// Each row names only the piece of the line it is about. The neighbouring separators are part of
// that piece, so an extra or missing parameter next to it fails as well.
void TestHistoryExport::wlnLines_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QString>("expected"); // the part of the line it is about
    const QStringList base = {"Date", "Time", "Speed", "Course"};
    const QStringList values = {"05.03.2024", "10:15:30", "45.9", "-3.7"};
    QTest::newRow("four-digit year") << base << values << "REG;1709622930;;;45;-3;";
    QTest::newRow("speed not a number") << base << QStringList{"05.03.24", "10:15:30", "abc", ""} << ";;;0;0;ALT:";
    QTest::newRow("nan and inf") << base << QStringList{"05.03.24", "10:15:30", "nan", "inf"} << ";;;0;0;ALT:";
    QTest::newRow("NaN and -inf") << base << QStringList{"05.03.24", "10:15:30", "NaN", "-inf"} << ";;;0;0;ALT:";
    QTest::newRow("1e20 and -1e20") << base << QStringList{"05.03.24", "10:15:30", "1e20", "-1e20"} << ";;;0;0;ALT:";
    // One past either end of the 32-bit range gives 0, not the nearest value that fits.
    QTest::newRow("just past 32 bits") << base << QStringList{"05.03.24", "10:15:30", "2147483648", "-2147483649"}
                                       << ";;;0;0;ALT:";
    // The fraction is dropped before the range counts: 2147483647.9 is above the largest 32-bit
    // value but is written as 2147483647.
    QTest::newRow("edges of 32 bits") << base << QStringList{"05.03.24", "10:15:30", "2147483647.9", "-2147483648.9"}
                                      << ";;;2147483647;-2147483648;ALT:";
    // 4.59e1 is 45.9 and becomes 45; -1e-3 becomes a plain 0 without a minus sign.
    QTest::newRow("exponent in range") << base << QStringList{"05.03.24", "10:15:30", "4.59e1", "-1e-3"}
                                       << ";;;45;0;ALT:";
    // ALT and hdop stay in the line with empty values when their columns are missing, while speed,
    // course and SATS fall back to 0.
    QTest::newRow("no base columns: empty texts") << QStringList{"Date", "Time"} << QStringList(values.mid(0, 2))
                                                  << ";;;0;0;ALT:,hdop:,SATS:0,;;";
    QTest::newRow("Sats without GLONASS") << base + QStringList{"Sats"} << values + QStringList{"8"}
                                          << ",param2:8,param3:,SATS:8,;;";
    QTest::newRow("third Sats piece ignored") << base + QStringList{"Sats"} << values + QStringList{"8+6+2"}
                                              << ",param2:8,param3:6,SATS:14,;;";
    // The GP text is copied as it is, "09", but GL goes through a number and loses its zero; the
    // sum 9 + 7 = 16 is decimal in spite of the leading zeros.
    QTest::newRow("GP and GL") << base + QStringList{"GP", "GL"} << values + QStringList{"09", "07"}
                               << ",param2:09,param3:7,SATS:16,;;";
    // Galileo keeps its text "03" while BeiDou is written as the number 4; all three add up to 5 +
    // 3 + 4 = 12.
    QTest::newRow("GA and BD") << base + QStringList{"GP", "GA", "BD"} << values + QStringList{"5", "03", "04"}
                               << ",param2:5,sats_galileo:03,sats_beidou:4,SATS:12,;;";
    // With a Sats column present the GP cell is ignored altogether: 1 + 2 = 3, and the 9 appears
    // nowhere.
    QTest::newRow("Sats wins over GP") << base + QStringList{"GP", "Sats"} << values + QStringList{"9", "1+2"}
                                       << ",param2:1,param3:2,SATS:3,;;";
    // FFFFFFFF does not fit a signed 32-bit number, so it gives 0 just as text that is not
    // hexadecimal does.
    QTest::newRow("status too big") << base + QStringList{"Status"} << values + QStringList{"FFFFFFFF"}
                                    << ",SATS:0,param1:0,;;";
    QTest::newRow("status not hexadecimal") << base + QStringList{"Status"} << values + QStringList{"xyz"}
                                            << ",SATS:0,param1:0,;;";
    // Spaces go first, so "23 45" becomes 2345; without parentheses there is nothing to split off,
    // and the state and the value are the same text.
    QTest::newRow("input without parentheses") << base + QStringList{"Ain0"} << values + QStringList{"23 45"}
                                               << ",SATS:0,in1:2345,adc1:2345,;;";
    QTest::newRow("counter input") << base + QStringList{"Din1"} << values + QStringList{"0 (17)"}
                                   << ",SATS:0,in4:0,counter2:17,;;";
    // The number shifts by one here: column Fuel3 is written as fuel4.
    QTest::newRow("one fuel column") << base + QStringList{"Fuel3"} << values + QStringList{"120"}
                                     << ",SATS:0,fuel4:120,;;";
    QTest::newRow("leading zero not a column") << base + QStringList{"Can07", "Can7"} << values + QStringList{"1", "2"}
                                               << ",SATS:0,can7:2,;;";
    // An empty cell keeps its parameter, with nothing after the colon; only a column missing from
    // the header leaves the parameter out.
    QTest::newRow("empty cell") << base + QStringList{"Uext"} << values + QStringList{""} << ",SATS:0,param8:,;;";
    QTest::newRow("list order, not column order") << base + QStringList{"Mcc", "Status", "Uext"}
                                                  << values + QStringList{"250", "2", "12.5"}
                                                  << ",SATS:0,param1:2,param8:12.5,mcc:250,;;";
    // Uext would give param8 anywhere else; at index 0 it is passed over. Date and Time are found
    // by name, so their shift by one column does no harm.
    QTest::newRow("first column never a parameter") << QStringList{"Uext"} + base << QStringList{"12"} + values
                                                    << ",SATS:0,;;";
    QTest::newRow("a name twice reads its last column") << base + QStringList{"Uext", "Uext"}
                                                        << values + QStringList{"1", "2"} << ",SATS:0,param8:2,;;";
}

void TestHistoryExport::wlnLines()
{
    QFETCH(QStringList, header);
    QFETCH(QStringList, record);
    QFETCH(QString, expected);
    const auto model = makeModel(header, {record});
    const QByteArray bytes = HistoryWln::bytes(*model).bytes;
    QVERIFY2(bytes.contains(expected.toUtf8()), bytes.constData());
    QVERIFY(bytes.endsWith("000000000;;\r\n"));
    // One record gives exactly one line, and WLN has no header line.
    QCOMPARE(bytes.count('\n'), 1);
}

// Writes a table holding every column in the fixture and expects every parameter back, in the
// fixture's order. Adding or moving a parameter in the exporter means changing the fixture too,
// and the count of 358 here.
void TestHistoryExport::wlnEveryNamedColumn()
{
    // The list of named parameters, written down on its own.
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/history/wln_columns.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Matches a family such as "X{0..2}": the name before the braces, the first number and the
    // last one.
    const QRegularExpression family(QStringLiteral("^(.*)\\{(\\d+)\\.\\.(\\d+)\\}$"));
    struct Expected
    {
        QString column, parameter, rule;
    };
    QVector<Expected> expected;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList parts = line.split(' ');
        const QRegularExpressionMatch column = family.match(parts.at(0));
        const QRegularExpressionMatch parameter = family.match(parts.at(1));
        if (!column.hasMatch()) {
            expected.append({parts.at(0), parts.at(1), parts.at(2)});
            continue;
        }
        const int from = column.captured(2).toInt();
        // The two numberings may start at different points. "X{0..2} Y{1..3}" has the offset 1 and
        // stands for X0 to Y1, X1 to Y2 and X2 to Y3; the next check makes sure both ranges are
        // equally long.
        const int offset = parameter.captured(2).toInt() - from;
        QCOMPARE(parameter.captured(3).toInt() - column.captured(3).toInt(), offset);
        for (int n = from; n <= column.captured(3).toInt(); ++n)
            expected.append({column.captured(1) + QString::number(n),
                             parameter.captured(1) + QString::number(n + offset), parts.at(2)});
    }
    QCOMPARE(expected.size(), 358);

    // Every column once, in reverse order, after the base columns.
    QStringList header = {"Num", "Date", "Time"};
    QStringList record = {"1", "05.03.24", "10:15:30"};
    // With the columns in the reverse of the list's order, an exporter that followed the table
    // instead of the list would fail the comparison below.
    for (int i = expected.size() - 1; i >= 0; --i) {
        // One column can feed several parameters, as an input does with its state and its value;
        // it enters the header once and serves all of them.
        if (header.contains(expected.at(i).column))
            continue;
        header.append(expected.at(i).column);
        const QString rule = expected.at(i).rule;
        // The cell is chosen so that each rule gives a different answer: "4 (56)" has the state 4
        // and the value 56. A text cell carries its index in the list, so two mixed-up columns
        // would be noticed.
        record.append(rule == "hex" ? "1F" : rule == "text" ? "v" + QString::number(i) : "4 (56)");
    }
    const auto model = makeModel(header, {record});
    const QStringList items = wlnItems(HistoryWln::bytes(*model).bytes);
    // Skips ALT, hdop and the satellite items, which are written whether or not the table has
    // their columns; the named parameters start right after SATS.
    const QStringList named = items.mid(items.indexOf(QRegularExpression("^SATS:.*")) + 1);
    QCOMPARE(named.size(), 358);
    for (int i = 0; i < expected.size(); ++i) {
        const QString rule = expected.at(i).rule;
        // Hexadecimal 1F is 31, and a text rule copies the cell, which is looked up again by the
        // name of its column.
        const QString value = rule == "hex" ? "31" : rule == "state" ? "4" : rule == "value" ? "56"
                                                                                             : record.at(header.indexOf(expected.at(i).column));
        QCOMPARE(named.at(i), expected.at(i).parameter + ':' + value);
    }
}

void TestHistoryExport::wlnInputRulesMatchTheirPatterns()
{
    // The input rules as their patterns say: spaces out, then "(digits)"
    // out (state), or "digits(" and then ")" out (value). Checked against
    // the patterns on many texts of the characters that matter.
    const QRegularExpression parenthesised(QStringLiteral("\\(\\d+\\)"));
    const QRegularExpression leading(QStringLiteral("\\d+\\("));
    // The last character is an Arabic-Indic digit. \d in these patterns takes only 0 to 9, so code
    // that asked Unicode what a digit is would give a different result. The space is there twice
    // and so comes up more often.
    const QString pool = QStringLiteral("0123456789 ( ) a\u0663");
    QRandomGenerator random(11);
    QString scratch;
    for (int i = 0; i < 20000; ++i) {
        QString cell;
        const int size = random.bounded(12);
        for (int c = 0; c < size; ++c)
            cell.append(pool.at(random.bounded(pool.size())));
        // remove() changes the string it is called on, hence the copies here and below. "1 (2345)"
        // becomes "1(2345)"; taking out "(2345)" leaves the state 1, and taking out "1(" and then
        // ")" leaves the value 2345.
        const QString spaceless = QString(cell).remove(QLatin1Char(' '));
        const QString state = QString(spaceless).remove(parenthesised);
        const QString value = QString(spaceless).remove(leading).remove(QLatin1Char(')'));
        HistoryExport::ExportBuffer out;
        WlnColumns::appendValue(out, WlnColumns::Rule::InputState, cell, scratch);
        QCOMPARE(QString::fromUtf8(out.bytes()), state);
        // appendValue adds to the buffer, so without this the value would come after the state.
        out.bytes().clear();
        WlnColumns::appendValue(out, WlnColumns::Rule::InputValue, cell, scratch);
        QCOMPARE(QString::fromUtf8(out.bytes()), value);
    }
}

// An empty date, a 31st of February and an hour of 25 each cost their row, which is counted in
// skipped; the good rows before and after them are still written.
void TestHistoryExport::wlnRowsWithoutTimeAreLeftOut()
{
    const auto model = makeModel({"Num", "Date", "Time"}, {{"1", "05.03.24", "10:15:30"},
                                                           {"2", "", "10:15:31"},
                                                           {"3", "31.02.24", "10:15:32"},
                                                           {"4", "05.03.24", "25:00:00"},
                                                           {"5", "05.03.24", "10:15:33"}});
    const HistoryWln::Result result = HistoryWln::bytes(*model);
    QCOMPARE(result.skipped, 3);
    QCOMPARE(result.bytes.count("\r\n"), 2);
    QVERIFY(result.bytes.contains("REG;1709622930;"));
    QVERIFY(result.bytes.contains("REG;1709622933;"));
}

// Walks two nights in steps of 7 minutes, from 20:00 to 08:00, so that both changes fall inside.
// The base times are in UTC only because UTC has no changes: adding minutes to them gives an even
// run of wall-clock texts.
void TestHistoryExport::wlnSecondsAcrossClockChanges()
{
    // Summer time starts and ends in this zone; every reading must match Qt's
    // own reading of the same text, in the skipped and the repeated hour too.
    qputenv("TZ", "Europe/Berlin");
    // One object reads all the texts, so whatever it keeps from one reading must not spoil the
    // next, even across the jump from March to October.
    HistoryWln::LocalSeconds seconds;
    const QString format = "dd.MM.yyyy hh:mm:ss";
    int compared = 0;
    for (const QDateTime &from : {QDateTime(QDate(2024, 3, 30), QTime(20, 0), Qt::UTC),
                                  QDateTime(QDate(2024, 10, 26), QTime(20, 0), Qt::UTC)}) {
        for (int minutes = 0; minutes < 12 * 60; minutes += 7) {
            // Wall-clock texts, including ones that do not exist locally.
            const QString text = from.addSecs(minutes * 60).toString(format);
            const QDateTime reference = QDateTime::fromString(text, format);
            const std::optional<qint64> fast = seconds.of(text);
            QCOMPARE(fast.has_value(), reference.isValid());
            if (fast) {
                QCOMPARE(*fast, reference.toSecsSinceEpoch());
                ++compared;
            }
        }
    }
    // Texts that do not fit the format or name no real day; only whether both sides accept them is
    // compared.
    for (const QString &odd : QStringList{"5.03.2024 10:15:30", "05.03.2024 10:15", "", "31.02.2024 10:00:00"}) {
        const QDateTime reference = QDateTime::fromString(odd, format);
        QCOMPARE(seconds.of(odd).has_value(), reference.isValid());
    }
    qputenv("TZ", "Europe/Moscow");
    // Without this the test would also pass if both sides turned down every text. The two nights
    // give 206 texts, of which only the skipped hour may drop out.
    QVERIFY(compared > 150);
}

void TestHistoryExport::wlnSecondsWhereClocksChangeOffTheHour_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    // Newfoundland changed its clocks at one minute past midnight until
    // 2010, and at 2:00 since; Lord Howe Island moves them by half an hour.
    QTest::newRow("St_Johns, spring 2008") << QByteArray("America/St_Johns") << QDate(2008, 3, 9);
    QTest::newRow("St_Johns, autumn 2008") << QByteArray("America/St_Johns") << QDate(2008, 11, 2);
    QTest::newRow("St_Johns, spring 2024") << QByteArray("America/St_Johns") << QDate(2024, 3, 10);
    QTest::newRow("St_Johns, autumn 2024") << QByteArray("America/St_Johns") << QDate(2024, 11, 3);
    QTest::newRow("Lord_Howe, autumn 2024") << QByteArray("Australia/Lord_Howe") << QDate(2024, 4, 7);
    QTest::newRow("Lord_Howe, spring 2024") << QByteArray("Australia/Lord_Howe") << QDate(2024, 10, 6);
}

void TestHistoryExport::wlnSecondsWhereClocksChangeOffTheHour()
{
    // Every wall-clock time of the day the clocks change, and of the evening
    // before, read as an export reads a record's cells: a time that names
    // one moment gives Qt's own reading of it; a time the clocks show twice
    // gives one of its two moments; a time they skip gives no moment.
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", zone);
    // Puts the zone back on every way out, including the early return of a failed check.
    const auto restore = qScopeGuard([&] { qputenv("TZ", oldZone); });

    const QString format = "dd.MM.yyyy hh:mm:ss";
    HistoryWln::LocalSeconds seconds; // one for the whole walk, as in an export
    const QDateTime from(day.addDays(-1), QTime(18, 0), Qt::UTC); // wall-clock texts, not moments
    int ambiguous = 0;
    int skipped = 0;
    // The walk runs from 18:00 on the evening before for 34 hours. From about 23:00 to 04:00,
    // where the changes lie, it goes second by second; elsewhere a step of 7 seconds is enough.
    for (int second = 0; second < 34 * 3600; second += (second >= 5 * 3600 && second < 10 * 3600) ? 1 : 7) {
        const QDateTime wall = from.addSecs(second);
        // Odd seconds are written with a two-digit year and even ones with four digits, so both
        // forms of the date are read all along the walk.
        const QString date = wall.toString(second % 2 ? "dd.MM.yy" : "dd.MM.yyyy");
        const QString time = wall.toString("hh:mm:ss");
        const QString text = wall.toString(format);
        const std::optional<qint64> ours = seconds.of(date, time);
        const QDateTime reference = QDateTime::fromString(text, format);
        if (!reference.isValid()) {
            QVERIFY2(!ours, qPrintable(text));
            ++skipped;
            continue;
        }
        QVERIFY2(ours, qPrintable(text));
        const qint64 moment = reference.toSecsSinceEpoch();
        bool twice = false;
        // A time is shown twice if a moment half an hour or an hour away gives the same text. Both
        // directions are tried, because Qt's reading may be either the earlier or the later of the
        // two.
        for (const qint64 shift : {-3600, -1800, 1800, 3600})
            twice = twice || QDateTime::fromSecsSinceEpoch(moment + shift).toString(format) == text;
        if (twice) {
            // Either moment is accepted, so the result is turned back into text instead of being
            // compared with Qt's choice.
            QCOMPARE(QDateTime::fromSecsSinceEpoch(*ours).toString(format), text);
            ++ambiguous;
        } else {
            QCOMPARE(*ours, moment);
        }
    }
    // The walk passed the change itself.
    QVERIFY(ambiguous + skipped > 0);
}

void TestHistoryExport::wlnEmptyTableGivesAnEmptyFile()
{
    const QString path = dir.filePath("empty.wln");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old track\r\n");
    old.close();
    const auto model = makeModel(exampleHeader, {});
    QVERIFY(HistoryWln::write(*model, path, nullptr));
    // Checked apart from the size, since QFileInfo also gives 0 for a file that does not exist.
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

// The last record is 999 * 37 = 36963 seconds after midnight, at 10:16:03, so all of them fall on
// one day. Speeds run from 0.5 to 129.5 and start over.
void TestHistoryExport::wlnThousandRowsParse()
{
    QList<QStringList> rows;
    const QDateTime start(QDate(2026, 1, 5), QTime(0, 0));
    for (int i = 0; i < 1000; ++i) {
        QStringList record = exampleRecord;
        const QDateTime time = start.addSecs(i * 37);
        record[0] = QString::number(i);
        record[1] = time.toString("dd.MM.yy");
        record[2] = time.toString("hh:mm:ss");
        record[5] = QString::number(i % 130) + ".5";
        rows.append(record);
    }
    // The header has three columns more than the records have cells, so every line is written from
    // a record that is too short.
    const auto model = makeModel(exampleHeader + QStringList{"Fuel0", "Can5", "Ble3"}, rows);
    const QString path = dir.filePath("thousand.wln");
    QVERIFY(HistoryWln::write(*model, path, nullptr));
    // The script reads the file on its own terms and reports how many lines it took; any other
    // output, or a failed run, does not match.
    const QByteArray out = runTool("/usr/bin/python3", {QStringLiteral(TEST_SOURCE_DIR "/wln_lines.py"), path});
    QCOMPARE(out.trimmed(), QByteArray("1000 lines"));
}

QTEST_MAIN(TestHistoryExport)
#include "tst_historyexport.moc"
