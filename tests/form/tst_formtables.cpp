// Checks the built main window form against the committed conformance
// tables, one test row per table row (tables/*.tsv, format in form/README.md).

#include "formtable.h"
#include "form/mainwindowform.h"

#include <QDir>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

class TestFormTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conformance_data();
    void conformance();

private:
    QWidget *scopeOf(const QString &tableName) const;

    QMainWindow window;
    MainWindowForm form;
    QHash<QString, QList<FormTableRow>> tables;
};

void TestFormTables::initTestCase()
{
    form.buildForm(&window);
}

// A page table (NN_<page>.tsv) holds objects of that page only.
QWidget *TestFormTables::scopeOf(const QString &tableName) const
{
    static const QRegularExpression pageTable(QStringLiteral("^(\\d\\d)_(\\w+)\\.tsv$"));
    const QRegularExpressionMatch match = pageTable.match(tableName);
    if (!match.hasMatch())
        return const_cast<QMainWindow *>(&window);
    QWidget *page = form.stackedWidget->widget(match.captured(1).toInt());
    return page && page->objectName() == match.captured(2) ? page : nullptr;
}

void TestFormTables::conformance_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rowIndex");

    const QDir tablesDir(QStringLiteral(TEST_SOURCE_DIR "/tables"));
    const QStringList files = tablesDir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    QVERIFY2(files.contains(QStringLiteral("frame.tsv")), "the frame table is missing");
    for (const QString &file : files) {
        const QList<FormTableRow> rows = readFormTable(tablesDir.filePath(file));
        tables.insert(file, rows);
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s:%d:%s", qPrintable(file), rows[i].line, qPrintable(rows[i].name))
                << file << i;
    }
}

void TestFormTables::conformance()
{
    QFETCH(QString, table);
    QFETCH(int, rowIndex);
    const FormTableRow row = tables.value(table).at(rowIndex);
    QWidget *scope = scopeOf(table);
    QVERIFY2(scope, qPrintable(table + QStringLiteral(" names no page of the form")));
    const QStringList problems = checkFormTableRow(row, scope, &window);
    QVERIFY2(problems.isEmpty(), qPrintable(row.name + QLatin1Char(' ') + problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestFormTables)
#include "tst_formtables.moc"
