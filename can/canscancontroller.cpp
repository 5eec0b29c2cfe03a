/*
 * Drives a scan of the CAN bus from button press to filled table. A press claims the link and
 * sends a start or stop command; the tracker's state report then flips running. A reported record
 * count arms a fetch, the next ready state asks for the first block, and each answer leads to the
 * next request until the collected records are merged in one go. endCycle() returns that fetch to
 * idle from whatever point it has reached. The rest makes a CAN filter from the current row, saves
 * the table as CSV and moves the group box into a larger window and back.
 */
#include "can/canscancontroller.h"

#include "can/canscancsv.h"
#include "can/canscantable.h"
#include "catalogue/db_worker.h"
#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "shell/pollactivities.h"
#include "shell/eventfilters.h"
#include "shell/inputformdialog.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/resizabletableform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Filter numbers run from 0 to 31, so this is the first one refused. The user texts below spell
// the range out and have to change with it.
constexpr int FilterCount = 32;
// Place and size the group box gets back when it returns from the enlarged form.
const QRect kGroupOnPage(5, 0, 701, 416);

} // namespace

// Members are initialised in the order the header declares them, so ui has to stay declared ahead
// of scanTable and the others that read it.
CanScanController::CanScanController(const WindowContext &context, PollActivities &statusPoll)
    : FeatureController(context, QStringLiteral("canScan")),
      ui(context.ui),
      statusPoll(statusPoll),
      scanTable(new CanScanTable(ui->canScanTableWidget, this)),
      resizeFilter(new ResizeGroupBoxFilter(this)),
      filterAction(new QAction(tr("Добавить в CAN фильтр"), window)),
      filterMenu(new QMenu(window))
{
    // Without this policy the table would not emit customContextMenuRequested, which wire()
    // connects to showFilterMenu().
    ui->canScanTableWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    resizeFilter->setObjectName(QStringLiteral("canScanGroupBox.resizeFilter"));
    ui->canScanGroupBox->installEventFilter(resizeFilter);
    filterAction->setObjectName(QStringLiteral("canScanFilterAction"));
    filterMenu->setObjectName(QStringLiteral("canScanFilterMenu"));
    filterMenu->addAction(filterAction);
}

void CanScanController::wire()
{
    connect(link, &DeviceInterface::updateCanIdCount, this, &CanScanController::updateCanIdCount);
    connect(link, &DeviceInterface::addCanScanParams, this, &CanScanController::addCanScanParams);

    connect(ui->getCanMsgPushButton, &QPushButton::clicked, this, &CanScanController::scanCanBus);
    connect(ui->clearCanScanTablePushButton, &QPushButton::clicked, this, &CanScanController::clearCanScanTable);
    connect(ui->saveCanScanTablePushButton, &QPushButton::clicked, this, &CanScanController::saveCanScanTable);
    connect(ui->openCanScanTablePushButton, &QPushButton::clicked, this, &CanScanController::toggleEnlargedTable);
    connect(ui->viewChangedOnlyCheckBox, &QCheckBox::clicked, this, &CanScanController::viewCanDataChanged);
    connect(ui->canScanTableWidget, &QWidget::customContextMenuRequested, this, &CanScanController::showFilterMenu);
    connect(filterAction, &QAction::triggered, this, &CanScanController::showInputCanFilterNum);
    connect(scanTable, &CanScanTable::selectionRefused, this, &CanScanController::selectionRefused);
    connect(resizeFilter, &ResizeGroupBoxFilter::resizeGropBox, this, &CanScanController::layOutScanGroup);
    // Only the flag is stored here. It is looked at when a block's answer arrives, so a hold does
    // not cut off a request already sent.
    connect(window, &MainWindow::pollingHeld, this, [this](bool held) { pollingHeld = held; });

    reactions->addGate({DEV_READY}, this, &CanScanController::getCanScanParams);
    reactions->addReaction({DEV_CAN_SCAN_STARTED, DEV_CAN_SCAN_STOPPED}, this, &CanScanController::onScanSwitched);
}

