/*
 * Ties the CAN base page to the device link and the configuration store. A programme chosen in the
 * list may be written to the device at once and is then recorded as an edit; the answers come back
 * to onSetAnswer() and onResetAnswer(). Both sides share the edit state in `controls`: INIT_W
 * during a read keeps filling the widgets from counting as edits, while SETCURRENT_W and DISCART_W
 * tell which answer is awaited. Auto-detection runs beside this under its own flag and timer, and
 * a vehicle it finds goes through the same list change as a manual choice.
 */
#include "can/canbasecontroller.h"

#include "services/masktext.h"

#include "can/canbasecodes.h"
#include "can/canbaseflagsform.h"
#include "can/canscancontroller.h"
#include "can/canwidgets.h"
#include "shell/configaccess.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "shell/pollactivities.h"
#include "commands/deviceinterface.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "services/opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

#include <utility>

namespace {

// One minute, counted from the report that the search has started, not from the request.
constexpr int AutodetectLimitMs = 60000;
const QString baseGroup = QStringLiteral("can_base");
const QString paramsGroup = QStringLiteral("can_base_params");

// Puts the row number into the pattern, so "canBase%1_lbl" with row 3 looks up canBase3_lbl. Apart
// from reset(), callers use the result without a null test, so a renamed widget must be renamed in
// the patterns too.
template<class T>
T *rowWidget(QWidget *root, const char *pattern, int row)
{
    return WidgetIndex::of(root).find<T>(QString::fromLatin1(pattern).arg(row));
}

} // namespace

// The member `config` is a CanConfig built from the ConfigAccess parameter of the same name, while
// `configSource` keeps that parameter itself for its signals. `ui` has to stay declared before
// `controls`, since members are built in declaration order and `controls` takes its widgets from
// `ui`.
CanBaseController::CanBaseController(const WindowContext &context, ConfigAccess &config,
                                     CanScanController &scan, ModelSetupController &modelSetup,
                                     PollActivities &statusPoll)
    : FeatureController(context, QStringLiteral("canBase")),
      ui(context.ui),
      config(config),
      configSource(config),
      scan(scan),
      modelSetup(modelSetup),
      statusPoll(statusPoll),
      controls(CanEditState::Feature::Base, 0, window,
               {nullptr, ui->discartCarBasePushButton, ui->canBaseStatusLabel,
                {ui->canBaseIdComboBox, ui->autodetectCanTsPushButton}}),
      autodetectCanTimer(new QTimer(this))
{
    autodetectCanTimer->setObjectName(QStringLiteral("autodetectCanTimer"));
    autodetectCanTimer->setSingleShot(true);
    // A combo box has a completer only while it is editable, hence the test. MatchContains lets
    // typed text match in the middle of an entry as well as at its start.
    if (QCompleter *completer = ui->canBaseIdComboBox->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
    }
    ui->discartCarBasePushButton->setEnabled(false);
    // Only an http or https address opens; without one the button stays off.
    supportPage = CanBaseCodes::supportPage(settingValue(QStringLiteral("App"), QStringLiteral("SupportTsUrl")).toString());
    ui->supportTSPushButton->setEnabled(supportPage.isValid());
}

