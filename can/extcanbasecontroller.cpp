/*
 * Lets the user choose a vehicle programme, shows its parameters in a table and sends it to the
 * tracker. Choosing an entry loads the programme's bytes and rebuilds the table; the rows carry
 * parameter and bit numbers as item data, through which masks, edits and live values find them. An
 * upload is a chain of answers: login, existence check, local file, transfer, load result, with
 * flags and one timer marking the step awaited. Its end is announced by endUploadExtCanBaseProg(),
 * for which a configuration write may be waiting. wire() has to run before the page reacts to
 * other objects.
 */
#include "can/extcanbasecontroller.h"

#include "can/canbaseupdatedbox.h"
#include "catalogue/canbasereplacer.h"
#include "can/canwidgets.h"
#include "catalogue/db_worker.h"
#include "shell/configaccess.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "shell/pollactivities.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "shell/resizabletableform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

const QString configGroup = QStringLiteral("ext_can_base_config");
// On a bit row this is the index of the parameter the bit belongs to, so both kinds of row can be
// matched by it.
constexpr int IndexRole = Qt::UserRole;
constexpr int BitRole = Qt::UserRole + 1; // -1 on a parameter row

// showValues() derives the lookup key of a live value from this text, so its form matters beyond
// the display.
QString rowText(const QString &name, const QString &description)
{
    return description.isEmpty() ? name : name + QStringLiteral(" (") + description + QLatin1Char(')');
}

// Only the editable flag is cleared, so the cell can still be selected. The caller owns the item
// until setItem() hands it to the table.
QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

void markActiveOnly(QTableWidgetItem *item, bool activeOnly)
{
    if (!activeOnly)
        return;
    item->setBackground(QColor(255, 255, 0, 80));
    item->setToolTip(ExtCanBaseController::tr("Только в активном режиме"));
}

// The style sets the tick against the tracker's bit. Tick and bit alike are the two unedited
// cases; a tick over a clear bit gives checkBoxChecked, no tick over a set bit gives
// checkBoxUncheckedEdit. applyMasks() passes the same value twice and so gets only the unedited
// pair.
const char *maskStyle(bool checked, bool trackerBit)
{
    if (checked)
        return trackerBit ? FormStyles::checkBoxUncheckedCheck : FormStyles::checkBoxChecked;
    return trackerBit ? FormStyles::checkBoxUncheckedEdit : FormStyles::checkBoxNormal;
}

} // namespace

// In the initialiser list `config` names the parameter, so configSource refers to the ConfigAccess
// itself, whose signals wire() needs, and not to the CanConfig member built from it.
ExtCanBaseController::ExtCanBaseController(const WindowContext &context, FsRequestRouter &fileSystem,
                                           ConfigAccess &config, ModelSetupController &modelSetup,
                                           PollActivities &statusPoll)
    : FeatureController(context, QStringLiteral("extCanBase")),
      ui(context.ui),
      fileSystem(fileSystem),
      config(config),
      configSource(config),
      modelSetup(modelSetup),
      statusPoll(statusPoll),
      uploadTimer(new QTimer(this))
{
    // When programmeFolder() yields nothing, programFolder stays empty and programmeReady()
    // refuses the upload with a message.
    const QString folderSetting = settingValue(QStringLiteral("Device"), QStringLiteral("ExtCanBaseProgPath")).toString();
    if (const std::optional<QString> folder = CanBaseCodes::programmeFolder(folderSetting))
        programFolder = *folder;
    else
        qWarning().noquote() << "Device/ExtCanBaseProgPath is no absolute tracker folder; no CAN base program goes up/C:12";
    // A combo box has a completer only while it is editable, hence the test. MatchContains finds
    // the typed text anywhere in an entry, not just at its start.
    if (QCompleter *completer = ui->extCanBaseIdComboBox->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
    }
    QTableWidget *table = ui->extCanBaseParamsTableWidget;
    // Set before retranslate(), because header labels go only to columns that exist.
    table->setColumnCount(3);
    retranslate();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uploadTimer->setObjectName(QStringLiteral("extCanBaseUploadTimer"));
    uploadTimer->setSingleShot(true);
    // The table and buttons are placed by hand in layOutGroup(), so the filter has to stay on the
    // group box for them to follow its size, on the page and in the enlarged window.
    auto *resizeFilter = new ResizeGroupBoxFilter(this);
    resizeFilter->setObjectName(QStringLiteral("extCanBaseGroupBox.resizeFilter"));
    ui->extCanBaseGroupBox->installEventFilter(resizeFilter);
    connect(resizeFilter, &ResizeGroupBoxFilter::resizeGropBox, this, &ExtCanBaseController::layOutGroup);
}

