/*
 * Builds the debug console window and connects the logger to it. Log lines reach the window
 * through a sink function that Logging holds, so the window can be deleted while the sink is still
 * set. Clearing works from the menu and from the Delete key, which an event filter turns into a
 * signal.
 */
#include "shell/debugconsole.h"

#include "core/logging.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>

bool ClearConsoleDelPressedEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        emit clearConsole();
        // True stops the event here, so the text widget does not see the key.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QPlainTextEdit *createDebugConsole(ClearConsoleDelPressedEventFilter **filter)
{
    auto *console = new QPlainTextEdit;
    console->setWindowTitle(QStringLiteral("Orvik7XX Configurator Debug Console"));
    console->setGeometry(50, 50, 680, 340);
    console->setReadOnly(true);
    // The oldest lines go: a tracker that talks for hours must not fill the memory.
    console->setMaximumBlockCount(debugConsoleMaxBlocks);
    console->setStyleSheet(QStringLiteral(
        "font-size: 13px; font-family: \"Courier New\"; background-color: rgb(0, 0, 0);"));

    // The text after the tab only names the key; the Delete filter does the work.
    console->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(console, &QWidget::customContextMenuRequested, console, [console] {
        QMenu menu;
        menu.addAction(QStringLiteral("Copy\tCtrl+C"), console, &QPlainTextEdit::copy);
        menu.addAction(QStringLiteral("Clear log\tDel"), console, &QPlainTextEdit::clear);
        menu.exec(QCursor::pos());
    });

    // The filter has no parent, so deleting the console does not delete it; the caller can receive
    // it through the pointer, which may be null.
    auto *deleteFilter = new ClearConsoleDelPressedEventFilter;
    console->installEventFilter(deleteFilter);
    QObject::connect(deleteFilter, &ClearConsoleDelPressedEventFilter::clearConsole, console,
                     &QPlainTextEdit::clear);
    if (filter)
        *filter = deleteFilter;
    return console;
}

void Logging::setDebugConsole(QPlainTextEdit *console)
{
    if (!console) {
        setConsoleSink({});
        return;
    }
    // The sink keeps a guarded pointer, which turns null when the console is deleted; later lines
    // are then dropped.
    const QPointer<QPlainTextEdit> target(console);
    setConsoleSink([target](const QString &html) {
        if (!target)
            return;
        // Lines logged on the console's own thread appear at once, without waiting for the event
        // loop.
        if (QThread::currentThread() == target->thread()) {
            target->appendHtml(html);
            return;
        }
        // The widget belongs to the GUI thread; a deleted console drops the call.
        QMetaObject::invokeMethod(
            target.data(), [target, html] {
                if (target)
                    target->appendHtml(html);
            },
            Qt::QueuedConnection);
    });
}
