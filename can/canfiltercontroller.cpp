/*
 * Edits the 32 CAN filter rows and keeps three versions of each apart: the cells, the
 * configuration read from the tracker, and the filter that runs now (runningRows). An edit goes
 * through cellChanged to recordRow, which corrects, colours and stores the row and sets its
 * rowChanged mark; followMarks then tells the live controls whether a row is waiting to be
 * applied. apply and discard send a request, and onSetAnswer and onResetAnswer settle the marks.
 * In state INIT_W, or while batchEdit is set, cell signals record nothing, so code that fills
 * cells must record the rows itself where that is wanted.
 */
#include "can/canfiltercontroller.h"

#include "services/combotexts.h"
#include "can/canscancontroller.h"

#include "can/canfilterrules.h"
#include "can/canprofile.h"
#include "can/canpushercontroller.h"
#include "can/canpusherrows.h"
#include "can/canwidgets.h"
#include "catalogue/db_worker.h"
#include "commands/cancommands.h"
#include "can/cantablefills.h"
#include "shell/cellwidgetgrid.h"
#include "shell/configaccess.h"
#include "services/masktext.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableWidget>

namespace {

const QString maskGroup = QStringLiteral("canFilterMask");
const QString maskField = QStringLiteral("mask");
// The transmit switch and the transmit boxes rebuild canFilterMask under this number.
constexpr int kMaskNumber = 66;

// Builds one text cell and hands it to the table, which owns it from then on. A maxLength of 0
// leaves the length to the pattern. The validator restrains typing only: text put in by setText is
// not refused, so program-set values are checked again in recordRow.
QLineEdit *lineCell(QTableWidget *table, int row, int column, const QString &name, const QString &pattern, int width,
                    int maxLength, QObject *validatorOwner)
{
    // Made on the viewport, where the table keeps its cells, and in the normal
    // cell style: neither moves nor polishes the cell a second time.
    auto *edit = new QLineEdit(table->viewport());
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    edit->setStyleSheet(QLatin1String(FormStyles::cellNormal));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), validatorOwner));
    table->setCellWidget(row, column, edit);
    return edit;
}

// Clears the editable flag, so the row number and the live value can be changed by the program but
// not by the user.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

void style(QLineEdit *edit, bool changed)
{
    FormStyles::apply(edit, changed ? FormStyles::cellChanged : FormStyles::cellNormal);
}

// The type as text, so that it compares with the configuration's text fields. No selection gives
// an empty string, which keeps "no type chosen" apart from type number 0.
QString typeOf(const QComboBox *box)
{
    return box->currentIndex() < 0 ? QString() : QString::number(box->currentData().toInt());
}

// The entry of a type number; none for an empty or unknown one.
void selectType(QComboBox *box, const QString &type)
{
    bool ok = false;
    const uint number = type.toUInt(&ok);
    box->setCurrentIndex(ok ? indexOfNumber(box, number) : -1);
}

} // namespace

// The parameter config hides the member of the same name: the member is the CanConfig wrapper,
// while configSource keeps the ConfigAccess itself for its signals. ui must stay declared before
// controls in the class, because members are initialised in declaration order and controls takes
// its widgets from ui.
CanFilterController::CanFilterController(const WindowContext &context, ConfigAccess &config,
                                         CanPusherController &pusher, CanScanController &scanner)
    : FeatureController(context, QStringLiteral("canFilter")),
      ui(context.ui),
      config(config),
      configSource(config),
      pusher(pusher),
      scanner(scanner),
      controls(CanEditState::Feature::Filter, 0, window,
               {ui->acceptCarFilterPushButton, ui->discartCarFilterPushButton, ui->canFilterStatusLabel,
                {ui->canFilterTableWidget}}),
      cells(FilterCount),
      runningRows(FilterCount),
      rowChanged(FilterCount, false)
{
    ui->acceptCarFilterPushButton->setEnabled(false);
    ui->discartCarFilterPushButton->setEnabled(false);
    buildTable();
    // The transmit boxes are bits of the mask, bound like the transmit
    // switch: the form records their toggles while it tracks changes.
    QVector<QCheckBox *> transmitBoxes;
    // The order of the boxes is the order of the bits: the box of row n becomes bit n of the mask.
    // discard reads the mask back by the same rule.
    for (const Cells &row : qAsConst(cells))
        transmitBoxes.append(row.transmit);
    // Needs "this->", since the plain name means the constructor's ConfigAccess parameter here.
    this->config.bindMask(kMaskNumber, maskGroup, maskField, transmitBoxes);
}

