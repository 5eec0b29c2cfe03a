#pragma once

#include "can/canscancsv.h"
#include "can/canscanmerge.h"
#include "commands/records.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class ByteItem;
class QComboBox;
class QTableWidget;

// The CAN scanner table: one row per identifier with its byte widgets, its
// frame count, the value of the selected bytes and the value's type. It
// applies the merges of CanScanMerge and the byte selections of
// CanScanSelection to the table widget. The table may be sorted at any time,
// so an identifier's row is always found by its ID cell.
class CanScanTable : public QObject
{
    Q_OBJECT

public:
    enum Column { IdColumn, DataColumn, CountColumn, ValueColumn, TypeColumn };

    explicit CanScanTable(QTableWidget *table, QObject *parent = nullptr);
    ~CanScanTable() override;

    // The value types of the type boxes: "text:number" entries of the catalogue.
    void setTypeEntries(const QStringList &entries) { typeEntries = entries; }
    void setChangedOnly(bool on) { merger.setChangedOnly(on); }
    bool isChangedOnly() const { return merger.isChangedOnly(); }

    void merge(const QList<CAN_SCAN_PARAMS> &records);
    void clear();

    const CanScanMerge &identifiers() const { return merger; }
    // The row that shows `id` (-1: none).
    int rowOf(const QString &id) const;
    QVector<ByteItem *> byteItems(const QString &id) const;
    QComboBox *typeBox(int row) const;
    // The shown identifiers in file order, for the CSV file.
    QVector<CanScanCsv::Row> csvRows() const;

public slots:
    // A click on a byte widget.
    void updateByteMask(QString canId, int byteNum, uchar mask);
    void resizeCanScanTable();

signals:
    // A byte that would leave a gap or a selection of more than four bytes.
    void selectionRefused();

private:
    int addRow(const CanScanStep &step);
    void showBytes(const CanScanStep &step, bool first);
    ByteItem *makeByteItem(const QString &id, int byteNum);
    void addTypeCombo(int row, const QString &id);
    // Writes the value cell of `id` from its selection and its type.
    void calcCanValue(const QString &id);

    QTableWidget *table;
    CanScanMerge merger;
    QStringList typeEntries;
    QMap<QString, QVector<QPointer<ByteItem>>> items;
};
