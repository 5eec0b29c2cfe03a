/*
 * Derives every path from two environment variables, the program's folder and the presence of the
 * installed data folder. A variable that is set wins; otherwise installed() decides between the
 * layouts. Nothing is cached, so each call looks at the environment and the disk again.
 */
#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString envPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : QDir::cleanPath(value);
}

bool isWritableDir(const QString &dir)
{
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

// Where an installed program's shipped files are: bin/../share/orvik7xx.
QString installedDataDir()
{
    // A program in /usr/bin gives /usr/share/orvik7xx once the ".." is resolved.
    return QDir::cleanPath(AppPaths::programDir() + QStringLiteral("/../share/orvik7xx"));
}

} // namespace

QString AppPaths::programDir()
{
    // Qt knows the program's folder only once the application object exists; before that the
    // current folder stands in, so earlier calls may give another answer.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

bool AppPaths::installed()
{
    return QFileInfo(installedDataDir()).isDir();
}

QString AppPaths::writableRoot()
{
    QString root = envPath("ORVIK7XX_HOME");
    if (root.isEmpty()) {
        root = programDir();
        if (installed() || !isWritableDir(root))
            // Named after the program rather than its display name, which is
            // Russian and carries the organisation as a parent folder.
            root = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                       .filePath(QStringLiteral("orvik7xx"));
    }
    // Also creates missing parents, and changes nothing when the folder is already there.
    QDir().mkpath(root);
    return root;
}

QString AppPaths::writablePath(const QString &relative)
{
    return QDir(writableRoot()).filePath(relative);
}

QString AppPaths::shippedPath(const QString &relative)
{
    QString dir = envPath("ORVIK7XX_DATA_DIR");
    if (dir.isEmpty())
        dir = installed() ? installedDataDir() : programDir();
    return QDir(dir).filePath(relative);
}

QString AppPaths::settingsFile()
{
    return writablePath(QStringLiteral("settings.conf"));
}

QString AppPaths::logsDir()
{
    return writablePath(QStringLiteral("Logs"));
}