// Columns: 0 row number, 1 live value, 2 transmit box, 3 identifier, 4 offset, 5 length, 6 type, 7
// formula, 8 description. The type boxes stay empty here; their entries come when a row is first
// filled.
void CanFilterController::buildTable()
{
    QTableWidget *table = ui->canFilterTableWidget;
    CellWidgetGrid::install(table);
    table->setRowCount(FilterCount);
    for (int n = 0; n < FilterCount; ++n) {
        table->setItem(n, 0, centredItem(QString::number(n)));
        table->setItem(n, 1, centredItem(QString()));
        Cells &row = cells[n];
        // The box sits in a holder widget because a cell widget is stretched over its cell; the
        // holder's layout is what centres it.
        auto *holder = new QWidget(table->viewport());
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        row.transmit = new QCheckBox(holder);
        row.transmit->setStyleSheet(QLatin1String(FormStyles::checkBoxNormal));
        row.transmit->setObjectName(QStringLiteral("transmit%1").arg(n));
        layout->addWidget(row.transmit);
        table->setCellWidget(n, 2, holder);
        row.id = lineCell(table, n, 3, QStringLiteral("id%1").arg(n), QStringLiteral("0x[0-9a-fA-F]{1,8}"), 80, 0, this);
        // The pattern lets any number from 0 to 69 through, so a value such as 69 can still be
        // typed past the end of a frame; fitRow brings it back to the bound.
        row.offset = lineCell(table, n, 4, QStringLiteral("offset%1").arg(n), QStringLiteral("[0-6]?\\d"), 70, 2, this);
        row.size = lineCell(table, n, 5, QStringLiteral("size%1").arg(n), QStringLiteral("[0-6]?\\d"), 50, 2, this);
        row.type = new QComboBox(table->viewport());
        row.type->setObjectName(QStringLiteral("canFilterType%1").arg(n));
        // Room for the longest type name of the catalogue.
        row.type->setMinimumWidth(170);
        row.type->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        row.type->installEventFilter(new MouseWheelEventFilterCanFilterTypeComboBox(row.type));
        table->setCellWidget(n, 6, row.type);
        row.formula = lineCell(table, n, 7, QStringLiteral("formula%1").arg(n),
                               QStringLiteral("[0-9Xx+\\-\\*/\\(\\)\\.\\^\\%]+|^$"), 90, 10, this);
        row.description = lineCell(table, n, 8, QStringLiteral("descript%1").arg(n), QStringLiteral("^[0-9a-zA-Z]*$"),
                                   90, 10, this);
    }
    table->resizeColumnsToContents();
    // Set after the columns are fitted to their contents: the live value column is still empty at
    // that point and would be left too narrow.
    table->setColumnWidth(1, 100);
}

