#include "config/configcontroller.h"

#include "catalogue/db_worker.h"
#include "commands/commandid.h"
#include "config/configfile.h"
#include "config/configform.h"
#include "config/netlisteditor.h"
#include "core/clock.h"
#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "core/version.h"
#include "shell/filenotice.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "shell/offthread.h"
#include "services/statusmask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

// Configuration files: the open and save buttons, the documents-folder copy.
// A file is checked whole (config/configfile.h) before anything of the
// window changes; a save writes nothing until its document is complete.

namespace {

// How long a save waits for the autorun script read from the tracker.
constexpr int kScriptReadMs = 5000;

const QLatin1String kDirGroup("App");
const QLatin1String kDirKey("CfgDirPath");

QString lastFolder()
{
    const QString folder = readSetting(kDirGroup, kDirKey).toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void rememberFolder(const QString &filePath)
{
    writeSetting(kDirGroup, kDirKey, QFileInfo(filePath).absolutePath());
}

// The file holds APN and Wi-Fi passwords: only the user reads it. The old
// file stays until the new one is complete.
bool writeOwnerOnly(const QString &path, const QByteArray &bytes, QString *error)
{
    *error = FileWrite::save(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return error->isEmpty();
}

QString field(const QJsonObject &document, const char *group, const char *name)
{
    return document.value(QLatin1String(group)).toObject().value(QLatin1String(name)).toString();
}

} // namespace

void ConfigController::wireFiles()
{
    connect(ui->openFileButton, &QPushButton::pressed, this, &ConfigController::openFileSlot);
    connect(ui->saveFileButton, &QPushButton::pressed, this, &ConfigController::saveFileSlot);
    connect(window, &MainWindow::aboutToClose, this, [this] { windowClosing = true; });

    // Remote configuration a file switches on waits for the answer to the
    // file's password change, then for the ready state that follows it (the
    // box of the answer has closed). A refused change leaves the factory
    // password in place, and the offer then says so.
    using Offer = RemoteConfigOffer;
    reactions->addReaction({DEV_PASS_CHANGE_OK, DEV_PASS_CHANGE_ERROR}, this, [this](DevStates) {
        if (remoteConfigOffer == Offer::AfterPassword)
            remoteConfigOffer = Offer::WhenReady;
    });
    reactions->addReaction({DEV_READY}, this, [this](DevStates) {
        if (remoteConfigOffer != Offer::WhenReady)
            return;
        remoteConfigOffer = Offer::None;
        // Once the ready state is shown whole, outside its handling.
        QTimer::singleShot(0, this, [this] { offerRemoteConfig(); });
    });
    reactions->addReaction({DEV_DISCONNECTED, DEV_READ_CONFIG, DEV_READ_ERROR, DEV_NOT_RESPOND, DEV_AUTH_ERROR,
                            DEV_WRITE_ERROR},
                           this, [this](DevStates) {
        if (remoteConfigOffer != Offer::None)
            qWarning().noquote() << "Remote configuration of the file not switched on: the tracker has gone/C:12";
        remoteConfigOffer = Offer::None;
    });
}

FileOpenGate::Verdict ConfigController::fileTarget() const
{
    FileOpenGate::Input input;
    input.exchange = window->runningExchange();
    input.trackerConnected = link->isDeviceConnected();
    input.trackerReady = trackerShown();
    input.ownExchange = writeStep != WriteStep::None || remoteConfigOffer != RemoteConfigOffer::None;
    return FileOpenGate::decide(input);
}

void ConfigController::refuseFileWhileBusy()
{
    qWarning().noquote() << QStringLiteral("Configuration file not opened: the tracker is busy (state %1)/C:12")
                                .arg(int(window->state()));
    Prompt::warning(window, tr("Ошибка открытия файла"),
                    tr("Терминал занят: идёт обмен с терминалом (чтение или запись конфигурации, передача "
                       "файла). Файл конфигурации не открыт: откройте его, когда обмен закончится."));
}

void ConfigController::openFileSlot()
{
    const QString path = window->getOpenFileDlg(window, tr("Открыть конфигурационный файл"), lastFolder(), QString(),
                                                QStringLiteral("Config Files (*.json *.xml);;All Files (*)"));
    openConfFile(path);
}

bool ConfigController::openConfFile(QString filePath)
{
    qDebug().noquote() << "Configuration file path: " + filePath;
    // Nothing of a file goes in while the tracker is in the middle of an
    // exchange: its password change would cross the exchange's answers.
    if (fileTarget() == FileOpenGate::Verdict::Busy) {
        refuseFileWhileBusy();
        return false;
    }
    // The read owns the file: it may end after the window.
    auto file = std::make_shared<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Error open file: " + file->errorString() + QStringLiteral("/C:12");
        return false;
    }
    qDebug().noquote() << "Open cfg file OK";
    if (filePath.endsWith(QLatin1String(".xml")))
        qDebug().noquote() << "Config in XML format, converting.../C:15";
    if (readingFile) {
        qWarning().noquote() << "Configuration file not opened: another one is being read/C:12";
        return false;
    }
    // Read and checked off the window's thread: a file as large as allowed
    // takes seconds. One byte more than allowed is enough to refuse a larger
    // file. The rest goes on once the read has ended.
    readingFile = true;
    const QString fileName = QFileInfo(filePath).fileName();
    OffThread::run(
        this,
        [file, fileName] {
            const QByteArray bytes = file->read(ConfigFile::kMaxBytes + 1);
            file->close();
            return ConfigFile::parse(bytes, fileName, AppVersion::version);
        },
        [this, filePath](const ConfigFile::Parsed &parsed) {
            readingFile = false;
            emit configFileOpened(filePath, applyFile(filePath, parsed));
        });
    return true;
}

// A file read and checked: what the window does with it, now that the
// tracker may have gone on to another exchange meanwhile.
bool ConfigController::applyFile(const QString &filePath, const ConfigFile::Parsed &parsed)
{
    if (windowClosing) {
        qWarning().noquote() << "Configuration file not applied: the window closes/C:12";
        return false;
    }
    if (!parsed.ok()) {
        qWarning().noquote() << "Configuration file refused: " + parsed.reason + QStringLiteral("/C:12");
        QString text = tr("Файл не является файлом конфигурации или поврежден");
        if (!parsed.limitText.isEmpty())
            text += QLatin1Char('\n') + parsed.limitText;
        Prompt::critical(window, tr("Ошибка открытия файла"), text);
        return false;
    }
    if (fileTarget() == FileOpenGate::Verdict::Busy) {
        refuseFileWhileBusy();
        return false;
    }

    // The file replaces what the pages show: edits not written go only when
    // the user says so.
    if (!discardChanges())
        return false;
    const QJsonObject &loaded = parsed.document;
    switch (fileTarget()) {
    case FileOpenGate::Verdict::Tracker:
        if (!applyConnected(loaded))
            return false;
        break;
    case FileOpenGate::Verdict::Offline:
        applyOffline(loaded);
        break;
    case FileOpenGate::Verdict::Busy:
        refuseFileWhileBusy();
        return false;
    }
    afterFileApplied(loaded);
    rememberFolder(filePath);
    return true;
}

// With a tracker connected the file only refills the pages: change tracking
// turns what differs from the tracker into the changed set.
bool ConfigController::applyConnected(const QJsonObject &loaded)
{
    const QString fileModel = field(loaded, "dev_info", "device");
    const QString trackerModel = document.readValue(QStringLiteral("dev_info"), QStringLiteral("device"));
    if (fileModel != trackerModel) {
        Prompt::Request warning;
        warning.kind = Prompt::Kind::Warning;
        warning.title = tr("Предупреждение");
        warning.text = tr("Внимание, попытка загрузки конфигурации от ") + fileModel + tr(" в терминал ") + trackerModel
                       + tr(" может привести к некорректной работе.\nПродолжить загрузку конфигурации?");
        warning.buttons = Prompt::Buttons(Prompt::Yes) | Prompt::No;
        if (Prompt::ask(window, warning) != Prompt::Yes)
            return false;
        // The question let everything else go on meanwhile.
        if (fileTarget() != FileOpenGate::Verdict::Tracker) {
            refuseFileWhileBusy();
            return false;
        }
    }
    fill(loaded);
    // The script goes up before the configuration when it is written.
    if (loaded.contains(ConfigFile::kScriptKey))
        document.changedSetObject()->insert(ConfigFile::kScriptKey, loaded.value(ConfigFile::kScriptKey));
    emit fileShown(loaded, true);
    // The remote configuration is offered once the tracker holds the file's
    // password, never against the one it leaves.
    const bool remoteConfig = fileSwitchesRemoteConfigOn(loaded);
    if (!offerFilePassword(ConfigFile::filePassword(loaded), remoteConfig) && remoteConfig)
        offerRemoteConfig();
    return true;
}

// With no tracker the file becomes the working copy, the pages set up for its model.
void ConfigController::applyOffline(const QJsonObject &loaded)
{
    setTracking(false);
    window->clearLabels();
    fill(loaded);
    document.setWorking(loaded);
    emit fileShown(loaded, false);
    ui->passLine->setText(ConfigFile::filePassword(loaded));
    offlineFile = true;
}

// The password a file carries, when it is not the one in use: the rules of
// a new password apply, then the user decides. The change has the link's
// answer time-out; its answer or the time-out sets the state shown. True
// when the user wants the change; it goes once the link is free, and the
// remote configuration is offered after it (`thenRemoteConfig`).
bool ConfigController::offerFilePassword(const QString &password, bool thenRemoteConfig)
{
    if (password.isEmpty() || password == link->devPassword() || !newPasswordAllowed(password))
        return false;
    const QString question = tr("В загруженной конфигурации имеется пароль отличающийся от текущего пароля "
                                "терминала, обновить пароль в терминале?");
    if (Prompt::question(window, tr("Изменение пароля"), question) != Prompt::Yes)
        return false;
    sendNewPassword(
        password,
        [this, password, thenRemoteConfig] {
            ui->passLine->setText(password);
            if (thenRemoteConfig)
                remoteConfigOffer = RemoteConfigOffer::AfterPassword;
        },
        [this, thenRemoteConfig] {
            qWarning().noquote() << "Password of the file not sent: the tracker is busy/C:12";
            Prompt::warning(window, tr("Изменение пароля"), tr("Терминал занят: пароль терминала не изменён."));
            if (thenRemoteConfig)
                offerRemoteConfig();
        });
    return true;
}

bool ConfigController::fileSwitchesRemoteConfigOn(const QJsonObject &loaded) const
{
    return field(loaded, "remote_config", "param") == QLatin1String("1")
           && document.readValue(QStringLiteral("remote_config"), QStringLiteral("param")) == QLatin1String("0");
}

// Remote configuration is never switched on while the tracker keeps its
// factory password; otherwise the user decides.
void ConfigController::offerRemoteConfig()
{
    if (fileTarget() != FileOpenGate::Verdict::Tracker) {
        qWarning().noquote() << "Remote configuration of the file not offered: the tracker is busy/C:12";
        return;
    }
    if (link->devPassword() == DeviceInterface::factoryPassword()) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("В загруженной конфигурации имеется активированный параметр \"Постоянное соединение\" для "
                           "удалённого конфигурирования,но так как пароль терминала имеет значение по умолчанию в "
                           "целях безопасности параметр не будет активирован"));
        return;
    }
    const QString question = tr("В загруженной конфигурации имеется активированный параметр \"Постоянное "
                                "соединение\" для удалённого конфигурирования, активировать его в терминале?");
    if (Prompt::question(window, tr("Удалённое конфигурирование"), question) != Prompt::Yes)
        return;
    window->claimLink(
        LinkAction::RemoteConfigSwitch, this,
        [this] {
            link->setupRemoteConfig(true);
            emit setupRemoteConfig(true);
        },
        [this] {
            qWarning().noquote() << "Remote configuration not switched on: the tracker is busy/C:12";
            Prompt::warning(window, tr("Удалённое конфигурирование"),
                            tr("Терминал занят: удалённое конфигурирование не включено."));
        });
}

