/*
 * Drives the page stack from the navigation list. Every pick goes through selectRow(), which asks
 * the leave guards, restores the normal layout, switches the page, enlarges the layout where
 * needed and then opens or closes the row groups. Whether the device box is hidden doubles as the
 * record of the enlarged layout, and calibrationGroupOpen must agree with the visibility of the
 * calibration rows.
 */
#include "shell/pagenavigator.h"

#include "shell/navigation.h"

#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeView>

using namespace Navigation;

namespace {

const char kNavigationScrollBarStyle[] =
    "QScrollBar:vertical { background: rgb(193, 200, 211); width: 10px; margin: 0px; }"
    "QScrollBar::handle:vertical { background: rgba(61, 108, 138, 77); min-height: 50px;"
    " width: 5px; margin: 0px 2px 0px 3px; }"
    "QScrollBar::handle:vertical:hover { background: rgba(61, 108, 138, 255); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

} // namespace

PageNavigator::PageNavigator(MainWindowForm *form, QWidget *window)
    : QObject(window), ui(form), window(window)
{
    ui->terminalMenu->verticalScrollBar()->setStyleSheet(QLatin1String(kNavigationScrollBarStyle));
    // Tab reaches the list, so that every page opens from the keyboard (the
    // arrows move along it, Return opens the page); a click leaves the focus
    // where it was, as before.
    ui->terminalMenu->setFocusPolicy(Qt::TabFocus);
}

void PageNavigator::changePage(int row)
{
    ui->terminalMenu->setCurrentRow(row);
    // Read back from the list, so the page follows the row that really became current; with none
    // it is -1, which selectRow() ignores.
    selectRow(ui->terminalMenu->currentIndex().row());
}

void PageNavigator::setRowsHidden(int first, int last, bool hidden)
{
    // Both ends are included, and rows the list does not hold are skipped.
    for (int row = first; row <= last; ++row) {
        if (QListWidgetItem *item = ui->terminalMenu->item(row))
            item->setHidden(hidden);
    }
}

int PageNavigator::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void PageNavigator::selectRow(int row)
{
    if (row < 0)
        return;
    // A field being edited finishes its editing (and its check) first; the
    // list keeps the keyboard when it has it, for the next page.
    if (!ui->terminalMenu->hasFocus())
        window->setFocus();

    // Asked after the focus has moved, so the guards see finished edits. A refusal leaves page,
    // layout and groups as they were.
    if (!leaveGuards.allow())
        return;
    if (row == CalibrationHeader && calibrationGroupOpen)
        return;

    // isHidden() tells only of an explicit hide, so it holds even while the window itself is not
    // shown. Going from Console to Files shrinks the layout here and enlarges it again below.
    if (ui->deviceStatus->isHidden())
        setEnlargedLayout(false);

    // Layout and pageShown() go by the page, the row groups by the row; the two differ only for
    // the CAN base row.
    const int page = pageForRow(row, canBaseFormat);
    ui->stackedWidget->setCurrentIndex(page);
    QWidget *shown = ui->stackedWidget->currentWidget();
    qDebug().noquote() << "Selected" << (shown ? shown->objectName() : QString()) << "Index: " << row;

    if (!ui->deviceStatus->isHidden() && usesEnlargedLayout(page))
        setEnlargedLayout(true);
    // For the calibration header this comes before the stack moves on to the first step, which
    // calibrationGroupOpened() announces instead.
    emit pageShown(page);

    if (row == CalibrationHeader)
        openCalibrationGroup();
    else
        enterPage(row);
}

