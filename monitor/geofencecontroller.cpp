#include "monitor/geofencecontroller.h"

#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "monitor/geofencemapcontroller.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/offthread.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryFile>

namespace {

const char kGeofenceFile[] = "geofence.kml";

struct MemoryLimit
{
    const char *folder;
    qint64 bytes;
};

// Tracker memories with a limit for the geofence file; others take any size.
const MemoryLimit kLimits[] = {
    {"/eeprom/", 16384},
    {"/flash/", 2097152},
};

QString dirSetting()
{
    return settingValue(QStringLiteral("App"), QStringLiteral("KmlDirPath")).toString();
}

void rememberFolder(const QString &path)
{
    writeSetting(QStringLiteral("App"), QStringLiteral("KmlDirPath"), QFileInfo(path).absolutePath());
}

} // namespace

GeofenceController::GeofenceController(const WindowContext &context, FsRequestRouter &fileSystem,
                                       GeofenceMapController &map)
    : FeatureController(context, QStringLiteral("geofence")),
      ui(context.ui),
      fileSystem(fileSystem),
      map(map)
{
}

GeofenceController::~GeofenceController() = default;

void GeofenceController::wire()
{
    connect(ui->openKmlFilePushButton, &QPushButton::clicked, this, &GeofenceController::openKmlFile);
    connect(ui->saveKmlFilePushButton, &QPushButton::clicked, this, &GeofenceController::saveKmlFile);
    connect(ui->readKmlPushButton, &QPushButton::clicked, this, &GeofenceController::readFromTracker);
    connect(ui->writeKmlPushButton, &QPushButton::clicked, this, &GeofenceController::writeToTracker);
    connect(window, &MainWindow::aboutToClose, this, [this] { windowClosing = true; });
    // A request ends with its upload, with a file-system error, or with the link.
    reactions->addReaction({DEV_GEOFENCE_WRITE_END, DEV_GEOFENCE_WRITE_ERROR, DEV_FILE_READ_ERROR,
                            DEV_FILE_WRITE_ERROR, DEV_DISCONNECTED},
                           this, &GeofenceController::onRequestEnded);

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::Geofence, this, [this] { return checkGeofenceFile(); });
    fileSystem.addStep(Event::FileRead, Waiter::Geofence, this, [this] { return geofenceFileRead(); });
    fileSystem.addExistsStep(Waiter::Geofence, this, [this](bool exists) { existenceAnswered(exists); });
}

qint64 GeofenceController::sizeLimit(const QString &folder)
{
    for (const MemoryLimit &limit : kLimits) {
        if (folder == QLatin1String(limit.folder))
            return limit.bytes;
    }
    return -1;
}

QString GeofenceController::folder() const
{
    return ui->kmlStorgeComboBox->currentData().toString();
}

QString GeofenceController::startFolder() const
{
    const QString dir = dirSetting();
    return !dir.isEmpty() && QDir(dir).exists() ? dir : QString();
}

void GeofenceController::openKmlFile()
{
    const QString path = window->getOpenFileDlg(window, tr("Открыть KML файл"), startFolder(), QString(),
                                                QStringLiteral("KML Files (*.kml);;All Files (*)"));
    if (!path.isEmpty())
        openKmlFileAt(path);
}

bool GeofenceController::openKmlFileAt(const QString &path)
{
    // The read owns the file: it may end after the window.
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        Prompt::critical(window, tr("Ошибка"),
                         tr("Не удалось открыть файл %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (readingFile) {
        qWarning().noquote() << "KML file not opened: another one is being read: " + path;
        return false;
    }
    // Read away from the window's thread, which keeps answering meanwhile;
    // the file opened before stays the one to upload until this one is
    // shown. A file over the loader's limit is refused with only one byte
    // past it read.
    readingFile = true;
    OffThread::run(
        this,
        [file] {
            const QByteArray bytes = file->read(KmlLoader::kMaxBytes + 1);
            file->close();
            return KmlLoader::load(bytes);
        },
        [this, path](const KmlLoader::Result &loaded) {
            readingFile = false;
            if (windowClosing) {
                qWarning().noquote() << "KML file not shown: the window closes: " + path;
                emit kmlFileOpened(path, false);
                return;
            }
            kmlFilePath = path;
            const bool shown = show(loaded, false);
            rememberFolder(path);
            emit kmlFileOpened(path, shown);
        });
    return true;
}

void GeofenceController::saveKmlFile()
{
    if (kmlData.isEmpty())
        return;
    const QString path = window->getSaveFileDlg(window, tr("Сохранить KML файл"), startFolder(),
                                                QLatin1String(kGeofenceFile), QStringLiteral("KML Files (*.kml)"));
    if (!path.isEmpty())
        saveKmlFileAt(path);
}

void GeofenceController::saveKmlFileAt(const QString &path)
{
    if (kmlData.isEmpty())
        return;
    const QString problem = FileWrite::save(path, kmlData);
    if (!problem.isEmpty()) {
        Prompt::critical(window, tr("Ошибка"),
                         tr("Не удалось сохранить файл %1").arg(QDir::toNativeSeparators(path)) + QStringLiteral(": ")
                             + problem);
        return;
    }
    rememberFolder(path);
    window->showFileWritten(path);
}

void GeofenceController::readFromTracker()
{
    const QString memory = folder();
    window->claimLink(LinkAction::GeofenceTransfer, this, [this, memory] {
        kmlData.clear();
        kmlReadRequested = true;
        transferFolder = memory;
        if (!logIn())
            endRequest();
    });
}

void GeofenceController::writeToTracker()
{
    const QString title = tr("Запись KML файла");
    if (kmlFilePath.isEmpty()) {
        Prompt::warning(window, title, tr("Не выбран файл для загрузки"));
        return;
    }
    // The bytes checked are the bytes sent: the link gets a private copy.
    QFile file(kmlFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::critical(window, tr("Ошибка"),
                         tr("Не удалось открыть файл %1").arg(QDir::toNativeSeparators(kmlFilePath)));
        return;
    }
    const QByteArray bytes = file.readAll();
    const QString memory = folder();
    const qint64 limit = sizeLimit(memory);
    if (limit >= 0 && bytes.size() > limit) {
        Prompt::warning(window, title, tr("Файл слишком большой для выбранной памяти"));
        return;
    }
    auto prepared = std::make_shared<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("orvik7xx-geofence-XXXXXX.kml")));
    if (!prepared->open() || prepared->write(bytes) != bytes.size() || !prepared->flush()) {
        Prompt::critical(window, tr("Ошибка"), tr("Не удалось подготовить файл к записи"));
        return;
    }
    prepared->close();
    // What was checked goes to the memory chosen now, whenever the link is free.
    window->claimLink(LinkAction::GeofenceTransfer, this, [this, prepared, memory] {
        upload = prepared;
        kmlWriteRequested = true;
        transferFolder = memory;
        if (!logIn())
            endRequest();
    });
}