void CanFilterController::wire()
{
    connect(link, &DeviceInterface::currentCanFilterUpdated, this, &CanFilterController::onSetAnswer);
    connect(link, &DeviceInterface::currentCanFilterDiscart, this, &CanFilterController::onResetAnswer);
    connect(link, &DeviceInterface::updateCanValues, this, &CanFilterController::showValues);
    connect(&configSource, &ConfigAccess::readStarted, this, &CanFilterController::readStarted);
    // Before the window resets the page: its reset records no edit.
    reactions->addGate({DEV_DISCONNECTED, DEV_READ_CONFIG}, this, [this](DevStates) {
        readStarted();
        return false;
    });
    connect(&configSource, &ConfigAccess::configurationRead, this, &CanFilterController::fill);
    connect(&configSource, &ConfigAccess::valuesRead, this, [this] { controls.enter(CanCurrentState::DISCART); });
    connect(&configSource, &ConfigAccess::fileShown, this, &CanFilterController::showFile);
    connect(&scanner, &CanScanController::canFilterRowNeeded, this, &CanFilterController::takeScannedRow);
    connect(ui->acceptCarFilterPushButton, &QPushButton::clicked, this, &CanFilterController::apply);
    connect(ui->discartCarFilterPushButton, &QPushButton::clicked, this, &CanFilterController::discard);
    connect(ui->saveCarPushButton, &QPushButton::clicked, this, &CanFilterController::saveProfile);
    connect(ui->loadCarPushButton, &QPushButton::clicked, this, &CanFilterController::loadProfile);

    for (int n = 0; n < FilterCount; ++n) {
        const Cells &row = cells.at(n);
        for (QLineEdit *edit : {row.id, row.formula, row.description})
            connect(edit, &QLineEdit::textChanged, this, [this, n] { cellChanged(n); });
        // Offset and length are recorded when editing ends, not at each key. On the way to 16 the
        // cell holds 1, which is no whole byte, and with a little-endian type that would reset the
        // type and raise the warning in the middle of typing.
        for (QLineEdit *edit : {row.offset, row.size})
            connect(edit, &QLineEdit::editingFinished, this, [this, n] { cellChanged(n); });
        connect(row.type, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, n] { cellChanged(n); });
    }

    // The page's shortcuts act only while it is shown and the button is offered.
    const struct {
        MainWindow::Shortcut keys;
        QPushButton *button;
        void (CanFilterController::*action)();
    } shortcuts[] = {
        {MainWindow::Shortcut::Accept, ui->acceptCarFilterPushButton, &CanFilterController::apply},
        {MainWindow::Shortcut::Reset, ui->discartCarFilterPushButton, &CanFilterController::discard},
        {MainWindow::Shortcut::Save, ui->saveCarPushButton, &CanFilterController::saveProfile},
        {MainWindow::Shortcut::Open, ui->loadCarPushButton, &CanFilterController::loadProfile},
    };
    for (const auto &shortcut : shortcuts) {
        // Copied out of the array and captured by value: the array is gone once wire returns,
        // while the connection lives on.
        QPushButton *button = shortcut.button;
        auto action = shortcut.action;
        connect(window->shortcut(shortcut.keys), &QShortcut::activated, this, [this, button, action] {
            if (window->currentPage() == CAN_FILTER_PAGE && button->isVisible() && button->isEnabled())
                (this->*action)();
        });
    }
}

void CanFilterController::reset()
{
    clearTable();
}

void CanFilterController::retranslate()
{
    QList<QPair<QVariant, QString>> names;
    for (const CanFilterRules::TypeEntry &entry :
         CanFilterRules::typeEntries(catalogue->getFormElements(QStringLiteral("canFilterTypeCpmboBox"))))
        names.append({entry.type, entry.text});
    for (const Cells &row : qAsConst(cells))
        ComboTexts::retitle(row.type, names);
}

void CanFilterController::fillTypes(QComboBox *box)
{
    // Rebuilding the list would otherwise emit index changes that look like edits. The box is left
    // with nothing selected, so the caller has to choose the type afterwards, as setRow does.
    const QSignalBlocker blocker(box);
    box->clear();
    for (const CanFilterRules::TypeEntry &entry :
         CanFilterRules::typeEntries(catalogue->getFormElements(QStringLiteral("canFilterTypeCpmboBox"))))
        box->addItem(entry.text, entry.type);
    box->setCurrentIndex(-1);
}

