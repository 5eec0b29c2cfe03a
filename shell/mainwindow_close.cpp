#include "shell/mainwindow.h"

#include "config/configcontroller.h"
#include "core/prompt.h"
#include "files/filesystemcontroller.h"
#include "fuel/tankcalibrationcontroller.h"
#include "monitor/statuspollcontroller.h"
#include "scripts/scriptcontroller.h"
#include "shell/consolecontroller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>

void MainWindow::on_closeMainWindow_clicked()
{
    close();
}

MainWindow::CloseDecision MainWindow::decideClose()
{
    tankCalibration->waitForReport();
    if (!scripts->editorAllowsClose())
        return CloseDecision::Stay;

    if (!config->hasChanges() || globalState != DEV_READY)
        return CloseDecision::Close;
    const auto answer =
        Prompt::question(this, tr("Предупреждение"),
                         tr("Имеются не записанные в терминал изменения.\nЗаписать изменения в терминал?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return CloseDecision::Close;
    if (answer != QMessageBox::Yes)
        return CloseDecision::Stay;
    // Written first; the restart that ends the write ends the program.
    statusPoll->stop();
    closing = true;
    config->writeChanges();
    return CloseDecision::WriteFirst;
}

void MainWindow::closeAppFromQml()
{
    if (decideClose() != CloseDecision::Close)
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
    const CloseDecision decision = decideClose();
    if (decision != CloseDecision::Close) {
        closeInProgress = false;
        event->ignore();
        return;
    }
    waitEndReadStatus();

    qDebug().noquote() << "Close event received/C:16";
    emit closeDebugLog();
    console->switchDebugOutputOff(5000);
    fileSystem->logOut();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *other : windows) {
        if (other != this && other->isVisible())
            other->close();
    }
    closeInProgress = false;
    event->accept();
}
