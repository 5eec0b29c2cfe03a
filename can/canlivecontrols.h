#pragma once

#include "can/caneditstate.h"

#include <QList>

class MainWindow;
class QLabel;
class QWidget;

// The controls of one live CAN feature on its page, and how its edit state
// shows on them: the state is stored and logged, the buttons, editors,
// picture and progress follow the feature's control table, and a waiting
// state first waits for the running status read and the link's outstanding
// answer (with the main buttons off), so that the caller's request goes out
// alone. The editors are disabled before the waits start.
class CanLiveControls
{
public:
    struct Widgets
    {
        QWidget *accept = nullptr; // none for the CAN base
        QWidget *discard = nullptr;
        QLabel *picture = nullptr;
        QList<QWidget *> editors;
    };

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
    MainWindow *window;
    Widgets widgets;
};
