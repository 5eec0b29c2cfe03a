#pragma once

#include "shell/featurecontroller.h"

#include "catalogue/catalogue_records.h"
#include "commands/records.h"
#include "link/devstates.h"

#include <QMap>
#include <QPixmap>
#include <QString>

// The tracker's live values on the status page and the value pages: the
// status record, the status-bit texts of the catalogue, the status words,
// and the flag words of the vehicle-state view.
class LiveStatusController : public FeatureController
{
    Q_OBJECT

public:
    explicit LiveStatusController(const WindowContext &context);

    void wire() override;
    void reset() override;

    // The status bits by bit number, from the device catalogue.
    const QMap<int, STATUS_STRUCT> &statusBits() const { return statusTextMap; }

signals:
    // Synchronous query answered by the device catalogue.
    QMap<int, STATUS_STRUCT> getStatusBits();
    // To an open status-bits viewer.
    void updateModemStatusCode(QString code);
    // To an open vehicle-state flags view.
    void updateSflags(QString flags);
    void updatePflags(QString flags);
    void updateWAflags(QString flags);

    // The status bar's icons are to go (a new model brings its own).
    void statusIconsClearNeeded();
    // The GSM level shown, in dBm (-113: no signal).
    void gsmLevelNeeded(int dbm);

private:
    void readStatusBits();
    void onDisconnected(DevStates state);

    DEVICE_STATUS statusRecord;
    QMap<int, STATUS_STRUCT> statusTextMap;
    QString terminalStatusCode;
    QString modemStatusCode;
    int rfidCount = 0;
    int oneWireCount = 0;
    int flsBleCount = 0;
    int bleBeaconCount = 0;
    QPixmap okPixmap;
    QPixmap errorPixmap;
};
