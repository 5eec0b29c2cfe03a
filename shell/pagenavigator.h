#pragma once

#include "shell/guardlist.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/fspage.h"
#include "form/pagewidgets/terminalpage.h"

#include <QObject>

#include <functional>

class MainWindowForm;
class QWidget;

// The navigation list and the page stack it drives: the page a row shows
// (rules in navigation.h), the leave guards, the tank calibration and
// service row groups, the enlarged layout of the Console and Files pages
// and the marks of the current wizard step.
class PageNavigator : public QObject
{
    Q_OBJECT

public:
    // `window` takes the focus before a page changes, so that a field being
    // edited finishes its editing (and its check) first.
    PageNavigator(MainWindowForm *form, QWidget *window);

    // Runs before the page changes; false keeps the page shown.
    void addLeaveGuard(QObject *owner, std::function<bool()> guard) { leaveGuards.add(owner, std::move(guard)); }

    // The user (or a feature) picked a row of the list.
    void selectRow(int row);
    // Selects the row in the list and shows its page.
    void changePage(int row);
    void setRowsHidden(int first, int last, bool hidden);
    int currentPage() const;
    // Marks the current step of the calibration or service group.
    void setSelectedSubItem(int item);
    // After a reset the model-dependent rows go; Status, History, Console,
    // the Files row and the external CAN base row keep what they were.
    void hideModelRows();

    // The CAN base format version of the connected model: from 1 on, the
    // CAN base row shows the external CAN base page.
    void setCanBaseFormat(int version) { canBaseFormat = version; }
    // While locked, no state enables the navigation list.
    void setLocked(bool locked) { navigationLocked = locked; }
    bool isLocked() const { return navigationLocked; }

signals:
    void pageShown(int page);
    void calibrationGroupOpened();

private:
    void setEnlargedLayout(bool enlarged);
    void openCalibrationGroup();
    void enterPage(int row);

    const PageView<FrameWidgets, TerminalPageWidgets, FsPageWidgets> ui;
    QWidget *window;
    GuardList leaveGuards;
    bool calibrationGroupOpen = false;
    bool navigationLocked = false;
    int canBaseFormat = 0;
};