// The constructor calls this too, so it may use only what is ready by then.
void ExtCanBaseController::retranslate()
{
    ui->extCanBaseParamsTableWidget->setHorizontalHeaderLabels({tr("Параметр / Флаг"), tr("Значение"), tr("Передавать")});
}

// To be called once: a second call would double the connections, and one click would then open the
// enlarged table and close it again.
void ExtCanBaseController::wire()
{
    connect(link, &DeviceInterface::updateExtCanBaseValues, this, &ExtCanBaseController::showValues);
    connect(window, &MainWindow::pageShown, this, &ExtCanBaseController::showPage);
    connect(this, &ExtCanBaseController::endUploadExtCanBaseProg, &configSource, &ConfigAccess::extCanBaseUploadEnded);
    // Only a whole read shows the read programme; a page's few values leave it alone.
    connect(&configSource, &ConfigAccess::configurationRead, this, &ExtCanBaseController::fill);
    // The live values are asked while the enlarged table is open, whatever the page.
    connect(this, &ExtCanBaseController::enlargedTableSwitched, &statusPoll, [this](bool open) {
        statusPoll.setActivity(PollActivities::Activity::CanBaseTableOpen, open);
    });
    // In Qt 5 the signal also has a QString overload; qOverload picks the one with the index.
    connect(ui->extCanBaseIdComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ExtCanBaseController::programmeChanged);
    connect(ui->applyCurExtCanBasePushButton, &QPushButton::clicked, this, &ExtCanBaseController::startUpload);
    connect(ui->openCanBaseTablePushButton, &QPushButton::clicked, this, &ExtCanBaseController::toggleEnlargedTable);
    connect(ui->enableSendExtCanBaseParamsCheckBox, &QCheckBox::toggled, this, &ExtCanBaseController::recordEnable);
    connect(uploadTimer, &QTimer::timeout, this, [this] {
        // An answer still awaited (or a question about its silence) is the
        // link's to bound: its time-out or the tracker's loss ends the
        // upload, and a write waiting for it never goes out across that answer.
        if (link->linkCore().exchangeRunning()) {
            // The timer is single-shot, so waiting longer means starting it again with the bound
            // of the current step: 10000 ms for the login, 120000 ms after it.
            Clock::start(uploadTimer, loggingIn ? loginBoundMs : uploadBoundMs);
            return;
        }
        endUpload(loggingIn ? tr("Терминал не принял вход в файловую систему")
                            : tr("Терминал не ответил на загрузку программы базы CAN"));
    });

    reactions->addReaction({DEV_CAN_BASE_LOAD_OK, DEV_CAN_BASE_LOAD_ERROR}, this,
                           &ExtCanBaseController::onProgramLoaded);
    // These states also come when no upload runs; onUploadBroken() then returns at once, so the
    // reaction can stay registered.
    reactions->addReaction({DEV_DISCONNECTED, DEV_NOT_RESPOND, DEV_FILE_WRITE_ERROR}, HookOrder::CanBaseUploadEnd,
                           this, &ExtCanBaseController::onUploadBroken);
    fileSystem.addStep(FsRequestRouter::Event::LoggedIn, FsRequestRouter::Waiter::CanBaseProgram, this,
                       [this] { return checkProgramFile(); });
    fileSystem.addExistsStep(FsRequestRouter::Waiter::CanBaseProgram, this,
                             [this](bool exists) { fileChecked(exists); });
}

// ---- The programme and its table ----

