/*
 * Runs speed detection, applying and discarding for the two CAN interfaces of the page. The
 * constructor fills one Bus record per interface, and wire routes clicks and link answers to
 * shared handlers by interface number. Applying and discarding take the same path: a question,
 * then request, which enters a waiting state and claims the link, then an answer handler that acts
 * only while that state still holds. The states live in the shared edits object, whose
 * stateChanged signal redraws the controls. Detection stays outside those states and uses its own
 * detecting flag and list of locked widgets.
 */
#include "can/caninterfacescontroller.h"

#include "can/canwidgets.h"
#include "services/caninterfaceedits.h"
#include "shell/configaccess.h"
#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

// In the initializer list config is the ConfigAccess parameter. In the other methods the same name
// is the CanConfig member, and the ConfigAccess is reached through configSource.
CanInterfacesController::CanInterfacesController(const WindowContext &context, ConfigAccess &config)
    : FeatureController(context, QStringLiteral("canInterfaces")),
      ui(context.ui),
      config(config),
      configSource(config),
      edits(config.canInterfaces())
{
    // Both interfaces get this same list, so what the state of one says about editors is applied
    // to the widgets of both.
    const QList<QWidget *> editors{ui->canModeComboBox,  ui->canSpeedComboBox,       ui->can1ModeComboBox,
                                   ui->can1SpeedComboBox, ui->canActivCheckBox,      ui->getCanSpeedPushButton,
                                   ui->can1ActivCheckBox, ui->getCan1SpeedPushButton, ui->rsToUsbButton};
    struct Widgets
    {
        const char *group;
        QComboBox *mode, *speed;
        QCheckBox *active;
        QPushButton *detect, *accept, *discard;
        QLabel *status;
    };
    // The position in this array is the interface number: it becomes the index into bus and the
    // number passed to edits, so the order must stay CAN0, CAN1.
    const Widgets widgets[] = {
        {"can", ui->canModeComboBox, ui->canSpeedComboBox, ui->canActivCheckBox, ui->getCanSpeedPushButton,
         ui->acceptCan0ParamsPushButton, ui->discartCan0ParamsPushButton, ui->canStatusLabel},
        {"can1", ui->can1ModeComboBox, ui->can1SpeedComboBox, ui->can1ActivCheckBox, ui->getCan1SpeedPushButton,
         ui->acceptCan1ParamsPushButton, ui->discartCan1ParamsPushButton, ui->can1StatusLabel},
    };
    for (int n = 0; n < 2; ++n) {
        const Widgets &w = widgets[n];
        Bus &b = bus[std::size_t(n)];
        b.number = n;
        // One name serves as the group and as the start of its field names: for "can1", field()
        // builds "can1_mode", "can1_speed" and "can1_activ".
        b.group = b.prefix = QLatin1String(w.group);
        b.mode = w.mode;
        b.speed = w.speed;
        b.active = w.active;
        b.detect = w.detect;
        b.controls = std::make_unique<CanControlsView>(CanEditState::Feature::Interface, window,
                                                       CanControlsView::Widgets{w.accept, w.discard, w.status, editors});
    }
    // No state has been shown on the controls yet, so the buttons stay off until a stateChanged
    // signal says otherwise.
    for (QWidget *button : {ui->acceptCan0ParamsPushButton, ui->discartCan0ParamsPushButton,
                            ui->acceptCan1ParamsPushButton, ui->discartCan1ParamsPushButton})
        button->setEnabled(false);
}

CanCurrentState CanInterfacesController::state(int interface) const
{
    return edits.state(interface);
}

can_params_t CanInterfacesController::confirmed(int interface) const
{
    return edits.inEffect(interface);
}

