/*
 * Turns mouse events on the window into drags, creates the shortcuts and sets which command
 * buttons are enabled or shown. The constructor connects the title bar buttons and installs the
 * frame as the window's event filter, so eventFilter() sees presses, moves and releases before the
 * window does. Those three share the press point and the drag flag. shortcut() has nothing to
 * return until createShortcuts() has run, and the refresh button methods work through one
 * remembered flag.
 */
#include "shell/windowframe.h"

#include "shell/eventfilters.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// Height of the title strip in which the window is dragged.
constexpr int TitleStripHeight = 64;

struct ShortcutEntry
{
    WindowShortcut which;
    const char *keys;
    const char *name;
};

// createShortcuts() appends one shortcut per row in this order, and shortcut() uses the same index
// for the row and the list entry. Rows may be moved or added freely as long as the list is filled
// from this table alone.
const ShortcutEntry kShortcuts[] = {
    {WindowShortcut::Accept, "Ctrl+W", "acceptShortcut"},
    {WindowShortcut::Reset, "Ctrl+R", "resetShortcut"},
    {WindowShortcut::Save, "Ctrl+S", "saveShortcut"},
    {WindowShortcut::Open, "Ctrl+O", "openShortcut"},
    {WindowShortcut::FilesRow, "Ctrl+Alt+T", "filesRowShortcut"},
    {WindowShortcut::TestFill, "Ctrl+Alt+R", "testFillShortcut"},
    {WindowShortcut::ServiceRow, "Ctrl+Alt+S", "serviceRowShortcut"},
    {WindowShortcut::FactoryExport, "Ctrl+Alt+E", "factoryExportShortcut"},
};

} // namespace

WindowFrame::WindowFrame(MainWindowForm *form, QWidget *window)
    : QObject(window), ui(form), window(window)
{
    connect(ui->closeMainWindow, &QPushButton::clicked, window, &QWidget::close);
    connect(ui->minimizeButton, &QPushButton::clicked, window, &QWidget::showMinimized);
    window->installEventFilter(this);
}

void WindowFrame::installHoverWatcher()
{
    auto *hover = new ToolButtonHoverWatcher(window);
    // The casts give the braced list the single element type it needs, as the buttons may be of
    // different classes.
    for (QWidget *button : {static_cast<QWidget *>(ui->remCfgButton), static_cast<QWidget *>(ui->btCfgButton),
                            static_cast<QWidget *>(ui->openFileButton), static_cast<QWidget *>(ui->saveFileButton),
                            static_cast<QWidget *>(ui->readConfigButton),
                            static_cast<QWidget *>(ui->writeConfigButton),
                            static_cast<QWidget *>(ui->refreshButton), static_cast<QWidget *>(ui->aboutButton),
                            static_cast<QWidget *>(ui->helpButton), static_cast<QWidget *>(ui->checkUpdatesButton),
                            static_cast<QWidget *>(ui->statusCalcButton),
                            static_cast<QWidget *>(ui->pawnEditorButton),
                            static_cast<QWidget *>(ui->canSchematicButton),
                            static_cast<QWidget *>(ui->extraSendButton), static_cast<QWidget *>(ui->updateFwButton),
                            static_cast<QWidget *>(ui->eraseMemButton), static_cast<QWidget *>(ui->restartButton),
                            static_cast<QWidget *>(ui->logo_button)})
        button->installEventFilter(hover);
}

void WindowFrame::createShortcuts()
{
    for (const ShortcutEntry &entry : kShortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(entry.keys)), window);
        shortcut->setObjectName(QLatin1String(entry.name));
        shortcut->setContext(Qt::WindowShortcut);
        shortcuts.append(shortcut);
    }
    // Nothing is connected yet.
    for (QPushButton *button : {ui->saveFileButton, ui->readConfigButton, ui->writeConfigButton, ui->restartButton,
                                ui->eraseMemButton, ui->updateFwButton, ui->extraSendButton})
        button->setEnabled(false);
}

QShortcut *WindowFrame::shortcut(WindowShortcut which) const
{
    // The size of the list bounds the loop, not that of the table, so a call before
    // createShortcuts() gives null.
    for (int i = 0; i < shortcuts.size(); ++i) {
        if (kShortcuts[i].which == which)
            return shortcuts.at(i);
    }
    return nullptr;
}

void WindowFrame::disableMainButtons()
{
    for (QWidget *control : {static_cast<QWidget *>(ui->readConfigButton), static_cast<QWidget *>(ui->restartButton),
                             static_cast<QWidget *>(ui->extraSendButton), static_cast<QWidget *>(ui->saveFileButton),
                             static_cast<QWidget *>(ui->refreshButton), static_cast<QWidget *>(ui->terminalMenu),
                             static_cast<QWidget *>(ui->eraseMemButton), static_cast<QWidget *>(ui->updateFwButton)})
        control->setEnabled(false);
}

void WindowFrame::setRefreshButtonHidden(bool hidden)
{
    // The wish is kept apart from the widget's own visibility, so restoreRefreshButton() can apply
    // it later, whatever has shown or hidden the button since.
    refreshButtonHidden = hidden;
    ui->refreshButton->setHidden(hidden);
}

void WindowFrame::showRefreshButton()
{
    refreshButtonHidden = false;
    ui->refreshButton->show();
}

void WindowFrame::restoreRefreshButton()
{
    ui->refreshButton->setHidden(refreshButtonHidden);
}

void WindowFrame::setLinkButtonConnected(QPushButton *button, bool connected, const QString &icon)
{
    button->setProperty("isConnected", connected);
    button->setIcon(QIcon(icon));
}

// The frameless window is dragged by its title strip. A press elsewhere
// stops dragging until the left button has been released once. The window
// handles every mouse event as well.
bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        // Positions are relative to the window, so y from 0 to 63 is the strip. Another button
        // pressed inside the strip also takes the else branch, and it is a left release that lifts
        // the stop.
        if (press->button() == Qt::LeftButton && press->pos().y() < TitleStripHeight) {
            dragPosX = press->pos().x();
            dragPosY = press->pos().y();
        } else {
            dragEnabled = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        // A move event reports held buttons in buttons(), not in button(). With the window at x
        // 100, the press at 40 and the pointer now at 55, the window goes to 100 + 55 - 40 = 115.
        // The pointer is then over 40 again, so the stored press point stays valid for the next
        // move.
        if (dragEnabled && move->pos().y() < TitleStripHeight && (move->buttons() & Qt::LeftButton))
            window->move(window->x() + move->pos().x() - dragPosX, window->y() + move->pos().y() - dragPosY);
        break;
    }
    case QEvent::MouseButtonRelease:
        // Where the release happens does not matter; a left release outside the strip allows
        // dragging again too.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            dragEnabled = true;
        break;
    default:
        break;
    }
    return false;
}
