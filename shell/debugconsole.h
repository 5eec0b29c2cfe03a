#pragma once

#include "shell/consolefeed.h"

#include <QObject>

class QPlainTextEdit;

// Clears the debug console when Delete is pressed in it; the key is consumed,
// every other event passes on unchanged.
class ClearConsoleDelPressedEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void clearConsole();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Lines the debug console keeps; older ones are dropped. The console page
// keeps as many.
constexpr int debugConsoleMaxBlocks = consoleMaxLines;

// The debug console of "-console": a read-only top-level text window with a
// Copy / Clear log menu and the Delete-key filter installed (*filter gets it).
// Neither has a parent; the caller decides when they go.
QPlainTextEdit *createDebugConsole(ClearConsoleDelPressedEventFilter **filter);

namespace Logging {
// The console that receives the coloured log lines; null removes it. Lines
// from other threads reach it through its own thread's event loop.
void setDebugConsole(QPlainTextEdit *console);
} // namespace Logging