void ExtCanBaseController::programmeChanged(int index)
{
    // Emptied before any early return, so a choice that yields no programme leaves no earlier one
    // to upload. This also runs when fill() sets the entry or replaceBase() clears the box.
    programme.clear();
    // 0 stands for no programme: index -1 has no data and reads as 0, and the blank entry from
    // fillProgrammes() holds 0.
    const int number = ui->extCanBaseIdComboBox->itemData(index).toInt();
    if (index < 0 || number == 0)
        return; // the table keeps its rows
    const bool tracker = QString::number(number) == config.read(configGroup, QStringLiteral("config_id"));
    // comboBoxNormal goes with the number the tracker holds in config_id; comboBoxChanged marks a
    // choice that differs from it.
    ui->extCanBaseIdComboBox->setStyleSheet(QLatin1String(tracker ? FormStyles::comboBoxNormal
                                                                  : FormStyles::comboBoxChanged));
    // An invalid record leaves the old rows standing but `programme` empty, so programmeReady()
    // refuses an upload.
    const ExtCanProgramData data = catalogue->getProgramDataById(number);
    if (!data.valid)
        return;
    programme = data.prog;

    QTableWidget *table = ui->extCanBaseParamsTableWidget;
    // The old cell widgets go with their rows, so pointers from maskBoxes() must not be kept
    // across a rebuild.
    table->clearContents();
    table->setRowCount(0);
    // A parameter takes one row and its bits the rows right below: with 3 bits, the first
    // parameter fills rows 0 to 3 and the next one starts at row 4.
    for (const ExtCanParam &param : data.params) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto *name = centred(rowText(param.pName, param.pDesc));
        // centred() is used here for its read-only flag; its alignment is replaced.
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont bold = name->font();
        // 75 is QFont::Bold on the weight scale of Qt 5.
        bold.setWeight(75);
        name->setFont(bold);
        name->setData(IndexRole, param.pIndx);
        name->setData(BitRole, -1);
        markActiveOnly(name, param.pMode);
        table->setItem(row, 0, name);
        // The dash stands until showValues() brings a live value.
        table->setItem(row, 1, centred(QStringLiteral("-")));
        // A cell widget fills its cell, so the box sits in a container whose layout centres it.
        // maskBoxes() takes the first check box it finds in there, so the container must hold no
        // other.
        auto *cell = new QWidget;
        auto *layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto *box = new QCheckBox(cell);
        layout->addWidget(box);
        table->setCellWidget(row, 2, cell);
        // Connected before applyMasks() runs below, which is why that method blocks the box's
        // signals.
        connect(box, &QCheckBox::toggled, this, &ExtCanBaseController::recordMasks);
        for (const ExtCanParamBit &bit : param.bits) {
            const int bitRow = table->rowCount();
            table->insertRow(bitRow);
            // The indent and arrow are for display only: showValues() makes keys from parameter
            // rows, not from bit rows.
            auto *bitName = centred(QStringLiteral("    ↳ ") + rowText(bit.pbName, bit.pbDesc));
            bitName->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            bitName->setForeground(Qt::darkGray);
            // The parameter's index, not one of the bit's own: showValues() looks up the
            // parameter's number by it and then takes the bit named by BitRole.
            bitName->setData(IndexRole, param.pIndx);
            bitName->setData(BitRole, bit.pbIndx);
            markActiveOnly(bitName, bit.pMode);
            table->setItem(bitRow, 0, bitName);
            table->setItem(bitRow, 1, centred(QStringLiteral("0")));
            // Transmission is chosen per parameter, so a bit row gets a dead cell here. Having no
            // cell widget, the row is also passed over by maskBoxes().
            auto *empty = new QTableWidgetItem;
            empty->setFlags(Qt::NoItemFlags);
            table->setItem(bitRow, 2, empty);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The new boxes start unchecked and unstyled, so the masks go on last, when all rows exist.
    applyMasks();
}

// The transmit box of every parameter row, by parameter index.
QMap<int, QCheckBox *> ExtCanBaseController::maskBoxes() const
{
    QMap<int, QCheckBox *> boxes;
    QTableWidget *table = ui->extCanBaseParamsTableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *name = table->item(row, 0);
        QWidget *cell = table->cellWidget(row, 2);
        if (!name || !cell || name->data(BitRole).toInt() != -1)
            continue;
        // Should two rows share an index, the later box would replace the earlier one in the map.
        if (auto *box = cell->findChild<QCheckBox *>())
            boxes.insert(name->data(IndexRole).toInt(), box);
    }
    return boxes;
}