can_flt_t CanFilterController::row(int n) const
{
    const Cells &c = cells.at(n);
    can_flt_t values;
    values.id = c.id->text();
    values.offset = c.offset->text();
    values.size = c.size->text();
    values.type = typeOf(c.type);
    values.formula = c.formula->text();
    values.name = c.description->text();
    return values;
}

void CanFilterController::cellChanged(int n)
{
    // INIT_W means that the rows are not in use for editing, as during a read; batchEdit means
    // that the page is filling cells itself. In both cases a signal is not a user's edit and must
    // not reach the working copy.
    if (controls.state() == CanCurrentState::INIT_W || batchEdit)
        return;
    recordRow(n);
    followMarks();
}

// An offset or length past the frame becomes its bound, and a little-endian
// type its offset and length do not fit is reset (with a warning). True
// when the row changed.
bool CanFilterController::fitRow(int n)
{
    Cells &c = cells[n];
    bool changed = false;
    // Both numbers are corrected before the type is tested, since the test reads the cells.
    // setText does not emit editingFinished, so a correction here does not record the row; the
    // return value tells the caller to do so.
    for (QLineEdit *edit : {c.offset, c.size}) {
        const QString clamped = edit == c.offset ? CanFilterRules::clampOffset(edit->text())
                                                 : CanFilterRules::clampSize(edit->text());
        if (clamped != edit->text()) {
            edit->setText(clamped);
            changed = true;
        }
    }
    if (c.type->currentIndex() >= 0
        && !CanFilterRules::typeFits(c.type->currentData().toInt(), c.offset->text(), c.size->text())) {
        // Outside a batch this emits currentIndexChanged, so the row is recorded by a nested
        // cellChanged before the warning appears. The recordRow that called here then goes on with
        // the corrected cells.
        c.type->setCurrentIndex(0);
        changed = true;
        Prompt::warning(window, tr("Ошибка ввода"),
                        tr("Для использования типа Little endian смещение и размер должны быть кратны одному байту"));
    }
    return changed;
}

// The row's rules first (each correction records the row again), then the
// row against the tracker's configuration (colours, changed set) and against
// the filter the tracker runs now (the mark for the next apply).
void CanFilterController::recordRow(int n)
{
    Cells &c = cells[n];
    fitRow(n);
    const QString description = c.description->text();
    if (!CanFilterRules::validDescription(description)) {
        Prompt::warning(window, tr("CAN фильтр"),
                        tr("<p>Недопустимое описание параметра: <font color='dark red'><b>%1</b></font> (cтрока "
                           "<b>%2</b>)</p><p><i>Допустимые символы: <b>a-z A-Z 0-9</b><br>Максимальная длина "
                           "описания: <b>10</b> символов</i></p>")
                            .arg(description.toHtmlEscaped())
                            .arg(n));
        // Clearing emits textChanged, and that signal records the row with an empty description.
        // This pass therefore stops here and the refused text is never stored.
        c.description->clear();
        if (batchEdit)
            recordRow(n); // no cell signal records it now
        return;
    }

    const can_flt_t values = row(n);
    const QString group = CanFilterRules::groupName(n);
    const QStringList fields = CanFilterRules::groupFields(values);
    bool differs = false;
    // Must stand in the order of groupFields, which lists key, value, key, value. For f = 3 the
    // key is entry 6 and the value entry 7, and they belong to widgets[3], the type box.
    QWidget *const widgets[] = {c.id, c.offset, c.size, c.type, c.formula, c.description};
    for (int f = 0; f < 6; ++f) {
        // Compared with the stored configuration, not with what runs. After a confirmed apply a
        // row can equal the running filter and still be coloured and in the changed set, because
        // the tracker's stored configuration is still the old one.
        const bool changed = fields.at(2 * f + 1) != config.read(group, fields.at(2 * f));
        differs = differs || changed;
        if (auto *edit = qobject_cast<QLineEdit *>(widgets[f]))
            style(edit, changed);
        else
            c.type->setStyleSheet(QLatin1String(changed ? FormStyles::comboBoxCellChanged
                                                        : FormStyles::comboBoxCellNormal));
    }
    // The mark for apply depends on the running filter alone. With no tracker it stays false, so
    // rows from a file can be edited and stored but give apply nothing to send.
    rowChanged[n] = trackerRuns && !CanFilterRules::sameAsRunning(values, runningRows.at(n));
    // Stored even when nothing differs: the working copy has to take the row back to the tracker's
    // values, and the false flag takes the group out of the changed set or leaves it out.
    config.store(group, fields, differs);
}

