/*
 * Checks that CanBaseReplacer::replace() swaps in a good base and leaves the current one untouched
 * when the new bytes are bad. Candidate bases are made with the sqlite3 tool and passed on as raw
 * bytes, the way a download would arrive. init() puts a known old base at the target before each
 * run, and the tests then inspect the result, the target file and its directory.
 */
#include "catalogue/canbasereplacer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to callers.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sha256(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

// A small base built by the sqlite3 tool from SQL text.
QByteArray baseFrom(const QTemporaryDir &dir, const QString &name, const QString &sql)
{
    const QString path = dir.filePath(name);
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, sql});
    // The tool must have exited before the file is read back, otherwise the bytes could be
    // incomplete.
    sqlite.waitForFinished();
    return readFile(path);
}

} // namespace

// A downloaded CAN base replaces the local one only when it is sound.
class TestCanBaseReplacer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString target;
    QByteArray oldBase;

private slots:
    void init()
    {
        target = dir.filePath(QStringLiteral("home/sharedbase.db"));
        // The target gets its own subdirectory, apart from the bases built in dir, so that the
        // tests can list it and see just what replace() leaves there.
        QDir().mkpath(dir.filePath(QStringLiteral("home")));
        oldBase = baseFrom(dir, QStringLiteral("old.db"),
                           QStringLiteral("CREATE TABLE MainInfo(db_ver TEXT); INSERT INTO MainInfo VALUES('1.0');"));
        // WriteOnly truncates, so a base installed by an earlier test is fully overwritten. The
        // file is closed, and its data flushed, when init() returns.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldBase);
    }

    void soundBaseTakesThePlace()
    {
        const QByteArray fresh = baseFrom(
            dir, QStringLiteral("new.db"),
            QStringLiteral("CREATE TABLE MainInfo(db_ver TEXT); INSERT INTO MainInfo VALUES('2026.12.20');"
                           "CREATE TABLE Progs(ID INTEGER PRIMARY KEY, name TEXT, rev INTEGER, fmtVer INTEGER, prog BLOB);"));
        const CanBaseReplacer::Result result = CanBaseReplacer::replace(fresh, target);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.version, QStringLiteral("2026.12.20"));

        // The sqlite3 tool reads the installed file independently of the class under test. The
        // integrity check prints "ok" and the query prints the version, which gives the two
        // expected lines.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {target, QStringLiteral("PRAGMA integrity_check; SELECT db_ver FROM MainInfo")});
        QVERIFY(sqlite.waitForFinished());
        QCOMPARE(QString::fromUtf8(sqlite.readAllStandardOutput()), QStringLiteral("ok\n2026.12.20\n"));
        // A visible working file left beside the base would add a second name and fail this check.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("home"))).entryList(QDir::Files), QStringList{"sharedbase.db"});
    }

    void unsoundBaseKeepsTheOld_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("<html>502 Bad Gateway</html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << oldBase.left(100);
        // This is a genuine SQLite file, so a test of the file format alone would accept it; it
        // has to be refused for lacking MainInfo.
        QTest::newRow("no version table")
            << baseFrom(dir, QStringLiteral("nover.db"), QStringLiteral("CREATE TABLE Progs(ID INTEGER);"));
        QTest::newRow("empty version")
            << baseFrom(dir, QStringLiteral("emptyver.db"),
                        QStringLiteral("CREATE TABLE MainInfo(db_ver TEXT); INSERT INTO MainInfo VALUES('');"));
    }

    void unsoundBaseKeepsTheOld()
    {
        QFETCH(QByteArray, bytes);
        // Taken before the call and compared afterwards: equal digests show that the target's
        // content is still the old base, byte for byte.
        const QByteArray before = sha256(target);
        const CanBaseReplacer::Result result = CanBaseReplacer::replace(bytes, target);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(sha256(target), before);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("home"))).entryList(QDir::Files), QStringList{"sharedbase.db"});
    }
};

QTEST_GUILESS_MAIN(TestCanBaseReplacer)
#include "tst_canbasereplacer.moc"
