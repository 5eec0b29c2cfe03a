/*
 * Holds the history table as one list of strings per record and serves it both to Qt views and to
 * the exports. Views come through data(), exports through cell(), and both end in the same bounds
 * check, so short records read as empty instead of failing. Each change to the rows is bracketed
 * by Qt's begin and end calls, which keep attached views in step.
 */
#include "history/historymodel.h"

#include <QBrush>

HistoryModel::HistoryModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

HistoryModel::~HistoryModel() = default;

void HistoryModel::setHeader(const QStringList &names)
{
    // Names are added to those already there, so a second call widens the table; clear() empties
    // the header first.
    header.append(names);
    // The coloured status columns are looked up for every painted cell.
    statusColumn = columnIndex(QStringLiteral("Status"));
    gsmStatusColumn = columnIndex(QStringLiteral("GsmStatus"));
}

QStringList HistoryModel::headerList() const
{
    return header;
}

int HistoryModel::columnIndex(const QString &name) const
{
    return header.indexOf(name);
}

void HistoryModel::appendRecord(const QStringList &fields)
{
    const int row = rows.size();
    beginInsertRows(QModelIndex(), row, row);
    rows.append(fields);
    endInsertRows();
}

void HistoryModel::prependRecord(const QStringList &fields)
{
    // Every existing record moves down by one, so row numbers held by a caller no longer fit
    // afterwards.
    beginInsertRows(QModelIndex(), 0, 0);
    rows.prepend(fields);
    endInsertRows();
}

QString HistoryModel::text(int row, int column) const
{
    return cell(row, column);
}

const QString &HistoryModel::cell(int row, int column) const
{
    // Static, so that the returned reference outlives the call. It is a null string, which data()
    // reports as no value.
    static const QString none;
    if (row < 0 || row >= rows.size() || column < 0)
        return none;
    const QStringList &record = rows.at(row);
    // The limit is the record's own length, not the header's: fields beyond the last named column
    // can still be read here.
    return column < record.size() ? record.at(column) : none;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, hence 0 for a valid parent.
    return parent.isValid() ? 0 : rows.size();
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : header.size();
}

bool HistoryModel::hasRow(const QModelIndex &index) const
{
    // Only the row is compared with the data; a column past the record's end is left to cell() and
    // to the padding in setData().
    return index.isValid() && index.row() < rows.size();
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        if (index.column() == statusColumn || index.column() == gsmStatusColumn)
            return QBrush(Qt::blue, Qt::SolidPattern);
        return QVariant();
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (!hasRow(index))
            return QVariant();
        const QString value = text(index.row(), index.column());
        // A field that is empty but not null is still returned as a value.
        return value.isNull() ? QVariant() : QVariant(value);
    }
    default:
        return QVariant();
    }
}

bool HistoryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !hasRow(index))
        return false;
    QStringList &record = rows[index.row()];
    // Writing column 4 of a two-field record first grows it to five fields; columns 2 and 3 stay
    // null and so read as absent.
    while (record.size() <= index.column())
        record.append(QString());
    record[index.column()] = value.toString();
    // The empty role list tells views that any role may have changed.
    emit dataChanged(index, index, {});
    return true;
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row labels count from 0, with no offset added.
    if (orientation == Qt::Vertical)
        return section;
    if (section < 0 || section >= header.size())
        return QVariant();
    return header.at(section);
}

void HistoryModel::clear()
{
    beginResetModel();
    rows.clear();
    header.clear();
    // -1 matches no real column, so nothing is coloured until setHeader() looks the names up
    // again.
    statusColumn = gsmStatusColumn = -1;
    endResetModel();
}

void HistoryModel::clearData()
{
    // Header and status columns stay, so records can be added again at once, as the pager does for
    // a range or a search.
    beginResetModel();
    rows.clear();
    endResetModel();
}
