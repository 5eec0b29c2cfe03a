#include "core/settings.h"

#include "core/apppaths.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

using Type = SettingDefinition::Type;
using Missing = SettingDefinition::Missing;

QString address(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
}

const QVector<SettingDefinition> &definitionTable()
{
    static const QVector<SettingDefinition> table = {
        // Program behaviour and the folders of the file dialogs.
        {"App", "HidenLogs", Type::Bool, true, Missing::Kept},
        {"App", "CfgDirPath", Type::Text, "", Missing::Kept},
        {"App", "NetListDirPath", Type::Text, "", Missing::Kept},
        {"App", "LogDirPath", Type::Text, "", Missing::Kept},
        {"App", "KmlDirPath", Type::Text, "", Missing::Kept},
        {"App", "SpillDirPath", Type::Text, "", Missing::Kept},
        {"App", "CanFilterDirPath", Type::Text, "", Missing::Kept},
        {"App", "CanScanDirPath", Type::Text, "", Missing::Kept},
        {"App", "SnapDirPath", Type::Text, "", Missing::Kept},
        {"App", "DddDirPath", Type::Text, "", Missing::Kept},
        {"App", "AmxDirPath", Type::Text, "", Missing::Kept},
        {"App", "HistoryDirPath", Type::Text, "", Missing::Kept},
        {"App", "RepDirPath", Type::Text, "", Missing::Kept},
        // The maker's page of supported vehicles (CAN base page); empty: none.
        {"App", "SupportTsUrl", Type::Text, "", Missing::Written},
        // The logo button's page; a deployment sets the maker's own address.
        {"App", "MakerSiteUrl", Type::Text, "https://orvik7xx.example/", Missing::Written},
        // The maker's telematics server, offered first among the server presets.
        {"App", "MakerServerHost", Type::Text, "gps.orvik7xx.example", Missing::Written},

        // The tracker link and the tracker's own paths.
        {"Device", "UsbMaxPackSize", Type::Int, 1024, Missing::Written, 1, 1024},
        {"Device", "RemMaxPackSize", Type::Int, 967, Missing::Written, 1, 1024},
        {"Device", "Usb71xMaxPackSize", Type::Int, 320, Missing::Written, 1, 1024},
        // Answer time-outs: a healthy tracker answers well within a second;
        // ten minutes is longer than any command takes.
        {"Device", "UsbReadTimeout", Type::Int, 7000, Missing::Written, 1000, 600000},
        {"Device", "UsbWriteTimeout", Type::Int, 15000, Missing::Written, 1000, 600000},
        {"Device", "RemoteReadTimeout", Type::Int, 25000, Missing::Written, 1000, 600000},
        // Resends of an unanswered request (0: the user is asked at once).
        {"Device", "ReqestCount", Type::Int, 2, Missing::Written, 0, 10},
        // The status poll: not faster than the link answers, at least once an hour.
        {"Device", "GetStatusTime", Type::Int, 900, Missing::Written, 200, 3600000},
        {"Device", "ScriptDirectory", Type::Text, "/eeprom/", Missing::Written},
        {"Device", "SnapshotDirectory", Type::Text, "/flash/camera/", Missing::Written},
        {"Device", "ExtCanBaseProgPath", Type::Text, "/eeprom/", Missing::Written},
        // The key the file-system login code is derived with from the serial
        // number (commands/fslogincode.h); never logged, not written unless set.
        {"Device", "FsLoginKey", Type::Text, "t8Wq3Hn6Zc1Ks5Vb9Rd2Jx4M", Missing::Kept},
        {"Device", "VID", Type::Text, QVariant(), Missing::Kept},
        {"Device", "PID", Type::Text, QVariant(), Missing::Kept},

        // The trackers' Bluetooth pairing PIN (four digits), answered only
        // for the tracker being opened; never logged.
        {"Bluetooth", "Pin", Type::Text, "1234", Missing::Kept},

        {"Language", "lang", Type::Language, QVariant(), Missing::Written},

        {"Survey", "Status", Type::Bool, true, Missing::Written},

        // The geofence map's tile server (OpenStreetMap's tile layout,
        // z/x/y.png under this address); its tiles and nothing else are fetched.
        {"Map", "TileHost", Type::Text, "https://tile.openstreetmap.org/", Missing::Written},


        {"TankCalibration", "AutoContinuationEnable", Type::Bool, false, Missing::Written},
        {"TankCalibration", "AutoContinuationTime", Type::Int, 0, Missing::Written},
        {"TankCalibration", "TankCalibrationDisable", Type::Bool, false, Missing::Written},

        // The three bytes (six hexadecimal digits) that every write frame of an
        // ESCORT fuel level sensor carries after its command byte.
        {"Fls", "WriteCode", Type::Text, "5AA53C", Missing::Kept},

        {"RemConf", "lastImei", Type::Text, "", Missing::Kept},
        // Shared with the configuration server: the ChaCha20 key (Base64 of
        // 32 bytes), the nonces of the two directions as seen from the program
        // (hex of 12 bytes) and the 8-character proof key. Never logged, and
        // not written to the file unless the user sets them.
        {"RemConf", "CipherKey", Type::Text, "Vq8LmT2wXe5RbN0cKz7HdJ4sPf1YgU6aQo9MiE3tWr8=", Missing::Kept},
        {"RemConf", "TxNonce", Type::Text, "3a9d5e71c2b8046f1d7e92a5", Missing::Kept},
        {"RemConf", "RxNonce", Type::Text, "c47b1e09a3f6528d6e0b3f71", Missing::Kept},
        {"RemConf", "ProofKey", Type::Text, "w4Rt9sKz", Missing::Kept},

        // Tests and CI never talk to a public address; a deployment sets
        // its own server here.
        {"UpdateServer", "IP", Type::Text, "127.0.0.1", Missing::WrittenAsGroup},
        {"UpdateServer", "Port", Type::Port, 12358, Missing::WrittenAsGroup},
        // The update server's FTP service and its two shared accounts (each
        // one text used as user name and password). Never logged.
        {"UpdateServer", "FtpPort", Type::Port, 21, Missing::Kept},
        {"UpdateServer", "FirmwareAccount", Type::Text, "orvikfw", Missing::Kept},
        {"UpdateServer", "UpdateAccount", Type::Text, "orvikupd", Missing::Kept},
        // The account of the CAN wiring schematics folder, kept sealed
        // (SecretStore) once read; never logged.
        {"UpdateServer", "CanSchmFtpAccount", Type::Text, "orvikcan", Missing::Kept},
        // Further "host:port" pairs of the internet test, comma separated;
        // empty: only the update host is tried.
        {"UpdateServer", "ProbeHosts", Type::Text, "", Missing::Kept},
        // Bounds of the update client's downloads: the largest file of each
        // kind (KiB; a size the server announces counts up to it), the
        // seconds a download may go without data and in all, and the largest
        // total an update archive may unpack to (KiB).
        {"UpdateServer", "FirmwareLimitKB", Type::Int, 16384, Missing::Kept, 1, 1048576},
        {"UpdateServer", "CanBaseLimitKB", Type::Int, 65536, Missing::Kept, 1, 1048576},
        {"UpdateServer", "ProgramLimitKB", Type::Int, 262144, Missing::Kept, 1, 2097151},
        {"UpdateServer", "ChangeLogLimitKB", Type::Int, 1024, Missing::Kept, 1, 65536},
        // The largest folder listing of the update server's FTP service (the
        // CAN wiring schematics), held in memory until it is complete, and the
        // largest schematic fetched from it (KiB; a size the server announces
        // counts up to it).
        {"UpdateServer", "ListingLimitKB", Type::Int, 1024, Missing::Kept, 1, 65536},
        {"UpdateServer", "SchematicLimitKB", Type::Int, 65536, Missing::Kept, 1, 1048576},
        {"UpdateServer", "UnpackLimitKB", Type::Int, 524288, Missing::Kept, 1, 2097151},
        {"UpdateServer", "DownloadIdleSeconds", Type::Int, 30, Missing::Kept, 1, 3600},
        {"UpdateServer", "DownloadTimeoutSeconds", Type::Int, 900, Missing::Kept, 1, 86400},
        // Base64 Ed25519 public key that program updates must be signed with.
        {"UpdateServer", "UpdateKey", Type::Text, "s7RXkvzOoxVwAdLwOsP+FlQ8A2YLv515O6gZQ3wPlJo=", Missing::Kept},
        // The QR-code service's page of a tracker by its identity (the help
        // button adds dev_type, sn and indef).
        {"App", "QrServiceUrl", Type::Text, "https://127.0.0.1/qr", Missing::Kept},

        // The hosting (monitoring) service. The password is kept sealed
        // (SecretStore); CaFile adds one trusted CA, for tests.
        {"Hosting", "Host", Type::Text, "127.0.0.1", Missing::Kept},
        {"Hosting", "Port", Type::Int, 0, Missing::Kept},
        {"Hosting", "User", Type::Text, "", Missing::Kept},
        {"Hosting", "Password", Type::Text, "", Missing::Kept},
        {"Hosting", "CaFile", Type::Text, "", Missing::Kept},

        {"Proxy", "UseProxy", Type::Bool, false, Missing::Written},
        {"Proxy", "HostName", Type::Text, "", Missing::Written},
        {"Proxy", "Port", Type::Port, 0, Missing::Written},
        {"Proxy", "UserName", Type::Text, "", Missing::Written},
        {"Proxy", "Password", Type::Text, "", Missing::Written},
        {"Proxy", "UseSocks5", Type::Bool, false, Missing::Written},

        // The script editor.
        {"Pawn", "CompilerFlags", Type::Text, "-d1 -O3 -v -V", Missing::Written},
        // The Pawn compiler is not shipped (no Debian package has it): a
        // path relative to the program's folder, or an absolute one.
        {"Pawn", "CompilerPath", Type::Text, "pawn/bin/pawncc", Missing::Kept},
        {"Pawn", "ColorThemeName", Type::Text, QVariant(), Missing::Kept},
        {"Pawn", "EditorFont", Type::Font, "Courier New,11", Missing::Kept},
        {"Pawn", "LineHighlighting", Type::Bool, true, Missing::Kept},
        {"Pawn", "AutoIndent", Type::Bool, true, Missing::Kept},
        {"Pawn", "ChangeTabs", Type::Bool, true, Missing::Kept},
        {"Pawn", "SpaceCount", Type::Int, 2, Missing::Kept},

        // The servers the system check list accepts as main server: the
        // maker's telematics gateway (host name and address) and the
        // ERA-GLONASS server. Placeholders until a deployment sets its own.
        {"SystemReport", "GatewayHost", Type::Text, "gateway.example.net", Missing::Written},
        {"SystemReport", "GatewayAddress", Type::Text, "192.0.2.10", Missing::Written},
        {"SystemReport", "EraGlonassAddress", Type::Text, "192.0.2.20", Missing::Written},
    };
    return table;
}

