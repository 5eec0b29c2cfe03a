/*
 * Shows a CAN edit state as enabled flags, a picture and progress on the page. CanLiveControls
 * moves its state machine and passes the resulting controls to CanControlsView, which leaves alone
 * whatever is marked Keep. A request enters its waiting state first and claims the link second, so
 * the controls change before anything is sent.
 */
#include "can/canlivecontrols.h"

#include "shell/mainwindow.h"

#include <QDebug>
#include <QLabel>
#include <QPixmap>

namespace {

void apply(QWidget *widget, CanControls::Switch on)
{
    // A feature may lack a widget, such as the accept button, so null is skipped just like Keep.
    if (widget && on != CanControls::Switch::Keep)
        widget->setEnabled(on == CanControls::Switch::On);
}

} // namespace

CanControlsView::CanControlsView(CanEditState::Feature feature, MainWindow *window, Widgets widgets)
    : feature(feature), window(window), widgets(std::move(widgets))
{
}

CanLiveControls::CanLiveControls(CanEditState::Feature feature, int interfaceNumber, MainWindow *window,
                                 Widgets widgets)
    : machine(feature, interfaceNumber), view(feature, window, std::move(widgets)), window(window)
{
}

void CanLiveControls::enter(CanCurrentState state)
{
    show(machine.set(state));
}

bool CanLiveControls::handle(CanEditState::Event event)
{
    // An empty result means the event does not apply in the present state; nothing is logged or
    // redrawn.
    const std::optional<CanControls> controls = machine.handle(event);
    if (!controls)
        return false;
    show(*controls);
    return true;
}

void CanLiveControls::request(CanCurrentState waiting, LinkAction action, QObject *owner,
                              std::function<void()> send, std::function<void()> notSent)
{
    // Must be read before enter replaces it. Both callbacks capture this, so the object has to
    // exist when either runs.
    const CanCurrentState left = state();
    enter(waiting);
    window->claimLink(
        action, owner,
        [this, waiting, send = std::move(send)] {
            if (state() == waiting)
                send();
        },
        [this, waiting, left, notSent = std::move(notSent)] {
            // If the state has already moved on, the old one is not restored and notSent does not
            // run.
            if (state() != waiting)
                return;
            enter(left);
            if (notSent)
                notSent();
        });
}

void CanLiveControls::show(const CanControls &controls)
{
    // Callers move the machine before calling this, so the line describes the new state.
    qDebug().noquote() << machine.logLine();
    view.show(controls);
}

void CanControlsView::show(const CanControls &controls)
{
    apply(widgets.accept, controls.accept);
    apply(widgets.discard, controls.discard);
    for (QWidget *editor : qAsConst(widgets.editors))
        apply(editor, controls.editors);
    if (widgets.picture && controls.picture != CanControls::Picture::Keep) {
        const bool ok = controls.picture == CanControls::Picture::Ok;
        widgets.picture->setPixmap(QPixmap(ok ? QStringLiteral(":/pict/svg/green_booble.svg")
                                              : QStringLiteral(":/pict/svg/red_booble.svg")));
    }
    if (controls.progress != CanControls::Progress::Keep)
        window->setProgress(0, controls.progress == CanControls::Progress::Busy ? 0 : 1);
    // The answer's return to ready turns them on again.
    if (controls.busy)
        window->disableMainButtons();
}
