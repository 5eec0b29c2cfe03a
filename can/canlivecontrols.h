#pragma once

#include "services/caneditstate.h"
#include "shell/linkactions.h"

#include <QList>

#include <functional>

class MainWindow;
class QLabel;
class QObject;
class QWidget;

// The controls of one live CAN feature on its page, and how an edit state
// shows on them: the buttons, editors, picture and progress follow the
// feature's control table; a waiting state turns the main buttons off until
// its answer has come.
class CanControlsView
{
public:
    struct Widgets
    {
        QWidget *accept = nullptr; // none for the CAN base
        QWidget *discard = nullptr;
        QLabel *picture = nullptr;
        QList<QWidget *> editors;
    };

    CanControlsView(CanEditState::Feature feature, MainWindow *window, Widgets widgets);

    // Shows what `state` shows for the feature.
    void show(CanCurrentState state) { show(CanEditState::controls(feature, state)); }
    void show(const CanControls &controls);

private:
    CanEditState::Feature feature;
    MainWindow *window;
    Widgets widgets;
};

// A live CAN feature that keeps its own edit state: the state is stored,
// logged and shown on the feature's controls (CanControlsView).
class CanLiveControls
{
public:
    using Widgets = CanControlsView::Widgets;

    CanLiveControls(CanEditState::Feature feature, int interfaceNumber, MainWindow *window, Widgets widgets);

    CanCurrentState state() const { return machine.state(); }
    bool canRequest() const { return machine.canRequest(); }

    // Enters `state` and shows it.
    void enter(CanCurrentState state);
    // Applies `event`; false when it does not move the state from where it is.
    bool handle(CanEditState::Event event);

    // A set or a reset: the feature enters `waiting` (SETCURRENT_W or
    // DISCART_W) at once, so that nothing of it is edited meanwhile, and
    // `send` puts the request on the link through the action table, when the
    // link is free. When it cannot go (the link busy, the wait too long, the
    // tracker gone), the feature goes back to the state it left and
    // `notSent` runs. A read begun meanwhile ends the wait: nothing is sent.
    void request(CanCurrentState waiting, LinkAction action, QObject *owner, std::function<void()> send,
                 std::function<void()> notSent = {});

private:
    void show(const CanControls &controls);

    CanEditState machine;
    CanControlsView view;
    MainWindow *window;
};
