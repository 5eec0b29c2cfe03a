/*
 * Connects the history page, the pager and the device link. The pager signals which counters or
 * records it wants, this controller requests them from the link, and the link's answers go back to
 * the pager, whose model the table shows. Buttons, scrolling and the date form start reads, and
 * each claims the link through the window first. The pager's reading and searching flags are the
 * shared state behind button texts, button states and the scroll fetches. Exports write the
 * pager's current model to a file. Nothing reacts until wire() has made the connections.
 */
#include "history/historycontroller.h"

#include "history/historymodel.h"
#include "history/historypager.h"
#include "history/historyrecdateform.h"
#include "history/historywln.h"

#include "core/prompt.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "shell/disabledhints.h"
#include "shell/eventfilters.h"
#include "shell/linkstatereactions.h"
#include "shell/filenotice.h"
#include "shell/mainwindow.h"
#include "shell/resizabletableform.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

const QString historyFolderKey = QStringLiteral("HistoryDirPath");

QString existingFolder(const QString &group, const QString &key)
{
    const QString folder = settingValue(group, key).toString();
    // A remembered folder that has since been removed counts as none, so the save dialog is not
    // pointed at a missing place.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

HistoryController::HistoryController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("history")),
      ui(context.ui),
      pager(new HistoryPager(this)),
      wheelFilter(new MouseWheelEventFilter(this)),
      keyFilter(new KeyUpDownEventFilter(this)),
      resizeFilter(new ResizeGroupBoxFilter(this))
{
    wheelFilter->setObjectName(QStringLiteral("historyTable.wheelFilter"));
    keyFilter->setObjectName(QStringLiteral("historyTable.keyFilter"));
    resizeFilter->setObjectName(QStringLiteral("historyGroupBox.resizeFilter"));
    ui->historyTable->installEventFilter(wheelFilter);
    ui->historyTable->installEventFilter(keyFilter);
    ui->historyGroupBox->installEventFilter(resizeFilter);
    auto *hints = new DisabledHints(this);
    hints->add(ui->searchHistoryByDatePushButton,
               QT_TRANSLATE_NOOP("DisabledHints", "Доступно при подключённом терминале, когда история не считывается"));
    for (QWidget *control : std::initializer_list<QWidget *>{ui->getAllHistoryPushButton, ui->getRangeHistoryPushButton})
        hints->add(control, QT_TRANSLATE_NOOP("DisabledHints",
                                              "Доступно при подключённом терминале, когда не идёт поиск по дате "
                                              "и не читается страница истории"));
}