// Both ways: the external CAN base program the file names, the status masks,
// the network lists; then the file may be saved again.
void ConfigController::afterFileApplied(const QJsonObject &loaded)
{
    const QJsonObject canBase = loaded.value(QStringLiteral("ext_can_base_config")).toObject();
    if (modelSetup.model().fmtVer >= 1 && loaded.contains(QStringLiteral("ext_can_base_config"))) {
        QComboBox *programs = ui->extCanBaseIdComboBox;
        bool ok = false;
        const int id = canBase.value(QStringLiteral("config_id")).toString().toInt(&ok);
        int index = -1;
        for (int i = 0; ok && index < 0 && i < programs->count(); ++i) {
            if (programs->itemData(i).toString() == QString::number(id))
                index = i;
        }
        programs->setCurrentIndex(index);
    }

    // A file without masks leaves them as they are; masks that differ from
    // the tracker's as numbers enter the changed set in their written form.
    const QJsonObject masks = loaded.value(QStringLiteral("statusMask")).toObject();
    if (!masks.isEmpty()) {
        const QString eventText = masks.value(QStringLiteral("param")).toString();
        const QString priorityText = masks.value(QStringLiteral("priority")).toString();
        const StatusMask::StatusMasks values{ConfigFile::maskValue(eventText), ConfigFile::maskValue(priorityText)};
        emit curStatusMaskChanged(values.event, values.priority);
        const QJsonObject tracker = document.readCopy().value(QStringLiteral("statusMask")).toObject();
        if (ConfigFile::maskDiffers(eventText, tracker.value(QStringLiteral("param")).toString())
            || ConfigFile::maskDiffers(priorityText, tracker.value(QStringLiteral("priority")).toString())) {
            const StatusMask::StatusMaskGroup group = StatusMask::statusMaskGroup(values, tracker);
            storeStatusMaskGroup(group.keyValues, group.changed);
        }
    }

    netLists->restoreLoaded();
    ui->saveFileButton->setEnabled(true);
}

