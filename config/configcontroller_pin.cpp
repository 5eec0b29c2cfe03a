// The PIN codes of the two SIM cards: switched on or off at the tracker at
// once, outside the configuration write.
#include "config/configcontroller.h"

#include "config/setuppinform.h"
#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"

#include <QCheckBox>

namespace {

// The null for any other index is the range check for this file: usePin and cancelSetPin both test
// it before they touch a box.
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

// Reads the box after the user has toggled it, so isChecked() is the wanted state, not the
// tracker's. Switching on goes through the dialog, whose setPin signal reaches the link directly;
// switching off is asked about first.
void ConfigController::usePin(int sim)
{
    QCheckBox *box = pinBox(ui, sim);
    if (!box)
        return;
    if (box->isChecked()) {
        pinSimIndex = sim;
        auto *dialog = new SetupPinForm(window, sim);
        connect(dialog, &SetupPinForm::setPin, link, &DeviceInterface::setPin);
        connect(dialog, &SetupPinForm::cancelSetPin, this, &ConfigController::cancelSetPin);
        dialog->show();
        window->waitEndReadStatus();
        return;
    }
    const QString question = sim == 0 ? tr("Отключить PIN на SIM0?") : tr("Отключить PIN на SIM1?");
    if (Prompt::question(window, tr("Отключение PIN"), question) != Prompt::Yes) {
        // The click has already cleared the box, so a refusal must put the tick back. Nothing was
        // sent and pinSimIndex is untouched.
        box->setChecked(true);
        return;
    }
    window->waitEndReadStatus();
    pinSimIndex = sim;
    link->desablePin(static_cast<uchar>(sim));
}

// Undoes what usePin did before the dialog was answered: the tick, the pending SIM index (-1
// stands for none) and the waiting state of the window.
void ConfigController::cancelSetPin(uchar sim)
{
    if (QCheckBox *box = pinBox(ui, sim))
        box->setChecked(false);
    pinSimIndex = -1;
    window->setGlobalState(DEV_READY);
}

void ConfigController::enablePinCode(const QString &pinCode, uchar sim)
{
    pinSimIndex = sim;
    window->waitEndReadStatus();
    // The functor runs in the thread link lives in, possibly after this method has returned, hence
    // the captures by value.
    QMetaObject::invokeMethod(link, [link = link, pinCode, sim] { link->setPin(pinCode, sim); });
}

void ConfigController::disablePinCode(uchar sim)
{
    pinSimIndex = sim;
    window->waitEndReadStatus();
    link->desablePin(sim);
}