void CanFilterController::followMarks()
{
    // One marked row is enough to count as edited. Code that records several rows calls this once
    // after the loop, so the controls see the final result and not each step.
    controls.handle(rowChanged.contains(true) ? CanEditState::Event::EditedAway : CanEditState::Event::EditedBack);
}

void CanFilterController::setRow(int n, const can_flt_t &values)
{
    if (n < 0 || n >= FilterCount)
        return;
    Cells &c = cells[n];
    // Without this flag each of the six assignments could record a half-filled row, and a new
    // offset could be judged against the old type. The row is recorded once, below, when all its
    // cells are in place.
    batchEdit = true;
    c.id->setText(values.id);
    c.offset->setText(values.offset);
    c.size->setText(values.size);
    fillTypes(c.type);
    selectType(c.type, values.type);
    c.formula->setText(values.formula);
    c.description->setText(values.name);
    batchEdit = false;
    // The cells are shown but not recorded in this state: no comparison is made and the working
    // copy stays as it is.
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    recordRow(n);
    followMarks();
}

void CanFilterController::takeScannedRow(int n, can_flt_t values)
{
    if (n < 0 || n >= FilterCount)
        return;
    // The scanner's name is replaced by the one on the page, so setRow writes the same description
    // back. setRow does not touch the transmit box.
    values.name = cells[n].description->text();
    setRow(n, values);
}

// ---- Apply and discard ----

void CanFilterController::apply()
{
    if (!controls.canRequest())
        return;
    // A snapshot of the marked rows, keyed by row number. The request captures this copy, so the
    // rows that were checked are the rows that are sent.
    QMap<quint32, can_flt_t> changes;
    for (int n = 0; n < FilterCount; ++n) {
        if (rowChanged.at(n))
            changes.insert(quint32(n), row(n));
    }
    if (changes.isEmpty())
        return;
    const QString unsafe = CanCommands::unsafeField(changes);
    // A null string means that no field was refused. isEmpty would not do as the test, since it
    // cannot tell a refused field reported as empty text from no refusal.
    if (!unsafe.isNull()) {
        Prompt::critical(window, tr("CAN фильтр"), tr("Недопустимое значение фильтра: %1").arg(unsafe.toHtmlEscaped()));
        return;
    }
    controls.request(CanCurrentState::SETCURRENT_W, LinkAction::CanSettings, this,
                     [this, changes] { link->liveCan().writeCurrentCanFilter(changes); });
}

void CanFilterController::onSetAnswer(bool status, const QMap<quint32, can_flt_t> &echo)
{
    // An answer that comes when no write is awaited, for example after a read has moved the state
    // to INIT_W, changes no marks and does not end an exchange.
    if (controls.state() != CanCurrentState::SETCURRENT_W)
        return;
    if (status) {
        for (auto it = echo.cbegin(); it != echo.cend(); ++it) {
            // Checked while the key is still unsigned: a large key turned into an int first could
            // become negative and pass as a row index.
            if (it.key() >= quint32(FilterCount))
                continue;
            const int n = int(it.key());
            const bool differs = !CanFilterRules::confirmedBy(row(n), it.value());
            rowChanged[n] = differs;
            // The echo pads the identifier: what runs is kept as the page
            // spells it, so that a later edit compares text with text.
            if (!differs)
                runningRows[n] = row(n);
        }
    }
    // Rows that the echo leaves out keep their mark. If rows 3 and 5 were sent and only 3 comes
    // back as sent, row 5 is still marked and the whole write is reported as failed, while row 3
    // is already settled.
    if (rowChanged.contains(true)) {
        Prompt::critical(window, tr("CAN фильтр"), tr("Ошибка записи текущего CAN фильтра"));
        controls.handle(CanEditState::Event::SetFailed);
    } else {
        controls.handle(CanEditState::Event::SetConfirmed);
    }
    // Reached on success and failure alike, after the state has been settled, so a failed write
    // does not hold the link.
    link->exchangeEnded();
}