void ConfigController::saveFileSlot()
{
    const QString path =
        window->getSaveFileDlg(window, tr("Сохранить конфигурацию"), lastFolder(),
                               ConfigFile::proposedName(ui->imei_lbl->text()), QStringLiteral("JSON Files (*.json)"));
    if (path.isEmpty())
        return;
    // With a tracker the save reads its script: not in the middle of another
    // exchange. The dialog has asked about a file it replaces: once is enough.
    window->claimLink(LinkAction::SaveConfigurationFile, this, [this, path] { saveConfFile(path, true); });
}

bool ConfigController::saveConfFile(QString filePath, bool replaceConfirmed)
{
    qDebug().noquote() << "SAVE CONFIGURATION PATH:" << filePath;
    if (waitingForScript)
        return false; // a save is waiting for the tracker's script already
    form->finishEditing(); // a value corrected once the typing is over goes into the file corrected
    if (!replaceConfirmed && QFileInfo::exists(filePath)) {
        const QString text = tr("Файл с именем ") + filePath + tr(" существует, перезаписать?");
        if (Prompt::question(window, tr("Сохранение конфигурации"), text) != Prompt::Yes)
            return false;
    }

    // With a tracker its autorun script goes into the file: the file is
    // written once the script is read (or its time is up).
    if (!document.working().isEmpty() && window->state() != DEV_DISCONNECTED && startScriptRead()) {
        pendingSavePath = filePath;
        return true;
    }
    return writeConfFile(filePath, std::nullopt);
}