void CanBaseController::wire()
{
    connect(link, &DeviceInterface::currentCanBaseProgUpdated, this, &CanBaseController::onSetAnswer);
    connect(link, &DeviceInterface::currentCanBaseProgDiscart, this, &CanBaseController::onResetAnswer);
    connect(link, &DeviceInterface::updateCanBaseValues, this, &CanBaseController::showValues);
    connect(link, &DeviceInterface::updateCanBaseParamMask, this, &CanBaseController::showSupportedRows);
    connect(link, &DeviceInterface::detectCanBaseTs, this, &CanBaseController::vehicleDetected);
    connect(autodetectCanTimer, &QTimer::timeout, this, &CanBaseController::autodetectCanTimeout);
    // While a search runs the polling asks for its result instead of the mask.
    connect(this, &CanBaseController::autodetectSwitched, &statusPoll, [this](bool running) {
        statusPoll.setActivity(PollActivities::Activity::CanAutodetect, running);
    });
    connect(&configSource, &ConfigAccess::readStarted, this, &CanBaseController::readStarted);
    // Before the window resets the page: its reset records no edit.
    reactions->addGate({DEV_DISCONNECTED, DEV_READ_CONFIG}, this, [this](DevStates) {
        readStarted();
        return false;
    });
    connect(&configSource, &ConfigAccess::configurationRead, this, &CanBaseController::fill);
    // Only the state changes here; unlike fill(), this leaves canBaseProgId and the transmit boxes
    // as they are.
    connect(&configSource, &ConfigAccess::valuesRead, this, [this] { controls.enter(CanCurrentState::DISCART); });

    // The choice applies the programme first, then the change is recorded.
    connect(ui->canBaseIdComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CanBaseController::programmeChosen);
    connect(ui->discartCarBasePushButton, &QPushButton::clicked, this, &CanBaseController::discard);
    connect(ui->autodetectCanTsPushButton, &QPushButton::clicked, this, &CanBaseController::autodetect);
    connect(ui->canBase8_lbl, &QLabel::linkActivated, this, &CanBaseController::showFlagsForm);
    connect(ui->supportTSPushButton, &QPushButton::clicked, this, &CanBaseController::openSupportPage);
    connect(ui->switchExtCanBasePushButton, &QPushButton::clicked, this, &CanBaseController::switchToExtended);
    connect(ui->switchStdCanBasePushButton, &QPushButton::clicked, this, &CanBaseController::switchToStandard);
    connect(ui->enableSendCanBaseParamsCheckBox, &QCheckBox::toggled, this, &CanBaseController::recordTransmit);
    for (int row = 0; row < CanBaseCodes::valueCount; ++row)
        connect(rowWidget<QCheckBox>(window, "canBase%1_checkBox", row), &QCheckBox::toggled, this,
                &CanBaseController::recordTransmit);

    // The shortcut belongs to the window, so it is tied to this page and to the button: it acts
    // only where a click on the button could.
    connect(window->shortcut(MainWindow::Shortcut::Reset), &QShortcut::activated, this, [this] {
        if (window->currentPage() == CAN_BASE_PAGE && ui->discartCarBasePushButton->isVisible()
            && ui->discartCarBasePushButton->isEnabled())
            discard();
    });

    window->addLeaveGuard(this, [this] { return stopAutodetectionBeforeLeaving(); });
    reactions->addReaction({DEV_CAN_AUTODETECT_STARTED, DEV_CAN_AUTODETECT_STOPPED}, this,
                           &CanBaseController::onAutodetectSwitched);
}

// Clears the live value texts only; the programme choice, the transmit boxes and the edit state
// stay.
void CanBaseController::reset()
{
    for (int row = 0; row < CanBaseCodes::valueCount; ++row) {
        if (auto *label = rowWidget<QLabel>(window, "canBase%1_lbl", row))
            label->clear();
    }
}

// With no entry chosen the data is an invalid variant and reads as 0, so an empty choice and
// programme 0 look the same to callers.
uint CanBaseController::chosenProgramme() const
{
    return ui->canBaseIdComboBox->currentData().toUInt();
}

// A programme missing from the list empties the choice and returns false. If the index changes,
// programmeChosen() runs before setCurrentIndex() returns, so a caller can look at the resulting
// state straight afterwards.
bool CanBaseController::selectProgramme(uint programme)
{
    const int index = indexOfNumber(ui->canBaseIdComboBox, programme);
    ui->canBaseIdComboBox->setCurrentIndex(index);
    return index >= 0;
}

// ---- The programme choice and its live application ----

