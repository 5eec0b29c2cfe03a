/*
 * Carries out the device actions started from buttons, check boxes and sliders. Commands go out
 * through window->claimLink, with one callback that does the work and, where something was
 * prepared, a second that undoes it. Restart and erase claim the link twice: first to pause the
 * status poll and open a dialog, then again when the dialog answers. The converter switch asks its
 * question before it claims anything. A single-shot timer limits the wait for a restarting tracker
 * and ends in a new device search.
 */
#include "shell/deviceactionscontroller.h"

#include "shell/configaccess.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/pollactivities.h"
#include "shell/deviceactionrules.h"
#include "shell/mainwindow.h"
#include "shell/pageenums.h"
#include "shell/usbdiscoverycontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int RestartWaitMs = 5000;

} // namespace

// The poll, the configuration access and the USB discovery are held by reference, so they must
// outlive this controller's use of them.
DeviceActionsController::DeviceActionsController(const WindowContext &context, PollActivities &statusPoll,
                                                 ConfigAccess &config, UsbDiscoveryController &usbDiscovery)
    : FeatureController(context, QStringLiteral("deviceActions")),
      ui(context.ui),
      statusPoll(statusPoll),
      config(config),
      usbDiscovery(usbDiscovery),
      rebootTimer(new QTimer(this))
{
    rebootTimer->setObjectName(QStringLiteral("rebootTimer"));
    rebootTimer->setSingleShot(true);
}

void DeviceActionsController::wire()
{
    connect(ui->restartButton, &QPushButton::pressed, this, &DeviceActionsController::reloadDevice);
    connect(ui->eraseMemButton, &QPushButton::pressed, this, &DeviceActionsController::eraseMemory);
    connect(ui->extraSendButton, &QPushButton::pressed, this, &DeviceActionsController::extraSendPack);
    connect(ui->rsToUsbButton, &QPushButton::clicked, this, &DeviceActionsController::switchToInterfaceConverter);
    connect(rebootTimer, &QTimer::timeout, this, &DeviceActionsController::rebootComplite);
    connect(link, &DeviceInterface::setOutputState, this, &DeviceActionsController::setOutputState);

    // clicked is emitted for the operator's action but not for setChecked(). A state reported by
    // the tracker, or a box put back after a refusal, therefore does not go out as a new command.
    for (QCheckBox *box : {ui->output0CheckBox, ui->output1CheckBox, ui->output2CheckBox, ui->output3CheckBox})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { outputStateChanged(box, checked); });

    // Captures nothing, so it converts to the plain function pointer the table below needs.
    const auto plainValue = [](int position) { return QString::number(position); };
    const struct
    {
        QSlider *slider;
        QString (*text)(int);
    } sliders[] = {
        {ui->micGainSlider, DeviceActionRules::micGainText},
        {ui->speakerVolumeSlider, plainValue},
        {ui->ringVolumeSlider, plainValue},
    };
    for (const auto &row : sliders) {
        // Slider and function are copied out of the row because the table is local to wire(),
        // while the lambdas run long after it has returned.
        QSlider *slider = row.slider;
        const auto text = row.text;
        connect(slider, &QSlider::sliderMoved, this,
                [this, slider, text](int position) { showSliderValue(slider, text(position)); });
        // sliderMoved comes only with a drag; this shows the value as soon as the handle is
        // pressed.
        connect(slider, &QSlider::sliderPressed, this,
                [this, slider, text] { showSliderValue(slider, text(slider->value())); });
    }
}

// ---- Restart ----

void DeviceActionsController::waitForRestart()
{
    Clock::start(rebootTimer, RestartWaitMs);
}

void DeviceActionsController::stopWaitingForRestart()
{
    rebootTimer->stop();
}

bool DeviceActionsController::isWaitingForRestart() const
{
    return rebootTimer->isActive();
}

