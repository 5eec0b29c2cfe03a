/*
 * Writes the fields of one JSON object into a row of the filter or the pusher table and, in step
 * with that, into the row's text record. Constant tables give the column and record position of
 * each plain text field, while types and data bytes are handled separately. The cell widgets must
 * already exist, as none are created here, and a record is never lengthened: a position past its
 * end is skipped.
 */
#include "can/cantablefills.h"

#include "can/canpusherrows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Column and record position are separate numbers: "formula" sits in column 7 but is entry 4 of
// the record.
struct TextCell
{
    int column;
    const char *field;
    int recordIndex;
};

const TextCell kFilterTexts[] = {
    {3, "id", 0}, {4, "offset", 1}, {5, "size", 2}, {7, "formula", 4}, {8, "description", 5},
};
constexpr int kFilterTypeColumn = 6;
constexpr int kFilterTypeIndex = 3;

const TextCell kPusherTexts[] = {
    {1, "period", 0}, {2, "id", 1}, {4, "rtr", 3}, {5, "lenght", 4},
};
constexpr int kPusherExtColumn = 3;
constexpr int kPusherExtIndex = 2;
constexpr int kFirstByteColumn = 6;
constexpr int kFirstByteIndex = 5;

void setText(QTableWidget *table, int row, int column, const QString &text, QStringList &record, int index)
{
    auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
    // Without a line edit in the cell the record stays unchanged too.
    if (!edit)
        return;
    edit->setText(text);
    if (index < record.size())
        record[index] = text;
}

// The combo box entry whose data is the field's integer (none: no entry), and that integer.
// A row the tracker left empty shows no entry and keeps its empty text: it
// is no filter of type 0.
void selectByNumber(QComboBox *box, const QJsonObject &values, const char *field, QStringList &record, int index)
{
    // A field that is missing or not a JSON string reads as empty here, so a bare JSON number
    // counts as an empty one.
    const QString text = values.value(QLatin1String(field)).toString();
    if (text.isEmpty()) {
        box->setCurrentIndex(-1);
        if (index < record.size())
            record[index] = text;
        return;
    }
    const int number = text.toInt();
    int found = -1;
    for (int i = 0; i < box->count() && found < 0; ++i) {
        bool ok = false;
        // Data that is no number converts to 0; ok keeps such an entry from matching a real 0.
        if (box->itemData(i).toInt(&ok) == number && ok)
            found = i;
    }
    // A number without an entry leaves the box blank, yet the record still receives it.
    box->setCurrentIndex(found);
    if (index < record.size())
        record[index] = QString::number(number);
}

} // namespace

namespace CanTableFills {

void fillFilterRow(QTableWidget *table, int row, const QJsonObject &values, const QStringList &typeEntries,
                   QStringList &record)
{
    if (row < 0 || row >= table->rowCount())
        return;
    for (const TextCell &cell : kFilterTexts)
        setText(table, row, cell.column, values.value(QLatin1String(cell.field)).toString(), record, cell.recordIndex);
    if (auto *type = qobject_cast<QComboBox *>(table->cellWidget(row, kFilterTypeColumn))) {
        // The old entries go first, so filling the same row twice does not double them.
        type->clear();
        for (const QString &entry : typeEntries) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            type->addItem(parts.value(0), parts.value(1));
        }
        selectByNumber(type, values, "type", record, kFilterTypeIndex);
    }
}

void fillPusherRow(QTableWidget *table, int row, const QJsonObject &values, QStringList &record)
{
    if (row < 0 || row >= table->rowCount())
        return;
    for (const TextCell &cell : kPusherTexts)
        setText(table, row, cell.column, values.value(QLatin1String(cell.field)).toString(), record, cell.recordIndex);
    if (auto *ext = qobject_cast<QComboBox *>(table->cellWidget(row, kPusherExtColumn)))
        selectByNumber(ext, values, "ext", record, kPusherExtIndex);
    const QStringList bytes = CanPusherRows::pusherDataBytes(values.value(QLatin1String("data")).toString());
    // Byte k goes to column 6 + k and record entry 5 + k, so the third byte lands in column 8 and
    // entry 7.
    for (int k = 0; k < bytes.size(); ++k)
        setText(table, row, kFirstByteColumn + k, bytes.at(k), record, kFirstByteIndex + k);
    table->resizeColumnsToContents();
}

} // namespace CanTableFills