void HistoryController::wire()
{
    connect(resizeFilter, &ResizeGroupBoxFilter::resizeGropBox, this, &HistoryController::layOutHistoryGroup);
    connect(window, &MainWindow::pageShown, this, &HistoryController::showHistoryPage);
    connect(window, &MainWindow::historyClearNeeded, this, &HistoryController::clearHistory);
    reactions->addReaction({DEV_HISTORY_NOT_FOUND}, this, &HistoryController::onNothingFound);
    // The table stays on its page when the tracker goes; what reads it does not.
    reactions->addReaction({DEV_DISCONNECTED}, this, &HistoryController::onTrackerGone);
    // A tracker becoming ready changes what may be read, so the buttons are worked out anew.
    reactions->addReaction({DEV_READY}, this, [this](DevStates) { updateReadControls(); });

    // The link.
    // The answers go to the paging, with this controller as the receiving end.
    connect(link, &DeviceInterface::setHistoryColumnHeader, this,
            [this](const QStringList &names) { pager->takeHeader(names); });
    connect(link, &DeviceInterface::answerBboxParams, this,
            [this](const BBOX_PARAMS &counters) { pager->takeCounters(counters); });
    connect(link, &DeviceInterface::setRecordParams, this,
            [this](const QStringList &items) { pager->takeRecords(items); });

    // The reading.
    connect(pager, &HistoryPager::countersWanted, this, &HistoryController::askCounters);
    connect(pager, &HistoryPager::recordsWanted, this, &HistoryController::askRecords);
    connect(pager, &HistoryPager::modelChanged, this, &HistoryController::showModel);
    connect(pager, &HistoryPager::readEnded, this, &HistoryController::onReadEnded);
    connect(pager, &HistoryPager::readAllRunning, this, &HistoryController::onReadAllRunning);
    connect(pager, &HistoryPager::readRangeRunning, this, &HistoryController::onReadRangeRunning);
    // The state set here is the one onNothingFound reacts to by resetting the progress. The
    // buttons are refreshed first, from the pager's flags.
    connect(pager, &HistoryPager::searchFailed, this, [this] {
        updateReadControls();
        window->setGlobalState(DEV_HISTORY_NOT_FOUND);
    });
    // Told from the event loop, not inside the answer's handling.
    connect(pager, &HistoryPager::countersRefused, this, [this](const QString &message) {
        // The message is captured by value because the call runs after the signal has returned.
        // With this controller as the context, the call is dropped if the controller is destroyed
        // before then.
        QTimer::singleShot(0, this, [this, message] { Prompt::warning(window, tr("История"), message); });
    });

    // The table and the page.
    connect(ui->historyTable->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &HistoryController::scrollChanged);
    connect(wheelFilter, &MouseWheelEventFilter::scrollUp, this, &HistoryController::scrollUp);
    connect(wheelFilter, &MouseWheelEventFilter::scrollDown, this, &HistoryController::scrollDown);
    connect(keyFilter, &KeyUpDownEventFilter::scrollUp, this, &HistoryController::scrollUp);
    connect(keyFilter, &KeyUpDownEventFilter::scrollDown, this, &HistoryController::scrollDown);
    connect(ui->historyTable, &QAbstractItemView::doubleClicked, this, &HistoryController::tableDoubleClicked);
    connect(ui->getAllHistoryPushButton, &QPushButton::clicked, this, &HistoryController::readAll);
    connect(ui->getRangeHistoryPushButton, &QPushButton::clicked, this, &HistoryController::readRange);
    connect(ui->searchHistoryByDatePushButton, &QPushButton::clicked, this, &HistoryController::openSearch);
    connect(ui->openHistoryTablePushButton, &QPushButton::clicked, this, &HistoryController::toggleTableWindow);
    connect(ui->exportHistoryPushButton, &QPushButton::clicked, this, &HistoryController::exportHistory);
    connect(window->shortcut(MainWindow::Shortcut::FactoryExport), &QShortcut::activated, this,
            &HistoryController::exportForFactory);
}

// The header is asked once the link is free: after a read still running,
// whose pages stay its own.
void HistoryController::showHistoryPage(int page)
{
    if (page != HISTORY_PAGE)
        return;
    window->claimLink(LinkAction::HistoryPage, this, [this] { link->request(CMD_HISTORY_HEADER_READ); });
}

void HistoryController::onNothingFound(DevStates)
{
    // Replaces the (0, 0) progress that askRecords sets for the time of a read; the other ends of
    // a read use the same pair.
    window->setProgress(0, 1);
}

void HistoryController::layOutHistoryGroup()
{
    layoutTableGroupBox(ui->historyGroupBox, ui->historyTable, ui->historyButtonGroupBox);
}

// The counters and the pages are the steps of a read: each is asked from the
// answer before it, or from the action that claimed the link.
// Step of "history page": from its claim or the answer before.
void HistoryController::askCounters()
{
    link->request(CMD_BBOX_PARAMS_READ);
}

// Step of "history read": each page from its claim or the answer before.
void HistoryController::askRecords(qint64 start, int direction, int count)
{
    // Runs for each page, so the state, the progress and the buttons are set again before every
    // request of a long read.
    window->setGlobalState(DEV_HISTORY_READ);
    window->setProgress(0, 0);
    updateReadControls();
    link->getHistoryRecord(start, direction, count);
}

// Nothing is read without a tracker; a read running stops with its own
// button, and while a page is fetched (the first one, a scroll's) the read
// buttons wait for it.
void HistoryController::updateReadControls()
{
    const bool tracker = link->isDeviceConnected();
    const bool idle = tracker && !pager->isReading() && !pager->isSearching();
    ui->searchHistoryByDatePushButton->setEnabled(idle);
    // A read button stays enabled during its own read, where it serves to stop it. While the whole
    // history is read, idle is false and isReadingAll() true: this button works, the range and
    // search buttons do not.
    ui->getAllHistoryPushButton->setEnabled(idle || pager->isReadingAll());
    ui->getRangeHistoryPushButton->setEnabled(idle || pager->isReadingRange());
}