bool ConfigController::writeConfFile(const QString &filePath, const std::optional<QJsonObject> &script)
{
    QString error = tr("нет конфигурации: прочитайте её из терминала или откройте файл");
    bool written = false;
    if (!document.working().isEmpty()) {
        ConfigFile::SaveKeys keys = fileKeys();
        keys.script = script;
        keys.canProgram = canProgramToSave();
        written = writeOwnerOnly(filePath, ConfigFile::toJson(ConfigFile::forSave(document.working(), keys)), &error);
    }
    if (!written) {
        qWarning().noquote() << "Error save file: " + error + QStringLiteral("/C:12");
        Prompt::critical(window, tr("Ошибка"),
                         tr("Ошибка сохранения конфигурации") + QLatin1Char('\n') + FileNotice::notWritten(filePath, error));
        return false;
    }
    qDebug().noquote() << "Save file " + filePath + " OK!";
    rememberFolder(filePath);
    window->showFileWritten(filePath);
    return true;
}

// A copy in the documents folder under a fixed name, without questions; none
// when there is no documents folder.
void ConfigController::sendConfFile()
{
    const QString folder = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        qWarning().noquote() << "No documents folder: the configuration copy is not written/C:12";
        return;
    }
    if (document.working().isEmpty())
        return;
    const QString path = QDir(folder).filePath(ConfigFile::proposedName(ui->imei_lbl->text()));
    QString error;
    if (!writeOwnerOnly(path, ConfigFile::toJson(ConfigFile::forSave(document.working(), fileKeys())), &error))
        qWarning().noquote() << "Error save file: " + error + QStringLiteral("/C:12");
}