// The rows as the tracker has them.
void CanFilterController::showStoredRows()
{
    // Callers set batchEdit around this call. It only puts the stored values into the cells;
    // recording the rows or taking them as running is left to the caller.
    static const QStringList fields{QStringLiteral("id"),   QStringLiteral("offset"),  QStringLiteral("size"),
                                    QStringLiteral("type"), QStringLiteral("formula"), QStringLiteral("description")};
    const QStringList types = catalogue->getFormElements(QStringLiteral("canFilterTypeCpmboBox"));
    QStringList record;
    for (int n = 0; n < FilterCount; ++n)
        CanTableFills::fillFilterRow(ui->canFilterTableWidget, n, config.readGroup(CanFilterRules::groupName(n), fields),
                                     types, record);
}

void CanFilterController::discard()
{
    if (!controls.canRequest())
        return;
    if (Prompt::question(window, tr("CAN фильтр"), tr("Сбросить CAN фильтр до текущей конфигурации?")) != Prompt::Yes)
        return;
    controls.request(CanCurrentState::DISCART_W, LinkAction::CanSettings, this, [this] {
        // The stored rows back on the page as the reset goes out.
        batchEdit = true;
        // The fill runs with signals ignored, so the loop after it records each row explicitly.
        // Until the answer comes, rows that differ from the running filters are marked; if the
        // reset fails, those marks still tell what the tracker does not run.
        showStoredRows();
        batchEdit = false;
        // Every row once, offset and length included.
        for (int n = 0; n < FilterCount; ++n)
            recordRow(n);
        // The transmit boxes as the tracker has them; the form records each
        // one that changes, as it does a toggle by hand.
        const quint32 mask = MaskText::value(config.read(maskGroup, maskField), 8);
        // Bit n belongs to row n: a mask of 5 checks rows 0 and 2 and clears the others. The
        // shifted one is unsigned because row 31 needs the top bit of the 32.
        for (int n = 0; n < FilterCount; ++n)
            cells[n].transmit->setChecked(mask & (1u << n));
        link->liveCan().discartCurrentCanFilter();
    });
}

void CanFilterController::onResetAnswer(bool status)
{
    if (controls.state() != CanCurrentState::DISCART_W)
        return;
    if (status) {
        for (int n = 0; n < FilterCount; ++n) {
            rowChanged[n] = false;
            // The stored rows were put on the page when the reset went out, so the page's text is
            // taken as the running filter, in the spelling later edits are compared with.
            runningRows[n] = row(n);
        }
        controls.handle(CanEditState::Event::ResetConfirmed);
    } else {
        Prompt::critical(window, tr("CAN фильтр"), tr("Ошибка сброса текущего CAN фильтра"));
        controls.handle(CanEditState::Event::ResetFailed);
    }
    link->exchangeEnded();
}

void CanFilterController::showValues(const QMap<int, QString> &values)
{
    for (int n = 0; n < FilterCount; ++n) {
        // A row missing from the map gets an empty string, so a value from an earlier update does
        // not linger.
        if (QTableWidgetItem *item = ui->canFilterTableWidget->item(n, 1))
            item->setText(values.value(n));
    }
}

// ---- Configuration read ----

