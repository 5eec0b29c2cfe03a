/*
 * Turns a click on a use-PIN box into a request to the tracker and puts the box back when the
 * request is given up, not sent or refused. usePin() goes through the dialog or the question to
 * enablePinCode() or disablePinCode(), which claim the link before sending. The claimed step
 * stores the SIM in pinSimIndex, and onResult() reads it to name the SIM and find its box, so the
 * index must stay untouched until the answer arrives.
 */
#include "config/simpinswitch.h"

#include "commands/deviceinterface.h"
#include "config/configcontroller.h"
#include "config/setuppinform.h"
#include "core/prompt.h"
#include "shell/mainwindow.h"

#include <QCheckBox>

// The texts stay in the controller's translation context.

namespace {

// Null for every number but 0 and 1, the idle -1 included, so callers test the result before using
// it.
QCheckBox *pinBox(const PageView<SimPageWidgets> &ui, int sim)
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
    // The click has already changed the box, so its state is what the user now wants.
    if (box->isChecked()) {
        pinSimIndex = sim;
        auto *dialog = new SetupPinForm(window, sim);
        connect(dialog, &SetupPinForm::setPin, this, &SimPinSwitch::enablePinCode);
        connect(dialog, &SetupPinForm::cancelSetPin, this, &SimPinSwitch::cancelSetPin);
        dialog->show();
        return;
    }
    const QString question = sim == 0 ? ConfigController::tr("Отключить PIN на SIM0?") : ConfigController::tr("Отключить PIN на SIM1?");
    if (Prompt::question(window, ConfigController::tr("Отключение PIN"), question) != Prompt::Yes) {
        // The PIN stays on, so the tick returns; setChecked() emits no clicked(), so this does not
        // count as another click.
        box->setChecked(true);
        return;
    }
    disablePinCode(static_cast<uchar>(sim));
}

void SimPinSwitch::cancelSetPin(uchar sim)
{
    if (QCheckBox *box = pinBox(ui, sim))
        box->setChecked(false);
    pinSimIndex = -1;
    link->exchangeEnded();
}

// Not sent, the box shows the SIM card's PIN as it was.
void SimPinSwitch::enablePinCode(const QString &pinCode, uchar sim)
{
    window->claimLink(
        LinkAction::SimPin, this,
        [this, pinCode, sim] {
            // Stored here as well as in usePin(), because this method can also be called without
            // the dialog. The captures are copies, so they stay valid if the step runs after the
            // method has returned.
            pinSimIndex = sim;
            link->setPin(pinCode, sim);
        },
        [this, sim] { showPinState(sim, false); });
}

void SimPinSwitch::disablePinCode(uchar sim)
{
    // The fallback is the reverse of the one for enabling: a switch-off that was not sent leaves
    // the PIN on, so the box is ticked.
    window->claimLink(
        LinkAction::SimPin, this,
        [this, sim] {
            pinSimIndex = sim;
            link->desablePin(sim);
        },
        [this, sim] { showPinState(sim, true); });
}

void SimPinSwitch::showPinState(int sim, bool on)
{
    if (QCheckBox *box = pinBox(ui, sim))
        box->setChecked(on);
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
    // Every state but the three above is reported as a failed switch-off, so only PIN results may
    // be passed in.
    default:
        Prompt::critical(window, title, ConfigController::tr("Ошибка отключения PIN на SIM") + sim);
        if (box)
            box->setChecked(true);
        break;
    }
    pinSimIndex = -1;
}