// A new tracker or a new read: the scanner counts as stopped, no cycle runs
// and the table is empty.
void CanScanController::reset()
{
    // The flag, the cycle and the caption are set directly, because a reset does not pass through
    // onScanSwitched().
    running = false;
    endCycle();
    ui->getCanMsgPushButton->setText(tr("Запустить опрос"));
    scanTable->clear();
}

void CanScanController::retranslate()
{
    filterAction->setText(tr("Добавить в CAN фильтр"));
    // The caption depends on the state, so it is chosen again from running, with the same two
    // texts as in onScanSwitched().
    ui->getCanMsgPushButton->setText(running ? tr("Остановить") : tr("Запустить опрос"));
}

// ---- Start, stop and the fetch cycle ----

void CanScanController::scanCanBus()
{
    // Tested before the link is claimed, and for a stop as well as for a start.
    if (statusPoll.isActive(PollActivities::Activity::CanAutodetect)) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Запущено автоопределение ТС в базе CAN, дождитесь окончания выполнения"));
        return;
    }
    // What the button said when it was pressed.
    const quint16 command = running ? CMD_CANSCAN_STOP_EXEC : CMD_CANSCAN_START_EXEC;
    // The command is captured by value, so a change of running before the link is granted does not
    // turn a stop into a start. The flag itself is left alone here: it follows the tracker's
    // report.
    window->claimLink(LinkAction::CanScan, this, [this, command] { link->request(command); });
}

void CanScanController::onScanSwitched(DevStates state)
{
    // The reaction is registered for the started and stopped states alone, so anything but started
    // means stopped.
    running = state == DEV_CAN_SCAN_STARTED;
    // While it runs, the status poll of the page asks for the record count.
    statusPoll.setActivity(PollActivities::Activity::CanScan, running);
    ui->getCanMsgPushButton->setText(running ? tr("Остановить") : tr("Запустить опрос"));
    // A stop ends the cycle, so that the ready state that follows lets the
    // status poll go on.
    if (!running)
        endCycle();
}

void CanScanController::updateCanIdCount(int idCount)
{
    qDebug().noquote() << "CAN ID COUNT: " + QString::number(idCount);
    // A count of zero or less leaves a waiting count or a running fetch as it is.
    if (idCount <= 0)
        return;
    // The count is only noted here; getCanScanParams() acts on it at the next ready state. A
    // second count before then replaces the first.
    canScanIdCount = idCount;
    tableUpdating = true;
}

// While a count waits to be fetched, a ready tracker is asked for the first
// block instead of going on with the status poll.
bool CanScanController::getCanScanParams(DevStates)
{
    if (!tableUpdating)
        return false;
    // A count can still arrive after the stop was reported. It is dropped, and the false result
    // lets the status poll go on.
    if (!running) {
        endCycle();
        return false;
    }
    // With 50 records counted and full answers, the cycle asks for 24 from offset 0, 24 from 24
    // and 2 from 48.
    const std::optional<CanScanFetchPlanner::Block> block = planner.start(canScanIdCount);
    if (!block) {
        endCycle();
        return false;
    }
    canScanRecords.clear();
    requestBlock(*block);
    return true;
}

// A block is outstanding: the window counts a status read as running, so a
// user command waits for the cycle to end rather than cross its answer.
// Step of "CAN scan": the blocks of a scan, each from the answer before it.
void CanScanController::requestBlock(const CanScanFetchPlanner::Block &block)
{
    window->storeState(DEV_READ_STATUS);
    link->getCanScanRecord(block.offset, block.count);
}

void CanScanController::addCanScanParams(QList<CAN_SCAN_PARAMS> csp)
{
    // An answer that comes after a stop or a reset has no block outstanding. Taking it would put
    // old records into a table that may have been cleared since.
    if (!planner.running())
        return;
    canScanRecords.append(csp);
    // The planner is told the size of this answer, not of the whole collection, because it keeps
    // its own sum.
    const std::optional<CanScanFetchPlanner::Block> next = planner.next(csp.size());
    // A held poll ends the cycle between two blocks. What has come is still merged: held during
    // the first of 50 records' blocks, the table gets 24 and the other 26 are not asked for.
    if (next && running && !pollingHeld) {
        requestBlock(*next);
        return;
    }
    updateCanScanParams(canScanRecords);
}

