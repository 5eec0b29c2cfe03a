/*
 * Checks HistoryModel as a table fed with string records, then the choice of calculator that
 * HistoryController makes from its header. The header fixes the columns, so the tests set it
 * before they add records, and a record may hold fewer or more fields than there are columns. Each
 * test builds its own model, and signal spies are attached after the set-up so that they count
 * just the calls under test.
 */
#include "history/historycontroller.h"
#include "history/historymodel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

class TestHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester();
    void cellsOfShortAndLongRecords();
    void statusColumnsAreBlue_data();
    void statusColumnsAreBlue();
    void prependKeepsTheViewOnItsRecord();
    void clearDataKeepsTheHeaderClearDropsIt();
    void setDataOnlyForEditRoleAndExistingRows();
    void headerData();
    void statusColumnsOpenTheCalculator();
};

void TestHistoryModel::passesTheModelTester()
{
    HistoryModel model;
    // The tester follows the model's signals from here on, so it must exist before the first
    // change. The records have two, three and four fields, which takes rows both shorter and
    // longer than the header through its checks.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setHeader({"Num", "Date", "Status"});
    model.appendRecord({"1", "01.02.2023", "1F"});
    model.prependRecord({"0", "31.01.2023"});
    model.appendRecord({"2", "01.02.2023", "0", "extra"});
    // After the prepend, row 1 is the record "1", so this replaces its "1F".
    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("20")));
    model.clearData();
    model.appendRecord({"3"});
    model.clear();
}

void TestHistoryModel::cellsOfShortAndLongRecords()
{
    HistoryModel model;
    model.setHeader({"Num", "Date", "Time"});
    model.appendRecord({"1"});
    model.appendRecord({"2", "02.02.2023", "10:00:00", "hidden"});

    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
    QVERIFY(!model.data(model.index(0, 1)).isValid()); // field the record lacks
    QCOMPARE(model.text(0, 2), QString());
    QCOMPARE(model.text(1, 3), QStringLiteral("hidden")); // kept, but beyond the columns
    QVERIFY(!model.index(1, 3).isValid());
    QCOMPARE(model.data(model.index(1, 1), Qt::EditRole).toString(), QStringLiteral("02.02.2023"));
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), 132);
    // The alignment does not depend on a cell: an invalid index gets the same value as a real one.
    QCOMPARE(model.data(QModelIndex(), Qt::TextAlignmentRole).toInt(), 132);
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
}

void TestHistoryModel::statusColumnsAreBlue_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<int>>("blueColumns");
    QTest::newRow("Status and GsmStatus") << QStringList{"Num", "Status", "GsmStatus", "WifiStatus"}
                                          << QList<int>{1, 2};
    // The lower-case "status" must not match, as names are compared with case.
    QTest::newRow("neither") << QStringList{"Num", "status", "Date"} << QList<int>{};
    QTest::newRow("twice: first only") << QStringList{"Status", "Num", "Status"} << QList<int>{0};
}

void TestHistoryModel::statusColumnsAreBlue()
{
    QFETCH(QStringList, header);
    QFETCH(QList<int>, blueColumns);
    HistoryModel model;
    model.setHeader(header);
    // The record gets as many fields as the header has names, so no column lacks a value here.
    model.appendRecord(QVector<QString>(header.size(), QStringLiteral("x")).toList());
    for (int column = 0; column < header.size(); ++column) {
        const QVariant foreground = model.data(model.index(0, column), Qt::ForegroundRole);
        QCOMPARE(foreground.isValid(), blueColumns.contains(column));
        if (foreground.isValid())
            QCOMPARE(foreground.value<QBrush>(), QBrush(Qt::blue, Qt::SolidPattern));
    }
    // QStringList::indexOf gives the first match or -1, so the "neither" row expects -1 and the
    // doubled header 0.
    QCOMPARE(model.columnIndex(QStringLiteral("Status")), header.indexOf(QStringLiteral("Status")));
}

void TestHistoryModel::prependKeepsTheViewOnItsRecord()
{
    HistoryModel model;
    model.setHeader({"Num"});
    for (int i = 1; i <= 5; ++i)
        model.appendRecord({QString::number(i)});
    QTableView view;
    view.setModel(&model);
    // Row 2 holds record "3". The view keeps its current index as a persistent one, which Qt
    // shifts to row 3 when a row insertion is announced; a model reset would lose it.
    view.setCurrentIndex(model.index(2, 0));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.prependRecord({"0"});

    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 0);
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.text(0, 0), QStringLiteral("0"));
    QCOMPARE(model.text(5, 0), QStringLiteral("5"));
    QCOMPARE(view.currentIndex().row(), 3);
    QCOMPARE(view.currentIndex().data().toString(), QStringLiteral("3"));
}

void TestHistoryModel::clearDataKeepsTheHeaderClearDropsIt()
{
    HistoryModel model;
    model.setHeader({"Num", "Date"});
    model.appendRecord({"1", "01.02.2023"});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.clearData();
    QCOMPARE(model.rowCount(), 0);
    // The brackets around the list keep the macro from splitting it at the comma.
    QCOMPARE(model.headerList(), (QStringList{"Num", "Date"}));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));

    model.clear();
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QCOMPARE(model.columnIndex(QStringLiteral("Num")), -1);
    // One reset for clearData() and one for clear().
    QCOMPARE(reset.count(), 2);
}

void TestHistoryModel::setDataOnlyForEditRoleAndExistingRows()
{
    HistoryModel model;
    model.setHeader({"Num", "Date", "Time"});
    model.appendRecord({"1"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("9"), Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("9"))); // the row count
    QCOMPARE(changed.count(), 0);

    // The record has one field, so writing column 2 has to lengthen it to three; the skipped
    // column 1 must still read as missing.
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("12:00:00")));
    QCOMPARE(model.text(0, 2), QStringLiteral("12:00:00"));
    QVERIFY(!model.data(model.index(0, 1)).isValid()); // the gap stays empty
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 2));
    // In dataChanged an empty list of roles means that every role may have changed.
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void TestHistoryModel::headerData()
{
    HistoryModel model;
    model.setHeader({"Num", "Date"});
    // Row headers are the bare section number from 0, given even though the model has no rows.
    QCOMPARE(model.headerData(3, Qt::Vertical).toInt(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Num"));
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestHistoryModel::statusColumnsOpenTheCalculator()
{
    HistoryModel model;
    model.setHeader({"Num", "GsmStatus", "Status", "WifiStatus", "Status", "status"});
    // -1 stands for a column that opens no calculator: "Num", the second "Status" and the
    // lower-case "status".
    const QList<int> modes = {-1, HistoryController::ModemStatusMode, HistoryController::TerminalStatusMode,
                              HistoryController::WifiStatusMode, -1, -1};
    for (int column = 0; column < modes.size(); ++column)
        QCOMPARE(HistoryController::statusModeOf(model, column), modes.at(column));
}

// The view test needs a QApplication, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestHistoryModel)
#include "tst_historymodel.moc"
