/*
 * Checks how one JSON object is copied into a table row's cell widgets and into the string list
 * that mirrors the row. The helpers build the object and a table whose rows have widgets or none;
 * the tests then compare the list, and where widgets exist also what they show. The list is handed
 * in at its full length, so that its entries can be compared by index.
 */
#include "can/cantablefills.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace CanTableFills;

namespace {

// Malformed text gives an empty object, not an error, so a typo in a literal shows up only in the
// comparisons that follow.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// A table whose rows up to `editableRows` have a line edit in every
// column but `comboColumn`, which holds a combo box.
std::unique_ptr<QTableWidget> table(int rows, int columns, int editableRows, int comboColumn)
{
    // setCellWidget() hands a widget to the table, so the unique_ptr frees the cells together with
    // it. Column 0 stays without a widget because the inner loop starts at 1.
    auto widget = std::make_unique<QTableWidget>(rows, columns);
    for (int row = 0; row < editableRows; ++row) {
        for (int column = 1; column < columns; ++column) {
            if (column == comboColumn)
                widget->setCellWidget(row, column, new QComboBox);
            else
                widget->setCellWidget(row, column, new QLineEdit(QStringLiteral("old")));
        }
    }
    return widget;
}

QString text(QTableWidget &table, int row, int column)
{
    // The cell must hold a line edit: for a combo box or an empty cell the cast gives null, which
    // is dereferenced here.
    return qobject_cast<QLineEdit *>(table.cellWidget(row, column))->text();
}

} // namespace

class TestCanTableFills : public QObject
{
    Q_OBJECT

private slots:
    void filterRow()
    {
        // Row 31 is the last of the 32, and the combo box sits in column 6.
        auto filters = table(32, 9, 32, 6);
        QStringList record = QVector<QString>(kFilterRecordSize).toList();
        const QStringList types{"Int:1", "Float:2"};
        fillFilterRow(filters.get(), 31,
                      json(R"({"id": "0x18FEF100", "offset": "1", "size": "2", "type": "2", "formula": "X*0.5",
                               "description": "Speed"})"),
                      types, record);
        // An entry such as "Float:2" is split at the colon: type "2" picks it, the box shows
        // "Float", and the record keeps the "2".
        QCOMPARE(record, (QStringList{"0x18FEF100", "1", "2", "2", "X*0.5", "Speed"}));
        QCOMPARE(text(*filters, 31, 3), QStringLiteral("0x18FEF100"));
        auto *type = qobject_cast<QComboBox *>(filters->cellWidget(31, 6));
        QCOMPARE(type->count(), 2);
        QCOMPARE(type->currentText(), QStringLiteral("Float"));

        // A type no entry carries: no selection, the record still takes the number.
        fillFilterRow(filters.get(), 31, json(R"({"type": "9"})"), types, record);
        QCOMPARE(type->currentIndex(), -1);
        QCOMPARE(record.at(3), QStringLiteral("9"));
    }

    void rowsTheTableLacksFillNothing()
    {
        auto filters = table(32, 9, 0, 6); // no cell widgets at all
        QStringList record{"a", "b", "c", "d", "e", "f"};
        // Row 5 exists but has no widgets, and row 40 lies past the 32 rows. Both calls must
        // return without touching the record.
        fillFilterRow(filters.get(), 5, json(R"({"id": "1", "type": "1"})"), {"Int:1"}, record);
        fillFilterRow(filters.get(), 40, json(R"({"id": "1"})"), {"Int:1"}, record);
        QCOMPARE(record, (QStringList{"a", "b", "c", "d", "e", "f"}));
    }

    void pusherBytes_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("bytes");
        // The gap between the two commas takes no place, so 44 becomes the third byte and the
        // other five keep what they had.
        QTest::newRow("empty part dropped") << "11,22,,44" << QStringList{"11", "22", "44", "old", "old", "old", "old", "old"};
        QTest::newRow("ten parts") << "1,2,3,4,5,6,7,8,9,10" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    }

    void pusherBytes()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, bytes);
        auto pushers = table(16, 14, 16, 3);
        auto *ext = qobject_cast<QComboBox *>(pushers->cellWidget(2, 3));
        ext->addItem(QStringLiteral("11 bit"), 0);
        ext->addItem(QStringLiteral("29 bit"), 1);
        // The record starts with the same "old" as the line edits, so a byte left alone can be
        // recognised in both.
        QStringList record = QVector<QString>(kPusherRecordSize, QStringLiteral("old")).toList();
        QJsonObject values = json(R"({"period": "100", "id": "0x7E0", "ext": "1", "rtr": "0", "lenght": "8"})");
        values.insert(QStringLiteral("data"), data);
        fillPusherRow(pushers.get(), 2, values, record);
        QCOMPARE(record.mid(0, 5), (QStringList{"100", "0x7E0", "1", "0", "8"}));
        QCOMPARE(record.mid(5), bytes);
        QCOMPARE(ext->currentIndex(), 1);
        // The eight bytes sit in columns 6 to 13, the last of the 14.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(text(*pushers, 2, 6 + k), bytes.at(k));
    }
};

QTEST_MAIN(TestCanTableFills)
#include "tst_cantablefills.moc"
