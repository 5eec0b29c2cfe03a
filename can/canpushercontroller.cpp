/*
 * Shows sixteen periodic CAN frames as table rows, tracks how each row differs from two baselines,
 * and sends the edited ones to the tracker. An edit goes through cellChanged to recordRow, which
 * compares the cells with the stored configuration for the colours and the changed set, and with
 * runningRows for the mark in rowChanged. The marks drive the state held in controls and choose
 * what apply sends; the echo then clears them in onSetAnswer. A configuration read goes through
 * readStarted, which empties the table and enters INIT_W, and then through fill. In INIT_W, or
 * while batchEdit is set, cellChanged ignores cell changes.
 */
#include "can/canpushercontroller.h"

#include "can/canpusherrows.h"
#include "commands/cancommands.h"
#include "can/cantablefills.h"
#include "shell/cellwidgetgrid.h"
#include "shell/configaccess.h"
#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableWidget>

namespace {

// The validators refuse wrong characters during typing but let an unfinished text such as "0x"
// stand in the cell, so apply checks each row again with CanPusherRows::complete. That function
// holds its own copy of these rules: change both together.
const char *const periodPattern = "\\d+";
const char *const idPattern = "0x[0-9a-fA-F]{1,8}";
const char *const rtrPattern = "[0-1]";
const char *const lengthPattern = "[0-8]";
const char *const bytePattern = "0x[0-9a-fA-F]{1,2}";

// The table takes ownership of the edit through setCellWidget, while the validator belongs to
// validatorOwner, here the controller.
QLineEdit *lineCell(QTableWidget *table, int row, int column, const QString &name, const char *pattern,
                    int maxWidth, QObject *validatorOwner)
{
    // Made on the viewport, where the table keeps its cells, and in the normal
    // cell style: neither moves nor polishes the cell a second time.
    auto *edit = new QLineEdit(table->viewport());
    edit->setObjectName(name);
    edit->setMaximumWidth(maxWidth);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    edit->setStyleSheet(QLatin1String(FormStyles::cellNormal));
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), validatorOwner));
    table->setCellWidget(row, column, edit);
    return edit;
}

void style(QLineEdit *edit, bool changed)
{
    FormStyles::apply(edit, changed ? FormStyles::cellChanged : FormStyles::cellNormal);
}

} // namespace

// Inside the initializers the name config means the parameter, so configSource refers to the
// caller's ConfigAccess and not to the CanConfig member. The three vectors must have their sixteen
// elements before buildTable runs, since it writes the widget pointers straight into cells.
CanPusherController::CanPusherController(const WindowContext &context, ConfigAccess &config)
    : FeatureController(context, QStringLiteral("canPusher")),
      ui(context.ui),
      config(config),
      configSource(config),
      controls(CanEditState::Feature::Pusher, 0, window,
               {ui->acceptCarPusherPushButton, ui->discartCarPusherPushButton, ui->canPusherStatusLabel,
                {ui->canPusherTableWidget}}),
      cells(PusherCount),
      runningRows(PusherCount),
      rowChanged(PusherCount, false)
{
    ui->acceptCarPusherPushButton->setEnabled(false);
    ui->discartCarPusherPushButton->setEnabled(false);
    buildTable();
}

