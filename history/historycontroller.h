#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/bleflspage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/historypage.h"
#include "history/historyexport.h"
#include "link/devstates.h"

#include <QModelIndex>
#include <QPointer>

class HistoryModel;
class HistoryPager;
class HistoryRecDateForm;
class KeyUpDownEventFilter;
class MouseWheelEventFilter;
class ResizableTableForm;
class ResizeGroupBoxFilter;

// The black-box history page: the table read page by page (the scroll bar,
// the Up and Down keys and the wheel page it), the whole box, a range, the
// search by day, the table in a window of its own, and the exports (CSV,
// XLSX, WLN; Ctrl+Alt+E the CSV for the factory). The reading itself is
// HistoryPager's; this controller maps it onto the page and the link.
class HistoryController : public FeatureController
{
    Q_OBJECT

public:
    explicit HistoryController(const WindowContext &context);

    void wire() override;

    HistoryPager *historyPager() const { return pager; }
    // The table's own window; null while the table is on the page.
    ResizableTableForm *tableWindow() const;

    // The status calculator modes of the status columns.
    enum StatusMode { TerminalStatusMode = 0, ModemStatusMode = 1, WifiStatusMode = 2 };
    // The mode of a column of the model; -1 for a column that holds no status word.
    static int statusModeOf(const HistoryModel &model, int column);

signals:
    // The status calculator is to open for this status word (mode: StatusMode;
    // the window's wiring joins it to the calculator).
    void statusCalculatorNeeded(QString statusCode, int mode);

protected:
    void retranslate() override;

private:
    const PageView<HistoryPageWidgets, BleFlsPageWidgets, FrameWidgets> ui;

    void showHistoryPage(int page);
    void onNothingFound(DevStates state);
    void onTrackerGone(DevStates state);
    void layOutHistoryGroup();

    void askCounters();
    void askRecords(qint64 start, int direction, int count);
    void showModel(HistoryModel *model);
    void onReadEnded();
    void onReadAllRunning(bool running);
    void onReadRangeRunning(bool running);
    void showReadButtons();
    void clearHistory();
    // The search waits for no read, and no read starts during a search.
    void updateReadControls();

    // `step`: the pager's fetch of newer or of older records.
    void fetch(void (HistoryPager::*step)());
    void scrollChanged(int value);
    void scrollUp();
    void scrollDown();
    void tableDoubleClicked(const QModelIndex &index);

    void readAll();
    void readRange();
    void openSearch();
    void toggleTableWindow();
    void switchToBigTable();
    void switchToSmallTable();

    void exportHistory();
    void exportForFactory();
    // The file the user chose and the format of the filter chosen with it;
    // an empty path when the dialog was cancelled.
    HistoryExport::Target askExportTarget(const QString &filter) const;
    bool writeExport(HistoryExport::Format format, const QString &path, const QStringList &header = {});
    QVector<HistoryCsv::BleSensorLabel> bleSensors() const;

    HistoryPager *pager;
    // Page the table by one record; their signals reach the paging.
    MouseWheelEventFilter *wheelFilter = nullptr;
    KeyUpDownEventFilter *keyFilter = nullptr;
    ResizeGroupBoxFilter *resizeFilter = nullptr;
    QPointer<ResizableTableForm> tableForm;
    QPointer<HistoryRecDateForm> dateForm;
};
