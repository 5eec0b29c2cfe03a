#pragma once

#include "services/caneditstate.h"

#include <QList>

class MainWindow;
class QLabel;
class QWidget;

// The controls of one live CAN feature on its page, and how an edit state
// shows on them: the buttons, editors, picture and progress follow the
// feature's control table, and a waiting state first waits for the running
// status read and the link's outstanding answer (with the main buttons off),
// so that the caller's request goes out alone. The editors are disabled
// before the waits start.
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

    // Enters `state` and shows it; a waiting state returns after the waits.
    void enter(CanCurrentState state);
    // Applies `event`; false when it does not move the state from where it is.
    bool handle(CanEditState::Event event);

private:
    void show(const CanControls &controls);

    CanEditState machine;
    CanControlsView view;
};