void DeviceActionsController::reloadDevice()
{
    // The poll is paused only once the link is granted and stays paused while the dialog is open.
    // Cancelling resumes it directly. Either restart choice makes a claim of its own, whose second
    // callback resumes the poll when the command is not sent.
    window->claimLink(LinkAction::Restart, this, [this] {
        statusPoll.pause();
        reloadForm = new ReloadForm(window);
        connect(reloadForm, &ReloadForm::fastReload, this, [this] {
            window->claimLink(LinkAction::Restart, this, [this] { link->request(CMD_RESET_EXEC); },
                              [this] { statusPoll.resume(); });
        });
        // Differs from the fast reload only in the command requested: CMD_RELOAD_EXEC instead of
        // CMD_RESET_EXEC.
        connect(reloadForm, &ReloadForm::fullReload, this, &DeviceActionsController::reloadConfirm);
        connect(reloadForm, &ReloadForm::rebootCancel, &statusPoll, &PollActivities::resume);
        reloadForm->show();
    });
}

// The dialog's choice: the link may have been taken meanwhile.
void DeviceActionsController::reloadConfirm()
{
    window->claimLink(
        LinkAction::Restart, this,
        [this] { link->request(CMD_RELOAD_EXEC); },
        [this] { statusPoll.resume(); });
}

void DeviceActionsController::rebootComplite()
{
    qDebug().noquote() << "Reload timeout. Device busy state: " << window->isDeviceBusy();
    // After a timeout the single-shot timer is already idle. The stop matters when this public
    // slot is called during the wait, as the timeout would otherwise start a second search.
    rebootTimer->stop();
    ui->refreshButton->setEnabled(true);
    // A tracker that restarts without leaving the port list sends no device
    // change: only a search finds it again (and reopens its port).
    usbDiscovery.searchNow();
}

// ---- Memory erase ----

void DeviceActionsController::eraseMemory()
{
    // Works in two steps like reloadDevice(): this claim covers opening the dialog, and eraseMem()
    // claims again for the erase itself.
    window->claimLink(LinkAction::EraseMemory, this, [this] {
        statusPoll.pause();
        eraseForm = new EraseForm(window);
        connect(eraseForm, &EraseForm::eraseMemory, this, &DeviceActionsController::eraseMem);
        connect(eraseForm, &EraseForm::eraseCancel, &statusPoll, &PollActivities::resume);
        eraseForm->show();
    });
}

// The dialog's choice: the link may have been taken meanwhile.
void DeviceActionsController::eraseMem(const QString &type)
{
    // type is the area text the dialog emits, such as "FLASH". It is captured by copy, so the
    // callback does not depend on the caller's string.
    window->claimLink(
        LinkAction::EraseMemory, this, [this, type] { link->eraseMemory(type); }, [this] { statusPoll.resume(); });
}

// ---- Extra packet ----

void DeviceActionsController::extraSendPack()
{
    // Button and status line change before the claim, so that the second callback, whenever it
    // runs, comes after them and can restore both.
    ui->extraSendButton->setEnabled(false);
    window->displayDeviceStatus(2, [this] { return tr("Отправка пакета"); });
    window->claimLink(
        LinkAction::ExtraPacket, this, [this] { link->request(CMD_BBOX_PUSH_EXEC); },
        [this] {
            ui->extraSendButton->setEnabled(true);
            window->showLinkStateLine();
        });
}

// ---- Outputs ----

void DeviceActionsController::outputStateChanged(QCheckBox *box, bool checked)
{
    const int number = DeviceActionRules::outputNumber(box->objectName());
    // Not sent: the box goes back to the output's state.
    const QPointer<QCheckBox> shown(box);
    window->claimLink(
        LinkAction::OutputSwitch, this, [this, checked, number] { link->changeOutputState(checked, number); },
        [shown, checked] {
            // The box has already flipped when clicked arrives, so the old state is !checked: a
            // click that ticked it (true) is put back to unticked. The guarded pointer covers a
            // box destroyed before the callback runs.
            if (shown)
                shown->setChecked(!checked);
        });
}