void CanPusherController::buildTable()
{
    QTableWidget *table = ui->canPusherTableWidget;
    CellWidgetGrid::install(table);
    table->setRowCount(PusherCount);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < PusherCount; ++i) {
        auto *number = new QTableWidgetItem(QString::number(i));
        number->setTextAlignment(Qt::AlignCenter);
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        table->setItem(i, 0, number);
        Cells &row = cells[i];
        row.period = lineCell(table, i, 1, QStringLiteral("canPusherPeriod%1").arg(i), periodPattern, 55, this);
        row.id = lineCell(table, i, 2, QStringLiteral("canPusherId%1").arg(i), idPattern, 80, this);
        // The choice is kept as item data 0 or 1 and the items start without text. retranslate can
        // then rename them in any language while row() and loadRow go on working with the numbers.
        row.ext = new QComboBox(table->viewport());
        row.ext->setObjectName(QStringLiteral("type%1").arg(i));
        row.ext->installEventFilter(new MouseWheelEventFilterCanFilterTypeComboBox(row.ext));
        row.ext->setMinimumWidth(50);
        row.ext->setMaximumHeight(22);
        row.ext->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        row.ext->addItem(QString(), 0);
        row.ext->addItem(QString(), 1);
        table->setCellWidget(i, 3, row.ext);
        row.rtr = lineCell(table, i, 4, QStringLiteral("canPusherRtr%1").arg(i), rtrPattern, 40, this);
        row.length = lineCell(table, i, 5, QStringLiteral("canPusherLenght%1").arg(i), lengthPattern, 42, this);
        row.length->setMaxLength(1);
        for (int k = 0; k < CanPusherRows::byteCount; ++k)
            row.data[k] = lineCell(table, i, 6 + k, QStringLiteral("canPusherData_%1_byte_%2").arg(i).arg(k),
                                   bytePattern, 45, this);
    }
    // The RTR column is only hidden: its cells still exist, are filled and compared, and go out
    // with the row.
    table->setColumnHidden(4, true);
    // The combo boxes get their texts here, before the column widths are measured.
    retranslate();
    table->resizeColumnsToContents();
}

void CanPusherController::retranslate()
{
    for (const Cells &row : qAsConst(cells)) {
        // Rows have no combo box until buildTable has reached them, so a call before that changes
        // nothing.
        if (!row.ext)
            continue;
        row.ext->setItemText(0, tr("11 бит"));
        row.ext->setItemText(1, tr("29 бит"));
    }
}

void CanPusherController::wire()
{
    connect(link, &DeviceInterface::currentCanPusherUpdated, this, &CanPusherController::onSetAnswer);
    connect(link, &DeviceInterface::currentCanPusherDiscart, this, &CanPusherController::onResetAnswer);
    connect(&configSource, &ConfigAccess::readStarted, this, &CanPusherController::readStarted);
    // Before the window resets the page: its reset records no edit.
    reactions->addGate({DEV_DISCONNECTED, DEV_READ_CONFIG}, this, [this](DevStates) {
        readStarted();
        return false;
    });
    connect(&configSource, &ConfigAccess::configurationRead, this, &CanPusherController::fill);
    connect(&configSource, &ConfigAccess::valuesRead, this, [this] { controls.enter(CanCurrentState::DISCART); });
    connect(&configSource, &ConfigAccess::fileShown, this, &CanPusherController::showFile);
    connect(ui->acceptCarPusherPushButton, &QPushButton::clicked, this, &CanPusherController::apply);
    connect(ui->discartCarPusherPushButton, &QPushButton::clicked, this, &CanPusherController::discard);

    // These signals also fire when code sets a text or an index, not only on typing. Whoever fills
    // several cells must therefore set batchEdit or be in INIT_W, or the row is recorded once per
    // cell, half filled.
    for (int i = 0; i < PusherCount; ++i) {
        const Cells &row = cells.at(i);
        for (QLineEdit *edit : {row.period, row.id, row.rtr, row.length})
            connect(edit, &QLineEdit::textChanged, this, [this, i] { cellChanged(i); });
        for (QLineEdit *edit : row.data)
            connect(edit, &QLineEdit::textChanged, this, [this, i] { cellChanged(i); });
        connect(row.ext, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, i] { cellChanged(i); });
    }

    // Ctrl+W and Ctrl+R act here only while the page is shown and the button is offered.
    auto onPage = [this](QPushButton *button) {
        return window->currentPage() == CAN_PUSHER_PAGE && button->isVisible() && button->isEnabled();
    };
    connect(window->shortcut(MainWindow::Shortcut::Accept), &QShortcut::activated, this, [this, onPage] {
        if (onPage(ui->acceptCarPusherPushButton))
            apply();
    });
    connect(window->shortcut(MainWindow::Shortcut::Reset), &QShortcut::activated, this, [this, onPage] {
        if (onPage(ui->discartCarPusherPushButton))
            discard();
    });
}

