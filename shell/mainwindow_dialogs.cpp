/*
 * Asks the user for file paths, and holds a command back while the link is occupied. Opening and
 * saving share one helper, which blocks its caller in a local event loop until the dialog
 * finishes. The two waits cover different occupants of the link: one a running status read, judged
 * by globalState, the other an answer the link still awaits. Each wait is bounded in time, and
 * their results mean different things.
 */
#include "shell/mainwindow.h"

#include "commands/deviceinterface.h"
#include "shell/filedialogs.h"
#include "shell/signalwait.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileDialog>

namespace {

const char kDialogStyle[] = "QDialog {background-color: rgb(213, 219, 228);}";

// Runs a non-native file dialog modally in a local event loop; the chosen
// path, or empty text when it was cancelled.
QString runFileDialog(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                      const QString &filter, QFileDialog::AcceptMode mode, QString *selectedFilter)
{
    QFileDialog dialog(parent, caption);
    // Set before the other properties, as Qt expects of dialog options; a native dialog would also
    // ignore the style sheet below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!dirPath.isEmpty())
        dialog.setDirectory(dirPath);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    dialog.setAcceptDrops(false);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    dialog.setStyleSheet(QLatin1String(kDialogStyle));
    dialog.setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    // finished comes for accepting, cancelling and closing alike, so the loop ends whichever way
    // the user leaves the dialog.
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();

    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Reached only with a path chosen: after a cancel the caller's filter text keeps its old
    // value.
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

// States in which no status read can be running.
bool statusReadCannotRun(DevStates state)
{
    switch (state) {
    case DEV_DISCONNECTED: case DEV_CONNECTED: case DEV_READ_CONFIG:
    case DEV_WRITE_CONFIG: case DEV_READ_ERROR: case DEV_WRITE_ERROR: case DEV_NOT_RESPOND:
    case DEV_AUTH_ERROR: case DEV_RELOAD: case DEV_PASS_CHANGE_OK: case DEV_PASS_CHANGE_ERROR:
    case DEV_FILE_READ_END: case DEV_FILE_WRITE_END: case DEV_FILE_READ_ERROR: case DEV_FILE_WRITE_ERROR:
    case DEV_APP_UPDATE: case DEV_FS_LOGIN_OK: case DEV_REMOTE_NOT_REGISTERED: case DEV_REMOTE_BUSY:
    case DEV_REMOTE_SERVER_UNAVAILABLE: case DEV_REMOTE_EXCHANGE_ERROR: case DEV_REMCFG_ENABLE_OK:
    case DEV_REMCFG_ENABLE_ERROR: case DEV_REMCFG_DISABLE_OK: case DEV_REMCFG_DISABLE_ERROR:
    case DEV_HISTORY_READ: case DEV_BT_DISCONNECTED: case DEV_SCRIPT_WRITE_END: case DEV_FILE_REMOVED:
        return true;
    // States not listed count as possibly reading, so the caller holds the poll for them.
    default:
        return false;
    }
}

} // namespace

QString MainWindow::getOpenFileDlg(QWidget *parent, QString caption, QString dirPath, QString fileName,
                                   QString filter)
{
    return runFileDialog(parent, caption, dirPath, fileName, filter, QFileDialog::AcceptOpen, nullptr);
}

QString MainWindow::getSaveFileDlg(QWidget *parent, QString caption, QString dirPath, QString fileName,
                                   QString filter, QString *chosenFilter)
{
    // Kept locally because the suffix step needs the filter even when the caller passes no
    // chosenFilter. After a cancel it is still empty.
    QString selected;
    const QString path =
        runFileDialog(parent, caption, dirPath, fileName, filter, QFileDialog::AcceptSave, &selected);
    if (chosenFilter)
        *chosenFilter = selected;
    return FileDialogs::withFilterSuffix(path, selected);
}

// True means a command may go out. Polling is held before the wait, so that no new status read
// follows the one ending; in DEV_READY the hold is released at once. The result rests on the state
// afterwards, not on whether the signal came: a timed-out wait still succeeds if the state has
// left DEV_READ_STATUS.
bool MainWindow::waitEndReadStatus()
{
    qDebug().noquote() << "Current state" << int(globalState);
    if (statusReadCannotRun(globalState))
        return true;
    emit pollingHeld(true);
    if (globalState != DEV_READY) {
        qDebug().noquote() << "Wait end read status.../C:14";
        waitForSignal(this, &MainWindow::readyStatus, deviceInterface->isRemoteMode() ? 25000 : 5000);
    }
    emit pollingHeld(false);
    // A status request still unanswered: a command now would cross its answer.
    const bool ended = globalState != DEV_READ_STATUS;
    if (!ended) {
        qWarning().noquote() << "Status read did not end: command not sent/C:12";
        displayDeviceStatus(2, [this] { return tr("Терминал занят: команда не отправлена"); });
    }
    return ended;
}

// Returns whether an answer was awaited on entry, not whether it arrived. The bound covers every
// send plus a margin: with a write timeout of 1000 and a request count of 2 it is 1000 * 3 + 1000
// = 4000.
bool MainWindow::waitDevNoWaitAnswerState()
{
    const bool waiting = deviceInterface->getDeviceWaitAnswerState();
    if (waiting) {
        qDebug().noquote() << "Wait end device answer timeout.../C:14";
        // The link's answer time-out (with its resends) normally ends the
        // wait; the bound only guards against a link that never reports.
        const int bound =
            deviceInterface->linkCore().writeTimeout() * (deviceInterface->linkCore().requestCount() + 1) + 1000;
        waitForSignal(deviceInterface, &DeviceInterface::deviceAnswerWaitCancel, bound);
    }
    return waiting;
}
