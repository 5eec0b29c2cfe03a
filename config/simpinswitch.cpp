#include "config/simpinswitch.h"

#include "commands/deviceinterface.h"
#include "config/configcontroller.h"
#include "config/setuppinform.h"
#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "shell/mainwindow.h"

#include <QCheckBox>

// The texts stay in the controller's translation context.

namespace {

QCheckBox *pinBox(MainWindowForm *ui, int sim)
{
    switch (sim) {
    case 0:
        return ui->usePin0CheckBox;
    case 1:
        return ui->usePin1CheckBox;
    default:
        return nullptr; // no SIM card of the page
    }
}

} // namespace

SimPinSwitch::SimPinSwitch(MainWindow *window, MainWindowForm *ui, DeviceInterface *link, QObject *parent)
    : QObject(parent), window(window), ui(ui), link(link)
{
}

void SimPinSwitch::usePin(int sim)
{
    QCheckBox *box = pinBox(ui, sim);
    if (!box)
        return;
    if (box->isChecked()) {
        pinSimIndex = sim;
        auto *dialog = new SetupPinForm(window, sim);
        connect(dialog, &SetupPinForm::setPin, link, &DeviceInterface::setPin);
        connect(dialog, &SetupPinForm::cancelSetPin, this, &SimPinSwitch::cancelSetPin);
        dialog->show();
        window->waitEndReadStatus();
        return;
    }
    const QString question = sim == 0 ? ConfigController::tr("Отключить PIN на SIM0?") : ConfigController::tr("Отключить PIN на SIM1?");
    if (Prompt::question(window, ConfigController::tr("Отключение PIN"), question) != Prompt::Yes) {
        box->setChecked(true);
        return;
    }
    window->waitEndReadStatus();
    pinSimIndex = sim;
    link->desablePin(static_cast<uchar>(sim));
}

void SimPinSwitch::cancelSetPin(uchar sim)
{
    if (QCheckBox *box = pinBox(ui, sim))
        box->setChecked(false);
    pinSimIndex = -1;
    window->setGlobalState(DEV_READY);
}

void SimPinSwitch::enablePinCode(const QString &pinCode, uchar sim)
{
    pinSimIndex = sim;
    window->waitEndReadStatus();
    QMetaObject::invokeMethod(link, [link = link, pinCode, sim] { link->setPin(pinCode, sim); });
}

void SimPinSwitch::disablePinCode(uchar sim)
{
    pinSimIndex = sim;
    window->waitEndReadStatus();
    link->desablePin(sim);
}

void SimPinSwitch::onResult(DevStates state)
{
    const QString sim = QString::number(pinSimIndex);
    const QString title = ConfigController::tr("Установка PIN");
    // Only the box of the SIM card whose operation this answers is corrected.
    QCheckBox *box = pinBox(ui, pinSimIndex);
    switch (state) {
    case DEV_PIN_SET_OK:
        Prompt::information(window, title, ConfigController::tr("PIN на SIM") + sim + ConfigController::tr(" успешно установлен"));
        break;
    case DEV_PIN_SET_ERROR:
        Prompt::critical(window, title, ConfigController::tr("PIN на SIM") + sim + ConfigController::tr(" не установлен"));
        if (box)
            box->setChecked(false);
        break;
    case DEV_PIN_DISABLE_OK:
        Prompt::information(window, title, ConfigController::tr("PIN на SIM") + sim + ConfigController::tr(" успешно отключен"));
        break;
    default:
        Prompt::critical(window, title, ConfigController::tr("Ошибка отключения PIN на SIM") + sim);
        if (box)
            box->setChecked(true);
        break;
    }
    pinSimIndex = -1;
}