can_push_t CanPusherController::row(int r) const
{
    const Cells &row = cells.at(r);
    can_push_t values;
    values.period = row.period->text();
    values.id = row.id->text();
    // A combo box with nothing selected reads as empty text, otherwise as "0" or "1", the spelling
    // the configuration comparison expects.
    values.ext = row.ext->currentIndex() < 0 ? QString() : QString::number(row.ext->currentData().toInt());
    values.rtr = row.rtr->text();
    values.dlc = row.length->text();
    for (int k = 0; k < CanPusherRows::byteCount; ++k)
        values.bytes[k] = row.data[k]->text();
    return values;
}

void CanPusherController::cellChanged(int r)
{
    // The first condition covers the time when the table is empty or being filled by a read, the
    // second the fills made by this class, which record the rows themselves afterwards if needed.
    if (controls.state() == CanCurrentState::INIT_W || batchEdit)
        return;
    recordRow(r);
    followMarks();
}

// The row against the tracker's configuration (colours, changed set) and
// against what the tracker runs now (the mark for the next apply).
void CanPusherController::recordRow(int r)
{
    const Cells &c = cells.at(r);
    const can_push_t values = row(r);
    const QString group = CanPusherRows::groupName(r);
    // The two arrays pair up by index, so they must keep the same order. Index 2 is the combo box,
    // which has its own style sheets; the line edits are coloured after the loop.
    const QString heads[] = {values.period, values.id, values.ext, values.rtr, values.dlc};
    const char *const fields[] = {"period", "id", "ext", "rtr", "lenght"};
    bool differs = false;
    for (int f = 0; f < 5; ++f) {
        const bool changed = heads[f] != config.read(group, QLatin1String(fields[f]));
        differs = differs || changed;
        if (f == 2)
            c.ext->setStyleSheet(QLatin1String(changed ? FormStyles::comboBoxCellChanged
                                                         : FormStyles::comboBoxCellNormal));
    }
    style(c.period, values.period != config.read(group, QStringLiteral("period")));
    style(c.id, values.id != config.read(group, QStringLiteral("id")));
    style(c.rtr, values.rtr != config.read(group, QStringLiteral("rtr")));
    style(c.length, values.dlc != config.read(group, QStringLiteral("lenght")));
    const QString storedData = config.read(group, QStringLiteral("data"));
    for (int k = 0; k < CanPusherRows::byteCount; ++k) {
        const bool changed = values.bytes[k] != CanPusherRows::storedByte(storedData, k);
        differs = differs || changed;
        style(c.data[k], changed);
    }
    // The colours and the mark are independent. With a stored period of 100 and a confirmed apply
    // of 200, the cell stays coloured because 200 differs from the configuration, yet the row is
    // unmarked because 200 is what runs. Without a running tracker no row is marked.
    rowChanged[r] = trackerRuns && !CanPusherRows::sameAsRunning(values, runningRows.at(r));
    // Called for an unchanged row too, with differs false, so that an edit typed back is also
    // passed on to the configuration.
    config.store(group, CanPusherRows::groupFields(values), differs);
}

void CanPusherController::followMarks()
{
    // One marked row is enough: with rows 3 and 5 marked, typing row 3 back still reports
    // EditedAway, and only undoing row 5 as well gives EditedBack.
    controls.handle(rowChanged.contains(true) ? CanEditState::Event::EditedAway : CanEditState::Event::EditedBack);
}

void CanPusherController::apply()
{
    // Checked here and not left to the button, since the shortcut and other callers reach this
    // slot too.
    if (!controls.canRequest())
        return;
    QMap<quint32, can_push_t> changes;
    for (int r = 0; r < PusherCount; ++r) {
        if (!rowChanged.at(r))
            continue;
        const can_push_t values = row(r);
        // Every filled cell must be whole: a half-typed "0x" never goes out.
        if (!CanPusherRows::complete(values)) {
            // One bad row stops the whole apply: the return comes before the request, so the good
            // rows are not sent either and all marks stay.
            Prompt::critical(window, tr("CAN пушер"), tr("Некорректный формат данных"));
            return;
        }
        changes.insert(quint32(r), values);
    }
    if (changes.isEmpty())
        return;
    if (!CanCommands::unsafeField(changes).isNull()) {
        Prompt::critical(window, tr("CAN пушер"), tr("Некорректный формат данных"));
        return;
    }
    // The lambda carries its own copy of the checked rows, so typing after this point does not
    // alter what it writes.
    controls.request(CanCurrentState::SETCURRENT_W, LinkAction::CanSettings, this,
                     [this, changes] { link->liveCan().writeCurrentCanPusher(changes); });
}

