#pragma once

#include "config/groupbinding.h"
#include "config/pagehooks.h"
#include "shell/configaccess.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMap>

class ConfigForm;
class QTableWidget;

// The sensor and reader pages beyond their bound widgets: the 1-Wire
// addresses and the iButton (status rows), the RS-485 fuel sensors (the
// sensor lists of the fuel features, the count, the source map, the tank
// calibration row), the rows of the fuel filters and detectors the tracker
// reports, the RFID readers (status rows and the temperature and mode
// columns), the cells of the BLE fuel sensor table, the BLE beacon with its
// fixed-UUID rule and the cells of the receiver table (their mode entries,
// bounds and status rows), and at the end of every fill the status page's
// 1-Wire, RFID and iBeacon boxes stacked.
class SensorPageHooks
{
    Q_DECLARE_TR_FUNCTIONS(SensorPageHooks)

public:
    // The beacon UUID under which major and minor never count as edits.
    static const QString FixedUuid;
    // The parameter number of the BLE fuel sensor group "llsble_0"; slot k has this plus k.
    static constexpr int FirstBleSensorNumber = ConfigAccess::FirstBleSensorNumber;
    // What a receiver's radius and identifiers are held to as they are typed.
    static constexpr int MaxListenerDistance = 100;
    static constexpr int MaxListenerIdentifier = 65535;

    SensorPageHooks(QWidget *root, ConfigForm &form, PageServices services);

    void install();
    // The cells of the BLE fuel sensor table (row k: "llsble_" + k, number
    // 57 + k) and of the beacon receiver table (row k: "ble_id_listen_" + k,
    // a group of its own), bound like the form's widgets once their pages
    // have made them: the fill sets them, what they show stays as filled
    // until the user changes it, an edit rebuilds the row's group.
    void bindBleSensorCells(QTableWidget *table);
    void bindListenerCells(QTableWidget *table);
    // The tracker's values are forgotten: counts and map emptied.
    void reset();
    // The receiver modes named in the window's language, after a change of it.
    void retranslate();

    int oneWireCount() const { return oneWire; }
    int rfidCount() const { return rfid; }
    int bleBeaconCount() const { return bleBeacons; }
    int llsFlsCount() const { return llsFls; }
    // RS-485 sensor position -> it delivers a reading (the live status sets the values).
    QMap<int, bool> &flsSourceMap() { return sourceMap; }

    // Major and minor under the fixed UUID: kept out of the changed set and unmarked.
    static void keepIdsUnderFixedUuid(const QString &group, const QVector<BoundWidget> &widgets,
                                      const ConfigDocument &document, GroupRebuild &rebuild);

private:
    void fillOneWire(const QJsonObject &values);
    void fillSensorLists(const QJsonObject &values);
    void fillRfid(const QJsonObject &values);
    void installBleTableHooks();
    void prepareListenerModes(int row);
    void showListener(int row, const QJsonObject &values);
    void layOutStatusBoxes();

    QWidget *root;
    ConfigForm &form;
    PageServices services;
    int oneWire = 0;
    int rfid = 0;
    int bleBeacons = 0;
    int llsFls = 0;
    QMap<int, bool> sourceMap;
};