void CanScanController::updateCanScanParams(QList<CAN_SCAN_PARAMS> csp)
{
    // The parameter has to stay a copy. addCanScanParams() passes canScanRecords, which endCycle()
    // empties, so a reference would leave nothing to merge.
    endCycle();
    // Set before the merge, because rows added by it fill their type boxes from these entries.
    scanTable->setTypeEntries(catalogue->getFormElements(QStringLiteral("canFilterTypeCpmboBox")));
    scanTable->merge(csp);
    // Comes last, so that whatever the end of the exchange sets off finds the cycle closed and the
    // table up to date.
    link->exchangeEnded();
}

// May be called with no cycle running. It leaves running and the table's rows alone.
void CanScanController::endCycle()
{
    planner.reset();
    canScanRecords.clear();
    canScanIdCount = 0;
    tableUpdating = false;
}

// ---- The table ----

void CanScanController::clearCanScanTable()
{
    // A fetch under way is not ended by this, so its records fill the table again.
    scanTable->clear();
}

void CanScanController::viewCanDataChanged()
{
    if (running)
        window->claimLink(LinkAction::CanScanStop, this, [this] { link->request(CMD_CANSCAN_STOP_EXEC); });
    // The two modes give rows by different rules, so what one mode has learned is dropped before
    // the other begins.
    scanTable->clear();
    scanTable->setChangedOnly(ui->viewChangedOnlyCheckBox->isChecked());
}

void CanScanController::selectionRefused()
{
    Prompt::warning(window, tr("Предупреждение"), tr("Значение больше четырех байт"));
}

void CanScanController::layOutScanGroup()
{
    layoutTableGroupBox(ui->canScanGroupBox, ui->canScanTableWidget, ui->canScanButtonsGroupBox);
}

// ---- The CSV file ----