CanBaseCodes::MaskBlocks ExtCanBaseController::trackerMasks() const
{
    // Each block's mask is hex text in a configuration group of its own. recordMasks() compares
    // edits with this result, so it has to come from read(), the tracker's side, and not from the
    // working copy.
    CanBaseCodes::MaskBlocks masks{};
    for (int block = 0; block < CanBaseCodes::maskBlockCount; ++block)
        masks[std::size_t(block)] =
            quint32(CanBaseCodes::readHex(config.read(CanBaseCodes::maskGroup(block), QStringLiteral("mask"))));
    return masks;
}

// The tracker's masks on the boxes, recording nothing.
void ExtCanBaseController::applyMasks()
{
    const CanBaseCodes::MaskBlocks masks = trackerMasks();
    const QMap<int, QCheckBox *> boxes = maskBoxes();
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        const bool bit = CanBaseCodes::transmits(masks, it.key());
        // Without the blocker, setChecked() would emit toggled and recordMasks() would store the
        // masks while some boxes still show their old state.
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(bit);
        it.value()->setStyleSheet(QLatin1String(maskStyle(bit, bit)));
    }
    config.showUnedited(ui->enableSendExtCanBaseParamsCheckBox);
}

// The read configuration on the page: the programme the tracker runs, the
// transmit switch and masks, recording nothing.
void ExtCanBaseController::fill()
{
    QComboBox *box = ui->extCanBaseIdComboBox;
    // A missing or unreadable config_id becomes 0 and selects the blank entry; a number the list
    // lacks gives -1, which leaves nothing selected. A changed index runs programmeChanged() and
    // so rebuilds the table.
    box->setCurrentIndex(indexOfNumber(box, config.read(configGroup, QStringLiteral("config_id")).toUInt()));
    {
        // Blocked so that showing the read value does not pass for a click and reach
        // recordEnable().
        const QSignalBlocker blocker(ui->enableSendExtCanBaseParamsCheckBox);
        ui->enableSendExtCanBaseParamsCheckBox->setChecked(config.read(configGroup, QStringLiteral("enable"))
                                                           == QLatin1String("1"));
    }
    // Needed although programmeChanged() ends the same way: setCurrentIndex() emits nothing when
    // the index stays the same, and then only this call shows the masks just read.
    applyMasks();
}

// Every box edit: the eight blocks, each stored as changed exactly when it
// differs from the tracker's.
void ExtCanBaseController::recordMasks()
{
    // One toggle gathers all boxes again, so the stored blocks follow from the whole table and not
    // from a running tally.
    const CanBaseCodes::MaskBlocks tracker = trackerMasks();
    QVector<int> checked;
    const QMap<int, QCheckBox *> boxes = maskBoxes();
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        if (it.value()->isChecked())
            checked.append(it.key());
        // Compared with the tracker and not with the previous state, so ticking a box and
        // unticking it again brings back the unedited style.
        it.value()->setStyleSheet(
            QLatin1String(maskStyle(it.value()->isChecked(), CanBaseCodes::transmits(tracker, it.key()))));
    }
    // Blocks equal to the tracker's are stored as well, with `changed` false, so undoing an edit
    // also undoes its mark.
    for (const CanBaseCodes::MaskGroup &group : CanBaseCodes::recordMasks(tracker, checked))
        config.store(group.group, {QStringLiteral("mask"), group.mask}, group.changed);
}

