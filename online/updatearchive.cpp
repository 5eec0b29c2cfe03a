#include "online/updatearchive.h"

#include "core/filewrite.h"

#include <QFile>

#include <limits>
#include <memory>

#include <zip.h>

namespace {

constexpr int chunkBytes = 64 * 1024;

// Unix file types in the upper half of the external attributes.
constexpr quint32 unixTypeMask = 0170000;
constexpr quint32 unixRegular = 0100000;
constexpr quint32 unixFolder = 0040000;
constexpr quint32 unixSymbolicLink = 0120000;

bool fail(QString *error, const QString &text)
{
    *error = text;
    return false;
}

QString libzipText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString openFailure(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("not a zip archive");
    case ZIP_ER_INCONS:
        return QStringLiteral("the archive is damaged: its directory and entries do not agree");
    case ZIP_ER_EXISTS:
        return QStringLiteral("the archive holds the same name twice");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("archives on several disks are not supported");
    default:
        return QStringLiteral("the archive cannot be read: ") + libzipText(code);
    }
}

// What the entry is by its name, and by its Unix file type where the
// archive was made on a Unix system.
UpdateArchive::Kind kindOf(zip_t *archive, zip_uint64_t index, const QString &path)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0
        && system == ZIP_OPSYS_UNIX) {
        const quint32 type = (attributes >> 16) & unixTypeMask;
        if (type == unixSymbolicLink)
            return UpdateArchive::Kind::SymbolicLink;
        if (type != 0 && type != unixRegular && type != unixFolder)
            return UpdateArchive::Kind::Special;
    }
    return path.endsWith(QLatin1Char('/')) ? UpdateArchive::Kind::Folder : UpdateArchive::Kind::File;
}

struct FileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

} // namespace

UpdateArchive::~UpdateArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

bool UpdateArchive::open(const QString &path, QString *error)
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
        m_entries.clear();
    }
    int code = ZIP_ER_OK;
    // ZIP_CHECKCONS: the end record must close the file and every local
    // header must agree with the directory, as an archive that was written
    // in one piece does.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        return fail(error, openFailure(code));
    m_zip = archive;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    QVector<Entry> entries;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Names as stored: a name is checked as the bytes it will be written with.
        if (zip_stat_index(archive, zip_uint64_t(index), ZIP_FL_ENC_RAW, &stat) != 0)
            return fail(error, QStringLiteral("the archive cannot be read: ") + QString::fromUtf8(zip_strerror(archive)));
        Entry entry;
        entry.path = QString::fromUtf8(stat.name);
        if (stat.encryption_method != ZIP_EM_NONE)
            return fail(error, QStringLiteral("encrypted entries are not supported: ") + entry.path);
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
            return fail(error, QStringLiteral("compression method %1 is not supported: ").arg(stat.comp_method)
                            + entry.path);
        if (stat.size > quint64(std::numeric_limits<qint64>::max()))
            return fail(error, QStringLiteral("the entry is too large: ") + entry.path);
        entry.size = qint64(stat.size);
        entry.kind = kindOf(archive, zip_uint64_t(index), entry.path);
        entries.append(entry);
    }
    m_entries = entries;
    return true;
}

bool UpdateArchive::extract(int index, QFileDevice &out, qint64 budget, QString *error, const Written &told)
{
    const Entry &entry = m_entries.at(index);
    const QString &name = entry.path;
    if (entry.size > budget)
        return fail(error, QStringLiteral("the update unpacks to more than the limit: ") + name);
    std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(m_zip, zip_uint64_t(index), 0));
    if (!file)
        return fail(error, QStringLiteral("cannot unpack ") + name + QStringLiteral(": ")
                        + QString::fromUtf8(zip_strerror(m_zip)));

    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    qint64 written = 0;
    // Read to the end: libzip checks the CRC-32 when the last byte is out.
    // Every piece is counted before it is written, since libzip does not
    // stop a deflated entry at its recorded size: nothing beyond that size,
    // and so nothing beyond the budget, reaches the disk.
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
        if (count < 0) {
            const zip_error_t *failure = zip_file_get_error(file.get());
            if (zip_error_code_zip(failure) == ZIP_ER_CRC)
                return fail(error, QStringLiteral("the entry's CRC-32 does not match: ") + name);
            return fail(error, QStringLiteral("the entry's data are damaged: ") + name + QStringLiteral(" (")
                            + QString::fromUtf8(zip_file_strerror(file.get())) + QLatin1Char(')'));
        }
        if (count == 0)
            break;
        written += count;
        if (written > entry.size)
            return fail(error, QStringLiteral("the entry is larger than recorded: ") + name);
        if (!FileWrite::writeAll(out, chunk.constData(), count))
            return fail(error, QStringLiteral("cannot write ") + name + QStringLiteral(": ") + out.errorString());
        if (told && !told(count))
            return fail(error, QStringLiteral("stopped"));
    }
    if (written != entry.size)
        return fail(error, QStringLiteral("the entry is smaller than recorded: ") + name);
    const int closed = zip_fclose(file.release());
    if (closed == ZIP_ER_CRC)
        return fail(error, QStringLiteral("the entry's CRC-32 does not match: ") + name);
    if (closed != ZIP_ER_OK)
        return fail(error, QStringLiteral("the entry's data are damaged: ") + name + QStringLiteral(" (")
                        + libzipText(closed) + QLatin1Char(')'));
    return true;
}