void CanPusherController::onSetAnswer(bool status, const QMap<quint32, can_push_t> &echo)
{
    // An answer that arrives in another state does not belong to a set request of this page; it
    // changes no mark and does not end the exchange.
    if (controls.state() != CanCurrentState::SETCURRENT_W)
        return;
    if (status) {
        for (auto it = echo.cbegin(); it != echo.cend(); ++it) {
            if (it.key() >= quint32(PusherCount))
                continue;
            const int r = int(it.key());
            const bool differs = !CanPusherRows::confirmedBy(row(r), it.value());
            rowChanged[r] = differs;
            // What runs is kept as the page spells it (the echo may write
            // 0x1 as 0x01), so that a later edit compares text with text.
            if (!differs)
                runningRows[r] = row(r);
        }
    }
    // A row keeps its mark unless the echo confirms it. If rows 2 and 7 were sent and the echo
    // holds only row 2, row 7 is still marked and the write counts as failed. With a false status
    // no mark is touched.
    if (rowChanged.contains(true)) {
        Prompt::critical(window, tr("CAN пушер"), tr("Ошибка записи текущего CAN пушера"));
        controls.handle(CanEditState::Event::SetFailed);
    } else {
        controls.handle(CanEditState::Event::SetConfirmed);
    }
    link->exchangeEnded();
}

// A row as the tracker has it.
void CanPusherController::showStoredRow(int r)
{
    static const QStringList fields{QStringLiteral("period"), QStringLiteral("id"),     QStringLiteral("ext"),
                                    QStringLiteral("rtr"),    QStringLiteral("lenght"), QStringLiteral("data")};
    showRow(r, config.readGroup(CanPusherRows::groupName(r), fields));
}

// A row of a group; data bytes the group lacks are empty.
void CanPusherController::showRow(int r, const QJsonObject &values)
{
    // The cells are cleared first so that a shorter data list leaves no bytes of the previous row
    // behind. The caller must keep these changes from being recorded, by batchEdit or INIT_W.
    for (QLineEdit *edit : cells[r].data)
        edit->clear();
    QStringList record;
    CanTableFills::fillPusherRow(ui->canPusherTableWidget, r, values, record);
}

void CanPusherController::discard()
{
    if (!controls.canRequest())
        return;
    if (Prompt::question(window, tr("CAN пушер"), tr("Сбросить CAN пушер до текущей конфигурации?")) != Prompt::Yes)
        return;
    controls.request(CanCurrentState::DISCART_W, LinkAction::CanSettings, this, [this] {
        // The stored rows back on the page as the reset goes out.
        batchEdit = true;
        for (int r = 0; r < PusherCount; ++r)
            showStoredRow(r);
        batchEdit = false;
        // Recorded only once all rows are back, each as a whole. A row whose stored values differ
        // from what runs is marked here, and keeps that mark if the tracker refuses the reset.
        for (int r = 0; r < PusherCount; ++r)
            recordRow(r);
        link->liveCan().discartCurrentCanPusher();
    });
}

void CanPusherController::onResetAnswer(bool status)
{
    if (controls.state() != CanCurrentState::DISCART_W)
        return;
    if (status) {
        for (int r = 0; r < PusherCount; ++r) {
            rowChanged[r] = false;
            // After a confirmed reset the page's rows become the new baseline for what runs, so
            // later edits are measured from them.
            runningRows[r] = row(r);
        }
        controls.handle(CanEditState::Event::ResetConfirmed);
    } else {
        Prompt::critical(window, tr("CAN пушер"), tr("Ошибка сброса текущего CAN пушера"));
        controls.handle(CanEditState::Event::ResetFailed);
    }
    link->exchangeEnded();
}