void PageNavigator::setEnlargedLayout(bool enlarged)
{
    // Sizes change relative to the present ones, so calls must alternate: enlarging twice would
    // add 160 twice.
    const int delta = enlarged ? EnlargeBy : -EnlargeBy;
    ui->deviceStatus->setVisible(!enlarged);
    ui->line->setVisible(!enlarged);
    QRect pages = ui->stackedWidget->geometry();
    pages.setTop(enlarged ? EnlargedPageTop : NormalPageTop);
    // setTop() keeps the bottom edge and so alters the height, which is set anew from the widget's
    // still unchanged one. A height of 600 at top 170 becomes 760 at top 64, its bottom 54 lower.
    pages.setHeight(ui->stackedWidget->height() + delta);
    ui->stackedWidget->setGeometry(pages);

    for (QWidget *grown : {static_cast<QWidget *>(ui->consoleGroupBox), static_cast<QWidget *>(ui->terminalEdit),
                           static_cast<QWidget *>(ui->pcFs_view), static_cast<QWidget *>(ui->deviceFs)})
        grown->resize(grown->width(), grown->height() + delta);
    // Placed from the console's new height, so this must follow the resizing above.
    for (QWidget *moved : {static_cast<QWidget *>(ui->cmdLine), static_cast<QWidget *>(ui->sendCommand),
                           static_cast<QWidget *>(ui->debugModeButton)})
        moved->move(moved->x(), ui->terminalEdit->height() + 19);
    for (QWidget *moved : {ui->reciveFileFromDevice, ui->sendFileToDevice, ui->abortFSOperate})
        moved->move(moved->x(), ui->pcFs_view->height() + 9);
}

void PageNavigator::openCalibrationGroup()
{
    calibrationGroupOpen = true;
    setRowsHidden(CalibrationFirst, CalibrationLast, false);
    // Replaces the header's own page, which selectRow() has just shown.
    ui->stackedWidget->setCurrentIndex(GENERAL_INFO_SUB_PAGE);
    setSelectedSubItem(GENERAL_INFO_SUB_PAGE);
    emit calibrationGroupOpened();
}

void PageNavigator::enterPage(int row)
{
    // Rows 14 to 18 keep the group open; any other row closes it.
    if (calibrationGroupOpen && !keepsCalibrationGroupOpen(row)) {
        calibrationGroupOpen = false;
        setRowsHidden(CalibrationFirst, CalibrationLast, true);
    }
    if (row == ServiceHeader) {
        setRowsHidden(ServiceFirst, ServiceLast, false);
        setSelectedSubItem(ServiceHeader);
    }
    // No flag is kept for this group: its steps are hidden again on every row outside 41 to 48.
    if (!keepsServiceGroupOpen(row))
        setRowsHidden(ServiceFirst, ServiceLast, true);
}

void PageNavigator::setSelectedSubItem(int item)
{
    SubItemMarking marking;
    if (!subItemMarking(item, &marking))
        return;
    const QIcon currentIcon(QStringLiteral(":/pict/svg/black_booble.svg"));
    const QIcon otherIcon(QStringLiteral(":/pict/svg/grey_booble.svg"));
    QFont currentFont = ui->terminalMenu->font();
    currentFont.setWeight(75);
    const QFont otherFont = ui->terminalMenu->font();
    for (int row = marking.first; row <= marking.last; ++row) {
        QListWidgetItem *entry = ui->terminalMenu->item(row);
        if (!entry)
            continue;
        // With a current of -1 no row matches, so the service header gives all its steps the plain
        // mark.
        const bool current = row == marking.current;
        entry->setIcon(current ? currentIcon : otherIcon);
        entry->setFont(current ? currentFont : otherFont);
        entry->setForeground(QBrush(Qt::black));
    }
}

void PageNavigator::hideModelRows()
{
    for (int row = 0; row < ui->terminalMenu->count(); ++row) {
        const bool kept = row == STATUS_PAGE || row == HISTORY_PAGE || row == TERMINAL_PAGE
                          || row == EXT_CAN_BASE_PAGE || row == FS_PAGE;
        if (!kept)
            setRowsHidden(row, row, true);
    }
    // Left set, it would make selectRow() ignore the next pick of the calibration header, and the
    // steps would stay hidden.
    calibrationGroupOpen = false;
}