// The version and the password, sealed, of a file written now.
ConfigFile::SaveKeys ConfigController::fileKeys() const
{
    ConfigFile::SaveKeys keys;
    keys.version = QLatin1String(AppVersion::version);
    const QString password = ConfigFile::passwordToSave(window->state() != DEV_DISCONNECTED, ui->passLine->text(),
                                                        link->devPassword(), DeviceInterface::factoryPassword());
    if (!password.isEmpty())
        keys.sealedPassword = SecretStore::seal(password);
    return keys;
}

// Step of "save configuration file": the autorun script as the tracker holds
// it, read through its file system; false when there is none to read.
bool ConfigController::startScriptRead()
{
    const QJsonObject &working = document.working();
    if (field(working, "script_autorun", "mode") != QLatin1String("1") || field(working, "script_autorun", "path").isEmpty())
        return false;
    savedFileBody.clear();
    waitFsAuth = true;
    if (!fileSystem.authDevFs()) {
        waitFsAuth = false;
        return false;
    }
    waitingForScript = true;
    Clock::start(scriptReadBound, kScriptReadMs);
    return true;
}

// The script has been read, or its time is up: the file is written, with
// the script or without it.
void ConfigController::scriptReadEnded()
{
    if (!waitingForScript)
        return;
    scriptReadBound->stop();
    waitingForScript = false;
    waitFsAuth = false;
    std::optional<QJsonObject> script;
    if (savedFileBody.isEmpty())
        qWarning().noquote() << "The autorun script was not read: the file is saved without it/C:12";
    else
        script = ConfigFile::scriptEntry(savedFileBody, ui->scriptNameLabel->text());
    writeConfFile(std::exchange(pendingSavePath, QString()), script);
}

std::optional<QJsonObject> ConfigController::canProgramToSave() const
{
    const int id = ui->extCanBaseIdComboBox->currentData().toInt();
    if (id <= 0)
        return std::nullopt;
    const ExtCanProgramData program = catalogue->getProgramDataById(id);
    if (!program.valid) {
        qWarning().noquote() << QStringLiteral("CAN base program %1 not in the catalogue/C:12").arg(id);
        return std::nullopt;
    }
    return ConfigFile::canProgramEntry(program.prog, modelSetup.model().fmtVer);
}
