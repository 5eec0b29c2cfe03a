/*
 * Settles which format and path an export gets, and carries formatted bytes to disk. targetFor()
 * goes by the dialog's filter first and falls back on the path. ExportBuffer collects text as
 * UTF-8; with a file behind it, endRow() passes on full chunks and finish() the remainder, and a
 * write failure sticks until finish() reports it. saveStreamed() ties a caller's fill function to
 * such a buffer.
 */
#include "history/historyexport.h"

#include "core/filewrite.h"
#include "shell/filedialogs.h"

#include <QFileDevice>

#include <charconv>

namespace HistoryExport {

namespace {

// The order matters to formatForPath(), where the first entry found in the path wins.
const struct
{
    const char *suffix;
    Format format;
} suffixes[] = {{".csv", Format::Csv}, {".xlsx", Format::Xlsx}, {".wln", Format::Wln}};

} // namespace

Format formatForPath(const QString &path)
{
    for (const auto &entry : suffixes) {
        if (path.contains(QLatin1String(entry.suffix), Qt::CaseInsensitive))
            return entry.format;
    }
    return Format::None;
}

Target targetFor(const QString &path, const QString &chosenFilter)
{
    const QString suffix = FileDialogs::filterSuffix(chosenFilter);
    for (const auto &entry : suffixes) {
        if (suffix.compare(QLatin1String(entry.suffix), Qt::CaseInsensitive) != 0)
            continue;
        // The comparison ignores case, so "data.CSV" with the CSV filter keeps its name instead of
        // becoming "data.CSV.csv".
        const bool named = path.endsWith(suffix, Qt::CaseInsensitive);
        return {named ? path : path + QLatin1String(entry.suffix), entry.format};
    }
    return {path, formatForPath(path)};
}

QString fileFilter()
{
    return QStringLiteral("CSV Files (*.csv);;XLSX Files (*.xlsx);;Wialon Files(*.wln)");
}

QString factoryFileFilter()
{
    return QStringLiteral("CSV Files (*.csv)");
}

QString proposedName(const QString &imei)
{
    return QStringLiteral("history_") + imei;
}

bool saveFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString problem = FileWrite::save(path, bytes);
    // Written on success too, so the caller's string is then empty and holds no older message.
    if (error)
        *error = problem;
    return problem.isEmpty();
}

ExportBuffer::ExportBuffer() = default;

ExportBuffer::ExportBuffer(QFileDevice *file)
    : file(file)
{
    // Reserved, so that emptying it after each chunk keeps the memory.
    pending.reserve(chunkSize + chunkSize / 4);
}

void ExportBuffer::append(QStringView text)
{
    // Every UTF-16 unit outside the surrogates is at most three UTF-8 bytes.
    const int start = pending.size();
    // Grown once to the worst case so the loop can write through a bare pointer; the last line
    // trims what was not used.
    pending.resize(start + 3 * int(text.size()));
    char *out = pending.data() + start;
    for (const QChar qc : text) {
        const ushort c = qc.unicode();
        // For example U+0416 takes the two-byte branch: 0xC0 | 0x10 gives 0xD0 and 0x80 | 0x16
        // gives 0x96.
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            // Pairs and strays are rare: let Qt encode the text as it would.
            pending.resize(start);
            // The resize before this drops what the loop has already written, since the whole text
            // is encoded again here.
            pending += text.toUtf8();
            return;
        }
    }
    pending.resize(int(out - pending.constData()));
}

void ExportBuffer::appendNumber(qint64 number)
{
    // The longest qint64 takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    pending.append(digits, int(end.ptr - digits));
}

void ExportBuffer::handOn()
{
    // After one failure nothing more is written, but the buffer is still emptied below, so memory
    // stays bounded while the caller formats the remaining rows.
    if (!writeFailed && !FileWrite::writeAll(*file, pending))
        writeFailed = true;
    pending.resize(0);
}

bool ExportBuffer::finish()
{
    if (file)
        handOn();
    // Without a file nothing can have failed, so this is true and the bytes stay in the buffer.
    return !writeFailed;
}

bool saveStreamed(const QString &path, QString *error, const std::function<bool(ExportBuffer &, QString *)> &fill)
{
    const QString problem = FileWrite::saveStreamed(path, [&fill](QFileDevice &file, QString *fillError) {
        ExportBuffer buffer(&file);
        // finish() must follow a successful fill, because the rows since the last full chunk are
        // still in the buffer; when fill fails it is skipped.
        return fill(buffer, fillError) && buffer.finish();
    });
    if (error)
        *error = problem;
    return problem.isEmpty();
}

} // namespace HistoryExport
