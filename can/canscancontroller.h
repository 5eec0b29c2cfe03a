#pragma once

#include "shell/featurecontroller.h"

#include "can/canscanfetchplanner.h"
#include "form/pageview.h"
#include "form/pagewidgets/canscanpage.h"
#include "shell/inputformdialog.h"
#include "shell/resizabletableform.h"
#include "commands/records.h"
#include "link/devstates.h"

#include <QList>
#include <QPointer>

class CanScanTable;
class QAction;
class QMenu;
class ResizeGroupBoxFilter;
class PollActivities;

// The tracker's CAN scanner on the CAN scanner page: start and stop, the
// fetch cycle (the record count from the status poll, then the records in
// blocks once the poll's exchange is ready), the merge into the table, the
// byte selections and their values, the CSV file, a filter row made from a
// selection, and the table enlarged in a window of its own.
class CanScanController : public FeatureController
{
    Q_OBJECT

public:
    CanScanController(const WindowContext &context, PollActivities &statusPoll);

    void wire() override;
    void reset() override;

    bool isRunning() const { return running; }
    bool isTableUpdating() const { return tableUpdating; }
    CanScanTable *table() const { return scanTable; }
    ResizableTableForm *enlargedTable() const { return canScanTableForm; }
    InputFormDialog *filterNumberDialog() const { return inputCanFilterNumForm; }
    // The menu for the current row with the pending filter taken from it;
    // null when no row is current.
    QMenu *prepareFilterMenu();

public slots:
    // The start/stop button.
    void scanCanBus();
    void updateCanIdCount(int idCount);
    void addCanScanParams(QList<CAN_SCAN_PARAMS> csp);
    void updateCanScanParams(QList<CAN_SCAN_PARAMS> csp);
    void clearCanScanTable();
    void viewCanDataChanged();
    void saveCanScanTable();
    void showInputCanFilterNum();
    void addCanFilter(QString filterNum);
    void switchToBigScanTable();
    void switchToSmallScanTable();

signals:
    // Row `number` of the CAN filter table is to take the identifier,
    // offset, length, type and formula of `filter` (its transmit mark and
    // description stay) and be stored as an edited row.
    void canFilterRowNeeded(int number, can_flt_t filter);

private:
    const PageView<CanScanPageWidgets> ui;

    bool getCanScanParams(DevStates state);
    void requestBlock(const CanScanFetchPlanner::Block &block);
    void endCycle();
    void onScanSwitched(DevStates state);
    void layOutScanGroup();
    void showFilterMenu();
    void toggleEnlargedTable();
    void selectionRefused();
    void retranslate() override;

    PollActivities &statusPoll;
    CanScanTable *scanTable = nullptr;
    CanScanFetchPlanner planner;
    QList<CAN_SCAN_PARAMS> canScanRecords;
    int canScanIdCount = 0;
    bool running = false;
    bool tableUpdating = false;
    // A user command waits for the status read: the cycle ends at its next block.
    bool pollingHeld = false;
    ResizeGroupBoxFilter *resizeFilter = nullptr;
    QAction *filterAction = nullptr;
    QMenu *filterMenu = nullptr;
    can_flt_t pendingFilter;
    QPointer<InputFormDialog> inputCanFilterNumForm;
    QPointer<ResizableTableForm> canScanTableForm;
};
