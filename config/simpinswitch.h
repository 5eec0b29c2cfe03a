#pragma once

#include "link/devstates.h"

#include "form/pageview.h"
#include "form/pagewidgets/simpage.h"

#include <QObject>
#include <QString>

class DeviceInterface;
class MainWindow;
class MainWindowForm;

// The PIN codes of the two SIM cards, switched on or off at the tracker at
// once, outside the configuration write: the use-PIN boxes of the SIM page
// (a PIN asked for, or the switch-off confirmed), the same operations
// without dialog or question, and the tracker's answer, which names the SIM
// of the operation in progress and corrects only that SIM's box.
class SimPinSwitch : public QObject
{
    Q_OBJECT

public:
    SimPinSwitch(MainWindow *window, MainWindowForm *ui, DeviceInterface *link, QObject *parent);

    // The SIM (0 or 1) of the operation in progress, -1 when none.
    int sim() const { return pinSimIndex; }
    void setSim(int sim) { pinSimIndex = sim; }

    // A click on the use-PIN box of a SIM: asks for a PIN, or confirms the switch-off.
    void usePin(int sim);
    // The PIN dialog was given up: the box unchecked, the status polling free again.
    void cancelSetPin(uchar sim);
    // The same operations without dialog or question.
    void enablePinCode(const QString &pinCode, uchar sim);
    void disablePinCode(uchar sim);
    void showPinState(int sim, bool on);
    // The tracker's answer to a PIN set or switch-off.
    void onResult(DevStates state);

private:
    MainWindow *const window;
    const PageView<SimPageWidgets> ui;
    DeviceInterface *const link;
    int pinSimIndex = -1;
};
