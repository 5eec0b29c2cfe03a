#include "shell/deviceactionscontroller.h"

#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/deviceactionrules.h"
#include "shell/eraseform.h"
#include "shell/mainwindow.h"
#include "shell/pageenums.h"
#include "shell/reloadform.h"

#include <QCheckBox>
#include <QCursor>
#include <QDebug>
#include <QSignalMapper>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

namespace {

// Pages on which no status is polled.
bool pollsNothing(const QWidget *page)
{
    const QString name = page ? page->objectName() : QString();
    return name == QLatin1String("terminalPage") || name == QLatin1String("fsPage");
}

} // namespace

DeviceActionsController::DeviceActionsController(MainWindow &mainWindow)
    : QObject(&mainWindow),
      window(mainWindow)
{
    setObjectName(QStringLiteral("deviceActions"));
    wire();
}

void DeviceActionsController::wire()
{
    MainWindowForm *ui = window.ui;
    connect(ui->restartButton, &QPushButton::pressed, this, &DeviceActionsController::reloadDevice);
    connect(ui->eraseMemButton, &QPushButton::pressed, this, &DeviceActionsController::eraseMemory);
    connect(ui->extraSendButton, &QPushButton::pressed, this, &DeviceActionsController::extraSendPack);
    connect(ui->rsToUsbButton, &QPushButton::clicked, this, &DeviceActionsController::switchToInterfaceConverter);
    connect(window.rebootTimer, &QTimer::timeout, this, &DeviceActionsController::rebootComplite);
    connect(window.deviceInterface, &DeviceInterface::setOutputState, this, &DeviceActionsController::setOutputState);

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
        connect(slider, &QSlider::sliderMoved, this, [this, slider, text](int position) {
            showSliderValue(slider, text(position));
        });
        connect(slider, &QSlider::sliderPressed, this, [this, slider, text] {
            showSliderValue(slider, text(slider->value()));
        });
    }
}

// ---- Restart ----

void DeviceActionsController::reloadDevice()
{
    window.statusTimer->stop();
    reloadForm = new ReloadForm(&window);
    connect(reloadForm, &ReloadForm::fastReload, window.deviceInterface, &DeviceInterface::resetDevice);
    connect(reloadForm, &ReloadForm::fullReload, this, &DeviceActionsController::reloadConfirm);
    connect(reloadForm, &ReloadForm::rebootCancel, this, &DeviceActionsController::resumeStatusPolling);
    reloadForm->show();
}

void DeviceActionsController::reloadConfirm()
{
    window.waitEndReadStatus();
    window.deviceBusy = true;
    window.deviceInterface->reloadDevice();
}

void DeviceActionsController::rebootComplite()
{
    qDebug().noquote() << "Reload timeout. Device busy state: " << window.deviceBusy;
    window.deviceBusy = false;
    window.rebootTimer->stop();
    window.ui->refreshButton->setEnabled(true);
}

void DeviceActionsController::rebootDevice()
{
    window.waitEndReadStatus();
    window.deviceInterface->reloadDevice();
}

// ---- Memory erase ----

void DeviceActionsController::eraseMemory()
{
    window.statusTimer->stop();
    eraseForm = new EraseForm(&window);
    connect(eraseForm, &EraseForm::eraseMemory, window.deviceInterface, &DeviceInterface::eraseMemory);
    connect(eraseForm, &EraseForm::eraseCancel, this, &DeviceActionsController::resumeStatusPolling);
    eraseForm->show();
}

void DeviceActionsController::eraseMem(const QString &type)
{
    window.waitEndReadStatus();
    window.deviceInterface->eraseMemory(type);
}

// ---- Extra packet ----

void DeviceActionsController::extraSendPack()
{
    window.ui->extraSendButton->setEnabled(false);
    window.displayDeviceStatus(2, tr("Отправка пакета"));
    window.waitEndReadStatus();
    window.deviceInterface->extraSendPack();
}

// ---- Outputs ----

void DeviceActionsController::outputStateChanged(QCheckBox *box, bool checked)
{
    const int number = DeviceActionRules::outputNumber(box->objectName());
    window.waitEndReadStatus();
    window.deviceInterface->changeOutputState(checked, number);
}

void DeviceActionsController::setOutputState(const QString &outputState, int outNum)
{
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("output%1CheckBox").arg(outNum));
    if (box)
        box->setChecked(outputState == QLatin1String("1"));
}

// ---- Interface converter ----

void DeviceActionsController::switchToInterfaceConverter()
{
    MainWindowForm *ui = window.ui;
    const QString source = ui->rsSourseComboBox->currentText();
    const QString title = tr("%1 в USB").arg(source);
    if (window.deviceInterface->isRemoteMode()) {
        Prompt::warning(&window, title,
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
                        .arg(source, window.deviceInterface->currentPortName());
    question.buttons = Prompt::Yes | Prompt::Cancel;
    if (Prompt::ask(&window, question) != Prompt::Yes) {
        window.setGlobalState(DEV_READY);
        return;
    }

    window.waitEndReadStatus();
    window.deviceInterface->sendTerminalCmd(
        DeviceActionRules::rs2usbLine(ui->rsSourseComboBox->currentIndex(), ui->rsSpeedComboBox->currentText()));

    const QString keepConsole = tr("Оставить открытым порт терминала для работы через консоль конфигуратора?");
    if (Prompt::question(&window, title, keepConsole, Prompt::Yes | Prompt::No) == Prompt::Yes) {
        keepConsoleForConverter();
        return;
    }
    // Outside programs can open the port now.
    window.deviceInterface->closePort();
    window.setGlobalState(DEV_DISCONNECTED);
}

void DeviceActionsController::keepConsoleForConverter()
{
    window.waitEndReadStatus();
    QSignalMapper *mappers[] = {window.changeConfigMapper, window.editConfigMapper};
    bool wasBlocked[2] = {};
    for (int i = 0; i < 2; ++i) {
        if (mappers[i])
            wasBlocked[i] = mappers[i]->blockSignals(true);
    }
    window.clearLabels();
    for (int i = 0; i < 2; ++i) {
        if (mappers[i])
            mappers[i]->blockSignals(wasBlocked[i]);
    }
    window.ui->sendCommand->setEnabled(true);
    window.displayDeviceStatus(1, tr("Прозрачный режим"));
    const QModelIndex terminalRow = window.ui->terminalMenu->model()->index(TERMINAL_PAGE, 0);
    window.ui->terminalMenu->setCurrentIndex(terminalRow);
    window.itemSelected(terminalRow);
}

// ---- Sliders ----

void DeviceActionsController::showSliderValue(QAbstractSlider *slider, const QString &text)
{
    QToolTip::showText(QCursor::pos(), text, slider->parentWidget());
}

// ---- Status polling ----

void DeviceActionsController::resumeStatusPolling()
{
    if (pollsNothing(window.ui->stackedWidget->currentWidget()))
        return;
    window.statusTimer->stop();
    if (window.statusSurvey && window.globalState == DEV_READY)
        window.statusTimer->start(window.statusPollInterval);
}
