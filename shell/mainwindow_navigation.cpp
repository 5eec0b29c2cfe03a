/*
 * Turns a chosen row of the navigation list into the page shown. A selection first passes the
 * leave guards, then switches the stack and its layout, announces the page, and finally opens or
 * folds the row groups. Rows and pages are numbered separately, with pageForRow() translating
 * between them. The hidden state of deviceStatus doubles as the record of whether the enlarged
 * layout is on.
 */
#include "shell/mainwindow.h"

#include "form/mainwindowform.h"
#include "shell/navigation.h"

#include <QDebug>
#include <QListWidget>
#include <QStackedWidget>

using namespace Navigation;

void MainWindow::changePage(int row)
{
    ui->terminalMenu->setCurrentRow(row);
    // Called directly, so a page change made by code meets the same guards and steps; a cleared
    // selection gives row -1 and ends there.
    itemSelected(ui->terminalMenu->currentIndex());
}

void MainWindow::setFilesPageVisible(bool show)
{
    if (show)
        setRowsHidden(FS_PAGE, FS_PAGE, false);
}

void MainWindow::setRowsHidden(int first, int last, bool hidden)
{
    // Both ends are included; rows without an item are skipped.
    for (int row = first; row <= last; ++row) {
        if (QListWidgetItem *item = ui->terminalMenu->item(row))
            item->setHidden(hidden);
    }
}

int MainWindow::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void MainWindow::addLeaveGuard(QObject *owner, std::function<bool()> guard)
{
    leaveGuards.append({owner, std::move(guard)});
}

// The first refusal ends the questions, so later guards are not asked. An empty list allows the
// step.
bool MainWindow::guardsAllow(const QList<Guard> &guards)
{
    // A copy: a guard may show a box, during which guards may be added.
    const QList<Guard> asked = guards;
    for (const Guard &guard : asked) {
        if (guard.first && !guard.second())
            return false;
    }
    return true;
}

void MainWindow::itemSelected(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0)
        return;
    // A field being edited finishes its editing (and its check) first.
    setFocus();

    if (!guardsAllow(leaveGuards))
        return;
    // The open group's header does nothing when chosen again, which keeps the sub-page shown.
    if (row == CalibrationHeader && calibrationGroupOpen)
        return;

    // Back to normal before the switch, so that going from one enlarged page to another shrinks
    // and grows once instead of adding EnlargeBy twice.
    if (ui->deviceStatus->isHidden())
        setEnlargedLayout(false);

    const int page = pageForRow(row, canBaseFormat);
    ui->stackedWidget->setCurrentIndex(page);
    QWidget *shown = ui->stackedWidget->currentWidget();
    qDebug().noquote() << "Selected" << (shown ? shown->objectName() : QString()) << "Index: " << row;

    if (!ui->deviceStatus->isHidden() && usesEnlargedLayout(page))
        setEnlargedLayout(true);
    // For the calibration header this reports the header's own page; the group's first sub-page is
    // put in place afterwards.
    emit pageShown(page);

    if (row == CalibrationHeader)
        openCalibrationGroup();
    else
        enterPage(row);
}

// Sizes change relative to the present ones, so calls must alternate between true and false.
void MainWindow::setEnlargedLayout(bool enlarged)
{
    const int delta = enlarged ? EnlargeBy : -EnlargeBy;
    ui->deviceStatus->setVisible(!enlarged);
    ui->line->setVisible(!enlarged);
    QRect pages = ui->stackedWidget->geometry();
    // The top goes first: setTop() keeps the bottom edge and so alters the height, which
    // setHeight() then sets from the widget's own.
    pages.setTop(enlarged ? EnlargedPageTop : NormalPageTop);
    pages.setHeight(ui->stackedWidget->height() + delta);
    ui->stackedWidget->setGeometry(pages);

    for (QWidget *grown : {static_cast<QWidget *>(ui->consoleGroupBox), static_cast<QWidget *>(ui->terminalEdit),
                           static_cast<QWidget *>(ui->pcFs_view), static_cast<QWidget *>(ui->deviceFs)})
        grown->resize(grown->width(), grown->height() + delta);
    // Placed from the heights just changed, so this must follow the resizing: a terminalEdit 300
    // high puts these at y 319.
    for (QWidget *moved : {static_cast<QWidget *>(ui->cmdLine), static_cast<QWidget *>(ui->sendCommand),
                           static_cast<QWidget *>(ui->debugModeButton)})
        moved->move(moved->x(), ui->terminalEdit->height() + 19);
    for (QWidget *moved : {ui->reciveFileFromDevice, ui->sendFileToDevice, ui->abortFSOperate})
        moved->move(moved->x(), ui->pcFs_view->height() + 9);
}

void MainWindow::openCalibrationGroup()
{
    // Set so that itemSelected() ignores the header from now on, until enterPage() folds the
    // group.
    calibrationGroupOpen = true;
    setRowsHidden(CalibrationFirst, CalibrationLast, false);
    ui->stackedWidget->setCurrentIndex(GENERAL_INFO_SUB_PAGE);
    setSelectedSubItem(GENERAL_INFO_SUB_PAGE);
    emit calibrationGroupOpened();
}

void MainWindow::enterPage(int row)
{
    if (calibrationGroupOpen && !keepsCalibrationGroupOpen(row)) {
        calibrationGroupOpen = false;
        setRowsHidden(CalibrationFirst, CalibrationLast, true);
    }
    if (row == ServiceHeader) {
        setRowsHidden(ServiceFirst, ServiceLast, false);
        setSelectedSubItem(ServiceHeader);
    }
    // No flag is kept for this group; hiding rows already hidden changes nothing.
    if (!keepsServiceGroupOpen(row))
        setRowsHidden(ServiceFirst, ServiceLast, true);
}

void MainWindow::setSelectedSubItem(int item)
{
    SubItemMarking marking;
    // A row that has no marking leaves the icons and fonts as they were.
    if (!subItemMarking(item, &marking))
        return;
    const QIcon currentIcon(QStringLiteral(":/pict/svg/black_booble.svg"));
    const QIcon otherIcon(QStringLiteral(":/pict/svg/grey_booble.svg"));
    QFont currentFont = ui->terminalMenu->font();
    currentFont.setWeight(75);
    const QFont otherFont = ui->terminalMenu->font();
    // The whole range is rewritten, which clears the previous mark without having to remember it.
    for (int row = marking.first; row <= marking.last; ++row) {
        QListWidgetItem *entry = ui->terminalMenu->item(row);
        if (!entry)
            continue;
        const bool current = row == marking.current;
        entry->setIcon(current ? currentIcon : otherIcon);
        entry->setFont(current ? currentFont : otherFont);
        entry->setForeground(QBrush(Qt::black));
    }
}
