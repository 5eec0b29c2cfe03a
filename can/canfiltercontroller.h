#pragma once

#include "shell/featurecontroller.h"

#include "can/canconfig.h"
#include "can/canlivecontrols.h"
#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/canfilterpage.h"
#include "form/pagewidgets/interfacespage.h"

#include <QJsonObject>
#include <QMap>
#include <QVector>

class CanPusherController;
class CanScanController;
class ConfigAccess;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The CAN filter page: the tracker's 32 filters (a parameter taken out of
// the CAN frames), edited as configuration groups and applied at once as the
// tracker's current filters or reset to its stored configuration; their live
// values; and the vehicle CAN profiles, which hold the filters and the
// pushers of one vehicle model.
class CanFilterController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int FilterCount = 32;

    CanFilterController(const WindowContext &context, ConfigAccess &config, CanPusherController &pusher,
                        CanScanController &scanner);

    void wire() override;
    void reset() override;

    CanCurrentState state() const { return controls.state(); }
    bool rowMarked(int row) const { return rowChanged.value(row); }

    // The cells of one row as they stand (type: the chosen type number, empty
    // when none is chosen).
    can_flt_t row(int row) const;
    // Cells set by the program (a profile, the scanner): the row is then
    // recorded once, offset and length included.
    void setRow(int row, const can_flt_t &values);
    // A row from the scanner: its transmit mark and description stay.
    void takeScannedRow(int row, can_flt_t values);

public slots:
    void apply();
    void discard();
    void saveProfile();
    void loadProfile();

protected:
    // The type entries named in the new language.
    void retranslate() override;

private:
    const PageView<CanFilterPageWidgets, InterfacesPageWidgets> ui;

    struct Cells
    {
        QCheckBox *transmit = nullptr;
        QLineEdit *id = nullptr;
        QLineEdit *offset = nullptr;
        QLineEdit *size = nullptr;
        QComboBox *type = nullptr;
        QLineEdit *formula = nullptr;
        QLineEdit *description = nullptr;
    };

    void buildTable();
    void fillTypes(QComboBox *box);
    void cellChanged(int row);
    bool fitRow(int row);
    void recordRow(int row);
    void followMarks();
    void onSetAnswer(bool status, const QMap<quint32, can_flt_t> &echo);
    void onResetAnswer(bool status);
    void showValues(const QMap<int, QString> &values);
    void readStarted();
    void fill();
    void showFile(const QJsonObject &file, bool withTracker);
    void showStoredRows();
    void clearTable();
    QString profileFolder() const;

    CanConfig config;
    ConfigAccess &configSource;
    CanPusherController &pusher;
    CanScanController &scanner;
    CanLiveControls controls;
    QVector<Cells> cells;
    QVector<can_flt_t> runningRows;
    QVector<bool> rowChanged;
    // Cell edits made by the page itself record each row once, at the end.
    bool batchEdit = false;
    // The rows have a tracker that runs filters (a read has shown them):
    // only then may a row differ from what runs and be applied.
    bool trackerRuns = false;
};
