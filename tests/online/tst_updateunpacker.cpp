// Installing a program update: signature, archive checks, unpacking and the
// detached install script. Archives are made with Python's zipfile and signed
// with python3-cryptography.

#include "core/settings.h"
#include "online/updateunpacker.h"
#include "peerprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString fixtureTool = QStringLiteral(TEST_SOURCE_DIR "/make_update_fixtures.py");
const QString seed = QStringLiteral("0202020202020202020202020202020202020202020202020202020202020202");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUpdateUnpacker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &relative) const { return QDir(m_dir.path()).filePath(relative); }

    // The archive as Net leaves it: served bytes without their first 16.
    QString makeArchive(const QStringList &options)
    {
        runPython(QStringList{fixtureTool, "archive", path("served.bin"), seed} + options);
        QFile out(path("updates/update.zip.part"));
        QDir().mkpath(path("updates"));
        out.open(QIODevice::WriteOnly);
        out.write(readFile(path("served.bin")).mid(16));
        return out.fileName();
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(path("updates/old"));
        QFile old(path("updates/old/keep.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }

    void signature()
    {
        writeSetting("UpdateServer", "UpdateKey", QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()));
        const QString archive = makeArchive({"--script", "true\n"});
        const QByteArray sig = readFile(path("served.bin.sig"));
        QVERIFY(UpdateUnpacker::verifySignature(archive, sig));

        makeArchive({"--script", "true\n", "--tamper"});
        QVERIFY(!UpdateUnpacker::verifySignature(archive, readFile(path("served.bin.sig"))));
        QVERIFY(!UpdateUnpacker::verifySignature(archive, sig.left(63)));

        writeSetting("UpdateServer", "UpdateKey", QString::fromLatin1(runPython(
            {fixtureTool, "pubkey", QString(64, QChar('3'))}).trimmed()));
        makeArchive({"--script", "true\n"});
        QVERIFY(!UpdateUnpacker::verifySignature(archive, sig));
    }

    void refusedArchivesChangeNothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("parent step") << QStringList{"--script", "true\n", "--entry", "../x=escaped"};
        QTest::newRow("absolute path") << QStringList{"--script", "true\n", "--entry", "/tmp/abs=escaped"};
        QTest::newRow("symbolic link") << QStringList{"--script", "true\n", "--symlink", "lnk=/etc/passwd"};
        QTest::newRow("no install script") << QStringList{"--entry", "a.txt=a"};
    }

    void refusedArchivesChangeNothing()
    {
        QFETCH(QStringList, options);
        const QString archive = makeArchive(options);
        QVERIFY(!UpdateUnpacker::install(archive, path("updates")).isEmpty());
        QCOMPARE(readFile(path("updates/old/keep.txt")), QByteArray("previous"));
        QVERIFY(!QFile::exists(path("x")));
        QVERIFY(!QFile::exists(path("updates/lnk")));
        QVERIFY(!QFile::exists(path("updates/startupd.sh")));
    }

    void installReplacesOldContentAndRunsScript()
    {
        const QString script = "echo \"$1\" > \"$1/marker\"\npwd >> \"$1/marker\"\n";
        const QString archive = makeArchive({"--script", script, "--entry", "bin/new.txt=new"});
        QCOMPARE(UpdateUnpacker::install(archive, path("updates")), QString());
        QVERIFY(!QFile::exists(path("updates/old/keep.txt")));
        QVERIFY(!QFile::exists(archive));
        QCOMPARE(readFile(path("updates/bin/new.txt")), QByteArray("new"));
        QCOMPARE(readFile(path("updates/startupd.sh")), script.toUtf8());
        QVERIFY(QFile::exists(path("updates/update.zip")));
        // Stored permissions (set-uid, executable) are not taken over.
        const QFile::Permissions permissions = QFileInfo(path("updates/startupd.sh")).permissions();
        QVERIFY(!(permissions & QFile::ExeOther));

        const QString programDir = path("program dir");
        QDir().mkpath(programDir);
        QVERIFY(UpdateUnpacker::startInstaller(path("updates"), programDir));
        QTRY_VERIFY_WITH_TIMEOUT(readFile(programDir + "/marker").count('\n') == 2, 5000);
        QCOMPARE(readFile(programDir + "/marker"), (programDir + '\n' + programDir + '\n').toUtf8());
        QVERIFY(QFile::exists(path("updates/startupd.log")));
    }
};

QTEST_MAIN(TestUpdateUnpacker)
#include "tst_updateunpacker.moc"
