#include "catalogue/canbasereplacer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>

QString CanBaseReplacer::checkedVersion(const QString &path, QString *error)
{
    const QString connection = QStringLiteral("canBaseCheck-") + QUuid::createUuid().toString(QUuid::Id128);
    QString version;
    {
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
    QTemporaryFile temporary(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        result.error = temporary.errorString();
        return result;
    }
    temporary.close();
    const QString version = checkedVersion(temporary.fileName(), &result.error);
    if (version.isEmpty())
        return result;
    // rename() puts the new file in the old one's place in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        result.error = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    temporary.setAutoRemove(false); // it has become the target
    result.ok = true;
    result.version = version;
    return result;
}
