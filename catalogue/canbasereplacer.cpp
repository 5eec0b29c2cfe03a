/*
 * Checks a CAN base file by opening it as a database, and saves new bytes only if that check finds
 * a version. replace() hands checkedVersion() to FileWrite::saveChecked as the test of the written
 * file.
 */
#include "catalogue/canbasereplacer.h"

#include "core/filewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

QString CanBaseReplacer::checkedVersion(const QString &path, QString *error)
{
    // A fresh name for each check keeps it apart from the connections already registered, since
    // adding a name twice replaces the first connection.
    const QString connection = QStringLiteral("canBaseCheck-") + QUuid::createUuid().toString(QUuid::Id128);
    QString version;
    {
        // The handle and the query live in this block because removeDatabase() below needs every
        // user of the connection gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()
                || query.value(0).toString() != QLatin1String("ok")) {
                *error = tr("база повреждена");
            } else if (!query.exec(QStringLiteral("SELECT db_ver FROM MainInfo")) || !query.next()
                       || query.value(0).toString().isEmpty()) {
                *error = tr("в базе нет версии");
            } else {
                version = query.value(0).toString();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return version;
}

CanBaseReplacer::Result CanBaseReplacer::replace(const QByteArray &bytes, const QString &target)
{
    Result result;
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath())) {
        result.error = tr("нет папки %1").arg(info.absolutePath());
        return result;
    }
    QString version;
    result.error = FileWrite::saveChecked(info.absoluteFilePath(), bytes, [&version](const QString &written) {
        // An empty answer accepts the file; an empty version returns the reason, which becomes
        // result.error.
        QString problem;
        version = checkedVersion(written, &problem);
        return version.isEmpty() ? problem : QString();
    });
    if (!result.error.isEmpty())
        return result;
    result.ok = true;
    result.version = version;
    return result;
}
