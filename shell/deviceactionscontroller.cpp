#include "shell/deviceactionscontroller.h"

#include "shell/configaccess.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/pollactivities.h"
#include "shell/deviceactionrules.h"
#include "shell/mainwindow.h"
#include "shell/pageenums.h"
#include "shell/usbdiscoverycontroller.h"

#include <QCheckBox>
#include <QCursor>
#include <QDebug>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int RestartWaitMs = 5000;

} // namespace

DeviceActionsController::DeviceActionsController(const WindowContext &context, PollActivities &statusPoll,
                                                 ConfigAccess &config, UsbDiscoveryController &usbDiscovery)
    : FeatureController(context, QStringLiteral("deviceActions")),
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

    for (QCheckBox *box : {ui->output0CheckBox, ui->output1CheckBox, ui->output2CheckBox, ui->output3CheckBox})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { outputStateChanged(box, checked); });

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
        QSlider *slider = row.slider;
        const auto text = row.text;
        connect(slider, &QSlider::sliderMoved, this,
                [this, slider, text](int position) { showSliderValue(slider, text(position)); });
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
    if (!window->claimLink(LinkAction::Restart))
        return;
    statusPoll.pause();
    reloadForm = new ReloadForm(window);
    connect(reloadForm, &ReloadForm::fastReload, link, [this] { link->request(CMD_RESET_EXEC); });
    connect(reloadForm, &ReloadForm::fullReload, this, &DeviceActionsController::reloadConfirm);
    connect(reloadForm, &ReloadForm::rebootCancel, &statusPoll, &PollActivities::resume);
    reloadForm->show();
}

void DeviceActionsController::reloadConfirm()
{
    if (!window->waitEndReadStatus())
        return;
    window->setDeviceBusy(true);
    link->request(CMD_RELOAD_EXEC);
}

void DeviceActionsController::rebootComplite()
{
    qDebug().noquote() << "Reload timeout. Device busy state: " << window->isDeviceBusy();
    window->setDeviceBusy(false);
    rebootTimer->stop();
    ui->refreshButton->setEnabled(true);
    // A tracker that restarts without leaving the port list sends no device
    // change: only a search finds it again (and reopens its port).
    usbDiscovery.searchNow();
}

void DeviceActionsController::rebootDevice()
{
    if (!window->waitEndReadStatus())
        return;
    link->request(CMD_RELOAD_EXEC);
}

// ---- Memory erase ----

void DeviceActionsController::eraseMemory()
{
    if (!window->claimLink(LinkAction::EraseMemory))
        return;
    statusPoll.pause();
    eraseForm = new EraseForm(window);
    connect(eraseForm, &EraseForm::eraseMemory, link, &DeviceInterface::eraseMemory);
    connect(eraseForm, &EraseForm::eraseCancel, &statusPoll, &PollActivities::resume);
    eraseForm->show();
}

void DeviceActionsController::eraseMem(const QString &type)
{
    if (!window->waitEndReadStatus())
        return;
    link->eraseMemory(type);
}

// ---- Extra packet ----

void DeviceActionsController::extraSendPack()
{
    ui->extraSendButton->setEnabled(false);
    window->displayDeviceStatus(2, [this] { return tr("Отправка пакета"); });
    if (!window->claimLink(LinkAction::ExtraPacket)) {
        ui->extraSendButton->setEnabled(true);
        return;
    }
    link->request(CMD_BBOX_PUSH_EXEC);
}

// ---- Outputs ----

void DeviceActionsController::outputStateChanged(QCheckBox *box, bool checked)
{
    const int number = DeviceActionRules::outputNumber(box->objectName());
    if (!window->claimLink(LinkAction::OutputSwitch)) {
        box->setChecked(!checked); // not sent: the box keeps the output's state
        return;
    }
    link->changeOutputState(checked, number);
}

void DeviceActionsController::setOutputState(const QString &outputState, int outNum)
{
    QCheckBox *const boxes[] = {ui->output0CheckBox, ui->output1CheckBox, ui->output2CheckBox, ui->output3CheckBox};
    if (outNum >= 0 && outNum < int(std::size(boxes)))
        boxes[outNum]->setChecked(outputState == QLatin1String("1"));
}

// ---- Interface converter ----

void DeviceActionsController::switchToInterfaceConverter()
{
    const QString source = ui->rsSourseComboBox->currentText();
    const QString title = tr("%1 в USB").arg(source);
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
    if (Prompt::ask(window, question) != Prompt::Yes) {
        window->setGlobalState(DEV_READY);
        return;
    }

    window->waitEndReadStatus();
    link->sendTerminalCmd(
        DeviceActionRules::rs2usbLine(ui->rsSourseComboBox->currentIndex(), ui->rsSpeedComboBox->currentText()));

    const QString keepConsole = tr("Оставить открытым порт терминала для работы через консоль конфигуратора?");
    if (Prompt::question(window, title, keepConsole, Prompt::Yes | Prompt::No) == Prompt::Yes) {
        keepConsoleForConverter();
        return;
    }
    // Outside programs can open the port now.
    link->linkCore().closePort();
    window->setGlobalState(DEV_DISCONNECTED);
}

void DeviceActionsController::keepConsoleForConverter()
{
    window->waitEndReadStatus();
    // The tracker's values go; no edit is tracked until the next read.
    config.setTracking(false);
    window->clearLabels();
    ui->sendCommand->setEnabled(true);
    window->displayDeviceStatus(1, [this] { return tr("Прозрачный режим"); });
    ui->terminalMenu->setCurrentRow(TERMINAL_PAGE);
    window->itemSelected(ui->terminalMenu->currentIndex());
}

// ---- Sliders ----

void DeviceActionsController::showSliderValue(QAbstractSlider *slider, const QString &text)
{
    QToolTip::showText(QCursor::pos(), text, slider->parentWidget());
}
