#include "shell/mainwindow.h"

#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "core/prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

void MainWindow::on_closeMainWindow_clicked()
{
    close();
}

MainWindow::CloseDecision MainWindow::decideClose()
{
    if (reportInProgress)
        waitForSignal(this, SIGNAL(generateReportFinished()), 30000);

    if (pawnEditorForm && pawnEditorForm->metaObject()->indexOfMethod("closeAllTabs()") >= 0) {
        bool allClosed = true;
        QMetaObject::invokeMethod(pawnEditorForm, "closeAllTabs", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, allClosed));
        if (!allClosed)
            return CloseDecision::Stay;
    }

    if (changedConfig.isEmpty() || globalState != DEV_READY)
        return CloseDecision::Close;
    const auto answer =
        Prompt::question(this, tr("Предупреждение"),
                         tr("Имеются не записанные в терминал изменения.\nЗаписать изменения в терминал?"),
                         Prompt::Yes | Prompt::No | Prompt::Cancel);
    if (answer == Prompt::No)
        return CloseDecision::Close;
    if (answer != Prompt::Yes)
        return CloseDecision::Stay;
    // Written first; the restart that ends the write ends the program.
    statusTimer->stop();
    closing = true;
    callFeature("uploadExtCanBaseBeforeWriteCfg");
    emit startWriteConfiguration(&changedConfig);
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
    if (terminalDebugMode) {
        emit sendTerminalCommand(QStringLiteral("SYSLOG LEVEL=ALL,F"));
        waitForSignal(deviceInterface, SIGNAL(syslogCmdRecv()), 5000);
    }
    emit fsLogout();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *other : windows) {
        if (other != this && other->isVisible())
            other->close();
    }
    closeInProgress = false;
    event->accept();
}