void CanFilterController::readStarted()
{
    // Cleared before the early return, so that it also holds when the state is INIT_W already:
    // from here until the next fill no row can be marked for apply.
    trackerRuns = false;
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    rowChanged.fill(false);
    controls.enter(CanCurrentState::INIT_W);
}

void CanFilterController::clearTable()
{
    // Keeps the clearing from being recorded as edits. The transmit boxes are not covered by this
    // flag: their toggles go through the form's mask binding, not through cellChanged.
    batchEdit = true;
    for (int n = 0; n < FilterCount; ++n) {
        Cells &c = cells[n];
        c.transmit->setChecked(false);
        FormStyles::apply(c.transmit, FormStyles::checkBoxNormal);
        for (QLineEdit *edit : {c.id, c.offset, c.size, c.formula, c.description}) {
            edit->clear();
            style(edit, false);
        }
        // Removes the entries too, not just the choice; no type can be picked until the row is
        // filled again.
        c.type->clear();
        FormStyles::apply(c.type, FormStyles::comboBoxCellNormal);
        if (QTableWidgetItem *item = ui->canFilterTableWidget->item(n, 1))
            item->setText(QString());
    }
    batchEdit = false;
}

// A whole configuration read on the page: what the tracker runs now.
// The transmit switch and boxes are bound: the form has filled them already.
void CanFilterController::fill()
{
    trackerRuns = true;
    batchEdit = true;
    showStoredRows();
    for (int n = 0; n < FilterCount; ++n) {
        // Read back from the cells just filled, not from the configuration, so that later
        // comparisons are between texts spelled the way the page spells them.
        runningRows[n] = row(n);
        rowChanged[n] = false;
    }
    batchEdit = false;
    controls.enter(CanCurrentState::DISCART);
}

// A configuration file's filter rows (those it holds; its transmit mask is
// bound and shown by the form's fill). With a tracker each row is recorded
// as typed: what differs from the tracker's configuration is marked and
// enters the changed set, and a row that differs from what runs may be
// applied. With none the file is the working copy already: the rows are
// shown, nothing runs, and the table takes what is typed from then on.
void CanFilterController::showFile(const QJsonObject &file, bool withTracker)
{
    const QStringList types = catalogue->getFormElements(QStringLiteral("canFilterTypeCpmboBox"));
    QList<int> rows;
    batchEdit = true;
    for (int n = 0; n < FilterCount; ++n) {
        // With no tracker every row is set up (its types offered), empty
        // when the file has none; with one, its rows stay.
        const QString group = CanFilterRules::groupName(n);
        // With a tracker, a file that holds only the groups of rows 0 and 4 changes those two
        // rows, and only they are recorded below.
        if (!file.contains(group) && withTracker)
            continue;
        QStringList record;
        CanTableFills::fillFilterRow(ui->canFilterTableWidget, n, file.value(group).toObject(), types, record);
        rows.append(n);
    }
    batchEdit = false;

    if (!withTracker) {
        trackerRuns = false;
        for (int n = 0; n < FilterCount; ++n) {
            runningRows[n] = row(n);
            rowChanged[n] = false;
        }
        // Leaves INIT_W, so that cellChanged takes what the user types from now on. The rows are
        // not recorded here, since the file already is the working copy.
        controls.enter(CanCurrentState::DISCART);
        return;
    }
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    for (int n : qAsConst(rows))
        recordRow(n);
    followMarks();
}

// ---- Vehicle profiles ----