void CanBaseController::programmeChosen(int index)
{
    // Taken before shownProgramme is overwritten. Going from programme 5 to 7 leaves 5 here, and
    // that is what the list returns to if 7 cannot be applied.
    const uint left = shownProgramme;
    shownProgramme = chosenProgramme();
    // The write goes out only for a real entry picked on the visible page with the controls ready.
    // puttingBack keeps the return to the old entry from being sent as a new choice. In the other
    // cases the change is just recorded below.
    if (index >= 0 && !puttingBack && window->currentPage() == CAN_BASE_PAGE && !ui->canBaseStatusLabel->isHidden()
        && controls.canRequest()) {
        // A copy for the lambda, so that it writes the programme of this choice even if
        // shownProgramme has changed by the time it runs.
        const uint programme = shownProgramme;
        controls.request(
            CanCurrentState::SETCURRENT_W, LinkAction::CanBaseChoice, this,
            [this, programme] { link->liveCan().writeCurrentCanBaseProg(programme); },
            // Not applied: the list shows again what it showed, and a reset
            // waiting for this programme does not go either.
            [this, left] {
                resetAfterSet = false;
                // The flag covers the nested programmeChosen() call, which therefore sends nothing
                // and only records the old programme again.
                const QScopedValueRollback<bool> back(puttingBack, true);
                selectProgramme(left);
            });
    }
    recordProgramme();
}

// The change of the programme list as the configuration sees it.
void CanBaseController::recordProgramme()
{
    // During a read the list is changed by the program, not by the user, so nothing is recorded.
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    // A programme the list cannot show stays as the tracker holds it until another is chosen.
    const QString programme =
        config.keptText(ui->canBaseIdComboBox).value_or(ui->canBaseIdComboBox->currentData().toString());
    link->setCanBaseId(programme.toUInt());
    const bool changed = programme != config.read(baseGroup, QStringLiteral("can_id"));
    if (changed)
        ui->canBaseIdComboBox->setStyleSheet(QLatin1String(FormStyles::comboBoxChanged));
    else
        config.showUnedited(ui->canBaseIdComboBox);
    // This differs from `changed`: one compares with the programme the tracker runs, the other
    // with the configuration. If the configuration holds 5 and 7 has been applied live, choosing 7
    // gives changed = true but mismatch = false.
    mismatch = canBaseProgId != programme.toUInt();
    config.store(baseGroup, {QStringLiteral("can_id"), programme}, changed);
    controls.handle(mismatch ? CanEditState::Event::EditedAway : CanEditState::Event::EditedBack);
}

