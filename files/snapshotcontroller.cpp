#include "files/snapshotcontroller.h"

#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "services/fsnames.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>

namespace {

using LinkStateDisplay::Light;

} // namespace

SnapshotController::SnapshotController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("snapshots")), ui(context.ui), fileSystem(fileSystem)
{
    snapshotDirectory = settingValue(QStringLiteral("Device"), QStringLiteral("SnapshotDirectory")).toString();
}

void SnapshotController::wire()
{
    connect(link, &DeviceInterface::setSnapshotFilePath, this, &SnapshotController::snapshotPathReported);
    connect(ui->sendSnapToServerPushButton, &QPushButton::clicked, this, &SnapshotController::sendToRecipient);
    connect(ui->getSnapShotPushButton, &QPushButton::clicked, this, &SnapshotController::fetchOrAbort);

    reactions->addGate({DEV_SNAPSHOT_OK}, this, &SnapshotController::loginForRead);
    reactions->addReaction({DEV_SNAPSHOT_OK, DEV_SNAPSHOT_ERROR}, this, &SnapshotController::onSnapshotDone);
    reactions->addReaction({DEV_FILE_READ_ERROR, DEV_READ_ERROR, DEV_DISCONNECTED}, this,
                           &SnapshotController::onReadFailed);

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::Snapshots, this, [this] { return readAfterLogin(); });
    fileSystem.addStep(Event::FileRead, Waiter::Snapshots, this, [this] { return fileRead(); });
    fileSystem.addStep(Event::FileRemoved, Waiter::Snapshots, this, [this] { return fileRemoved(); });
    fileSystem.addNamesStep(Waiter::Snapshots, this, [this](const QStringList &names) {
        if (fetching)
            namesListed(names);
    });
}

int SnapshotController::comboValue(const QVariant &data) const
{
    bool number = false;
    const int value = data.toInt(&number);
    return number ? value : 0;
}

void SnapshotController::restoreButtons()
{
    ui->sendSnapToServerPushButton->setEnabled(true);
    ui->getSnapShotPushButton->setEnabled(true);
    ui->getSnapShotPushButton->setText(tr("Получить снимок"));
}

// The form's retranslation shows "Получить снимок" also while a fetch runs.
void SnapshotController::retranslate()
{
    ui->getSnapShotPushButton->setText(fetching ? tr("Прервать") : tr("Получить снимок"));
}

void SnapshotController::sendToRecipient()
{
    ui->sendSnapToServerPushButton->setEnabled(false);
    ui->getSnapShotPushButton->setEnabled(false);
    const int recipient = comboValue(ui->camServerComboBox->currentData());
    const int channel = comboValue(ui->camChanelComboBox->currentData());
    window->claimLink(
        LinkAction::CameraSnapshot, this,
        [this, recipient, channel] {
            window->displayDeviceStatus(uchar(Light::Yellow), [this, recipient] {
                return recipient == -1 ? tr("Сохранение фотографии в терминале") : tr("Отправка фотографии на сервер");
            });
            link->getSnapShot(recipient, channel);
            window->setProgress(0, 0);
        },
        [this] { restoreButtons(); });
}

void SnapshotController::fetchOrAbort()
{
    if (fetching) {
        abortFetch();
        return;
    }
    fetching = true;
    snapshotPath.clear();
    ui->sendSnapToServerPushButton->setEnabled(false);
    ui->getSnapShotPushButton->setText(tr("Прервать"));
    window->claimLink(
        LinkAction::CameraSnapshot, this,
        [this, channel = comboValue(ui->camChanelComboBox->currentData())] {
            if (!fetching)
                return; // "Прервать" while it waited for the link
            window->displayDeviceStatus(uchar(Light::Yellow), [this] { return tr("Получение фотографии с камеры"); });
            link->getSnapShot(-1, channel);
            window->setProgress(0, 0);
        },
        [this] {
            fetching = false;
            restoreButtons();
        });
}

// Step of "camera snapshot": its end logs out.
void SnapshotController::abortFetch()
{
    // "Прервать" while the chooser is open closes it: a pick would find no
    // operation to continue.
    if (fileChooser)
        fileChooser->dismiss();
    fetching = false;
    fileSystem.logout();
    window->setProgress(0, 1);
    restoreButtons();
}

// Only the snapshot being fetched takes the reported path: a picture sent to
// the tracker's memory by "Передать или сохранить" stays there.
void SnapshotController::snapshotPathReported(const QString &path)
{
    if (fetching)
        snapshotPath = path;
}

// Step of "camera snapshot": the login, on the snapshot's answer.
bool SnapshotController::loginForRead(DevStates)
{
    if (!fetching)
        return false;
    window->displayDeviceStatus(uchar(Light::Yellow), [this] { return tr("Чтение списка фотографий..."); });
    window->setProgress(0, 0);
    if (!fileSystem.authDevFs()) // the card or camera answer holds the link
        abortFetch();
    return true;
}

