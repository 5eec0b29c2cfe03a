// Checks the built main window form against the committed conformance
// tables, one test row per table row (tables/*.tsv, format in form/README.md).

#include "formtable.h"
#include "form/mainwindowform.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

// QtTest calls initTestCase() first, then each _data() slot before the test of the same name.
// conformance_data() fills `tables` and conformance() looks its row up there; the checker test
// builds its own small tree and uses neither.
class TestFormTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conformance_data();
    void conformance();
    void checkerFindsFaults_data();
    void checkerFindsFaults();

private:
    QWidget *scopeOf(const QString &tableName) const;

    // Built once and shared by the conformance rows.
    QMainWindow window;
    MainWindowForm form;
    // Keyed by file name without its directory, as in the "table" column.
    QHash<QString, QList<FormTableRow>> tables;
};

void TestFormTables::initTestCase()
{
    form.buildForm(&window);
}

// A page table (NN_<page>.tsv) holds objects of that page only.
QWidget *TestFormTables::scopeOf(const QString &tableName) const
{
    // The two digits are the page's index in the stacked widget and the rest must be its object
    // name: "03_abc.tsv" asks for page 3 named "abc".
    static const QRegularExpression pageTable(QStringLiteral("^(\\d\\d)_(\\w+)\\.tsv$"));
    const QRegularExpressionMatch match = pageTable.match(tableName);
    // Any other name, such as frame.tsv, is checked against the whole window.
    if (!match.hasMatch())
        return const_cast<QMainWindow *>(&window);
    QWidget *page = form.stackedWidget->widget(match.captured(1).toInt());
    // An index out of range or a name that differs gives null, which conformance() reports as a
    // failure.
    return page && page->objectName() == match.captured(2) ? page : nullptr;
}

void TestFormTables::conformance_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rowIndex");

    // TEST_SOURCE_DIR has to be a string literal, since it is joined with the path at compile
    // time.
    const QDir tablesDir(QStringLiteral(TEST_SOURCE_DIR "/tables"));
    const QStringList files = tablesDir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    // Guards against a wrong or empty directory, where the test would otherwise find nothing to
    // check.
    QVERIFY2(files.contains(QStringLiteral("frame.tsv")), "the frame table is missing");
    for (const QString &file : files) {
        const QList<FormTableRow> rows = readFormTable(tablesDir.filePath(file));
        tables.insert(file, rows);
        // The name carries file and line, so a failure points at the row to look up in the table.
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s:%d:%s", qPrintable(file), rows[i].line, qPrintable(rows[i].name))
                << file << i;
    }
}

void TestFormTables::conformance()
{
    QFETCH(QString, table);
    QFETCH(int, rowIndex);
    // Relies on conformance_data() having read the same file; value() would give an empty list
    // otherwise and at() would assert.
    const FormTableRow row = tables.value(table).at(rowIndex);
    QWidget *scope = scopeOf(table);
    QVERIFY2(scope, qPrintable(table + QStringLiteral(" names no page of the form")));
    const QStringList problems = checkFormTableRow(row, scope, &window);
    QVERIFY2(problems.isEmpty(), qPrintable(row.name + QLatin1Char(' ') + problems.join(QStringLiteral("; "))));
}

void TestFormTables::checkerFindsFaults_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("problem");   // empty: the row holds

    // Each pair is a table line and a piece of the message it must cause. The lines follow the
    // tree in checkerFindsFaults(): the box is 50 high, so asking for 51 must name the real
    // geometry. The last line has four cells where the header has six.
    const char *const rows[][2] = {
        {"box\tQGroupBox\t10,10,100,50\t-\t-\ttitle=Группа", ""},
        {"box\tQGroupBox\t10,10,100,51\t-\t-\t-", "geometry 10,10,100,50"},
        {"box\tQFrame\t-\t-\t-\t-", "is a QGroupBox"},
        {"edit\tQLineEdit\tcell:1,2\t8\t-\tparent=box;readOnly=false", ""},
        {"edit\tQLineEdit\tcell:1,3\t-\t-\t-", "cell 1,2,1,1"},
        {"edit\tQLineEdit\t-\t9\t-\t-", "maxLength is 8"},
        {"grid\tQGridLayout\t-\t-\t-\tmargin=0;horizontalSpacing=6;verticalSpacing=7", ""},
        {"combo\tQComboBox\tcell:0,0\t-\tа|b\titemData=1|2;currentIndex=0", ""},
        {"combo\tQComboBox\t-\t-\tа\t-", "items are"},
        {"combo\tQComboBox\t-\t-\t-\titemData=1|3", "itemData is"},
        {"label\tQLabel\tcell:0,1\t-\t-\talignment=Qt::AlignVCenter|Qt::AlignRight;text=a\\;b\\nc", ""},
        {"label\tQLabel\t-\t-\t-\talignment=AlignLeft", "alignment is"},
        {"label\tQLabel\t-\t-\t-\tfont=PT Sans,bold", "font is"},
        {"label\tQLabel\t-\t-\t-\tnoSuchProperty=1", "has no property"},
        {"label\tQLabel\t-\t-\t-\thidden=true", "hidden is"},
        {"label_2\tQLabel\t-\t-\t-\t-", "does not exist"},
        {"label\tabsent\t-\t-\t-\t-", "must not exist"},
        {"label_2\tabsent\t-\t-\t-\t-", ""},
        {"label\tQLabel\t-\t-", "cells instead of"},
    };
    // Some lines hold Cyrillic letters, hence fromUtf8().
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

// The checker itself: a small tree where every kind of fault is reported.
void TestFormTables::checkerFindsFaults()
{
    QFETCH(QString, line);
    QFETCH(QString, problem);

    // Built anew for each row; the page owns everything below it and takes it along at the end.
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    auto box = new QGroupBox(QStringLiteral("Группа"), &page);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(10, 10, 100, 50);
    auto grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(7);
    auto combo = new QComboBox(box);
    combo->setObjectName(QStringLiteral("combo"));
    combo->addItem(QStringLiteral("а"), QStringLiteral("1"));
    combo->addItem(QStringLiteral("b"), QStringLiteral("2"));
    auto label = new QLabel(QStringLiteral("a;b\nc"), box);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto edit = new QLineEdit(box);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setMaxLength(8);
    // These positions are what the "cell:" lines ask for: the edit sits in row 1, column 2 and
    // spans one cell each way, thus "cell 1,2,1,1".
    grid->addWidget(combo, 0, 0);
    grid->addWidget(label, 0, 1);
    grid->addWidget(edit, 1, 2);

    QTemporaryFile table;
    QVERIFY(table.open());
    table.write("name\tclass\tgeometry\tmaxLength\titems\tprops\n" + line.toUtf8() + "\n");
    // Closing writes the buffered text out before the reader opens the file by name; the file
    // itself stays until `table` goes out of scope.
    table.close();
    const QList<FormTableRow> rows = readFormTable(table.fileName());
    // The header line must not count as a row.
    QCOMPARE(rows.size(), 1);
    // The page serves as both scope and window, so names that must be absent are searched for in
    // this tree too.
    const QString problems = checkFormTableRow(rows.first(), &page, &page).join(QStringLiteral("; "));
    // The empty case needs its own branch: every string contains the empty one, so contains()
    // would pass whatever was reported.
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    else
        QVERIFY2(problems.contains(problem), qPrintable(problems));
}

QTEST_MAIN(TestFormTables)
#include "tst_formtables.moc"