void CanInterfacesController::wire()
{

    // The link has a separate signal for each interface; the lambdas add the number so that one
    // handler serves both.
    connect(link, &DeviceInterface::setCanBaud, this, [this](const QString &baud) { detected(0, baud); });
    connect(link, &DeviceInterface::setCan1Baud, this, [this](const QString &baud) { detected(1, baud); });
    connect(link, &DeviceInterface::setCanBaudError, this, [this] { detectionFailed(0); });
    connect(link, &DeviceInterface::setCan1BaudError, this, [this] { detectionFailed(1); });
    // After the answer's handling: an answer that named no speed at all.
    connect(link, &DeviceInterface::answerComplete, this, &CanInterfacesController::detectionAnswered,
            Qt::QueuedConnection);
    connect(link, &DeviceInterface::can0CurrentParamsSet, this,
            [this](bool status, const can_params_t &params) { setAnswer(0, status, params); });
    connect(link, &DeviceInterface::can1CurrentParamsSet, this,
            [this](bool status, const can_params_t &params) { setAnswer(1, status, params); });
    connect(link, &DeviceInterface::can0CurrentParamsReset, this, [this](bool status) { resetAnswer(0, status); });
    connect(link, &DeviceInterface::can1CurrentParamsReset, this, [this](bool status) { resetAnswer(1, status); });

    // The redraw hangs on the signal and not on the calls in this class, so a state moved
    // elsewhere through edits reaches the page too.
    connect(&edits, &CanInterfaceEdits::stateChanged, this,
            [this](int interface, CanCurrentState state) { busOf(interface).controls->show(state); });
    // Before the window resets the page: its reset records no edit.
    reactions->addGate({DEV_DISCONNECTED, DEV_READ_CONFIG}, this, [this](DevStates) {
        edits.readStarted();
        return false;
    });
    connect(&configSource, &ConfigAccess::configurationRead, this, &CanInterfacesController::showUnmarked);

    // An edit of the mode, speed or active switch is the configuration form's
    // (the binding rows of "can" and "can1"): its rebuild keeps what the
    // tracker holds where a box cannot show it, marks, and moves the state.
    for (Bus &b : bus) {
        // The number is copied into the lambda, because b is a reference that belongs to this
        // loop.
        const int n = b.number;
        connect(b.detect, &QPushButton::clicked, this, [this, n] { detectBaud(n); });
    }
    connect(ui->acceptCan0ParamsPushButton, &QPushButton::clicked, this, [this] { apply(0); });
    connect(ui->acceptCan1ParamsPushButton, &QPushButton::clicked, this, [this] { apply(1); });
    connect(ui->discartCan0ParamsPushButton, &QPushButton::clicked, this, [this] { discard(0); });
    connect(ui->discartCan1ParamsPushButton, &QPushButton::clicked, this, [this] { discard(1); });
}

// Builds the parameters in the text form that setAnswer later compares with the answer: "1" or "0"
// for active, the item's data as a decimal number for mode, the visible text for speed. With no
// mode selected the empty data reads as "0".
can_params_t CanInterfacesController::shown(const Bus &b) const
{
    can_params_t params;
    params.active = b.active->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    params.mode = QString::number(b.mode->currentData().toInt());
    params.baud = b.speed->currentText();
    return params;
}

// The counterpart of shown: the same three values, taken from the configuration instead of the
// widgets. Discarding puts them on the page, and a confirmed reset records them as in effect.
can_params_t CanInterfacesController::stored(const Bus &b) const
{
    can_params_t params;
    params.active = config.read(b.group, field(b, "_activ"));
    params.mode = config.read(b.group, field(b, "_mode"));
    params.baud = config.read(b.group, field(b, "_speed"));
    return params;
}

// ---- Speed detection ----

// Off during a detection; back on afterwards only what was on before (the
// model may have no CAN1).
void CanInterfacesController::setDetectionControls(bool enabled)
{
    if (enabled) {
        // The list is emptied before the loop, so a second call to enable finds nothing to do. The
        // QPointer test skips a widget destroyed in the meantime.
        for (const QPointer<QWidget> &control : std::exchange(detectionLocked, {})) {
            if (control)
                control->setEnabled(true);
        }
        return;
    }
    for (QWidget *control : std::initializer_list<QWidget *>{ui->canGroupBox, ui->can1GroupBox, ui->rsToUsbButton}) {
        // isEnabledTo the parent asks whether the widget itself was turned off, ignoring a
        // disabled page around it. The contains test keeps a second detection from recording a
        // widget twice.
        if (control->isEnabledTo(control->parentWidget()) && !detectionLocked.contains(control)) {
            control->setEnabled(false);
            detectionLocked.append(control);
        }
    }
}