namespace {

// "0, 3, 7": row numbers as the tables number them.
QString rowList(const QList<int> &rows)
{
    QStringList numbers;
    for (int n : rows)
        numbers << QString::number(n);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

QString CanFilterController::profileFolder() const
{
    // An empty result means that no folder is remembered or that it no longer exists; the dialogs
    // then get no starting folder.
    const QString folder = settingValue(QStringLiteral("App"), QStringLiteral("CanFilterDirPath")).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void CanFilterController::saveProfile()
{
    // A cell still being typed is finished as leaving it would finish it, so
    // that the file holds what the table shows.
    for (int n = 0; n < FilterCount; ++n) {
        // Corrections made through setText emit no editingFinished, so the row has to be recorded
        // by hand to keep the working copy equal to the table.
        if (fitRow(n))
            cellChanged(n);
    }
    CanProfile profile;
    profile.carName = ui->carNameLineEdit->text();
    profile.baud = ui->canSpeedComboBox->currentText();
    for (int n = 0; n < FilterCount; ++n) {
        CanProfile::Row element;
        element.transmit = cells.at(n).transmit->isChecked();
        element.filter = row(n);
        // There may be fewer pushers than filters; rows past the last pusher are saved with the
        // default pusher values.
        if (n < CanPusherController::PusherCount)
            element.pusher = pusher.row(n);
        profile.rows.append(element);
    }
    // What a load would not take as it stands is not saved: a half-typed
    // value is for the user to finish, not for the file to lose.
    const QList<int> unfinished = profile.rowsALoadWouldChange();
    if (!unfinished.isEmpty()) {
        Prompt::critical(window, tr("Профиль ТС"),
                         tr("Профиль ТС не сохранён: недописанные или недопустимые значения в строках %1.")
                             .arg(rowList(unfinished)));
        return;
    }
    const QString path = window->getSaveFileDlg(window, tr("Сохранить параметры CAN фильтра и пушера для ТС"),
                                                profileFolder(), profile.carName + QStringLiteral(".json"),
                                                tr("JSON Files (*.json);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!profile.save(path, &reason)) {
        Prompt::critical(window, tr("Профиль ТС"), tr("Не удалось записать файл %1: %2").arg(path, reason));
        return;
    }
    // Remembered only after the file has been written, so a cancelled or failed save leaves the
    // earlier folder in place. loadProfile stores the folder as soon as a file is chosen, even if
    // that file then fails to load.
    writeSetting(QStringLiteral("App"), QStringLiteral("CanFilterDirPath"), QFileInfo(path).absolutePath());
    window->showFileWritten(path);
}

void CanFilterController::loadProfile()
{
    const QString path = window->getOpenFileDlg(window, tr("Открыть параметры CAN фильтра для ТС"), profileFolder(),
                                                QString(), tr("JSON Files (*.json);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    writeSetting(QStringLiteral("App"), QStringLiteral("CanFilterDirPath"), QFileInfo(path).absolutePath());
    QString reason;
    CanProfile::Dropped dropped;
    const std::optional<CanProfile> profile = CanProfile::load(path, &reason, &dropped);
    // Leaves before the first cell is set: a profile that cannot be loaded changes nothing on the
    // page.
    if (!profile) {
        Prompt::critical(window, tr("Профиль ТС"), tr("Профиль ТС не загружен: %1").arg(reason));
        return;
    }
    ui->carNameLineEdit->setText(profile->carName);
    for (int n = 0; n < profile->rows.size(); ++n) {
        const CanProfile::Row &element = profile->rows.at(n);
        // Set outside batchEdit, and setRow does not include it: the toggle reaches the
        // configuration through the mask binding, while setRow records the other cells.
        cells[n].transmit->setChecked(element.transmit);
        setRow(n, element.filter);
        if (n < CanPusherController::PusherCount)
            pusher.loadRow(n, element.pusher);
    }
    if (dropped.isEmpty())
        return;
    // By now the accepted values are on the page, and this only names what was left out. A dropped
    // name together with rows 0 and 3 reads "название ТС, строки 0, 3".
    QStringList places;
    if (dropped.name)
        places << tr("название ТС");
    if (!dropped.rows.isEmpty())
        places << tr("строки %1").arg(rowList(dropped.rows));
    Prompt::warning(window, tr("Профиль ТС"),
                    tr("Недопустимые значения профиля не загружены (%1); остальное загружено.")
                        .arg(places.join(QStringLiteral(", "))));
}
