// Installing a program update: signature, archive checks, unpacking and the
// detached install script. Archives are made with Python's zipfile and signed
// with python3-cryptography.

#include "core/settings.h"
#include "online/updateunpacker.h"
#include "peerprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
        QTest::addColumn<int>("unpackLimitKB");
        QTest::addColumn<QString>("reason");

        const QStringList script{"--script", "true\n"};
        QTest::newRow("parent step") << (script + QStringList{"--entry", "../x=escaped"}) << 1024 << "unsafe path";
        QTest::newRow("absolute path") << (script + QStringList{"--entry", "/tmp/abs=escaped"}) << 1024 << "unsafe path";
        QTest::newRow("drive letter") << (script + QStringList{"--entry", "C:/x=escaped"}) << 1024 << "unsafe path";
        QTest::newRow("symbolic link") << (script + QStringList{"--symlink", "lnk=/etc/passwd"}) << 1024
                                       << "symbolic link";
        QTest::newRow("symbolic link to a folder")
            << (script + QStringList{"--symlink", "lib=/tmp", "--entry", "lib/x=escaped"}) << 1024 << "symbolic link";
        QTest::newRow("named pipe") << (script + QStringList{"--fifo", "pipe"}) << 1024 << "special file";
        QTest::newRow("the same name twice") << (script + QStringList{"--entry", "startupd.sh=again"}) << 1024
                                             << "twice";
        QTest::newRow("no install script") << QStringList{"--entry", "a.txt=a"} << 1024 << "no install script";
        QTest::newRow("past the unpack limit") << (script + QStringList{"--zeros", "big.bin=3000000"}) << 2048
                                               << "more than the limit";
        QTest::newRow("ZIP64 entry past the unpack limit")
            << (script + QStringList{"--zip64", "payload.bin=" + QString(2000, QChar('z'))}) << 1 << "more than the limit";
        // The recorded sizes fit the limit; what the data unpack to is
        // counted as it is written.
        QTest::newRow("more data than recorded")
            << (script + QStringList{"--entry", "a.txt=twelve bytes", "--size-less", "a.txt"}) << 1024
            << "larger than recorded";
        QTest::newRow("wrong CRC-32") << (script + QStringList{"--entry", "a.txt=some text", "--bad-crc", "a.txt"})
                                      << 1024 << "CRC-32";
        // Written last: the entries before it were already unpacked.
        QTest::newRow("last entry damaged")
            << (script + QStringList{"--entry", "bin/new.txt=new", "--stored", "z.bin=0123456789", "--bad-crc", "z.bin"})
            << 1024 << "CRC-32";
        QTest::newRow("cut short") << (script + QStringList{"--entry", "a.txt=a", "--cut", "10"}) << 1024
                                   << "not a zip archive";
        // A reader that looks for the end record alone would take this.
        QTest::newRow("bytes after the end record") << (script + QStringList{"--append", "tail"}) << 1024
                                                    << "damaged";
    }

    void refusedArchivesChangeNothing()
    {
        QFETCH(QStringList, options);
        QFETCH(int, unpackLimitKB);
        QFETCH(QString, reason);
        writeSetting("UpdateServer", "UnpackLimitKB", unpackLimitKB);
        const QString archive = makeArchive(options);
        const QByteArray archiveBytes = readFile(archive);
        const QString refusal = UpdateUnpacker::install(archive, path("updates"));
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        // The updates folder, the archive and the folder around them as they were.
        QCOMPARE(readFile(path("updates/old/keep.txt")), QByteArray("previous"));
        QCOMPARE(readFile(archive), archiveBytes);
        QCOMPARE(QDir(path("updates")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"old", "update.zip.part"}));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"served.bin", "served.bin.sig", "updates"}));
        QVERIFY(!QFile::exists(path("x")));
        writeSetting("UpdateServer", "UnpackLimitKB", 524288);
    }

    void largeEntryIsStreamedWhole()
    {
        writeSetting("UpdateServer", "UnpackLimitKB", 4096);
        const QString archive = makeArchive({"--script", "true\n", "--zeros", "big.bin=3000000",
                                             "--stored", "plain.txt=stored as it is"});
        QCOMPARE(UpdateUnpacker::install(archive, path("updates")), QString());
        QCOMPARE(QFileInfo(path("updates/big.bin")).size(), qint64(3000000));
        QCOMPARE(QProcess::execute("cmp", {"-s", "-n", "3000000", path("updates/big.bin"), "/dev/zero"}), 0);
        QCOMPARE(readFile(path("updates/plain.txt")), QByteArray("stored as it is"));
        writeSetting("UpdateServer", "UnpackLimitKB", 524288);
    }

    // Qt's zip reader unpacks a ZIP64 entry as an empty file; this one is
    // unpacked whole, held to the same limits as any other entry.
    void zip64EntryIsUnpackedWhole()
    {
        const QString archive = makeArchive({"--script", "true\n", "--zip64", "payload.bin=the payload"});
        QCOMPARE(UpdateUnpacker::install(archive, path("updates")), QString());
        QCOMPARE(readFile(path("updates/payload.bin")), QByteArray("the payload"));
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
