#include "files/tachodddcontroller.h"

#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "files/dddname.h"
#include "services/fsrequestrouter.h"
#include "files/selectfileform.h"
#include "commands/deviceinterface.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {

const QString kDddFolder = QStringLiteral("/flash/tacho/");

// The file holds exactly these bytes (read back after saving).
bool savedIntact(const QString &path, const QByteArray &data, QString *error)
{
    *error = FileWrite::save(path, data);
    if (!error->isEmpty())
        return false;
    QFile check(path);
    if (check.open(QIODevice::ReadOnly) && check.readAll() == data)
        return true;
    *error = check.error() != QFileDevice::NoError ? check.errorString() : QStringLiteral("the file read back differs");
    return false;
}

} // namespace

TachoDddController::TachoDddController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("dddFiles")), ui(context.ui), fileSystem(fileSystem)
{
}

void TachoDddController::wire()
{
    connect(ui->sendDddToServerPushButton, &QPushButton::clicked, this, &TachoDddController::sendToServer);
    connect(ui->saveDddToPcPushButton, &QPushButton::clicked, this, &TachoDddController::saveToPc);

    reactions->addGate({DEV_DDD_OK}, this, &TachoDddController::loginForList);
    reactions->addReaction({DEV_DDD_OK, DEV_DDD_ERROR}, this, &TachoDddController::onCardRead);
    reactions->addReaction({DEV_FILE_READ_ERROR, DEV_READ_ERROR, DEV_DISCONNECTED}, this,
                           &TachoDddController::onReadFailed);

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::DddFiles, this, [this] { return listAfterLogin(); });
    fileSystem.addStep(Event::FileRead, Waiter::DddFiles, this, [this] { return fileRead(); });
    fileSystem.addStep(Event::FileRemoved, Waiter::DddFiles, this, [this] { return fileRemoved(); });
    fileSystem.addNamesStep(Waiter::DddFiles, this, [this](const QStringList &names) {
        if (saving)
            namesListed(names);
    });
}

void TachoDddController::setButtonsEnabled(bool enabled)
{
    ui->sendDddToServerPushButton->setEnabled(enabled);
    ui->saveDddToPcPushButton->setEnabled(enabled);
}

void TachoDddController::sendToServer()
{
    const QVariant server = ui->dddServerComboBox->currentData();
    readCard(ui->dddSlotComboBox->currentIndex() + 1, server.isValid() ? server.toInt() : 0, false);
}

void TachoDddController::saveToPc()
{
    // No server: the tracker keeps the file in its folder.
    readCard(ui->dddSlotComboBox->currentIndex() + 1, -1, true);
}

void TachoDddController::readCard(int slot, int server, bool save)
{
    setButtonsEnabled(false);
    window->claimLink(
        LinkAction::TachographFile, this,
        [this, slot, server, save] {
            saving = save;
            window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow),
                                        [this] { return tr("Чтение DDD файла из тахографа..."); });
            link->getDddFile(slot, server);
            window->setProgress(0, 0);
            if (saving)
                window->disableMainButtons();
        },
        [this] { setButtonsEnabled(true); });
}

// The card is read into the tracker's folder: the list needs the file system.
// Step of "tachograph file": the login, on the card read's answer.
bool TachoDddController::loginForList(DevStates)
{
    if (!saving)
        return false;
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow), [this] { return tr("Чтение списка DDD файлов..."); });
    window->setProgress(0, 0);
    if (!fileSystem.authDevFs()) // the card or camera answer holds the link
        endOperation();
    return true;
}

void TachoDddController::onCardRead(DevStates state)
{
    window->setProgress(0, 1);
    if (state == DEV_DDD_OK)
        Prompt::information(window, tr("Информация"), tr("DDD файл успешно отправлен"));
    saving = false;
    setButtonsEnabled(true);
}

// A failed read or a lost link ends the operation; the state's row tells why.
// Step of "tachograph file": its end logs out.
void TachoDddController::onReadFailed(DevStates state)
{
    if (!saving)
        return;
    saving = false;
    fileData.clear();
    if (fileChooser)
        fileChooser->dismiss();
    if (state != DEV_DISCONNECTED)
        fileSystem.logout();
    window->setProgress(0, 1);
    setButtonsEnabled(true);
}

// Step of "tachograph file": the list, on the login's answer.
bool TachoDddController::listAfterLogin()
{
    if (!saving)
        return false;
    link->getDirectoryList(kDddFolder);
    return true;
}

void TachoDddController::namesListed(const QStringList &names)
{
    window->setProgress(0, 1);
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Green), QString());
    SelectFileForm::offer(fileChooser, names, window, this,
                          {[this](const QString &name) { readFile(name); },
                           [this](const QString &name) { removeFile(name); }, [this] { endOperation(); }});
}

// Step of "tachograph file": the file, from the chooser of the list.
void TachoDddController::readFile(const QString &name)
{
    fileData.clear();
    fileName = name;
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow), [this] { return tr("Чтение DDD файла из терминала..."); });
    FileTransfer::of(*link).getFileProperties(kDddFolder + name, QString(), 0, &fileData);
}

// Step of "tachograph file": from the chooser of the list.
void TachoDddController::removeFile(const QString &name)
{
    FileTransfer::of(*link).removeFile(kDddFolder, name);
}

bool TachoDddController::fileRead()
{
    if (!saving)
        return false;
    saveFile();
    return true;
}

// Saved and read back intact: the tracker's copy goes. Otherwise it stays.
void TachoDddController::saveFile()
{
    const QString lastFolder = settingValue(QStringLiteral("App"), QStringLiteral("DddDirPath")).toString();
    const QString startFolder = QDir(lastFolder).exists() ? lastFolder : QString();
    const QString path = window->getSaveFileDlg(window, tr("Сохранить DDD файл"), startFolder,
                                                DddName::proposal(fileData, fileName),
                                                QStringLiteral("DDD Files (*.ddd)"));
    if (path.isEmpty()) {
        endOperation();
        return;
    }
    QString error;
    if (!savedIntact(path, fileData, &error)) {
        Prompt::critical(window, tr("Ошибка"),
                         tr("Не удалось сохранить DDD файл ") + path + QStringLiteral(" (") + error + QLatin1Char(')')
                             + tr(". Файл оставлен в терминале."));
        endOperation();
        return;
    }
    writeSetting(QStringLiteral("App"), QStringLiteral("DddDirPath"), QFileInfo(path).absolutePath());
    window->showFileWritten(path);
    fileData.clear();
    setButtonsEnabled(true);
    // The link was left idle while the user chose the file.
    window->claimLink(LinkAction::TachographFile, this, [this, name = fileName] { removeFile(name); },
                      [this] { endOperation(); });
    fileName.clear();
}

// A removal: the open chooser gets the list again, else the operation ends.
// Step of "tachograph file": on the removal's answer.
bool TachoDddController::fileRemoved()
{
    if (!saving)
        return false;
    if (fileChooser)
        link->getDirectoryList(kDddFolder);
    else
        endOperation();
    return true;
}

// Step of "tachograph file": its end logs out.
void TachoDddController::endOperation()
{
    if (fileChooser)
        fileChooser->dismiss();
    saving = false;
    fileData.clear();
    fileName.clear();
    fileSystem.logout();
    window->setProgress(0, 1);
    setButtonsEnabled(true);
    link->exchangeEnded();
}