// Sent when the link is free for it; false when the tracker's login code is
// not known (the router says so).
// Step of "geofence transfer": the login, from the claim of the read or the write.
bool GeofenceController::logIn()
{
    return fileSystem.authDevFs();
}

// Logged in for a geofence write or read: first, is the file there?
// Step of "geofence transfer": on the login's answer.
bool GeofenceController::checkGeofenceFile()
{
    if (!isBusy())
        return false;
    FileTransfer::of(*link).checkExistFile(transferFolder + QLatin1String(kGeofenceFile));
    return true;
}

void GeofenceController::existenceAnswered(bool exists)
{
    if (kmlReadRequested)
        continueRead(exists);
    else if (kmlWriteRequested)
        continueWrite(exists);
}

// Step of "geofence transfer": on the answer about the file.
void GeofenceController::continueRead(bool exists)
{
    if (!exists) {
        kmlReadRequested = false;
        Prompt::warning(window, tr("Чтение KML файла"), tr("В указанном месте хранения отсутсвует файл геозон"));
        link->exchangeEnded();
        return;
    }
    FileTransfer::of(*link).getFileProperties(transferFolder + QLatin1String(kGeofenceFile), QString(), 0, &kmlData);
}

// Logged in: the link stays with this exchange, the question included.
// Step of "geofence transfer": on the answer about the file.
void GeofenceController::continueWrite(bool exists)
{
    if (!upload) {
        endRequest();
        link->exchangeEnded();
        return;
    }
    if (exists) {
        const auto answer = Prompt::question(window, tr("Запись KML файла"), tr("KML файл существует, перезаписать?"));
        if (answer != Prompt::Yes) {
            endRequest();
            link->exchangeEnded();
            return;
        }
        FileTransfer::of(*link).delFileBeforeWrite(transferFolder, upload->fileName(),
                                                   FileTransfer::UploadKind::Geofence);
    } else {
        FileTransfer::of(*link).makeFileBeforeWrite(transferFolder, upload->fileName(),
                                                    FileTransfer::UploadKind::Geofence);
    }
}

// The map gets a copy of the file read, then the tracker is ready again.
bool GeofenceController::geofenceFileRead()
{
    if (!kmlReadRequested)
        return false;
    kmlReadRequested = false;
    // Shown once read away from the window's thread; the tracker is ready
    // again meanwhile.
    OffThread::run(
        this, [kml = kmlData] { return KmlLoader::load(kml); },
        [this](const KmlLoader::Result &loaded) { show(loaded, true); });
    link->exchangeEnded();
    return true;
}

void GeofenceController::endRequest()
{
    kmlReadRequested = false;
    kmlWriteRequested = false;
    upload.reset();
}

void GeofenceController::onRequestEnded(DevStates)
{
    if (isBusy() || upload)
        endRequest();
}

// A file that is no KML is not uploaded; one read from the tracker leaves
// the PC file opened before where it was. False when the file was refused.
bool GeofenceController::show(const KmlLoader::Result &result, bool fromTracker)
{
    using Outcome = KmlLoader::Result::Outcome;
    map.showKml(result);
    if (result.outcome != Outcome::Invalid && result.outcome != Outcome::NoPosition)
        return true;
    if (!fromTracker)
        kmlFilePath.clear();
    QString text = tr("Некорректный KML файл");
    if (!result.limitText.isEmpty())
        text += QLatin1Char('\n') + result.limitText;
    Prompt::critical(window, tr("Ошибка"), text);
    return false;
}
