#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

// The black-box records read from the tracker, one row per record and one
// column per name of the tracker's history header. A record keeps every field
// it was built from; fields at or beyond the header's length stay in the
// record but never show. A missing field reads as an empty value.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HistoryModel(QObject *parent = nullptr);
    ~HistoryModel() override;

    // Appends the names to the header. Meant for a fresh model, before a view
    // shows it: no change is announced.
    void setHeader(const QStringList &names);
    QStringList headerList() const;
    // The first column of that exact name (case-sensitive), -1 when absent.
    int columnIndex(const QString &name) const;

    void appendRecord(const QStringList &fields);
    void prependRecord(const QStringList &fields);

    // The text of one cell as exports read it: empty where the record has no
    // such field. Faster than data() for whole-table walks.
    QString text(int row, int column) const;
    // The same without a copy, for the exports' inner loops: valid until the
    // model changes.
    const QString &cell(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    void clear();     // rows and header
    void clearData(); // rows only

private:
    bool hasRow(const QModelIndex &index) const;

    // A field that is a null string is absent (setData can leave gaps).
    QList<QStringList> rows;
    QStringList header;
    int statusColumn = -1;
    int gsmStatusColumn = -1;
};