// Example with no kept text: the tracker holds "1" and the box is unticked, so "0" is stored as
// changed and styled as an edit. Ticked again it gives "1", equal to the tracker's, and is stored
// as unchanged.
void ExtCanBaseController::recordEnable()
{
    // A switch the box cannot show ("2") goes back as held until the box is clicked.
    QCheckBox *enableBox = ui->enableSendExtCanBaseParamsCheckBox;
    const QString enable = config.keptText(enableBox).value_or(enableBox->isChecked() ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
    const bool changed = enable != config.read(configGroup, QStringLiteral("enable"));
    if (changed)
        enableBox->setStyleSheet(QLatin1String(enableBox->isChecked() ? FormStyles::checkBoxChecked
                                                                      : FormStyles::checkBoxUncheckedEdit));
    else
        config.showUnedited(enableBox);
    // The programme the working copy names stays (a saved file names it).
    config.store(configGroup,
                 {QStringLiteral("enable"), enable, QStringLiteral("config_id"),
                  config.working(configGroup, QStringLiteral("config_id"))},
                 changed);
}

void ExtCanBaseController::showValues(const QMap<QString, QString> &values)
{
    QTableWidget *table = ui->extCanBaseParamsTableWidget;
    // Two passes: the first fills the parameter rows and collects their numbers by index, the
    // second cuts the bit rows out of those numbers.
    QMap<int, quint64> numbers;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *name = table->item(row, 0);
        QTableWidgetItem *value = table->item(row, 1);
        if (!name || !value || name->data(BitRole).toInt() != -1)
            continue;
        const QString key = CanBaseCodes::valueKey(name->text());
        // A parameter absent from this answer returns to a dash and stays out of `numbers`, so its
        // bit rows show a dash too and no old value is left standing.
        if (values.contains(key)) {
            value->setText(values.value(key));
            numbers.insert(name->data(IndexRole).toInt(), CanBaseCodes::readValue(values.value(key)));
        } else {
            value->setText(QStringLiteral("-"));
        }
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *name = table->item(row, 0);
        QTableWidgetItem *value = table->item(row, 1);
        // A row without a name item counts as -1 and is skipped like a parameter row.
        const int bit = name ? name->data(BitRole).toInt() : -1;
        if (!value || bit == -1)
            continue;
        const int pIndx = name->data(IndexRole).toInt();
        if (!numbers.contains(pIndx)) {
            value->setText(QStringLiteral("-"));
            // Takes back the green or gray an earlier value left.
            value->setForeground(Qt::black);
            continue;
        }
        const bool set = CanBaseCodes::bitSet(numbers.value(pIndx), bit);
        value->setText(set ? QStringLiteral("1") : QStringLiteral("0"));
        value->setForeground(set ? Qt::darkGreen : Qt::gray);
    }
}

// ---- Layout and the enlarged table ----

void ExtCanBaseController::layOutGroup()
{
    const int w = ui->extCanBaseGroupBox->width();
    const int h = ui->extCanBaseGroupBox->height();
    // At the page size of 701 by 416 the table is 681 wide and 291 high, ending at y 376, and the
    // buttons stand at y 385. A low box still leaves the table 100 pixels.
    ui->extCanBaseParamsTableWidget->setGeometry(10, 85, w - 20, qMax(100, h - 125));
    for (QPushButton *button : {ui->openCanScmListPushButton, ui->supportTSPushButton,
                                ui->switchStdCanBasePushButton, ui->openCanBaseTablePushButton}) {
        // Two of these buttons belong to the CAN base page until showPage() fetches them; moving
        // them there would spoil that page.
        if (button->parentWidget() == ui->extCanBaseGroupBox)
            button->move(button->x(), h - 31);
    }
}

void ExtCanBaseController::toggleEnlargedTable()
{
    if (tableForm) {
        tableForm->close(); // its formClosed() brings the table back
        return;
    }
    tableForm = new ResizableTableForm(window);
    tableForm->setMinimumSize(725, 500);
    tableForm->resize(725, 600);
    tableForm->setWindowTitle(tr("База CAN"));
    connect(tableForm.data(), &ResizableTableForm::formClosed, this, &ExtCanBaseController::restoreTable);
    ui->extCanBaseGroupBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The group box itself moves into the window, so masks, edits and live values go on working
    // with the same widgets. restoreTable() has to undo the new parent, the size policy and the
    // icon.
    tableForm->addWidget(ui->extCanBaseGroupBox);
    ui->openCanBaseTablePushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/small_map.svg")));
    tableForm->show();
    emit enlargedTableSwitched(true);
}

void ExtCanBaseController::restoreTable()
{
    // Taken out of the window before that is deleted, since a child is destroyed with its parent.
    ui->extCanBaseGroupBox->setParent(ui->extCanBasePage);
    ui->extCanBaseGroupBox->setGeometry(5, 0, 701, 416);
    ui->extCanBaseGroupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->openCanBaseTablePushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/big_map.svg")));
    // setParent() hides a widget, so it has to be shown again.
    ui->extCanBaseGroupBox->setVisible(true);
    // Deletion is deferred because this runs from a signal of that very window. Clearing the
    // pointer at once lets the next click open a new one.
    if (tableForm)
        tableForm->deleteLater();
    tableForm = nullptr;
    emit enlargedTableSwitched(false);
}

