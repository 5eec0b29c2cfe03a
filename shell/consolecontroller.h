#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/terminalpage.h"
#include "link/devstates.h"

#include <QList>
#include <QPointer>

#include <functional>

class ConsoleFeed;
class DebugForm;
class QAction;
class QCompleter;
class QMenu;
class QPoint;
class QTimer;

// The terminal console page: the exchange with the tracker as coloured
// lines, the command line with its history, the console's context menu
// (clear, save, raw exchange log with or without console output, word wrap,
// colouring, a command-list file) and the tracker's debug output switch.
class ConsoleController : public FeatureController
{
    Q_OBJECT

public:
    // The context actions, in the order the menu shows them.
    enum Action { Clear, Save, RawLog, SilentRawLog, WordWrap, Colour, SendList };

    explicit ConsoleController(const WindowContext &context);
    // Writes the command history back to its file.
    ~ConsoleController() override;

    void wire() override;
    void reset() override;

    // The tracker's debug output is on.
    bool debugMode() const { return debugOutputOn; }
    void setDebugMode(bool on) { debugOutputOn = on; }
    // Switches the tracker's debug output off in its turn on the link (the
    // row "debug output off"): no event loop waits for it. `then` runs once
    // the tracker has answered, its answer's time has passed or it was not
    // sent; at once while the output is off.
    void switchDebugOutputOff(std::function<void()> then = {});

    // Lines that arrived while another page was shown.
    int consoleLineCount() const { return lineCount; }
    QAction *action(Action which) const { return contextActions.value(which); }
    // The console's standard menu with the context actions before its first entry.
    QMenu *createConsoleMenu();
    // The debug-log form last opened (null once it is gone).
    DebugForm *debugForm() const;
    // A raw exchange log is being written.
    bool rawLogRunning() const { return rawLogConnected; }
    // The lines on their way into the console.
    const ConsoleFeed &feed() const { return *lines; }

public slots:
    void printToTerminal(const QString &html);
    void sendCommandLine();
    void clearConsole();
    void saveConsoleLog();
    void switchRawLog();
    void setWordWrap(bool on);
    void setColouring(bool on);
    void sendCommandList();
    void showConsoleMenu(const QPoint &pos);
    void openDebugForm();

signals:
    void sendTerminalCommand(QString command);

protected:
    void retranslate() override;

private:
    const PageView<TerminalPageWidgets, FrameWidgets> ui;

    void restoreCommandHistory();
    void saveCommandHistory();
    void createContextActions();
    bool leaveDebugMode();
    void scrollToLastLine(int page);
    void onDisconnected(DevStates state);
    void startRawLog();
    void stopRawLog();
    void debugOutputOffEnded();

    bool debugOutputOn = false;
    int lineCount = 0;
    bool rawLogConnected = false;
    ConsoleFeed *lines = nullptr;
    QCompleter *completer = nullptr;
    QList<QAction *> contextActions;
    QPointer<DebugForm> lastDebugForm;
    // What follows the switch-off of the debug output, and its bound.
    std::function<void()> afterDebugOff;
    QTimer *debugOffBound = nullptr;
};
