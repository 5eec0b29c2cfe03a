#pragma once

#include "shell/featurecontroller.h"

#include "can/canconfig.h"
#include "can/canlivecontrols.h"
#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/canpusherpage.h"

#include <QJsonObject>
#include <QVector>

class ConfigAccess;
class QComboBox;
class QLineEdit;

// The CAN pusher page: the tracker's 16 pushers (a CAN frame sent
// periodically), edited as configuration groups and applied at once as the
// tracker's current pushers or reset to its stored configuration.
class CanPusherController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int PusherCount = 16;

    CanPusherController(const WindowContext &context, ConfigAccess &config);

    void wire() override;
    void reset() override;
    void retranslate() override;

    CanCurrentState state() const { return controls.state(); }
    bool rowMarked(int row) const { return rowChanged.value(row); }

    // The cells of one row as they stand.
    can_push_t row(int row) const;
    // Cells from a vehicle profile: the filled ones set, every data cell set
    // (the missing ones emptied); the row is then recorded once.
    void loadRow(int row, const can_push_t &values);

public slots:
    void apply();
    void discard();

private:
    const PageView<CanPusherPageWidgets> ui;

    struct Cells
    {
        QLineEdit *period = nullptr;
        QLineEdit *id = nullptr;
        QComboBox *ext = nullptr;
        QLineEdit *rtr = nullptr;
        QLineEdit *length = nullptr;
        QLineEdit *data[8] = {};
    };

    void buildTable();
    void clearTable();
    void cellChanged(int row);
    void recordRow(int row);
    void onSetAnswer(bool status, const QMap<quint32, can_push_t> &echo);
    void onResetAnswer(bool status);
    void readStarted();
    void fill();
    void showFile(const QJsonObject &file, bool withTracker);
    void showStoredRow(int r);
    void showRow(int r, const QJsonObject &values);
    void followMarks();

    CanConfig config;
    ConfigAccess &configSource;
    CanLiveControls controls;
    QVector<Cells> cells;
    QVector<can_push_t> runningRows;
    QVector<bool> rowChanged;
    // Cell edits made by the page itself record each row once, at the end.
    bool batchEdit = false;
    // The rows have a tracker that runs pushers (a read has shown them):
    // only then may a row differ from what runs and be applied.
    bool trackerRuns = false;
};
