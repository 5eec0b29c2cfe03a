#include "shell/commandhistory.h"

#include "commands/secretmask.h"
#include "core/apppaths.h"
#include "core/filewrite.h"
#include "link/linerules.h"

#include <QDebug>
#include <QFile>

namespace CommandHistory {

namespace {

QStringList limited(const QStringList &entries)
{
    QStringList kept;
    for (const QString &entry : entries) {
        // A line with a secret (a login, a password change) is never kept:
        // the rule that hides it in the console and the logs.
        if (entry.isEmpty() || LineRules::carriesSecret(entry))
            continue;
        // A set command with a secret field (an APN or Wi-Fi password) is
        // kept with that field masked, as the logs show it.
        kept.append(SecretMask::commandLine(entry));
        if (kept.size() == MaxEntries)
            break;
    }
    return kept;
}

} // namespace

QString filePath()
{
    return AppPaths::writablePath(QStringLiteral("cmd_history.txt"));
}

QStringList parse(const QByteArray &contents)
{
    return limited(QString::fromUtf8(contents).split(QLatin1Char('\n')));
}

QByteArray serialize(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : limited(entries)) {
        bytes.append('\n');
        bytes.append(entry.toUtf8());
    }
    return bytes;
}

QStringList load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

bool save(const QString &path, const QStringList &entries)
{
    const QByteArray bytes = serialize(entries);
    if (bytes.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);

    // Only the user reads what was typed to the tracker.
    const QString problem = FileWrite::save(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "Command history not saved:" << problem;
        return false;
    }
    return true;
}

} // namespace CommandHistory
