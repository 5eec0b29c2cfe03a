/*
 * Shows the scanned identifiers as table rows and keeps the widgets of their data bytes. merge()
 * has the merger decide what to do with the records and then carries out its steps, adding rows,
 * refreshing them or preparing widgets without a row. Clicks on a byte come back through
 * updateByteMask(), which works out the new selection, stores it in the merger and redraws the
 * value cell from there. Rows move when the table sorts, so they are looked up by identifier text
 * each time, and sorting is held off while cells change.
 */
#include "can/canscantable.h"

#include "can/byteitem.h"
#include "can/tablehexitem.h"
#include "shell/eventfilters.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QTableWidget>

namespace {

constexpr int Centred = Qt::AlignHCenter | Qt::AlignVCenter;

QTableWidgetItem *centred(QTableWidgetItem *item)
{
    item->setTextAlignment(Centred);
    return item;
}

const char *ruleName(CanScanSelection::Result::Rule rule)
{
    using Rule = CanScanSelection::Result::Rule;
    switch (rule) {
    case Rule::First: return "ADD first byte";
    case Rule::Right: return "ADD right byte";
    case Rule::Left: return "ADD left byte";
    case Rule::Inside: return "Change byte";
    case Rule::Ignored: return "Byte not selected";
    case Rule::Refused: return "Byte refused";
    }
    return "";
}

// Sorting is off while rows or cells change, so that a row keeps its index
// until the change is done; switching it on sorts the table again.
class SortingPause
{
public:
    // The earlier setting is kept because calcCanValue() also runs inside merge(), where sorting
    // is already off and has to stay off until the last record is placed.
    explicit SortingPause(QTableWidget *table) : table(table), wasOn(table->isSortingEnabled())
    {
        table->setSortingEnabled(false);
    }
    ~SortingPause() { table->setSortingEnabled(wasOn); }

private:
    QTableWidget *table;
    bool wasOn;
};

} // namespace

CanScanTable::CanScanTable(QTableWidget *table, QObject *parent)
    : QObject(parent),
      table(table)
{
}

CanScanTable::~CanScanTable()
{
    // Widgets of identifiers never shown have no parent.
    for (const auto &list : qAsConst(items)) {
        for (const QPointer<ByteItem> &item : list) {
            // Widgets in a cell have a parent that deletes them, so deleting them here is left
            // out.
            if (item && !item->parent())
                delete item;
        }
    }
}

// Searches by the text of the identifier cell, as sorting changes row numbers. The result holds
// until the table sorts again; -1 means the identifier has no row.
int CanScanTable::rowOf(const QString &id) const
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *cell = table->item(row, IdColumn);
        if (cell && cell->text() == id)
            return row;
    }
    return -1;
}

QVector<ByteItem *> CanScanTable::byteItems(const QString &id) const
{
    QVector<ByteItem *> list;
    // The pointers are guarded, so an entry is null where the widget has been destroyed. Its place
    // in the list is kept, because the index is the byte number.
    for (const QPointer<ByteItem> &item : items.value(id))
        list.append(item.data());
    return list;
}

QComboBox *CanScanTable::typeBox(int row) const
{
    return row < 0 ? nullptr : qobject_cast<QComboBox *>(table->cellWidget(row, TypeColumn));
}

void CanScanTable::merge(const QList<CAN_SCAN_PARAMS> &records)
{
    // New rows keep their index until every record is placed; switching
    // sorting on at the end sorts the table by its current column again.
    table->setSortingEnabled(false);
    // The merger has taken in the whole list before the first step is carried out, so its entries
    // already hold the new data and selection values.
    for (const CanScanStep &step : merger.merge(records)) {
        switch (step.kind) {
        case CanScanStep::Kind::Add:
        case CanScanStep::Kind::Show:
            addRow(step);
            break;
        case CanScanStep::Kind::Learn:
            // The identifier has no row yet. Its widgets are made now and wait for a Show step.
            showBytes(step, true);
            break;
        case CanScanStep::Kind::Update: {
            const int row = rowOf(step.id);
            if (row < 0)
                break;
            table->item(row, CountColumn)->setText(step.count);
            showBytes(step, false);
            // Follows the merger's recomputed value, so the value cell keeps up with the new bytes
            // under the same selection.
            calcCanValue(step.id);
            break;
        }
        }
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setSortingEnabled(true);
}

// A new row at the end: the type box, the byte widgets in their cell, the
// identifier and the count; the value cell stays empty until the next merge.
int CanScanTable::addRow(const CanScanStep &step)
{
    const int row = table->rowCount();
    table->insertRow(row);
    addTypeCombo(row, step.id);
    auto *cell = new QWidget(table);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 2, 0, 2);
    table->setCellWidget(row, DataColumn, cell);
    // Has to be in place before showBytes(), which finds the row by this cell's text.
    table->setItem(row, IdColumn, centred(new TableHexItem(step.id)));
    table->setItem(row, CountColumn, centred(new QTableWidgetItem(step.count)));
    // For Add the bytes are set as first values; for Show the widgets already hold earlier bytes,
    // so they are updated.
    const bool first = step.kind == CanScanStep::Kind::Add;
    // Widgets made by a Learn step had no parent until now; the layout gives them the cell as
    // parent.
    for (const QPointer<ByteItem> &item : items.value(step.id)) {
        if (item)
            layout->addWidget(item);
    }
    showBytes(step, first);
    return row;
}

