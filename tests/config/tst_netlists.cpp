/*
 * Checks the network list rules on plain values, with no window or document. Rows are string lists
 * in which the position is the row number and "0" means no network; the read side is a JSON object
 * with fields such as net_0. The tests cover what counts as a row, how a read object becomes a
 * full list, which rows differ from it, and how a CSV file is written, read back or refused with a
 * message.
 */
#include "config/netlists.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// The rules of the mobile network lists: row values, the CSV file of a list
// and which rows are written.
class TestNetLists : public QObject
{
    Q_OBJECT

private slots:
    // A row is "0" or five to seven digits and nothing else; four and eight digits test both
    // edges. Empty text is not valid, although a blank field or CSV line elsewhere is turned into
    // "0".
    void rowValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty row") << "0" << true;
        QTest::newRow("five digits") << "25001" << true;
        QTest::newRow("seven digits") << "2500199" << true;
        QTest::newRow("four digits") << "2500" << false;
        QTest::newRow("eight digits") << "25001999" << false;
        QTest::newRow("digits and a name") << "25001;Operator" << false;
        QTest::newRow("digits and a separator") << "25001;" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void rowValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NetLists::validRow(text), valid);
    }

    void mirrorHoldsEveryRow()
    {
        // The second argument sets the length: net_1 and net_3 are missing and net_2 is blank, and
        // all three become "0".
        const QStringList rows = NetLists::mirror(json(R"({"net_0": "25001", "net_2": ""})"), 4);
        QCOMPARE(rows, QStringList({"25001", "0", "0", "0"}));
    }

    void onlyDifferingRowsAreWritten()
    {
        const QJsonObject read = json(R"({"net_0": "25001", "net_1": "0", "net_2": "0"})");
        QCOMPARE(NetLists::differingRows({"25001", "0", "0"}, read), QStringList());
        // The result is flat, each field name followed by its new value.
        QCOMPARE(NetLists::differingRows({"25001", "0", "25002"}, read), QStringList({"net_2", "25002"}));
        // Rows the tracker left empty or did not report are no network, as the mirror shows them.
        const QJsonObject shortRead = json(R"({"net_0": "25001", "net_1": ""})");
        QCOMPARE(NetLists::differingRows({"25001", "0", "0", "0"}, shortRead), QStringList());
        // net_0 is written as "0" because the read network was removed. net_1 is left out since
        // blank and "0" are equal, and net_2 is written because a network now stands where none
        // was reported.
        QCOMPARE(NetLists::differingRows({"0", "0", "25003"}, shortRead), QStringList({"net_0", "0", "net_2", "25003"}));
    }

    void exportedFileReadsBackInPlace()
    {
        QStringList rows;
        for (int n = 0; n < NetLists::kShortLength; ++n)
            rows << QStringLiteral("0");
        rows[3] = QStringLiteral("25001");
        const QByteArray data = NetLists::writeCsv(rows);
        QCOMPARE(data.count("\r\n"), NetLists::kShortLength);
        // Together with the CRLF count this rules out a bare LF.
        QCOMPARE(data.count('\n'), NetLists::kShortLength);
        const NetLists::CsvRead read = NetLists::readCsv(data, NetLists::kShortLength);
        QVERIFY(read.error.isEmpty());
        // Comparing whole lists also proves that 25001 is still in row 3, behind three empty rows.
        QCOMPARE(read.rows, rows);
    }

    void importedFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("refused");
        QTest::newRow("LF line ends") << QByteArray("25001\n25002\n") << QStringList({"25001", "25002"}) << false;
        QTest::newRow("empty line keeps its place")
            << QByteArray("25001\r\n\r\n25003\r\n") << QStringList({"25001", "0", "25003"}) << false;
        QTest::newRow("no end on the last line") << QByteArray("25001\r\n25002") << QStringList({"25001", "25002"})
                                                << false;
        QTest::newRow("name after the network") << QByteArray("25001;Operator\r\n") << QStringList() << true;
        // One bad line refuses the whole file: the good first line is not returned either.
        QTest::newRow("four digits") << QByteArray("25001\r\n2500\r\n") << QStringList() << true;
        // Five valid lines against the limit of four that the test passes to readCsv.
        QTest::newRow("more lines than rows") << QByteArray("0\n0\n0\n0\n0\n") << QStringList() << true;
    }

    void importedFiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, rows);
        QFETCH(bool, refused);
        const NetLists::CsvRead read = NetLists::readCsv(data, 4);
        // A refusal is recognised by its error text, and the rows are expected to be empty then.
        QCOMPARE(!read.error.isEmpty(), refused);
        QCOMPARE(read.rows, rows);
    }

    // A refusal names the line in a short excerpt that cannot break the
    // message; a file past the bound is refused before any line is looked at.
    void refusalsAreShort_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        QTest::newRow("one line of 10 MB") << QByteArray(10 << 20, '7') << "Файл больше 64 КБ.";
        QTest::newRow("as large as allowed, one long line")
            << "25001\n" + QByteArray(int(NetLists::kMaxCsvBytes) - 6, 'x')
            << "Строка 2 не MCC+MNC сети: \"" + QString(40, QLatin1Char('x')) + QChar(0x2026) + "\"";
        // Each control byte is shown as six characters. Six of them make 36, and a seventh would
        // reach 42 and pass the 40 allowed, so no escape is cut in half.
        QTest::newRow("escapes count toward the excerpt's length")
            << QByteArray(50, '\x01') << "Строка 1 не MCC+MNC сети: \"" + QString("\\u0001").repeated(6) + QChar(0x2026) + "\"";
        // Tab and escape are written out as codes while the markup stays as typed. The excerpt is
        // short enough to need no ellipsis.
        QTest::newRow("control characters and markup")
            << QByteArray("<b>25\t01</b>\x1b[2J\r\n")
            << "Строка 1 не MCC+MNC сети: \"<b>25\\u000901</b>\\u001b[2J\"";
    }

    void refusalsAreShort()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        const NetLists::CsvRead read = NetLists::readCsv(data, NetLists::kLongLength);
        QCOMPARE(read.error, error);
        QVERIFY(read.rows.isEmpty());
    }
};

QTEST_MAIN(TestNetLists)
#include "tst_netlists.moc"
