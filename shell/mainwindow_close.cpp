#include "shell/mainwindow.h"

#include "shell/consolecontroller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>

void MainWindow::addCloseGuard(QObject *owner, std::function<bool()> guard)
{
    closeGuards.append({owner, std::move(guard)});
}

void MainWindow::closeAppFromQml()
{
    if (!guardsAllow(closeGuards))
        return;
    waitEndReadStatus();
    QCoreApplication::quit();
}

// Every close request (the close button, the window manager, the task bar)
// comes here, so unsaved changes are asked about whichever way the user closes.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeInProgress) {
        event->ignore();
        return;
    }
    closeInProgress = true;
    if (!guardsAllow(closeGuards)) {
        closeInProgress = false;
        event->ignore();
        return;
    }
    waitEndReadStatus();

    qDebug().noquote() << "Close event received/C:16";
    emit closeDebugLog();
    console->switchDebugOutputOff(5000);
    emit aboutToClose();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *other : windows) {
        if (other != this && other->isVisible())
            other->close();
    }
    closeInProgress = false;
    event->accept();
}