QVariant convertBool(const QVariant &stored)
{
    if (stored.type() == QVariant::Bool)
        return stored.toBool();
    const QString text = stored.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

QVariant convertInt(const QVariant &stored)
{
    bool ok = false;
    const int value = stored.toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

QVariant convertPort(const QVariant &stored)
{
    bool ok = false;
    const uint value = stored.toString().trimmed().toUInt(&ok);
    return (ok && value <= 0xFFFFu) ? value : 0u;
}

QVariant convert(Type type, const QVariant &stored)
{
    switch (type) {
    case Type::Bool: return convertBool(stored);
    case Type::Int: return convertInt(stored);
    case Type::Port: return convertPort(stored);
    case Type::Text:
    case Type::Language:
    // A font is read as its QFont::toString() text (a stored QFont value
    // converts to it); the window makes the QFont with value<QFont>().
    case Type::Font: return stored.toString();
    }
    return stored;
}

bool hasRange(const SettingDefinition &definition)
{
    return definition.minimum != definition.maximum;
}

// Writes every key of the group that is read as a unit with its default.
void writeGroupDefaults(const QString &group)
{
    for (const SettingDefinition &other : definitionTable()) {
        if (other.group == group && other.missing == Missing::WrittenAsGroup)
            writeSetting(other.group, other.key, settingDefault(other));
    }
}

bool groupIncomplete(const QString &group)
{
    for (const SettingDefinition &other : definitionTable()) {
        if (other.group == group && other.missing == Missing::WrittenAsGroup
            && readSetting(other.group, other.key).isNull())
            return true;
    }
    return false;
}

// The one settings object of the run. settings.conf is parsed when first
// used and then only again when someone else has changed it on disk (its
// identity is checked with one stat per access); every write goes through
// the same object and is synced at once, or at the end of a batch. A file
// that cannot be read is never written: the program works on defaults and on
// what it sets in memory.
class SettingsStore
{
public:
    static constexpr qint64 maxSettingsFileBytes = 1024 * 1024;

    static SettingsStore &instance()
    {
        static SettingsStore store;
        return store;
    }

    QVariant value(const QString &key)
    {
        std::optional<SettingsProblem> problem;
        QVariant result;
        {
            QMutexLocker locker(&lock);
            problem = ensureCurrent();
            result = settings ? settings->value(key) : memoryOnly.value(key);
        }
        report(problem);
        return result;
    }

    void setValue(const QString &key, const QVariant &value)
    {
        std::optional<SettingsProblem> problem;
        {
            QMutexLocker locker(&lock);
            problem = ensureCurrent();
            if (!settings) {
                memoryOnly.insert(key, value);
            } else {
                settings->setValue(key, value);
                if (batchDepth > 0)
                    unsynced = true;
                else
                    problem = sync();
            }
        }
        report(problem);
    }

    void beginBatch()
    {
        QMutexLocker locker(&lock);
        ++batchDepth;
    }

    void endBatch()
    {
        std::optional<SettingsProblem> problem;
        {
            QMutexLocker locker(&lock);
            if (--batchDepth > 0 || !unsynced)
                return;
            unsynced = false;
            if (settings)
                problem = sync();
        }
        report(problem);
    }

    void setProblemHandler(SettingsProblemHandler newHandler)
    {
        std::optional<SettingsProblem> waiting;
        {
            QMutexLocker locker(&lock);
            handler = std::move(newHandler);
            told = false; // each handler is told once
            waiting = unreported;
        }
        report(waiting);
    }

    int loads()
    {
        QMutexLocker locker(&lock);
        return loadCount;
    }

private:
    // The file's identity on disk; any write by anyone changes it.
    struct FileStamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;

        static FileStamp of(const QString &path)
        {
            struct stat info {};
            if (::stat(QFile::encodeName(path).constData(), &info) != 0)
                return {};
            return {true, qint64(info.st_size),
                    qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                    qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec, quint64(info.st_ino)};
        }
        bool operator==(const FileStamp &other) const
        {
            return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
                   && changedNs == other.changedNs && inode == other.inode;
        }
    };

    std::optional<SettingsProblem> ensureCurrent()
    {
        const QString wanted = AppPaths::settingsFile();
        if (loadCount > 0 && wanted == path && FileStamp::of(wanted) == stamp)
            return std::nullopt;
        return load(wanted);
    }

    std::optional<SettingsProblem> load(const QString &file)
    {
        ++loadCount;
        settings.reset();
        memoryOnly.clear();
        path = file;
        stamp = FileStamp::of(path);

        QFile probe(path);
        if (probe.exists() && !probe.open(QIODevice::ReadOnly))
            return SettingsProblem{SettingsProblem::Kind::Unreadable, path, probe.errorString()};
        probe.close();
        // The program writes a few kilobytes: a file far larger is not ours
        // to parse (it would cost memory and seconds at every start), nor to
        // overwrite.
        if (stamp.size > maxSettingsFileBytes) {
            // Found before the language is known: translated where it is shown.
            return SettingsProblem{SettingsProblem::Kind::Unreadable, path,
                                   QStringLiteral(QT_TRANSLATE_NOOP("Settings", "он больше 1 МБ"))};
        }
        auto opened = std::make_unique<QSettings>(path, QSettings::IniFormat);
        opened->setIniCodec("UTF-8");
        // The file is written when this store says so (at once, or at the end
        // of a batch), never by the object's own deferred write from the event
        // loop: no events reach it.
        opened->moveToThread(nullptr);
        if (opened->status() != QSettings::NoError) {
            return SettingsProblem{SettingsProblem::Kind::Unreadable, path,
                                   opened->status() == QSettings::FormatError
                                       ? QStringLiteral("not in the settings file format")
                                       : QStringLiteral("access denied")};
        }
        settings = std::move(opened);
        return std::nullopt;
    }

    // The whole file is written anew: with a large file that takes a while,
    // hence the batches.
    std::optional<SettingsProblem> sync()
    {
        settings->sync();
        stamp = FileStamp::of(path);
        if (settings->status() == QSettings::NoError)
            return std::nullopt;
        return SettingsProblem{SettingsProblem::Kind::Unwritable, path, writeFailure()};
    }

    QString writeFailure() const
    {
        const QFileInfo file(path);
        if (file.exists() && !file.isWritable())
            return QStringLiteral("the file is read-only");
        if (!QFileInfo(file.absolutePath()).isWritable())
            return QStringLiteral("the folder %1 is read-only").arg(file.absolutePath());
        return QStringLiteral("write error");
    }

    // Logged and handed to the user once a run; the first problem is the one
    // told, and it waits for the handler when none is set yet.
    void report(const std::optional<SettingsProblem> &problem)
    {
        if (!problem)
            return;
        SettingsProblemHandler deliverTo;
        {
            QMutexLocker locker(&lock);
            if (told)
                return;
            if (!logged) {
                logged = true;
                qWarning().noquote() << QStringLiteral("Settings file %1 cannot be %2 (%3); the program goes on "
                                                       "with what it holds in memory/C:12")
                                            .arg(problem->path,
                                                 problem->kind == SettingsProblem::Kind::Unreadable
                                                     ? QStringLiteral("read")
                                                     : QStringLiteral("written"),
                                                 problem->reason);
            }
            if (!handler) {
                if (!unreported)
                    unreported = problem;
                return;
            }
            told = true;
            unreported.reset();
            deliverTo = handler;
        }
        deliverTo(*problem);
    }

    QMutex lock;
    QString path;
    FileStamp stamp;
    std::unique_ptr<QSettings> settings;  // null while the file cannot be read
    QHash<QString, QVariant> memoryOnly;  // what is set meanwhile
    int loadCount = 0;
    int batchDepth = 0;
    bool unsynced = false;                // written in a batch, not yet on disk
    SettingsProblemHandler handler;
    std::optional<SettingsProblem> unreported;
    bool logged = false;
    bool told = false;
};

} // namespace