// The page is off from the click: nothing of it changes while the request
// waits for the link.
void CanInterfacesController::detectBaud(int interface)
{
    // A range of 0 to 0 shows the progress as busy; 0 to 1 ends that.
    window->setProgress(0, 0);
    setDetectionControls(false);
    window->claimLink(
        LinkAction::CanBaudDetect, this,
        [this, interface] {
            window->disableMainButtons();
            // Set only when the request really goes out. If the link cannot be claimed, the other
            // callback restores the page and no detection counts as running.
            busOf(interface).detecting = true;
            link->request(interface == 0 ? CMD_CANAUTOBAUD_READ : CMD_CANAUTOBAUD1_READ);
        },
        [this] {
            window->setProgress(0, 1);
            setDetectionControls(true);
        });
}

void CanInterfacesController::detected(int interface, const QString &baud)
{
    Bus &b = busOf(interface);
    // Cleared first, because detectionAnswered arrives later through a queued connection and would
    // report a failure if the flag were still set.
    b.detecting = false;
    window->setProgress(0, 1);
    setDetectionControls(true);
    // findText gives -1 for a speed the list lacks; the selection then stays as it was.
    const int index = b.speed->findText(baud);
    if (index >= 0)
        b.speed->setCurrentIndex(index);
    link->exchangeEnded();
}

void CanInterfacesController::detectionFailed(int interface)
{
    Bus &b = busOf(interface);
    // Cleared before the warning opens: if events are processed while it is shown, the queued
    // detectionAnswered must not fail the same detection again.
    b.detecting = false;
    window->setProgress(0, 1);
    Prompt::warning(window, tr("Автоопределение скорости CAN"),
                    tr("Не удалось определить скорость шины CAN%1, проверьте подключение к шине").arg(interface));
    setDetectionControls(true);
    link->exchangeEnded();
}

// An answer to the detection that named no speed and no failure ends it as
// a failed detection, so that the page never stays disabled.
void CanInterfacesController::detectionAnswered(quint16 commandId)
{
    // The command picks the interface, and an answer to any other command gives -1 and is ignored.
    // The two commands must match those sent by detectBaud.
    const int interface = commandId == CMD_CANAUTOBAUD_READ ? 0 : commandId == CMD_CANAUTOBAUD1_READ ? 1 : -1;
    if (interface >= 0 && busOf(interface).detecting)
        detectionFailed(interface);
}

// ---- Apply and discard ----

void CanInterfacesController::apply(int interface)
{
    // Checked before the question, so the user is not asked about a request the interface cannot
    // take now.
    if (!edits.canRequest(interface))
        return;
    Prompt::Request question;
    question.kind = Prompt::Kind::Question;
    question.title = QStringLiteral("CAN%1").arg(interface);
    question.text = tr("<p>Применить настройки CAN%1?</p><p><i>Настройки вступят в силу <b>сразу</b></i></p>")
                        .arg(interface);
    question.buttons = Prompt::Yes | Prompt::No;
    if (Prompt::ask(window, question) != Prompt::Yes)
        return;
    // Read once after the user agrees and captured by value, so a set that waits for the link
    // still sends what was confirmed.
    const can_params_t params = shown(busOf(interface));
    request(interface, CanCurrentState::SETCURRENT_W, LinkAction::CanSettings, [this, interface, params] {
        if (interface == 0)
            link->liveCan().setCurrentCan0Params(params);
        else
            link->liveCan().setCurrentCan1Params(params);
    });
}

// The interface waits from the click (its editors off) and the request goes
// when the link is free; when it cannot, the interface is as it was.
void CanInterfacesController::request(int interface, CanCurrentState waiting, LinkAction action,
                                      std::function<void()> send)
{
    // Remembered before the next line overwrites it; the refusal callback needs it to go back.
    const CanCurrentState left = edits.state(interface);
    edits.setState(interface, waiting);
    window->claimLink(
        action, this,
        [this, interface, waiting, send = std::move(send)] {
            // The state may have moved while the link was awaited, for example when a
            // configuration read began. The request is then dropped without being sent.
            if (edits.state(interface) == waiting)
                send();
        },
        [this, interface, waiting, left] {
            // The same test guards the way back, so that a newer state is not overwritten with the
            // remembered one.
            if (edits.state(interface) == waiting)
                edits.setState(interface, left);
        });
}