// The record's bytes on the identifier's widgets. A record with more bytes
// than the identifier had gets widgets for the new ones.
void CanScanTable::showBytes(const CanScanStep &step, bool first)
{
    // The reference creates an empty list for a new identifier, and the widgets made below are
    // added to it.
    QVector<QPointer<ByteItem>> &list = items[step.id];
    const int row = step.kind == CanScanStep::Kind::Learn ? -1 : rowOf(step.id);
    QWidget *cell = row < 0 ? nullptr : table->cellWidget(row, DataColumn);
    // Goes by the record's bytes, so when a record is shorter than before, the widgets past its
    // end keep what they show.
    for (int j = 0; j < step.bytes.size(); ++j) {
        if (j < list.size()) {
            if (!list.at(j))
                continue;
            if (first)
                list.at(j)->setByte(step.bytes.at(j));
            else
                list.at(j)->updateByte(step.bytes.at(j));
            continue;
        }
        ByteItem *item = makeByteItem(step.id, j);
        list.append(item);
        // Without a row there is no cell, and the new widget stays parentless until a row takes it
        // or the table object deletes it.
        if (cell && cell->layout())
            cell->layout()->addWidget(item);
        // A new widget has no earlier byte to compare with, so it is set even when the rest of the
        // record is an update.
        item->setByte(step.bytes.at(j));
    }
}

ByteItem *CanScanTable::makeByteItem(const QString &id, int byteNum)
{
    auto *item = new ByteItem;
    connect(item, &ByteItem::resizeCanScanTable, this, &CanScanTable::resizeCanScanTable);
    connect(item, &ByteItem::updateByteMask, this, &CanScanTable::updateByteMask);
    item->setByteInfo(id, byteNum);
    return item;
}

void CanScanTable::addTypeCombo(int row, const QString &id)
{
    auto *box = new QComboBox(table);
    box->setObjectName(id);
    // The filter is a child of the box and is destroyed with it.
    box->installEventFilter(new MouseWheelEventFilterCanFilterTypeComboBox(box));
    box->setMinimumWidth(50);
    box->setStyleSheet(QStringLiteral("border : none; font: 8pt \"Courier New\";"));
    for (const QString &entry : qAsConst(typeEntries)) {
        // An entry reads as text, colon, number: the first part is displayed and the second is the
        // type calcCanValue() uses. Without a colon the data is empty and no value is computed.
        const QStringList parts = entry.split(QLatin1Char(':'));
        box->addItem(parts.value(0), parts.value(1));
    }
    table->setCellWidget(row, TypeColumn, box);
    // Connected after the box is filled, because adding the first item changes the index and would
    // already call calcCanValue(). The lambda keeps the identifier, not the row, which may move.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, id] { calcCanValue(id); });
}

void CanScanTable::calcCanValue(const QString &id)
{
    const int row = rowOf(id);
    const QComboBox *box = typeBox(row);
    if (!box)
        return;
    bool ok = false;
    const int type = box->currentData().toInt(&ok);
    const CanScanSelectionState selection = merger.entry(id).selection;
    const std::optional<QString> text =
        ok ? CanScanSelection::canValue(type, selection.byteCount, selection.value) : std::nullopt;
    // An unreadable or unsupported type leaves the cell as it was.
    if (!text)
        return;
    // If the table is sorted by the value column, setting the cell would move the row at once.
    // Once the pause ends the row number may no longer fit.
    SortingPause pause(table);
    table->setItem(row, ValueColumn, centred(new QTableWidgetItem(*text)));
}

void CanScanTable::updateByteMask(QString canId, int byteNum, uchar mask)
{
    const CanScanEntry entry = merger.entry(canId);
    qDebug().noquote() << QStringLiteral("MSG ID: %1 Byte num: %2 byte mask: %3 can ID: %1 row num: %4/C:17")
                              .arg(canId)
                              .arg(byteNum)
                              .arg(mask)
                              .arg(rowOf(canId));
    const CanScanSelection::Result result = CanScanSelection::apply(entry.selection, entry.data, byteNum, mask);
    qDebug().noquote() << QLatin1String(ruleName(result.rule)) + QStringLiteral("/C:12");
    qDebug().noquote() << QStringLiteral("First byte: %1 count:%2/C:12")
                              .arg(result.state.firstByte)
                              .arg(result.state.byteCount);
    // Stored before calcCanValue(), which reads the selection from the merger and not from this
    // result.
    merger.setSelection(canId, result.state);
    const QVector<QPointer<ByteItem>> list = items.value(canId);
    // Without a cut droppedFrom is -1 and the loop does not run.
    for (int j = result.droppedFrom; j >= 0 && j <= result.droppedTo && j < list.size(); ++j) {
        if (list.at(j))
            list.at(j)->deselect();
    }
    calcCanValue(canId);
    // Emitted last, when the unchanged selection is stored and the cell is current.
    if (result.rule == CanScanSelection::Result::Rule::Refused)
        emit selectionRefused();
}

void CanScanTable::resizeCanScanTable()
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CanScanTable::clear()
{
    // Goes through the lists and not the rows, so that widgets without a row are deleted too.
    for (const auto &list : qAsConst(items)) {
        for (const QPointer<ByteItem> &item : list) {
            if (item)
                item->deleteLater();
        }
    }
    items.clear();
    table->setRowCount(0);
    // Emptied together with the rows, so that the next record of an identifier counts as a first
    // sighting.
    merger.clear();
}

QVector<CanScanCsv::Row> CanScanTable::csvRows() const
{
    QVector<CanScanCsv::Row> rows;
    const QMap<QString, CanScanEntry> &all = merger.identifiers();
    // The file follows the identifiers' text order, whatever column the table is sorted by, and
    // leaves out those that were learned but have no row.
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const int row = it->shown ? rowOf(it.key()) : -1;
        if (row < 0)
            continue;
        // The count is read from its cell because the merger's entry does not keep it.
        const QTableWidgetItem *count = table->item(row, CountColumn);
        rows.append({it.key(), it->data, count ? count->text() : QString()});
    }
    return rows;
}
