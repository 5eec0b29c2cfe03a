#pragma once

#include "shell/configaccess.h"

#include "form/pageview.h"
#include "form/pagewidgets/bleflspage.h"

#include <QMap>
#include <QString>

class BleScanController;
class ConfigAccess;
class QComboBox;
class QLineEdit;

// The BLE fuel sensor table of the BLE sensors page: per slot a sensor type
// and a MAC address (groups llsble_0 .. llsble_7, their cells bound to the
// configuration like the form's widgets: config/hooks_sensors.h), and the
// live level, temperature and parameters of each sensor. A MAC found by the
// BLE scan can be assigned to a slot.
class BleSensorsController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 8;
    // The parameter number of slot 0's group; slot k has this plus k.
    static constexpr int FirstSensorNumber = ConfigAccess::FirstBleSensorNumber;

    BleSensorsController(const WindowContext &context, ConfigAccess &config, BleScanController &bleScan);

    void wire() override;
    // Empties the editors and type lists; the configuration is not touched.
    void reset() override;

    QLineEdit *macEditor(int row) const;
    QComboBox *typeBox(int row) const;

public slots:
    void updateBleSensors(QMap<int, QString> fuels, QMap<int, QString> temps, QMap<int, QString> bleParams);
    // The MAC goes into the slot's editor (as if typed) and the slot's group is rebuilt.
    void assignMac(int slot, const QString &mac);

private:
    const PageView<BleFlsPageWidgets> ui;

    // Rows 4 to 7 are shown only for models with eight BLE sensors.
    int usedRows() const;

    ConfigAccess &config;
    BleScanController &bleScan;
};