void CanInterfacesController::setAnswer(int interface, bool status, const can_params_t &params)
{
    if (edits.state(interface) != CanCurrentState::SETCURRENT_W)
        return; // a late answer after a new read began
    // A set counts as confirmed only if the status is good and all three texts equal the page.
    // With "500" on the page and "250" in the answer it fails, even with a good status.
    const can_params_t now = shown(busOf(interface));
    const bool mismatch =
        !status || now.active != params.active || now.mode != params.mode || now.baud != params.baud;
    if (mismatch) {
        edits.handle(interface, CanEditState::Event::SetFailed);
        Prompt::critical(window, QStringLiteral("CAN%1").arg(interface), tr("Ошибка установки текущих параметров"));
    } else {
        // Recorded before the event, so that a listener to the state change that calls confirmed()
        // already gets the new values.
        edits.setInEffect(interface, params);
        edits.handle(interface, CanEditState::Event::SetConfirmed);
    }
    link->exchangeEnded();
}

void CanInterfacesController::discard(int interface)
{
    if (!edits.canRequest(interface))
        return;
    Prompt::Request question;
    question.kind = Prompt::Kind::Question;
    question.title = QStringLiteral("CAN%1").arg(interface);
    question.text = tr("<p>Сбросить настройки CAN%1 к состоянию рабочей конфигурации?</p><p><i>Настройки вступят "
                       "в силу <b>сразу</b></i></p>")
                        .arg(interface);
    question.buttons = Prompt::Yes | Prompt::No;
    if (Prompt::ask(window, question) != Prompt::Yes)
        return;
    // The page is overwritten only inside the send callback: a reset that never gets the link
    // leaves the user's values where they were.
    request(interface, CanCurrentState::DISCART_W, LinkAction::CanSettings, [this, interface] {
        // The stored values back on the page as the reset goes out.
        Bus &b = busOf(interface);
        const can_params_t values = stored(b);
        b.mode->setCurrentIndex(indexOfNumber(b.mode, values.mode.toUInt()));
        // A stored speed missing from the list gives index -1, which clears the selection instead
        // of showing a wrong speed.
        b.speed->setCurrentIndex(b.speed->findText(values.baud));
        b.active->setChecked(values.active == QLatin1String("1"));
        if (interface == 0)
            link->liveCan().resetCurrentCan0Params();
        else
            link->liveCan().resetCurrentCan1Params();
    });
}

void CanInterfacesController::resetAnswer(int interface, bool status)
{
    // Only an interface still waiting for its reset takes the answer; one that comes after the
    // state has moved on changes nothing.
    if (edits.state(interface) != CanCurrentState::DISCART_W)
        return;
    if (status) {
        // The answer carries no parameters, so the stored configuration is taken as what now runs.
        // As in setAnswer, it is recorded before the event.
        edits.setInEffect(interface, stored(busOf(interface)));
        edits.handle(interface, CanEditState::Event::ResetConfirmed);
    } else {
        Prompt::critical(window, QStringLiteral("CAN%1").arg(interface), tr("Ошибка сброса текущих настроек"));
        edits.handle(interface, CanEditState::Event::ResetFailed);
    }
    link->exchangeEnded();
}

// ---- The configuration groups can and can1 ----

// ---- Configuration read ----

// The states are moved by the configuration (DISCART once the read is on the
// page); a whole read also shows the page unmarked, but a value the page
// cannot show (a speed the list lacks) stays drawn as held.
void CanInterfacesController::showUnmarked()
{
    for (Bus &b : bus) {
        // These are the three widgets that hold configuration values; the detect button holds
        // none.
        for (QWidget *widget : std::initializer_list<QWidget *>{b.mode, b.speed, b.active})
            configSource.showUnedited(widget);
    }
}
