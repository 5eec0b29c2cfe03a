#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/bleidbeaconpage.h"

#include <QList>

class ConfigAccess;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The BLE ID beacon receiver table of the beacons page (groups
// ble_id_listen_0 .. ble_id_listen_3): mode, radius, UUID, major, minor and
// two switches per slot, their cells bound to the configuration like the
// form's widgets (config/hooks_sensors.h, which also holds the radius and
// the identifiers to their bounds); and the beacons the tracker hears, on
// the status page.
class BeaconsController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 4;

    BeaconsController(const WindowContext &context, ConfigAccess &config);

    void wire() override;
    // Empties the editors and mode lists; the configuration is not touched.
    void reset() override;

    QComboBox *modeBox(int row) const;
    QLineEdit *distanceEditor(int row) const;
    QLineEdit *uuidEditor(int row) const;
    QLineEdit *majorEditor(int row) const;
    QLineEdit *minorEditor(int row) const;
    QCheckBox *defaultBox(int row) const;
    QCheckBox *eventBox(int row) const;

public slots:
    void updateBleIdValues(QList<BLE_ID_VALUE> values);

private:
    const PageView<BleIdBeaconPageWidgets> ui;

    QCheckBox *centredCheckBox(int row, int column, const QString &name);

    ConfigAccess &config;
    // The cells of each row and the status page's labels of each slot, kept
    // when they are made or found: the poll shows every answer through them.
    struct Row
    {
        QComboBox *mode = nullptr;
        QLineEdit *distance = nullptr;
        QLineEdit *uuid = nullptr;
        QLineEdit *major = nullptr;
        QLineEdit *minor = nullptr;
        QCheckBox *byDefault = nullptr;
        QCheckBox *event = nullptr;
        QLabel *heardId = nullptr;
        QLabel *heardDistance = nullptr;
    };
    Row rows[SlotCount];
};
