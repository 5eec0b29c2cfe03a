#include "can/canlogcapturecontroller.h"

#include "can/waitcanbuslogsform.h"
#include "commands/cancommands.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

CanLogCaptureController::CanLogCaptureController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canLog")),
      ui(context.ui)
{
}

void CanLogCaptureController::wire()
{
    connect(ui->canBusLogsPushButton, &QPushButton::clicked, this, &CanLogCaptureController::start);
    reactions->addReaction({DEV_CAN_LOG_STARTED}, this, &CanLogCaptureController::onCaptureStarted);
    reactions->addReaction({DEV_CAN_LOG_ERROR}, this, &CanLogCaptureController::onCaptureFailed);
}

// A busy tracker is refused before a file is asked for. The dialog opens
// from the event loop and lets the status poll go on meanwhile, so the
// start line claims the link again.
void CanLogCaptureController::start()
{
    window->claimLink(LinkAction::CanLog, this,
                      [this] { QTimer::singleShot(0, this, &CanLogCaptureController::chooseFile); });
}

void CanLogCaptureController::chooseFile()
{
    QString folder = readSetting(QStringLiteral("App"), QStringLiteral("LogDirPath")).toString();
    const bool exists = !folder.isEmpty() && QDir(folder).exists();
    qDebug().noquote() << "LOG DIR: " + folder + " is exist: " + (exists ? "true" : "false") + "/C:12";
    if (!exists)
        folder.clear();
    const QString path = window->getSaveFileDlg(window, tr("Сохранить CAN лог"), folder,
                                                CanCommands::logFileName(Clock::now()), tr("LOG Files (*.log)"));
    if (path.isEmpty())
        return;
    writeSetting(QStringLiteral("App"), QStringLiteral("LogDirPath"), QFileInfo(path).absolutePath());
    // A file that cannot be written stops the capture before the tracker is
    // asked for anything.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Prompt::critical(window, tr("Ошибка"), tr("Не удалось открыть файл %1: %2").arg(path, probe.errorString()));
        return;
    }
    probe.close();
    window->claimLink(LinkAction::CanLog, this, [this, path] {
        capturePath = path;
        link->startWriteBinLogFile(path);
        link->liveCan().startLogCanBus();
    });
}

void CanLogCaptureController::onCaptureStarted(DevStates)
{
    if (waitDialog)
        return;
    waitDialog = new WaitCanBusLogsForm(window);
    connect(waitDialog.data(), &WaitCanBusLogsForm::stopCanBusLogs, this, &CanLogCaptureController::stop);
    connect(waitDialog.data(), &WaitCanBusLogsForm::getCanMsgCount, this,
            [this] { waitDialog->setCanMsgCount(link->linkCore().debugMessages()); });
    waitDialog->setModal(true);
    waitDialog->show();
}

// Stop: the tracker's debug output goes off (the last line of the file) and
// the file closes; the guard of the first CAN line ends with it.
void CanLogCaptureController::stop()
{
    link->liveCan().endCanLogGuard();
    closeCapture();
    link->exchangeEnded();
    if (!capturePath.isEmpty())
        window->showFileWritten(capturePath);
    capturePath.clear();
}

// Step of "CAN log": its end switches the tracker's log output off again.
void CanLogCaptureController::closeCapture()
{
    link->activateDebugMode(CanCommands::logStopLine());
    link->stopWriteBinLogFile();
}

// No CAN data came, or the tracker refused the start: the capture closes
// and the window returns to ready; the state's box says why.
void CanLogCaptureController::onCaptureFailed(DevStates)
{
    capturePath.clear();
    closeCapture();
    link->exchangeEnded();
    if (waitDialog)
        waitDialog->dismiss(); // gone without its cancel: nothing to stop
}