// The transmit switch and the nine transmit boxes: group can_base_params.
void CanBaseController::recordTransmit()
{
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    const QString readMask = config.read(paramsGroup, QStringLiteral("mask"));
    const QVector<bool> tracker = CanBaseCodes::transmitRows(readMask);
    QVector<bool> checked(CanBaseCodes::valueCount);
    bool changed = false;
    // One toggle re-evaluates every row, because the mask is stored as a single value and
    // `changed` has to cover all the boxes.
    for (int row = 0; row < CanBaseCodes::valueCount; ++row) {
        QCheckBox *box = rowWidget<QCheckBox>(window, "canBase%1_checkBox", row);
        checked[row] = box->isChecked();
        const bool edited = checked[row] != tracker[row];
        changed = changed || edited;
        box->setStyleSheet(QLatin1String(!edited ? FormStyles::checkBoxNormal
                                         : checked[row] ? FormStyles::checkBoxChecked
                                                        : FormStyles::checkBoxUncheckedEdit));
    }
    // A switch the box cannot show ("2") goes back as held until the box is clicked.
    QCheckBox *enableBox = ui->enableSendCanBaseParamsCheckBox;
    const QString enable = config.keptText(enableBox).value_or(enableBox->isChecked() ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
    const bool enableEdited = enable != config.read(paramsGroup, QStringLiteral("enable"));
    if (enableEdited)
        enableBox->setStyleSheet(QLatin1String(enableBox->isChecked() ? FormStyles::checkBoxChecked
                                                                      : FormStyles::checkBoxUncheckedEdit));
    else
        config.showUnedited(enableBox);
    // The bits no box shows stay as the tracker holds them.
    const quint32 shownBits = (1u << CanBaseCodes::valueCount) - 1;
    const quint32 mask = MaskText::value(CanBaseCodes::transmitMask(checked), 8)
                         | (MaskText::value(readMask, 8) & ~shownBits);
    // The switch and the mask are stored together under one flag, so an edit to either marks the
    // pair as changed.
    config.store(paramsGroup,
                 {QStringLiteral("enable"), enable, QStringLiteral("mask"), MaskText::text(mask, 8)},
                 changed || enableEdited);
}

void CanBaseController::onSetAnswer(bool status, uint prog)
{
    if (controls.state() != CanCurrentState::SETCURRENT_W)
        return; // a late answer after a new read began
    // A positive answer still counts as failed if it names another programme than the list shows
    // now. With 7 in the list, an answer for 5 leaves canBaseProgId untouched.
    mismatch = !status || prog != chosenProgramme();
    if (mismatch) {
        Prompt::critical(window, tr("База CAN"), tr("Ошибка записи текущей программы базы CAN"));
        controls.handle(CanEditState::Event::SetFailed);
    } else {
        canBaseProgId = prog;
        controls.handle(CanEditState::Event::SetConfirmed);
    }
    // The exchange is closed before sendReset() asks for a new one.
    link->exchangeEnded();
    // The flag is cleared as it is read, so one discard sends one reset. The reset follows a
    // failed write as well as a confirmed one.
    if (std::exchange(resetAfterSet, false))
        sendReset();
}

void CanBaseController::discard()
{
    if (!controls.canRequest())
        return;
    const auto answer = Prompt::question(window, tr("База CAN"),
                                         tr("Сбросить программу базы CAN до текущей конфигурации?"));
    if (answer != Prompt::Yes)
        return;
    // The stored programme goes back on the page; the choice may apply it
    // first, and the reset then follows its answer.
    resetAfterSet = true;
    // If the list shows 7 and the configuration holds 5, this change can start a write of 5 and
    // leave the state at SETCURRENT_W.
    selectProgramme(config.read(baseGroup, QStringLiteral("can_id")).toUInt());
    // No write is under way, for instance because the list already showed the stored programme, so
    // no answer will come to trigger the reset and it goes now. If the write was refused on the
    // spot, its callback has already cleared the flag and nothing is sent.
    if (controls.state() != CanCurrentState::SETCURRENT_W && std::exchange(resetAfterSet, false))
        sendReset();
}

void CanBaseController::sendReset()
{
    // Tested again, because a call from onSetAnswer() comes long after the test in discard() and
    // the state has moved on since.
    if (controls.canRequest())
        controls.request(CanCurrentState::DISCART_W, LinkAction::CanBaseChoice, this,
                         [this] { link->liveCan().discartCurrentCanBaseProg(); });
}

void CanBaseController::onResetAnswer(bool status)
{
    if (controls.state() != CanCurrentState::DISCART_W)
        return;
    // The answer carries no programme number. The one in the list is taken as running, which
    // relies on discard() having put the stored programme there first.
    if (status) {
        mismatch = false;
        canBaseProgId = chosenProgramme();
        controls.handle(CanEditState::Event::ResetConfirmed);
    } else {
        Prompt::critical(window, tr("База CAN"), tr("Ошибка сброса текущей программы базы CAN"));
        controls.handle(CanEditState::Event::ResetFailed);
    }
    link->exchangeEnded();
}

// ---- Configuration read ----

void CanBaseController::readStarted()
{
    // Dropped before the early return, so a waiting reset is cancelled even when a read is already
    // marked. Both the read signal and the state gate call this method, and the second call stops
    // at the test below.
    resetAfterSet = false;
    if (controls.state() == CanCurrentState::INIT_W)
        return;
    mismatch = false;
    controls.enter(CanCurrentState::INIT_W);
}

// A whole configuration read on the page: what the tracker runs now. The
// form has shown the programme read; choosing another entry here (one the
// list cannot show became the empty entry) would count as an edit.
void CanBaseController::fill()
{
    const uint programme = config.read(baseGroup, QStringLiteral("can_id")).toUInt();
    canBaseProgId = programme;
    link->setCanBaseId(programme);
    config.showUnedited(ui->canBaseIdComboBox);
    const QVector<bool> rows = CanBaseCodes::transmitRows(config.read(paramsGroup, QStringLiteral("mask")));
    for (int row = 0; row < CanBaseCodes::valueCount; ++row) {
        QCheckBox *box = rowWidget<QCheckBox>(window, "canBase%1_checkBox", row);
        box->setChecked(rows[row]);
        box->setStyleSheet(QLatin1String(FormStyles::checkBoxNormal));
    }
    // Only the exact text "1" ticks the box; "0", "2" or an empty value leaves it clear.
    ui->enableSendCanBaseParamsCheckBox->setChecked(config.read(paramsGroup, QStringLiteral("enable"))
                                                    == QLatin1String("1"));
    config.showUnedited(ui->enableSendCanBaseParamsCheckBox);
    // Has to follow the setChecked() calls: they fire recordTransmit(), which returns early only
    // while the state is INIT_W. Entered sooner, the state would let the filling be recorded as
    // edits.
    controls.enter(CanCurrentState::DISCART);
}

// ---- Live values ----

void CanBaseController::showValues(const CAN_BASE_VALUES &values)
{
    // The order here is the row order: HOUR goes to canBase0_lbl and VS to canBase7_lbl. A new
    // value needs its place in this list and a matching loop limit.
    const QString texts[] = {values.HOUR, values.VDHR, values.LFC, values.LFE,
                             values.FL,   values.RPM,  values.ET,  values.VS};
    for (int row = 0; row < 8; ++row)
        rowWidget<QLabel>(window, "canBase%1_lbl", row)->setText(texts[row]);
    // Row 8 holds the flags as a link; clicking it hands the link's text to showFlagsForm().
    ui->canBase8_lbl->setText(CanBaseCodes::flagsLink(values.FLAGS));
    emit updateCanBaseFlags(values.FLAGS);
}

// The rows the chosen programme supports; the transmit choice stays.
void CanBaseController::showSupportedRows(const QString &mask)
{
    // Disabling a box keeps its tick and emits no toggled signal, so a ticked row the programme
    // does not support still counts when recordTransmit() builds the mask.
    const QVector<bool> rows = CanBaseCodes::supportedRows(mask);
    for (int row = 0; row < CanBaseCodes::valueCount; ++row)
        rowWidget<QCheckBox>(window, "canBase%1_checkBox", row)->setEnabled(rows[row]);
}

void CanBaseController::showFlagsForm(const QString &flags)
{
    // showOnce() would return the open dialog anyway, but going on would connect it a second time
    // and deliver each update twice.
    if (flagsDialog)
        return;
    flagsDialog = CanBaseFlagsForm::showOnce(flagsDialog, window, flags);
    connect(this, &CanBaseController::updateCanBaseFlags, flagsDialog.data(), &CanBaseFlagsForm::updateCanBaseFlags);
}

void CanBaseController::openSupportPage()
{
    // An invalid address is not passed to the opener; both failures end in the same warning.
    if (!supportPage.isValid() || !Opener::open(supportPage))
        Prompt::warning(window, tr("Поддерживаемые ТС"), tr("Не удалось открыть страницу поддерживаемых ТС"));
}

// ---- The two CAN base pages ----

void CanBaseController::switchToExtended()
{
    if (window->currentPage() != CAN_BASE_PAGE || modelSetup.model().fmtVer <= 0)
        return;
    window->changePage(CAN_BASE_PAGE); // the CAN base row shows the external page for such firmware
}

void CanBaseController::switchToStandard()
{
    if (window->currentPage() != EXT_CAN_BASE_PAGE)
        return;
    // setParent() hides a widget that it moves, so each button needs show() afterwards.
    for (QPushButton *button : {ui->openCanScmListPushButton, ui->supportTSPushButton}) {
        button->setParent(ui->canBaseGroupBox);
        button->show();
    }
    // The page is set on the stack directly, because changePage() would lead back to the external
    // page for such firmware. The pageShown signal therefore has to be emitted by hand.
    ui->stackedWidget->setCurrentIndex(CAN_BASE_PAGE);
    emit window->pageShown(CAN_BASE_PAGE);
}

// ---- Vehicle auto-detection ----

void CanBaseController::autodetect()
{
    if (scan.isRunning()) {
        Prompt::warning(window, tr("Предупреждение"), tr("Для начала автоопределения необходимо остановить CAN сканер"));
        return;
    }
    if (autodetectRunning) {
        Prompt::warning(window, tr("Предупреждение"), tr("Автоопределение уже запущено"));
        return;
    }
    Prompt::Request question;
    question.kind = Prompt::Kind::Warning;
    question.title = tr("Автоопределение ТС");
    question.text = tr("Перед началом определения транспортного средства убедитесь в корректном подключении "
                       "терминала к CAN шине и на странице \"Интерфейсы\" корректно заданы режим работы CAN и "
                       "скорость. Начать автоопределение?");
    question.buttons = Prompt::Yes | Prompt::Cancel;
    if (Prompt::ask(window, question) != Prompt::Yes)
        return;
    // The request alone does not mark the search as running; the flag, the timer and the progress
    // wait for the started report in onAutodetectSwitched().
    window->claimLink(LinkAction::CanAutodetect, this, [this] { link->request(CMD_BASEFIND_START_EXEC); });
}

void CanBaseController::onAutodetectSwitched(DevStates state)
{
    // The reaction is registered for two states, so anything but the started one means stopped.
    autodetectRunning = state == DEV_CAN_AUTODETECT_STARTED;
    if (autodetectRunning) {
        Clock::start(autodetectCanTimer, AutodetectLimitMs);
        window->setProgress(0, 0);
    } else {
        window->setProgress(0, 1);
        qDebug().noquote() << "Autodetect stop OK/C:17";
    }
    // When a stop sent by endAutodetection() is reported back, false is emitted a second time, so
    // receivers have to accept a repeat.
    emit autodetectSwitched(autodetectRunning);
}

// The search ends: its limit, progress and flag go, and the tracker is told
// to stop searching once the link is free: a step of the search that waits
// for whatever runs meanwhile, never refused by it. Every way out takes this
// one road, so a stopped search never warns late.
void CanBaseController::endAutodetection()
{
    autodetectCanTimer->stop();
    window->setProgress(0, 1);
    window->claimLink(LinkAction::CanAutodetectStop, this, [this] { link->request(CMD_BASEFIND_STOP_EXEC); });
    // Cleared without waiting for the device to confirm, so that a result or a timeout arriving in
    // the meantime is ignored by its handler.
    autodetectRunning = false;
    emit autodetectSwitched(false);
}

// The programme found is chosen as by hand: applied after the stop.
void CanBaseController::vehicleDetected(const QString &baseNum)
{
    if (!autodetectRunning)
        return; // a result after the search was ended
    endAutodetection();
    bool ok = false;
    const uint programme = baseNum.toUInt(&ok);
    // Text that is not a number gives index -1, which empties the choice; programmeChosen() then
    // records that without sending a write.
    ui->canBaseIdComboBox->setCurrentIndex(ok ? indexOfNumber(ui->canBaseIdComboBox, programme) : -1);
}

void CanBaseController::autodetectCanTimeout()
{
    // A stop reported by the device clears the flag but leaves the timer counting, so the timeout
    // can arrive when no search is running.
    if (!autodetectRunning)
        return;
    // Ended before the message, so the stop request does not wait for the user to close it.
    endAutodetection();
    Prompt::warning(window, tr("Предупреждение"),
                    tr("Не удалось автоматически определить транспортное средство, выберете из списка вручную"));
}

// Ends a running search without asking; with none running it does nothing.
void CanBaseController::autodetectCanStop()
{
    if (autodetectRunning)
        endAutodetection();
}

// Returns true when the page may change: no search is running, or the user agreed to stop it. Any
// answer but Yes returns false and leaves the search running.
bool CanBaseController::stopAutodetectionBeforeLeaving()
{
    if (!autodetectRunning)
        return true;
    const auto answer =
        Prompt::question(window, tr("Автоопределение ТС"), tr("Запущено автоопределение ТС, остановить?"));
    if (answer != Prompt::Yes)
        return false;
    endAutodetection();
    return true;
}
