/*
 * Reads script text with a size limit and saves it through FileWrite, reporting problems to the
 * caller as values.
 */
#include "scripts/scriptfiles.h"

#include "core/filewrite.h"

#include <QFile>
#include <QFileInfo>

namespace ScriptFiles {

ReadResult read(const QString &path, QString *text)
{
    QFile file(path);
    // A missing file has size 0 here and is reported by open() as Unreadable.
    if (QFileInfo(path).size() > maximumSize)
        return ReadResult::TooLarge;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    // The extra byte reveals an excess: 512001 bytes read means too large.
    QByteArray bytes = file.read(maximumSize + 1);
    if (bytes.size() > maximumSize)
        return ReadResult::TooLarge; // it grew since it was measured
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *text = QString::fromUtf8(bytes);
    return ReadResult::Loaded;
}

bool write(const QString &path, const QString &text, QString *error)
{
    const QString problem = FileWrite::save(path, text.toUtf8());
    // Success sets an empty string.
    if (error)
        *error = problem;
    return problem.isEmpty();
}

} // namespace ScriptFiles