void DeviceActionsController::setOutputState(const QString &outputState, int outNum)
{
    // The position in the array is the output number, so the order must stay 0 to 3.
    QCheckBox *const boxes[] = {ui->output0CheckBox, ui->output1CheckBox, ui->output2CheckBox, ui->output3CheckBox};
    // Numbers outside 0 to 3 are ignored, and a state text other than "1" unticks the box.
    if (outNum >= 0 && outNum < int(std::size(boxes)))
        boxes[outNum]->setChecked(outputState == QLatin1String("1"));
}

// ---- Interface converter ----

void DeviceActionsController::switchToInterfaceConverter()
{
    const QString source = ui->rsSourseComboBox->currentText();
    const QString title = tr("%1 в USB").arg(source);
    // Checked before the question is asked, so in remote mode the operator gets the warning alone
    // and nothing is claimed.
    if (link->isRemoteMode()) {
        Prompt::warning(window, title,
                        tr("Режим преобразователя интерыейсов\nнедоступен в режиме удаленного конфигурированя."));
        return;
    }

    Prompt::Request question;
    question.kind = Prompt::Kind::Question;
    question.title = title;
    question.text = tr("После переключения в режим преобразователя интерфейса,\nфункционал конфигуратора станет "
                       "недоступным до перезагрузки\nтерминала или переподключения USB кабеля.\nПереключить терминал "
                       "в режим преобразователя интерфейса %1 в USB?\nИспользуйте порт %2 для доступа из внешних "
                       "программ.")
                        .arg(source, link->currentPortName());
    question.buttons = Prompt::Yes | Prompt::Cancel;
    if (Prompt::ask(window, question) != Prompt::Yes)
        return; // nothing was started: what runs on the link goes on
    // Read after the operator agreed and fixed before the claim. The source goes out as its row,
    // the speed as a number: row 1 with "9600" gives "RS2USB 1,9600".
    const QString line =
        DeviceActionRules::rs2usbLine(ui->rsSourseComboBox->currentIndex(), ui->rsSpeedComboBox->currentText());
    // No second callback is needed here: nothing was paused or disabled beforehand that would have
    // to be restored.
    window->claimLink(LinkAction::InterfaceConverter, this, [this, line, title] {
        link->sendTerminalCmd(line);
        afterConverterSwitch(title);
    });
}

void DeviceActionsController::afterConverterSwitch(const QString &title)
{
    const QString keepConsole = tr("Оставить открытым порт терминала для работы через консоль конфигуратора?");
    // The switch command has already been sent; the answer only decides who keeps the port.
    // Anything but Yes closes it.
    if (Prompt::question(window, title, keepConsole, Prompt::Yes | Prompt::No) == Prompt::Yes) {
        keepConsoleForConverter();
        return;
    }
    // Outside programs can open the port now.
    link->linkCore().closePort();
    window->setGlobalState(DEV_DISCONNECTED);
}

// Keeps the port open and leaves the window as a console, with command entry enabled and the
// terminal page in front.
void DeviceActionsController::keepConsoleForConverter()
{
    // The tracker's values go; no edit is tracked until the next read.
    config.setTracking(false);
    window->clearLabels();
    ui->sendCommand->setEnabled(true);
    window->displayDeviceStatus(1, [this] { return tr("Прозрачный режим"); });
    ui->terminalMenu->setCurrentRow(TERMINAL_PAGE);
    // setCurrentRow() signals no change when the terminal row is already current, so the page is
    // also selected explicitly.
    window->itemSelected(ui->terminalMenu->currentIndex());
}

// ---- Sliders ----

void DeviceActionsController::showSliderValue(QAbstractSlider *slider, const QString &text)
{
    // The tip is placed at the cursor, so repeated calls during a drag move it along with the
    // handle.
    QToolTip::showText(QCursor::pos(), text, slider->parentWidget());
}