// The external base is reached through the CAN base row; its page takes the
// CAN base page's two buttons.
void ExtCanBaseController::showPage(int page)
{
    if (page != EXT_CAN_BASE_PAGE)
        return;
    for (QPushButton *button : {ui->openCanScmListPushButton, ui->supportTSPushButton}) {
        // The new parent hides the button until show(), and lets layOutGroup() place it.
        button->setParent(ui->extCanBaseGroupBox);
        button->show();
    }
    layOutGroup();
}

// ---- The programme upload ----

// The button: the upload goes once the link is free.
void ExtCanBaseController::startUpload()
{
    // An upload already running will emit the end signal itself. The check for a programme comes
    // before the claim, so a missing choice is told without waiting for the link.
    if (uploading || !programmeReady())
        return;
    window->claimLink(LinkAction::ExtCanBaseUpload, this, [this] { beginUpload(); },
                      [this] { emit endUploadExtCanBaseProg(); });
}

// A programme to upload and a folder to put it in; the user is told what
// is missing, and the upload ends before it began.
bool ExtCanBaseController::programmeReady()
{
    if (programme.isEmpty()) {
        Prompt::warning(window, tr("База CAN"), tr("Необходимо выбрать профиль ТС"));
        emit endUploadExtCanBaseProg();
        return false;
    }
    // programFolder is set only in the constructor, so an empty one means the setting was refused
    // there.
    if (programFolder.isEmpty()) {
        Prompt::critical(window, tr("База CAN"),
                         tr("Папка программы базы CAN на терминале задана неверно (Device/ExtCanBaseProgPath)"));
        emit endUploadExtCanBaseProg();
        return false;
    }
    return true;
}

// Sent at once: the caller holds the link.
// Step of "external CAN base upload": the login, from the claim or the write that holds the link.
void ExtCanBaseController::beginUpload()
{
    // uploadBeforeWrite() may have begun an upload while the claim was waiting; that one goes on
    // undisturbed.
    if (uploading)
        return;
    // Set before the login is asked for, because the steps that take its answer do nothing unless
    // `uploading` is on.
    uploading = true;
    loggingIn = true;
    if (!fileSystem.authDevFs()) {
        endUpload(tr("Не удалось войти в файловую систему терминала"));
        return;
    }
    Clock::start(uploadTimer, loginBoundMs);
}

// Step of "external CAN base upload": on the login's answer.
bool ExtCanBaseController::checkProgramFile()
{
    // The login may have been asked for by someone else; false says that no upload here wanted it.
    if (!uploading)
        return false;
    loggingIn = false;
    // One bound covers the check, the transfer and the load. The later steps do not restart it;
    // only the timer's own handler does, while an exchange runs.
    Clock::start(uploadTimer, uploadBoundMs);
    // Set before the question goes out, so that even an immediate answer is accepted by
    // fileChecked().
    awaitingExistence = true;
    FileTransfer::of(*link).checkExistFile(CanBaseCodes::programmeFile(programFolder));
    return true;
}

// The programme goes to a local file first, which the link then sends. The
// login holds the link (its state stays on until the transfer): the next
// step goes at once.
// Step of "external CAN base upload": on the answer about the file.
void ExtCanBaseController::fileChecked(bool exists)
{
    if (!uploading || !awaitingExistence)
        return;
    // Cleared at once, so a second answer cannot start a second transfer.
    awaitingExistence = false;
    const QString localPath = AppPaths::writablePath(QStringLiteral("tmp/cbprog.bin"));
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    const QString problem = FileWrite::save(localPath, programme);
    if (!problem.isEmpty()) {
        endUpload(tr("Не удалось записать файл программы: %1").arg(problem));
        return;
    }
    // The two calls differ in how they treat the tracker's file before the write. From here the
    // upload ends through a load state, onUploadBroken() or the timer.
    if (exists)
        FileTransfer::of(*link).delFileBeforeWrite(programFolder, localPath, FileTransfer::UploadKind::CanBase);
    else
        FileTransfer::of(*link).makeFileBeforeWrite(programFolder, localPath, FileTransfer::UploadKind::CanBase);
}

void ExtCanBaseController::onProgramLoaded(DevStates state)
{
    if (!uploading)
        return;
    uploadTimer->stop();
    // Cleared before the signal, since a handler that starts the next upload would otherwise be
    // turned away by startUpload().
    uploading = false;
    if (state == DEV_CAN_BASE_LOAD_OK) {
        ui->extCanBaseIdComboBox->setStyleSheet(QLatin1String(FormStyles::comboBoxNormal));
        // The tracker holds the chosen programme now: the form no longer
        // marks it as changed.
        config.setRead(configGroup, QStringLiteral("config_id"), ui->extCanBaseIdComboBox->currentData().toString());
    } else {
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка программы базы CAN"));
    }
    emit endUploadExtCanBaseProg();
}

