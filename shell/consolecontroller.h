#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QList>

class QAction;
class QCompleter;

// The terminal console page: the command line with its history, the
// tracker's debug output switch, the console's context menu.
class ConsoleController : public FeatureController
{
    Q_OBJECT

public:
    explicit ConsoleController(const WindowContext &context);
    // Writes the command history back to its file.
    ~ConsoleController() override;

    void wire() override;
    void reset() override;

    // The tracker's debug output is on.
    bool debugMode() const { return debugOutputOn; }
    void setDebugMode(bool on) { debugOutputOn = on; }
    // Switches the tracker's debug output off and waits for the tracker to
    // confirm, at most timeoutMs; nothing happens while it is off.
    void switchDebugOutputOff(int timeoutMs);

signals:
    void sendTerminalCommand(QString command);

private:
    void restoreCommandHistory();
    void saveCommandHistory();
    void createContextActions();
    bool leaveDebugMode();
    void scrollToLastLine(int page);
    void onDisconnected(DevStates state);

    bool debugOutputOn = false;
    int lineCount = 0;
    QCompleter *completer = nullptr;
    QList<QAction *> contextActions;
};