// A read or a search the tracker took with it ends here: its answers will
// not come.
void HistoryController::onTrackerGone(DevStates)
{
    if (pager->isReading() || pager->isSearching()) {
        qDebug().noquote() << "History read ended: the tracker has gone/C:14";
        // Comes before the refreshes below, which take the button texts and states from the
        // pager's flags. Left as reading, the pager would also keep fetch() from starting anything
        // after a reconnect.
        pager->endRead();
        window->setProgress(0, 1);
        showReadButtons();
    }
    updateReadControls();
}

void HistoryController::showModel(HistoryModel *model)
{
    QTableView *table = ui->historyTable;
    // A null model empties the table, and there is then nothing to set up.
    table->setModel(model);
    if (!model)
        return;
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void HistoryController::onReadEnded()
{
    window->setProgress(0, 1);
    // The columns are fitted once, when the read has ended, and not for every page that arrives.
    ui->historyTable->resizeColumnsToContents();
    updateReadControls();
    // Tells the link that this exchange is over, after the page has its progress and buttons back
    // in order.
    link->exchangeEnded();
}

void HistoryController::onReadAllRunning(bool running)
{
    // The texts come from the pager's flags; the argument decides just the progress. Its reset at
    // the end of a read is left to onReadEnded.
    showReadButtons();
    if (running)
        window->setProgress(0, 0);
}

void HistoryController::onReadRangeRunning(bool)
{
    showReadButtons();
}

// A running read is stopped with its own button.
void HistoryController::showReadButtons()
{
    ui->getAllHistoryPushButton->setText(pager->isReadingAll() ? tr("Прервать") : tr("Считать всю историю"));
    ui->getRangeHistoryPushButton->setText(pager->isReadingRange() ? tr("Прервать") : tr("Считать диапазон"));
}

// The form's retranslation gives the read buttons their idle texts, also while a read runs.
void HistoryController::retranslate()
{
    showReadButtons();
}

void HistoryController::clearHistory()
{
    // The pager goes first, so that the buttons are worked out from its state after the clearing.
    pager->clear();
    updateReadControls();
    ui->downHistoryRecLineEdit->clear();
    ui->upHistoryRecLineEdit->clear();
}

// A fetch the table's scrolling starts: never while a read or a search runs
// (rows arriving move the scroll bar too), and only once the link is free;
// against another exchange nothing is fetched, the next scroll fetches.
void HistoryController::fetch(void (HistoryPager::*step)())
{
    // The scroll handlers all come through here, so this one check covers the bar, the wheel and
    // the keys. The step is a pointer to the pager's method, called once the link is granted.
    if (pager->isReading() || pager->isSearching() || !link->isDeviceConnected())
        return;
    window->claimLink(LinkAction::HistoryPaging, this, [this, step] { (pager->*step)(); });
}

void HistoryController::scrollChanged(int value)
{
    const QScrollBar *bar = ui->historyTable->verticalScrollBar();
    // A table too short to scroll is at both ends: the newer records first.
    if (value == bar->maximum())
        fetch(&HistoryPager::fetchNewer);
    else if (value == 0)
        fetch(&HistoryPager::fetchOlder);
}

void HistoryController::scrollUp()
{
    // A bar already at its top sends no valueChanged when the user scrolls on, so scrollChanged
    // stays silent. The wheel and key filters report the attempt here, and it fetches older
    // records.
    if (ui->historyTable->verticalScrollBar()->value() == 0)
        fetch(&HistoryPager::fetchOlder);
}

void HistoryController::scrollDown()
{
    const QScrollBar *bar = ui->historyTable->verticalScrollBar();
    // The counterpart at the lower end. In a table too short to scroll, value and maximum are both
    // 0, so here the direction of the wheel or key decides between newer and older, unlike in
    // scrollChanged.
    if (bar->value() == bar->maximum())
        fetch(&HistoryPager::fetchNewer);
}

// Finds the status column by its name in the model's header, since its position depends on the
// columns the model has. Returns the calculator mode, or -1 for a column that is no status.
int HistoryController::statusModeOf(const HistoryModel &model, int column)
{
    static const struct
    {
        const char *name;
        StatusMode mode;
    } statusColumns[] = {
        {"Status", TerminalStatusMode}, {"GsmStatus", ModemStatusMode}, {"WifiStatus", WifiStatusMode}};
    for (const auto &status : statusColumns) {
        const int found = model.columnIndex(QLatin1String(status.name));
        // The first test keeps a name missing from the header from matching a negative column.
        if (found >= 0 && found == column)
            return status.mode;
    }
    return -1;
}

void HistoryController::tableDoubleClicked(const QModelIndex &index)
{
    const HistoryModel *model = pager->model();
    // Without a model there is no header to look the column up in, and statusModeOf takes the
    // model by reference.
    if (!model || !index.isValid())
        return;
    const int mode = statusModeOf(*model, index.column());
    if (mode < 0)
        return;
    const int row = ui->historyTable->currentIndex().row();
    emit statusCalculatorNeeded(model->text(row, index.column()), mode);
}

// The read buttons stop their own read at once (nothing is sent for that);
// a read starts once the link is free.
void HistoryController::readAll()
{
    // Stopping does not claim the link: the claim would wait for the very read that is to be
    // stopped.
    if (pager->isReading()) {
        pager->toggleReadAll();
        return;
    }
    window->claimLink(LinkAction::HistoryRead, this, [this] {
        // Checked again because time may pass before the link is granted. toggleReadAll() on a
        // read started meanwhile would stop it instead of starting one.
        if (!pager->isReading() && link->isDeviceConnected())
            pager->toggleReadAll();
    });
}

void HistoryController::readRange()
{
    // Both limits are taken at the click and captured by value, so edits made while waiting for
    // the link do not change the range. The upper field is the start, the lower one the end.
    const QString from = ui->upHistoryRecLineEdit->text();
    const QString to = ui->downHistoryRecLineEdit->text();
    if (pager->isReading()) {
        pager->toggleReadRange(from, to);
        return;
    }
    window->claimLink(LinkAction::HistoryRead, this, [this, from, to] {
        // The same second check as in readAll, for the same reason: the call toggles.
        if (!pager->isReading() && link->isDeviceConnected())
            pager->toggleReadRange(from, to);
    });
}

// The day is asked for first; its search starts once the link is free.
void HistoryController::openSearch()
{
    // A search also needs a model, so it is refused until the pager has one.
    if (!pager->model() || pager->isReading() || pager->isSearching() || !link->isDeviceConnected())
        return;
    dateForm = new HistoryRecDateForm(window);
    dateForm->setDate(pager->lastSearchedDay());
    connect(dateForm.data(), &HistoryRecDateForm::searchRecord, this, [this](const QDate &day) {
        window->claimLink(LinkAction::HistoryDateSearch, this, [this, day] { pager->searchDay(day); });
    });
    // Returns at once, without waiting for a choice; the search starts from the searchRecord
    // connection above, which therefore has to be made first.
    dateForm->open();
}

void HistoryController::toggleTableWindow()
{
    // The pointer doubles as the state: it is set while the table stands in its own window and
    // null while it is on the page.
    if (tableForm)
        switchToSmallTable();
    else
        switchToBigTable();
}

void HistoryController::switchToBigTable()
{
    tableForm = new ResizableTableForm(window);
    tableForm->setGeometry(tableForm->x(), tableForm->y(), 720, 600);
    tableForm->setWindowTitle(tr("История"));
    // Closing the window takes the same way back as the button, so the group box returns to the
    // page in both cases.
    connect(tableForm, &ResizableTableForm::formClosed, this, &HistoryController::switchToSmallTable);
    ui->historyGroupBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The page's own group box is moved, not copied, so its table keeps the model, the event
    // filters and the connections made in wire().
    tableForm->addWidget(ui->historyGroupBox);
    ui->openHistoryTablePushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/small_map.svg")));
    tableForm->show();
}

void HistoryController::switchToSmallTable()
{
    // The box must leave the window before the window is deleted, since a Qt parent deletes its
    // children and the table would go with it.
    ui->historyGroupBox->setParent(ui->historyPage);
    ui->historyGroupBox->setGeometry(5, 0, 701, 416);
    ui->historyGroupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->openHistoryTablePushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/big_map.svg")));
    // Changing the parent hides a widget, so it has to be shown again explicitly.
    ui->historyGroupBox->show();
    if (tableForm)
        tableForm->deleteLater();
    // The window is deleted later because this slot may be running from its own formClosed signal.
    // Clearing the pointer now makes the next toggle open a new window.
    tableForm = nullptr;
}

HistoryExport::Target HistoryController::askExportTarget(const QString &filter) const
{
    QString chosenFilter;
    const QString path = window->getSaveFileDlg(window, tr("Экспорт истории"),
                                                existingFolder(QStringLiteral("App"), historyFolderKey),
                                                HistoryExport::proposedName(ui->imei_lbl->text()), filter,
                                                &chosenFilter);
    // A cancelled dialog gives a target with an empty path, which both exports take as nothing to
    // do. The remembered folder stays as it was.
    if (path.isEmpty())
        return {};
    // The folder is remembered as soon as a file is chosen, before anything is written, so it is
    // kept even if the export fails.
    writeSetting(QStringLiteral("App"), historyFolderKey, QFileInfo(path).absolutePath());
    return HistoryExport::targetFor(path, chosenFilter);
}

bool HistoryController::writeExport(HistoryExport::Format format, const QString &path, const QStringList &header)
{
    // The model is used without a check here: callers must have made sure that the pager has one.
    const HistoryModel &model = *pager->model();
    QString error;
    bool written = true;
    switch (format) {
    case HistoryExport::Format::Csv:
        // The header is passed on for CSV alone; the other two formats take their content from the
        // model and ignore it.
        written = HistoryCsv::write(model, path, &error, header);
        break;
    case HistoryExport::Format::Xlsx:
        written = HistoryXlsx::write(model, path, &error);
        break;
    case HistoryExport::Format::Wln:
        written = HistoryWln::write(model, path, &error);
        break;
    case HistoryExport::Format::None:
        // Without a format nothing is written and no message is shown.
        return false;
    }
    if (!written) {
        qWarning().noquote() << QStringLiteral("History export failed: %1: %2/C:12").arg(path, error);
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка сохранения файла") + QLatin1Char('\n') + FileNotice::notWritten(path, error));
        return false;
    }
    window->showFileWritten(path);
    return true;
}

void HistoryController::exportHistory()
{
    if (!pager->model())
        return;
    const HistoryExport::Target target = askExportTarget(HistoryExport::fileFilter());
    // The model is checked a second time because the window keeps handling events while the save
    // dialog is open, and the history may be cleared meanwhile.
    if (!target.path.isEmpty() && pager->model())
        writeExport(target.format, target.path);
}

QVector<HistoryCsv::BleSensorLabel> HistoryController::bleSensors() const
{
    const QTableWidget *table = ui->bleSensorsTableWidget;
    // One entry per table row, in row order. A row without the expected cell widget keeps its
    // place with empty fields, so the numbering of the later sensors does not shift.
    QVector<HistoryCsv::BleSensorLabel> sensors(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const auto *type = qobject_cast<const QComboBox *>(table->cellWidget(row, 1)))
            sensors[row].type = type->currentText();
        if (const auto *mac = qobject_cast<const QLineEdit *>(table->cellWidget(row, 2)))
            sensors[row].mac = mac->text();
    }
    return sensors;
}

void HistoryController::exportForFactory()
{
    // The shortcut belongs to the main window, so the page has to be checked here for the key to
    // do nothing elsewhere.
    if (window->currentPage() != HISTORY_PAGE || !pager->model())
        return;
    const HistoryExport::Target target = askExportTarget(HistoryExport::factoryFileFilter());
    // Always CSV, whatever format the target carries, since the header built from the column names
    // and the sensor labels is used by that writer alone.
    if (!target.path.isEmpty() && pager->model())
        writeExport(HistoryExport::Format::Csv, target.path,
                    HistoryCsv::factoryHeader(pager->model()->headerList(), bleSensors()));
}

ResizableTableForm *HistoryController::tableWindow() const
{
    // Null while the table is on the page.
    return tableForm;
}