void ExtCanBaseController::onUploadBroken(DevStates state)
{
    if (!uploading)
        return;
    // DEV_DISCONNECTED and DEV_NOT_RESPOND share the text about the lost link.
    endUpload(state == DEV_FILE_WRITE_ERROR ? tr("Ошибка записи файла программы базы CAN в терминал")
                                            : tr("Связь с терминалом потеряна"));
}

// An upload that cannot go on: the flags go, the user is told, and a write
// waiting for it goes ahead (the tracker's programme stays recorded, so the
// next write tries again).
void ExtCanBaseController::endUpload(const QString &failure)
{
    // The state is cleared before the message and the signal, so late answers find no upload and a
    // handler may start a new one.
    uploadTimer->stop();
    uploading = false;
    loggingIn = false;
    awaitingExistence = false;
    qWarning().noquote() << "CAN base program upload ended:" << failure << "/C:12";
    Prompt::critical(window, tr("База CAN"), failure);
    emit endUploadExtCanBaseProg();
}

// A write asks first: true when an upload started. The write waits for
// endUploadExtCanBaseProg(), which the upload's own timer guarantees.
bool ExtCanBaseController::uploadWanted() const
{
    // Only answers the question and starts nothing; uploadBeforeWrite() acts on it.
    const QString tracker = config.read(configGroup, QStringLiteral("config_id"));
    return CanBaseCodes::uploadBeforeWrite(ui->extCanBaseIdComboBox->currentData().toInt(), tracker, programme);
}

// True makes the write wait for endUploadExtCanBaseProg(), false lets it go on. An upload already
// running counts as true, because its end releases the write just as well.
bool ExtCanBaseController::uploadBeforeWrite()
{
    if (!uploadWanted())
        return false;
    if (uploading)
        return true;
    if (!programmeReady())
        return false;
    beginUpload(); // a step of the write: the link is its
    return uploading; // an upload refused at once has already been told
}

// ---- A downloaded CAN base ----

void ExtCanBaseController::replaceBase(const QByteArray &file)
{
    // Order matters: the list is emptied and the catalogue lets go of the base before the file is
    // replaced, and the base is opened again afterwards. Clearing the box also drops `programme`
    // through programmeChanged().
    ui->extCanBaseIdComboBox->clear();
    catalogue->deinitExtCanBase();
    const CanBaseReplacer::Result result = CanBaseReplacer::replace(file, DB_Worker::canBaseDownloadPath());
    const QString version = catalogue->initExtCanBase(); // the new base, or the old one kept
    modelSetup.setCanBaseVersion(version);
    // Done before the result is looked at, so the list is refilled after a refused file too.
    fillProgrammes(version);
    if (!result.ok) {
        qWarning().noquote() << "CAN base update refused:" << result.error << "/C:12";
        Prompt::critical(window, tr("Обновление базы CAN"),
                         tr("Загруженная база CAN не установлена: %1").arg(result.error));
        return;
    }
    Prompt::open(window, CanBaseUpdatedBox::request(result.version, [this](const QString &origin) {
                     emit changelogNeeded(origin);
                 }));
}

void ExtCanBaseController::fillProgrammes(const QString &version)
{
    // With no model format or no base version the list stays as it is. Entries are only added
    // here, so the caller has to clear the box first.
    const int format = modelSetup.model().fmtVer;
    if (format <= 0 || version.isEmpty())
        return;
    ui->canBaseDbVerLabel->setText(version);
    // Goes in first because QComboBox selects the first item added to an empty box; the blank
    // entry keeps a vehicle from being chosen unasked.
    ui->extCanBaseIdComboBox->addItem(QString(), 0);
    const QMap<int, QString> programmes = catalogue->getExtCanBaseData(format);
    // QMap iterates by ascending key, so the entries stand in order of programme number.
    for (auto it = programmes.cbegin(); it != programmes.cend(); ++it)
        ui->extCanBaseIdComboBox->addItem(it.value(), it.key());
}
