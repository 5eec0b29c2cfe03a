#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ConfigForm;
class QCheckBox;
class QTableWidget;

// The Modbus parameter table: one row per parameter, its cell editors made
// once; an edit of a row stores its group "mdb_param_" + row, marked against
// the read copy; the fill from a document, the clearing of the table and the
// live values the status polling brings.
class ModbusTable : public QObject
{
    Q_OBJECT

public:
    // `requestTypes` gives the catalogue entries "text:number" of the request column.
    ModbusTable(QTableWidget *table, ConfigForm &form, std::function<QStringList()> requestTypes,
                QObject *parent = nullptr);

    // Every editor emptied and unmarked; stores nothing.
    void clear();
    // One row filled from its group (keys "mdb_param_" + row).
    void fillRow(const QString &key, const QJsonObject &values);
    // Live values by row; rows the table lacks are ignored.
    void showValues(const QMap<int, QString> &values);

private:
    // Makes the rows' editors; gives the "modbusSend_" boxes by row.
    QVector<QCheckBox *> build();
    void rowEdited(int row);

    QTableWidget *table;
    ConfigForm &form;
    std::function<QStringList()> requestTypes;
    bool clearing = false;
};
