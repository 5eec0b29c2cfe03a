/*
 * Creates the window's shortcuts, switches its command buttons off and lets the user drag the
 * frameless window. The shortcuts come from one table, and a lookup pairs each created object with
 * its table row by position. Dragging runs through three mouse handlers that share the grip point
 * and dragEnabled: the press records the point, the move shifts the window by the distance from
 * it, and the release allows dragging again.
 */
#include "shell/mainwindow.h"

#include "form/mainwindowform.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Height of the title strip in which the window is dragged.
constexpr int TitleStripHeight = 64;

struct ShortcutEntry
{
    // The key that shortcut() searches for.
    MainWindow::Shortcut which;
    const char *keys;
    const char *name;
};

// The window's keyboard shortcuts; the feature that owns each connects it.
const ShortcutEntry kShortcuts[] = {
    {MainWindow::Shortcut::Accept, "Ctrl+W", "acceptShortcut"},
    {MainWindow::Shortcut::Reset, "Ctrl+R", "resetShortcut"},
    {MainWindow::Shortcut::Save, "Ctrl+S", "saveShortcut"},
    {MainWindow::Shortcut::Open, "Ctrl+O", "openShortcut"},
    {MainWindow::Shortcut::FilesRow, "Ctrl+Alt+T", "filesRowShortcut"},
    {MainWindow::Shortcut::TestFill, "Ctrl+Alt+R", "testFillShortcut"},
    {MainWindow::Shortcut::ServiceRow, "Ctrl+Alt+S", "serviceRowShortcut"},
    {MainWindow::Shortcut::FactoryExport, "Ctrl+Alt+E", "factoryExportShortcut"},
};

} // namespace

// Must run once: shortcuts has to stay parallel to kShortcuts, and a second run would append
// entries beyond the table's end.
void MainWindow::createToolButtons()
{
    for (const ShortcutEntry &entry : kShortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(entry.keys)), this);
        shortcut->setObjectName(QLatin1String(entry.name));
        shortcut->setContext(Qt::WindowShortcut);
        shortcuts.append(shortcut);
    }
    // Nothing is connected yet.
    for (QPushButton *button : {ui->saveFileButton, ui->readConfigButton, ui->writeConfigButton, ui->restartButton,
                                ui->eraseMemButton, ui->updateFwButton, ui->extraSendButton})
        button->setEnabled(false);
}

QShortcut *MainWindow::shortcut(Shortcut which) const
{
    // Bounded by the created list, so a call before createToolButtons() gets null.
    for (int i = 0; i < shortcuts.size(); ++i) {
        if (kShortcuts[i].which == which)
            return shortcuts.at(i);
    }
    return nullptr;
}

void MainWindow::disableMainButtons()
{
    // Wider than the set disabled at creation in that it takes in the navigation list and the
    // refresh button; writeConfigButton is left as it is. The casts give the braced list one
    // element type.
    for (QWidget *control : {static_cast<QWidget *>(ui->readConfigButton), static_cast<QWidget *>(ui->restartButton),
                             static_cast<QWidget *>(ui->extraSendButton), static_cast<QWidget *>(ui->saveFileButton),
                             static_cast<QWidget *>(ui->refreshButton), static_cast<QWidget *>(ui->terminalMenu),
                             static_cast<QWidget *>(ui->eraseMemButton), static_cast<QWidget *>(ui->updateFwButton)})
        control->setEnabled(false);
}

void MainWindow::hideRefreshButton(bool hide)
{
    refreshButtonHidden = hide;
    ui->refreshButton->setHidden(hide);
}

// The frameless window is dragged by its title strip. A press elsewhere
// stops dragging until the left button has been released once.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() < TitleStripHeight) {
        // Relative to the window, and kept unchanged for the whole drag.
        dragPosX = event->pos().x();
        dragPosY = event->pos().y();
    } else {
        // Also taken for another button pressed inside the strip.
        dragEnabled = false;
    }
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    // With the window at x 100, gripped at 20 and the cursor now at 35, it moves to 100 + 35 - 20
    // = 115, which puts the cursor back over the grip point. The drag pauses while the cursor is
    // below the strip.
    if (dragEnabled && event->pos().y() < TitleStripHeight && (event->buttons() & Qt::LeftButton))
        move(x() + event->pos().x() - dragPosX, y() + event->pos().y() - dragPosY);
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragEnabled = true;
    QMainWindow::mouseReleaseEvent(event);
}