void CanScanController::saveCanScanTable()
{
    QString dir = readSetting(QStringLiteral("App"), QStringLiteral("CanScanDirPath")).toString();
    // A remembered folder that no longer exists is not offered to the dialog.
    if (!QDir(dir).exists())
        dir.clear();
    const QString path = window->getSaveFileDlg(window, tr("Сохранить данные CAN сканера"), dir, QString(),
                                                QStringLiteral("CSV Files (*.csv);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    // The result is the text of the problem; an empty one means the file was written.
    const QString problem = FileWrite::save(path, CanScanCsv::text(scanTable->csvRows()));
    if (!problem.isEmpty()) {
        qWarning().noquote() << "CAN scan table not saved: " + path + ": " + problem + "/C:12";
        Prompt::critical(window, tr("Ошибка"),
                         tr("Ошибка сохранения файла %1: %2.").arg(QFileInfo(path).fileName(), problem));
        return;
    }
    // The folder is remembered after a successful write only, so a cancelled or failed save keeps
    // the earlier one.
    writeSetting(QStringLiteral("App"), QStringLiteral("CanScanDirPath"), QFileInfo(path).absolutePath());
    window->showFileWritten(path);
}

// ---- A filter row from a selection ----

QMenu *CanScanController::prepareFilterMenu()
{
    // Emptied first, so that nothing of an earlier row stays behind when no row is current. Type 0
    // holds unless the row has a type box.
    pendingFilter = can_flt_t();
    pendingFilter.type = QStringLiteral("0");
    QTableWidget *table = ui->canScanTableWidget;
    if (!table->currentItem())
        return nullptr;
    // The menu refers to the current row, wherever the click was.
    const int row = table->currentRow();
    const QTableWidgetItem *idCell = table->item(row, CanScanTable::IdColumn);
    pendingFilter.id = idCell ? idCell->text() : QString();
    const CanScanSelectionState selection = scanTable->identifiers().entry(pendingFilter.id).selection;
    // The filter counts in bits: bytes 2 and 3 selected give offset 16 and size 16. With nothing
    // selected firstByte is -1 and the offset becomes -8, which showInputCanFilterNum() turns
    // down.
    pendingFilter.offset = QString::number(selection.firstByte * 8);
    pendingFilter.size = QString::number(selection.byteCount * 8);
    if (const QComboBox *box = scanTable->typeBox(row))
        pendingFilter.type = QString::number(box->currentData().toInt());
    return filterMenu;
}

void CanScanController::showFilterMenu()
{
    // popup() returns at once, so the row's values wait in pendingFilter until the action is
    // triggered.
    if (QMenu *menu = prepareFilterMenu())
        menu->popup(QCursor::pos());
}

void CanScanController::showInputCanFilterNum()
{
    // Tested here and not when the menu opens, so the menu still appears on a row without selected
    // bytes and its entry tells the user what is missing.
    if (pendingFilter.offset.toInt() < 0 || pendingFilter.size.toInt() <= 0) {
        Prompt::warning(window, tr("Предупреждение"), tr("Не выбраны данные"));
        return;
    }
    auto *dialog = new InputFormDialog(window);
    inputCanFilterNumForm = dialog;
    dialog->setFormParams(tr("Добавление CAN фильтра"), tr("Укажите номер фильтра 0 - 31"), QString(),
                          QStringLiteral("\\d{1,2}"));
    connect(dialog, &InputFormDialog::okPresed, this, &CanScanController::addCanFilter);
    // show() does not wait for the user. The number comes later through okPresed, and
    // addCanFilter() takes pendingFilter as it stands then.
    dialog->show();
}

void CanScanController::addCanFilter(QString filterNum)
{
    const int number = filterNum.toInt();
    // The pattern given to the dialog admits two digits, so 32 to 99 have to be stopped here.
    if (number < 0 || number >= FilterCount) {
        Prompt::warning(window, tr("Предупреждение"), tr("Номер фильтра должен быть от 0 до 31"));
        return;
    }
    can_flt_t filter = pendingFilter;
    // The receiver takes the formula along with the rest, so an empty one replaces whatever the
    // row had.
    filter.formula.clear();
    emit canFilterRowNeeded(number, filter);
}

// ---- The enlarged table ----

void CanScanController::toggleEnlargedTable()
{
    // The pointer doubles as the state: it is set while the enlarged form is open.
    if (canScanTableForm)
        switchToSmallScanTable();
    else
        switchToBigScanTable();
}

void CanScanController::switchToBigScanTable()
{
    auto *form = new ResizableTableForm(window);
    canScanTableForm = form;
    // Closing the form by its own means takes the same way back as the button does.
    connect(form, &ResizableTableForm::formClosed, this, &CanScanController::switchToSmallScanTable);
    ui->canScanGroupBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The group box itself moves into the form, so its connections and contents stay as they are.
    form->addWidget(ui->canScanGroupBox);
    ui->openCanScanTablePushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/small_map.svg")));
    form->show();
}

void CanScanController::switchToSmallScanTable()
{
    // Taken out of the form before the form is deleted; as its child the box would be destroyed
    // with it.
    ui->canScanGroupBox->setParent(ui->canScanPage);
    ui->canScanGroupBox->setGeometry(kGroupOnPage);
    ui->canScanGroupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->openCanScanTablePushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/big_map.svg")));
    // setParent() hides a widget, so it has to be shown again.
    ui->canScanGroupBox->setVisible(true);
    // Without an open form the steps above merely put the box in its usual place. Disconnecting
    // first keeps a late formClosed from running this method again.
    if (canScanTableForm) {
        // The form may be closing: it goes when its close has ended.
        canScanTableForm->disconnect(this);
        canScanTableForm->deleteLater();
        // deleteLater() leaves the object alive for a while, and until then toggleEnlargedTable()
        // would take the form for open.
        canScanTableForm = nullptr;
    }
}
