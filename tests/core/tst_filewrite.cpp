// Files written whole or not at all, and a failure that says why in the
// user's words: a disk that takes part of the bytes (a file size limit, a
// full memory file system), a folder that is not there, a fill that gives up.
#include "core/filewrite.h"

#include "filesizelimit.h"
#include "folderevents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the folder holds besides the files named.
QStringList othersIn(const QString &folder, const QStringList &names)
{
    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        others.removeAll(name);
    return others;
}

const QString kFullFolderVariable = QStringLiteral("ORVIK7XX_TEST_FULL_FOLDER");

} // namespace

class TestFileWrite : public QObject
{
    Q_OBJECT

private slots:
    void wholeFileWithItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.json");
        const QByteArray bytes(300000, 'x');
        QCOMPARE(FileWrite::save(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner), QString());
        QCOMPARE(readFile(path), bytes);
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
        QVERIFY(permissions.testFlag(QFileDevice::ReadOwner) && permissions.testFlag(QFileDevice::WriteOwner));
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                 | QFileDevice::WriteOther)));
        QCOMPARE(othersIn(dir.path(), {"a.json"}), QStringList());
    }

    // A failed write leaves the old file as it was, no partial file beside
    // it, and the reason as the user would say it: never "Unknown error".
    void failureKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<int>("sizeLimit"); // 0: none
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<QString>("reason");
        const QString tooLarge = QStringLiteral("файл больше, чем позволяет система");
        // The first write takes what fits and carries no error of its own.
        QTest::newRow("cut short by the file size limit") << "old.txt" << 1000 << false << tooLarge;
        QTest::newRow("nothing fits") << "old.txt" << 1 << false << tooLarge;
        QTest::newRow("streamed, cut short") << "old.txt" << 1000 << true << tooLarge;
        QTest::newRow("no such folder") << "gone/new.txt" << 0 << false << QStringLiteral("папки нет");
        QTest::newRow("a fill that gives up") << "old.txt" << 0 << true << QStringLiteral("the data ran out");
    }

    void failureKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, relativePath);
        QFETCH(int, sizeLimit);
        QFETCH(bool, streamed);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QFile old(dir.filePath("old.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old content");
        old.close();
        const QString path = dir.filePath(relativePath);
        const QByteArray bytes(20000, 'n');

        QString said;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit = std::make_unique<FileSizeLimit>(sizeLimit);
            if (!streamed) {
                said = FileWrite::save(path, bytes);
            } else {
                said = FileWrite::saveStreamed(path, [&](QFileDevice &out, QString *error) {
                    for (int chunk = 0; chunk < 4; ++chunk) {
                        if (!FileWrite::writeAll(out, bytes.mid(chunk * 5000, 5000)))
                            return false;
                    }
                    if (sizeLimit == 0)
                        *error = QStringLiteral("the data ran out");
                    return sizeLimit > 0;
                });
            }
        }
        QCOMPARE(said, reason);
        QCOMPARE(readFile(dir.filePath("old.txt")), QByteArray("the old content"));
        QCOMPARE(othersIn(dir.path(), {"old.txt"}), QStringList());
    }

    // A file judged on disk before it may replace one: the check reads what
    // was written at the path it is given; only a sound file takes the old
    // one's place, in one move the system sees (never a delete first).
    void checkedFileReplacesInOneStep_data()
    {
        QTest::addColumn<QString>("refusal"); // the check's; empty: sound
        QTest::newRow("sound") << QString();
        QTest::newRow("refused") << QStringLiteral("not a database");
    }

    void checkedFileReplacesInOneStep()
    {
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath("base.db");
        QVERIFY(FileWrite::save(path, "the old base").isEmpty());
        FolderEvents events(dir.path());
        QVERIFY(events.isWatching());
        QByteArray seen;
        const QString said = FileWrite::saveChecked(path, "the new base", [&](const QString &written) {
            seen = readFile(written);
            return refusal;
        });
        QCOMPARE(said, refusal);
        QCOMPARE(seen, QByteArray("the new base"));
        QCOMPARE(readFile(path), refusal.isEmpty() ? QByteArray("the new base") : QByteArray("the old base"));
        QCOMPARE(othersIn(dir.path(), {"base.db"}), QStringList());
        QCOMPARE(events.take("base.db"), refusal.isEmpty() ? QStringList{"moved in base.db"} : QStringList());
    }

    // A finished file that cannot take the name leaves the old file there.
    void failedReplaceKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("update.zip");
        QVERIFY(FileWrite::save(path, "the old archive").isEmpty());
        QFile gone(dir.filePath("gone.part"));
        QCOMPARE(FileWrite::replaceWith(gone, path), QStringLiteral("папки нет"));
        QCOMPARE(readFile(path), QByteArray("the old archive"));
    }

    // A memory file system of 64 KiB, nearly full, in a mount namespace of
    // this test's own (the test runs itself there); skipped where the
    // system gives none.
    void fullDiskSaysSo()
    {
        const QString full = qEnvironmentVariable(qPrintable(kFullFolderVariable));
        if (full.isEmpty()) {
            QTemporaryDir dir;
            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(kFullFolderVariable, dir.path());
            child.setProcessEnvironment(environment);
            child.start(QStringLiteral("unshare"),
                        {"--map-root-user", "--mount", "sh", "-c",
                         "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; exec \"$1\" fullDiskSaysSo", dir.path(),
                         QCoreApplication::applicationFilePath()});
            if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
                QFAIL("the test in its own mount namespace did not end");
            const QString output = QString::fromLocal8Bit(child.readAll());
            if (child.exitCode() == 77 || output.contains(QLatin1String("unshare:")))
                QSKIP("no mount namespace of its own here");
            QVERIFY2(child.exitCode() == 0, qPrintable(output));
            return;
        }
        QFile filler(QDir(full).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        filler.write(QByteArray(56 * 1024, 'f'));
        filler.close();
        QCOMPARE(FileWrite::save(QDir(full).filePath("report.csv"), QByteArray(30000, 'r')),
                 QStringLiteral("на диске нет места"));
        QCOMPARE(othersIn(full, {"filler"}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
