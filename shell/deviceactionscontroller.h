#pragma once

#include "shell/eraseform.h"
#include "shell/reloadform.h"

#include <QObject>
#include <QPointer>
#include <QString>

class MainWindow;
class QAbstractSlider;
class QCheckBox;

// The device control actions of the window: restart (with the wait for the
// tracker to come back), memory erase, the extra packet, the outputs, the
// interface converter and the value tooltips of the voice sliders. It wires
// itself to the form and the link with typed connections when it is made.
class DeviceActionsController : public QObject
{
    Q_OBJECT

public:
    explicit DeviceActionsController(MainWindow &window);

    ReloadForm *openReloadForm() const { return reloadForm; }
    EraseForm *openEraseForm() const { return eraseForm; }

public slots:
    void reloadDevice();
    void reloadConfirm();
    void rebootComplite();
    void eraseMemory();
    void extraSendPack();
    void setOutputState(const QString &outputState, int outNum);
    void switchToInterfaceConverter();

    // For the QML pages: the same without the dialogs.
    void rebootDevice();
    void eraseMem(const QString &type);

private:
    void wire();
    void outputStateChanged(QCheckBox *box, bool checked);
    void showSliderValue(QAbstractSlider *slider, const QString &text);
    // Polling goes on after a dialog was cancelled.
    void resumeStatusPolling();
    void keepConsoleForConverter();

    MainWindow &window;
    QPointer<ReloadForm> reloadForm;
    QPointer<EraseForm> eraseForm;
};