void CanPusherController::loadRow(int r, const can_push_t &values)
{
    if (r < 0 || r >= PusherCount)
        return;
    Cells &row = cells[r];
    batchEdit = true;
    const std::pair<QLineEdit *, QString> heads[] = {
        {row.period, values.period}, {row.id, values.id}, {row.rtr, values.rtr}, {row.length, values.dlc}};
    for (const auto &[edit, text] : heads) {
        if (!text.isEmpty())
            edit->setText(text);
    }
    // A number that is neither 0 nor 1 is not found: findData gives -1, the combo box loses its
    // selection and row() then reads empty text.
    if (!values.ext.isEmpty())
        row.ext->setCurrentIndex(row.ext->findData(values.ext.toInt()));
    for (int k = 0; k < CanPusherRows::byteCount; ++k)
        row.data[k]->setText(values.bytes[k]);
    batchEdit = false;
    ui->canPusherTableWidget->resizeColumnsToContents();
    // During a read the cells are set but nothing is recorded or marked.
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    recordRow(r);
    followMarks();
}

// ---- Configuration read ----

void CanPusherController::reset()
{
    clearTable();
}

void CanPusherController::readStarted()
{
    trackerRuns = false;
    // Several signals lead here for one read or disconnection; after the first the table is
    // already empty, so the rest only repeat trackerRuns = false.
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    clearTable();
    rowChanged.fill(false);
    controls.enter(CanCurrentState::INIT_W);
}

// The table emptied without recording anything.
void CanPusherController::clearTable()
{
    batchEdit = true;
    for (Cells &row : cells) {
        for (QLineEdit *edit : {row.period, row.id, row.rtr, row.length}) {
            edit->clear();
            style(edit, false);
        }
        for (QLineEdit *edit : row.data) {
            edit->clear();
            style(edit, false);
        }
        // Index 0 carries the value 0, so a cleared row reads ext as "0" while its other fields
        // are empty.
        row.ext->setCurrentIndex(0);
        FormStyles::apply(row.ext, FormStyles::comboBoxCellNormal);
    }
    batchEdit = false;
}

// A whole configuration read on the page: what the tracker runs now.
void CanPusherController::fill()
{
    trackerRuns = true;
    for (int r = 0; r < PusherCount; ++r) {
        // No batchEdit is needed as long as the state is still INIT_W from readStarted. That is
        // why DISCART is entered only after the last row.
        showStoredRow(r);
        // The baseline is read back from the cells, so it has the page's own spelling and
        // sameAsRunning can compare plain text.
        runningRows[r] = row(r);
        rowChanged[r] = false;
    }
    controls.enter(CanCurrentState::DISCART);
}

// A configuration file's pusher rows (those it holds). With a tracker each
// row is recorded as typed: what differs from the tracker's configuration is
// marked and enters the changed set, and a row that differs from what runs
// may be applied. With none the file is the working copy already: the rows
// are shown, nothing runs, and the table takes what is typed from then on.
void CanPusherController::showFile(const QJsonObject &file, bool withTracker)
{
    QList<int> rows;
    batchEdit = true;
    for (int r = 0; r < PusherCount; ++r) {
        const QString group = CanPusherRows::groupName(r);
        if (!file.contains(group))
            continue;
        showRow(r, file.value(group).toObject());
        rows.append(r);
    }
    batchEdit = false;

    if (!withTracker) {
        trackerRuns = false;
        for (int r = 0; r < PusherCount; ++r) {
            // The baseline follows the page, but with trackerRuns false recordRow leaves rows
            // unmarked whatever is typed, so apply finds nothing to send.
            runningRows[r] = row(r);
            rowChanged[r] = false;
        }
        controls.enter(CanCurrentState::DISCART);
        return;
    }
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    for (int r : qAsConst(rows))
        recordRow(r);
    followMarks();
}
