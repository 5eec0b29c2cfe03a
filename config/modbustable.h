#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ConfigForm;
class QCheckBox;
class QJsonObject;
class QTableWidget;

// The Modbus parameter table: one row per parameter, its cell editors made
// once and bound to the fields of "mdb_param_" + row like any bound widget
// (so the fill, the kept values, the marks and the write checks are the
// form's); an edit of a row stores its group, marked against the read copy;
// the request entries refilled before each fill, the clearing of the table
// and the live values the status polling brings.
class ModbusTable : public QObject
{
    Q_OBJECT

public:
    // `requestTypes` gives the catalogue entries "text:number" of the request column.
    ModbusTable(QTableWidget *table, ConfigForm &form, std::function<QStringList()> requestTypes,
                QObject *parent = nullptr);

    // Every editor emptied and unmarked; stores nothing.
    void clear();
    // The request entries of a row made afresh (keys "mdb_param_" + row),
    // before the fill selects the row's entry.
    void prepareRow(const QString &key);
    // Live values by row; rows the table lacks are ignored.
    void showValues(const QMap<int, QString> &values);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFloatHeader();
    // Makes the rows' editors; gives the "modbusSend_" boxes by row.
    QVector<QCheckBox *> build();
    void addressEdited(int row);
    void noteClampedAddress(const QString &key, const QJsonObject &values);
    void storeClampedAddresses();

    QTableWidget *table;
    ConfigForm &form;
    std::function<QStringList()> requestTypes;
    bool clearing = false;
    QVector<int> clampedRows; // rows whose address the fill showed clamped
};