QVariant readSetting(const QString &group, const QString &key)
{
    return SettingsStore::instance().value(address(group, key));
}

void writeSetting(const QString &group, const QString &key, const QVariant &value)
{
    SettingsStore::instance().setValue(address(group, key), value);
}

void setSettingsProblemHandler(SettingsProblemHandler handler)
{
    SettingsStore::instance().setProblemHandler(std::move(handler));
}

int settingsFileLoads()
{
    return SettingsStore::instance().loads();
}

SettingsWriteBatch::SettingsWriteBatch()
{
    SettingsStore::instance().beginBatch();
}

SettingsWriteBatch::~SettingsWriteBatch()
{
    SettingsStore::instance().endBatch();
}

const QVector<SettingDefinition> &settingDefinitions()
{
    return definitionTable();
}

const SettingDefinition *findSettingDefinition(const QString &group, const QString &key)
{
    for (const SettingDefinition &definition : definitionTable()) {
        if (definition.group == group && definition.key == key)
            return &definition;
    }
    return nullptr;
}

QVariant settingDefault(const SettingDefinition &definition)
{
    switch (definition.type) {
    case Type::Language:
        return QLocale::system().name() == QLatin1String("ru_RU") ? QStringLiteral("ru")
                                                                   : QStringLiteral("en");
    default:
        return definition.defaultValue;
    }
}