void SnapshotController::onSnapshotDone(DevStates state)
{
    window->setProgress(0, 1);
    if (state == DEV_SNAPSHOT_OK) {
        Prompt::information(window, tr("Информация"), tr("Фотография успешно отправлена"));
        restoreButtons();
    } else {
        abortFetch();
    }
}

// A failed read or a lost link ends the operation; the state's row tells why.
void SnapshotController::onReadFailed(DevStates state)
{
    if (!fetching)
        return;
    if (fileChooser)
        fileChooser->dismiss();
    if (state == DEV_DISCONNECTED) {
        fetching = false;
        restoreButtons();
        return;
    }
    abortFetch();
}

// Step of "camera snapshot": the list, on the login's answer.
bool SnapshotController::readAfterLogin()
{
    if (!fetching)
        return false;
    if (!snapshotPath.isEmpty())
        readPath(snapshotPath);
    else
        link->getDirectoryList(snapshotDirectory);
    return true;
}

void SnapshotController::namesListed(const QStringList &names)
{
    window->setProgress(0, 1);
    window->displayDeviceStatus(uchar(Light::Green), QString());
    SelectFileForm::offer(fileChooser, names, window, this,
                          {[this](const QString &name) { readFile(name); },
                           [this](const QString &name) { removeFile(name); }, [this] { abortFetch(); }});
}

void SnapshotController::readFile(const QString &name)
{
    readPath(snapshotDirectory + name);
}

// Step of "camera snapshot": the picture, from the chooser of the list.
void SnapshotController::readPath(const QString &path)
{
    snapshotData.clear();
    snapshotFileName = path.section(QLatin1Char('/'), -1);
    window->displayDeviceStatus(uchar(Light::Yellow), [this] { return tr("Чтение фотографии из терминала..."); });
    FileTransfer::of(*link).getFileProperties(path, QString(), 0, &snapshotData);
}

// Step of "camera snapshot": from the chooser of the list.
void SnapshotController::removeFile(const QString &name)
{
    FileTransfer::of(*link).removeFile(snapshotDirectory, name);
}

bool SnapshotController::fileRead()
{
    if (!fetching)
        return false;
    viewSnapshot();
    return true;
}

// A readable picture is shown and goes from the tracker; one that is no
// JPEG stays there, and the user is told.
// Step of "camera snapshot": on the picture read.
void SnapshotController::viewSnapshot()
{
    QPixmap picture;
    if (!picture.loadFromData(snapshotData, "JPG")) {
        Prompt::critical(window, tr("Ошибка"),
                         tr("Снимок ") + snapshotFileName + tr(" не читается как JPEG; он оставлен в терминале."));
        abortFetch();
        link->exchangeEnded();
        return;
    }
    lastViewer = new SnapshotViewer(window);
    connect(lastViewer, &SnapshotViewer::saveSnapshotOnPc, this, &SnapshotController::saveOnPc);
    lastViewer->setSnapshot(picture);
    lastViewer->show();

    if (!snapshotPath.isEmpty()) {
        const int slash = snapshotPath.lastIndexOf(QLatin1Char('/'));
        FileTransfer::of(*link).removeFile(snapshotPath.left(slash + 1), snapshotPath.mid(slash + 1));
    } else {
        removeFile(snapshotFileName);
    }
    snapshotPath.clear();
    ui->sendSnapToServerPushButton->setEnabled(true);
    ui->getSnapShotPushButton->setText(tr("Получить снимок"));
}

// A removal: the open chooser gets the list again, else the operation ends.
// Step of "camera snapshot": on the removal's answer.
bool SnapshotController::fileRemoved()
{
    if (!fetching)
        return false;
    if (fileChooser) {
        link->getDirectoryList(snapshotDirectory);
    } else {
        fetching = false;
        fileSystem.logout();
        restoreButtons();
        link->exchangeEnded();
    }
    return true;
}

void SnapshotController::saveOnPc()
{
    const QString lastFolder = settingValue(QStringLiteral("App"), QStringLiteral("SnapDirPath")).toString();
    const QString startFolder = QDir(lastFolder).exists() ? lastFolder : QString();
    const QString path = window->getSaveFileDlg(window, tr("Сохранить JPEG файл"), startFolder,
                                                FsNames::safeFileName(snapshotFileName),
                                                QStringLiteral("JPEG Files (*.jpg)"));
    if (path.isEmpty() || snapshotData.isEmpty())
        return;
    const QString problem = FileWrite::save(path, snapshotData);
    if (!problem.isEmpty()) {
        Prompt::critical(window, tr("Ошибка"), tr("Не удалось сохранить снимок в ") + path + QStringLiteral(": ") + problem);
        return;
    }
    writeSetting(QStringLiteral("App"), QStringLiteral("SnapDirPath"), QFileInfo(path).absolutePath());
    window->showFileWritten(path);
}