QVariant settingValue(const QString &group, const QString &key)
{
    const SettingDefinition *definition = findSettingDefinition(group, key);
    if (!definition) {
        qWarning() << "Unknown setting" << address(group, key);
        return readSetting(group, key);
    }

    if (definition->missing == Missing::WrittenAsGroup && groupIncomplete(group)) {
        writeGroupDefaults(group);
        return settingDefault(*definition);
    }

    const QVariant stored = readSetting(group, key);
    if (stored.isNull()) {
        const QVariant fallback = settingDefault(*definition);
        if (definition->missing == Missing::Written)
            writeSetting(group, key, fallback);
        return fallback;
    }

    if (hasRange(*definition)) {
        // Only numbers have a range: the stored text is safe to name.
        bool ok = false;
        const int number = stored.toString().trimmed().toInt(&ok);
        if (!ok || number < definition->minimum || number > definition->maximum) {
            qWarning().noquote() << QStringLiteral("Setting %1 = \"%2\" is not in %3..%4; %5 is used/C:12")
                                        .arg(address(group, key), stored.toString())
                                        .arg(definition->minimum)
                                        .arg(definition->maximum)
                                        .arg(settingDefault(*definition).toString());
            return settingDefault(*definition);
        }
        return number;
    }
    return convert(definition->type, stored);
}
