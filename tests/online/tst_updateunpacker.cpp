// Installing a program update: signature, archive checks, unpacking and the
// detached install script. Archives are made with Python's zipfile and signed
// with python3-cryptography.

#include "core/settings.h"
#include "online/updateunpacker.h"
#include "filesizelimit.h"
#include "peerprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString fixtureTool = QStringLiteral(TEST_SOURCE_DIR "/make_update_fixtures.py");
// makeArchive() signs with this seed and signature() asks for the public key of the same one, so
// both have to use a single value.
const QString seed = QStringLiteral("0202020202020202020202020202020202020202020202020202020202020202");

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// non-empty content also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the missing parent folders first, since opening a file for writing does not create them. A
// short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file and folder under root, relative, with the files' sizes.
QStringList treeOf(const QString &root)
{
    QStringList entries;
    // Hidden is needed because the working folders of an update start with a dot, such as
    // .updates-new-a1B2c3.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A folder ends in a slash and a file carries its size: "updates/old/" and
        // "updates/old/keep.txt 8". Contents are not compared, so a test that cares about them
        // reads the file as well.
        entries << QDir(root).relativeFilePath(path) + (QFileInfo(path).isDir() ? QString("/") : ' ' + QString::number(QFileInfo(path).size()));
    }
    // The iterator promises no order; sorting makes two listings comparable and fixes the order in
    // which expected lists must be written.
    entries.sort();
    return entries;
}

// Equals 524288 KB, the value the tests put back into UnpackLimitKB, and lies far above what the
// archives here unpack to.
constexpr qint64 kLimit = 512LL * 1024 * 1024;

} // namespace

// Each test builds its archive with makeArchive() inside the folder that init() has just reset,
// hands it to UpdateUnpacker and then looks at the disk. Settings are outside that reset: a test
// that lowers UnpackLimitKB writes the usual value back at its end.
class TestUpdateUnpacker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &relative) const { return QDir(m_dir.path()).filePath(relative); }

    // The archive as Net leaves it: served bytes without their first 16.
    QString makeArchive(const QStringList &options)
    {
        // The tool also leaves the signature beside its output as served.bin.sig. Each call
        // overwrites both files, so a signature needed later must be read before the next call.
        runPython(QStringList{fixtureTool, "archive", path("served.bin"), seed} + options);
        QFile out(path("updates/update.zip.part"));
        QDir().mkpath(path("updates"));
        out.open(QIODevice::WriteOnly);
        // The bytes are flushed when the file object goes out of scope on return, so the caller
        // finds the archive complete.
        out.write(readFile(path("served.bin")).mid(16));
        return out.fileName();
    }

private slots:
    // QTest calls this before every test function and every data row, so no row sees what an
    // earlier one left.
    void init()
    {
        // This removes the temporary folder itself too; the mkpath below makes it again under the
        // same name.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(path("updates/old"));
        // Stands for the content of an earlier update: it must survive a refusal and be gone after
        // an install. Its 8 bytes are the "keep.txt 8" of the expected trees.
        QFile old(path("updates/old/keep.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }

    void signature()
    {
        // The tool's output ends in a line break, which must not become part of the stored key.
        writeSetting("UpdateServer", "UpdateKey", QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()));
        const QString archive = makeArchive({"--script", "true\n"});
        const QByteArray sig = readFile(path("served.bin.sig"));
        QVERIFY(UpdateUnpacker::verifySignature(archive, sig));

        // Written to the same path as before, so `archive` now names the altered file, and the
        // signature has to be read anew.
        makeArchive({"--script", "true\n", "--tamper"});
        QVERIFY(!UpdateUnpacker::verifySignature(archive, readFile(path("served.bin.sig"))));
        QVERIFY(!UpdateUnpacker::verifySignature(archive, sig.left(63)));

        // Stores the public key of a different seed while the archive is still signed with the
        // first one, so the check has to fail.
        writeSetting("UpdateServer", "UpdateKey", QString::fromLatin1(runPython(
            {fixtureTool, "pubkey", QString(64, QChar('3'))}).trimmed()));
        makeArchive({"--script", "true\n"});
        QVERIFY(!UpdateUnpacker::verifySignature(archive, sig));
    }

    void refusedArchivesChangeNothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("unpackLimitKB");
        // Looked for anywhere in the text from install(), whereas userReason must be the beginning
        // of the user's text.
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("userReason"); // what the user is told, as far as it is fixed

        // Given to every row but "no install script", so that a missing script cannot be the cause
        // of the other refusals.
        const QStringList script{"--script", "true\n"};
        const QString unsafe = QStringLiteral("в архиве путь вне папки обновления: ");
        const QString damaged = QStringLiteral("архив повреждён или не читается");
        const QString tooLarge = QStringLiteral("архив распаковывается больше чем в ");
        // Unpacked in the updates folder or one beside it, this entry would land as x in the
        // test's root, where the test looks for it.
        QTest::newRow("parent step") << (script + QStringList{"--entry", "../x=escaped"}) << 1024 << "unsafe path"
                                     << unsafe + "\"../x\"";
        QTest::newRow("absolute path") << (script + QStringList{"--entry", "/tmp/abs=escaped"}) << 1024 << "unsafe path"
                                       << unsafe + "\"/tmp/abs\"";
        // On Linux "C:" is an ordinary folder name that the file system would accept, so the
        // refusal has to come from looking at the name itself.
        QTest::newRow("drive letter") << (script + QStringList{"--entry", "C:/x=escaped"}) << 1024 << "unsafe path"
                                      << unsafe;
        QTest::newRow("symbolic link") << (script + QStringList{"--symlink", "lnk=/etc/passwd"}) << 1024
                                       << "symbolic link" << "в архиве символическая ссылка: ";
        // The name lib/x is harmless by itself; written through the link it would end up in /tmp.
        QTest::newRow("symbolic link to a folder")
            << (script + QStringList{"--symlink", "lib=/tmp", "--entry", "lib/x=escaped"}) << 1024 << "symbolic link"
            << "в архиве символическая ссылка: ";
        QTest::newRow("named pipe") << (script + QStringList{"--fifo", "pipe"}) << 1024 << "special file"
                                    << "в архиве специальный файл: ";
        // The script option already supplies startupd.sh, so this entry is the second of that
        // name.
        QTest::newRow("the same name twice") << (script + QStringList{"--entry", "startupd.sh=again"}) << 1024
                                             << "twice" << damaged;
        QTest::newRow("no install script") << QStringList{"--entry", "a.txt=a"} << 1024 << "no install script"
                                           << "в архиве нет сценария установки startupd.sh";
        // 3000000 bytes exceed 2048 * 1024 = 2097152. The user's text gives the limit in
        // megabytes: 2048 / 1024 = 2.
        QTest::newRow("past the unpack limit") << (script + QStringList{"--zeros", "big.bin=3000000"}) << 2048
                                               << "more than the limit" << tooLarge + "2 МБ";
        // The limit is 1024 bytes and the payload 2000, so the size must be read correctly from
        // the ZIP64 fields as well.
        QTest::newRow("ZIP64 entry past the unpack limit")
            << (script + QStringList{"--zip64", "payload.bin=" + QString(2000, QChar('z'))}) << 1 << "more than the limit"
            << tooLarge;
        // The recorded sizes fit the limit; what the data unpack to is
        // counted as it is written.
        QTest::newRow("more data than recorded")
            << (script + QStringList{"--entry", "a.txt=twelve bytes", "--size-less", "a.txt"}) << 1024
            << "larger than recorded" << damaged;
        QTest::newRow("wrong CRC-32") << (script + QStringList{"--entry", "a.txt=some text", "--bad-crc", "a.txt"})
                                      << 1024 << "CRC-32" << damaged;
        // Written last: the entries before it were already unpacked.
        QTest::newRow("last entry damaged")
            << (script + QStringList{"--entry", "bin/new.txt=new", "--stored", "z.bin=0123456789", "--bad-crc", "z.bin"})
            << 1024 << "CRC-32" << damaged;
        // A zip file closes with its end record, so a file cut short no longer has a whole one to
        // be recognised by.
        QTest::newRow("cut short") << (script + QStringList{"--entry", "a.txt=a", "--cut", "10"}) << 1024
                                   << "not a zip archive" << damaged;
        // A reader that looks for the end record alone would take this.
        QTest::newRow("bytes after the end record") << (script + QStringList{"--append", "tail"}) << 1024
                                                    << "damaged" << damaged;
    }

    void refusedArchivesChangeNothing()
    {
        QFETCH(QStringList, options);
        QFETCH(int, unpackLimitKB);
        QFETCH(QString, reason);
        QFETCH(QString, userReason);
        // install() has no limit parameter and run() takes one in bytes; both must get the same
        // limit for their reasons to agree below.
        writeSetting("UpdateServer", "UnpackLimitKB", unpackLimitKB);
        const QString archive = makeArchive(options);
        const QByteArray archiveBytes = readFile(archive);
        const UpdateUnpacker::Outcome outcome = UpdateUnpacker::run(archive, path("updates"), unpackLimitKB * 1024LL);
        QCOMPARE(outcome.kind, UpdateUnpacker::Outcome::Kind::Refused);
        QVERIFY2(outcome.userReason.startsWith(userReason), qPrintable(outcome.userReason));
        const QString refusal = UpdateUnpacker::install(archive, path("updates"));
        // The second attempt works on what the first one left. The same reason twice shows that
        // the first refusal did not disturb the archive.
        QCOMPARE(refusal, outcome.reason);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        // The updates folder, the archive and the folder around them as they were.
        QCOMPARE(readFile(path("updates/old/keep.txt")), QByteArray("previous"));
        QCOMPARE(readFile(archive), archiveBytes);
        // Hidden entries are listed too, so a forgotten working folder or download would show.
        // entryList() sorts by name, hence the order of the expected list.
        QCOMPARE(QDir(path("updates")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"old", "update.zip.part"}));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"served.bin", "served.bin.sig", "updates"}));
        QVERIFY(!QFile::exists(path("x")));
        // Back to 512 MiB, because the setting outlives this row and init() does not touch it.
        writeSetting("UpdateServer", "UnpackLimitKB", 524288);
    }

    // Unpacking tells its progress up to every byte, and stops when told:
    // a stopped install, or one the disk does not take (here a file size
    // limit), leaves the updates folder, the archive and the folder around
    // them as they were.
    void progressStopAndFullDisk_data()
    {
        QTest::addColumn<int>("stopAfter"); // progress calls before it answers "stop"; -1: never
        QTest::addColumn<int>("sizeLimit"); // bytes a file may hold; 0: no limit
        // Held as int, so the enum needs no meta-type declaration to be a column.
        QTest::addColumn<int>("kind");
        QTest::newRow("to the end") << -1 << 0 << int(UpdateUnpacker::Outcome::Kind::Installed);
        QTest::newRow("stopped midway") << 20 << 0 << int(UpdateUnpacker::Outcome::Kind::Stopped);
        QTest::newRow("disk takes no more") << -1 << 100000 << int(UpdateUnpacker::Outcome::Kind::NotWritten);
    }

    void progressStopAndFullDisk()
    {
        QFETCH(int, stopAfter);
        QFETCH(int, sizeLimit);
        QFETCH(int, kind);
        // big.bin is what breaks the 100000-byte file limit; the script and the numbered files
        // hold at most 23 bytes each.
        const QString archive = makeArchive({"--script", "true\n", "--many", "bin=200", "--zeros", "big.bin=3000000"});
        const QByteArray archiveBytes = readFile(archive);
        // Taken after the archive is made and before unpacking starts, so the archive itself
        // belongs to the state that must come back.
        const QStringList before = treeOf(m_dir.path());
        QList<QPair<qint64, qint64>> told;
        UpdateUnpacker::Outcome outcome;
        {
            // The inner block ends the life of the limit object before the checks, which should
            // not run under it.
            std::unique_ptr<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit = std::make_unique<FileSizeLimit>(sizeLimit);
            outcome = UpdateUnpacker::run(archive, path("updates"), kLimit, [&](qint64 done, qint64 total) {
                told.append({done, total});
                // The count includes the current call: with stopAfter 20, calls 1 to 19 answer
                // true and the 20th answers false.
                return stopAfter < 0 || told.size() < stopAfter;
            });
        }
        QCOMPARE(int(outcome.kind), kind);
        QVERIFY(!told.isEmpty());
        const qint64 total = told.first().second;
        // The done count may stand still between two calls but not fall, and the total has to be
        // known from the first call on.
        for (int i = 1; i < told.size(); ++i) {
            QVERIFY(told.at(i).first >= told.at(i - 1).first);
            QCOMPARE(told.at(i).second, total);
        }
        if (outcome.kind == UpdateUnpacker::Outcome::Kind::Installed) {
            QCOMPARE(told.last().first, total);
            // The total counts unpacked bytes, not the archive's size: 3000000 + 5 for the script
            // + 4492 for the 200 files = 3004497.
            qint64 recorded = 3000000 + QByteArray("true\n").size();
            for (int n = 1; n <= 200; ++n)
                recorded += QStringLiteral("file %1 of the update\n").arg(n).size();
            QCOMPARE(total, recorded);
            QCOMPARE(readFile(path("updates/bin/00200.txt")), QByteArray("file 200 of the update\n"));
            return;
        }
        QVERIFY(told.last().first < total);
        if (outcome.kind == UpdateUnpacker::Outcome::Kind::NotWritten)
            QCOMPARE(outcome.userReason, QStringLiteral("файл больше, чем позволяет система"));
        QCOMPARE(treeOf(m_dir.path()), before);
        // The tree holds just names and sizes, so the archive's bytes are compared separately.
        QCOMPARE(readFile(archive), archiveBytes);
    }

    // What an update cut short by the program's end left is cleared at the
    // next start; what a finished update holds stays.
    void leftoversOfAnInterruptedUpdate_data()
    {
        QTest::addColumn<QStringList>("left");   // files made, relative to the folder around updates/
        QTest::addColumn<QStringList>("kept");   // the tree afterwards
        // The files a row makes hold "xx", hence size 2. The list has to stay in the sorted order
        // of treeOf().
        const QStringList finished{"updates/", "updates/old/", "updates/old/keep.txt 8", "updates/startupd.log 2",
                                   "updates/update.zip 2"};
        QTest::newRow("nothing left") << QStringList{"updates/update.zip", "updates/startupd.log"} << finished;
        QTest::newRow("killed while unpacking")
            << QStringList{"updates/update.zip", "updates/startupd.log", ".updates-new-a1B2c3/bin/1.txt",
                           ".updates-new-a1B2c3/bin/2.txt", "updates/update.zip.part"}
            << finished;
        QTest::newRow("killed while downloading")
            << QStringList{"updates/update.zip", "updates/startupd.log", "updates/.download-Xy12Ab"} << finished;
        // Here updates/ is in place, so the folder moved aside is no longer needed and goes.
        QTest::newRow("killed before the old folder went")
            << QStringList{"updates/update.zip", "updates/startupd.log", ".updates-old-1734500000000/a.txt"} << finished;
        // Here updates/ is missing and the folder moved aside holds the last finished update: it
        // has to return under its old name, while the new folder is dropped.
        QTest::newRow("killed between the two moves")
            << QStringList{".updates-old-1734500000000/update.zip", ".updates-old-1734500000000/startupd.log",
                           ".updates-new-Qw3rty/startupd.sh"}
            << QStringList{"updates/", "updates/old/", "updates/old/keep.txt 8", "updates/startupd.log 2",
                           "updates/update.zip 2"};
    }

    void leftoversOfAnInterruptedUpdate()
    {
        QFETCH(QStringList, left);
        QFETCH(QStringList, kept);
        // Looks at the first path alone, so a row without updates/ must list a file of the old
        // folder first. "killed before the old folder went" starts with updates/ and keeps that
        // folder.
        if (left.first().startsWith(".updates-old-")) {
            // The updates folder was moved aside whole.
            QVERIFY(QDir().rename(path("updates"), path(".updates-old-1734500000000")));
        }
        for (const QString &file : left)
            QVERIFY(writeFile(path(file), "xx"));
        // clearLeftovers() hands back folders whose deletion is left to removeFolders(), so the
        // tree is compared after both calls.
        const QStringList folders = UpdateUnpacker::clearLeftovers(path("updates"));
        UpdateUnpacker::removeFolders(folders);
        QCOMPARE(treeOf(m_dir.path()), kept);
    }

    void largeEntryIsStreamedWhole()
    {
        // 4096 KB are 4194304 bytes, enough for the 3000000 of big.bin and the two small entries.
        writeSetting("UpdateServer", "UnpackLimitKB", 4096);
        const QString archive = makeArchive({"--script", "true\n", "--zeros", "big.bin=3000000",
                                             "--stored", "plain.txt=stored as it is"});
        // An empty string means installed; a refusal returns its reason.
        QCOMPARE(UpdateUnpacker::install(archive, path("updates")), QString());
        QCOMPARE(QFileInfo(path("updates/big.bin")).size(), qint64(3000000));
        // cmp stops after 3000000 bytes and would not notice a longer file, which is why the size
        // is checked first.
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
        // Writes its first argument and then its working directory, so that the marker shows how
        // startInstaller() launched it.
        const QString script = "echo \"$1\" > \"$1/marker\"\npwd >> \"$1/marker\"\n";
        const QString archive = makeArchive({"--script", script, "--entry", "bin/new.txt=new"});
        QCOMPARE(UpdateUnpacker::install(archive, path("updates")), QString());
        // The new content replaces the folder as a whole; old files are not merged into it.
        QVERIFY(!QFile::exists(path("updates/old/keep.txt")));
        QVERIFY(!QFile::exists(archive));
        QCOMPARE(readFile(path("updates/bin/new.txt")), QByteArray("new"));
        QCOMPARE(readFile(path("updates/startupd.sh")), script.toUtf8());
        QVERIFY(QFile::exists(path("updates/update.zip")));
        // Stored permissions (set-uid, executable) are not taken over.
        const QFile::Permissions permissions = QFileInfo(path("updates/startupd.sh")).permissions();
        QVERIFY(!(permissions & QFile::ExeOther));

        // The space in the name would split the argument if the path passed through a shell
        // unquoted.
        const QString programDir = path("program dir");
        QDir().mkpath(programDir);
        QVERIFY(UpdateUnpacker::startInstaller(path("updates"), programDir));
        // The script runs detached, so startInstaller() can return before it ends. Waiting for two
        // line breaks avoids reading a half-written marker; until the file exists the count is 0.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(programDir + "/marker").count('\n') == 2, 5000);
        QCOMPARE(readFile(programDir + "/marker"), (programDir + '\n' + programDir + '\n').toUtf8());
        QVERIFY(QFile::exists(path("updates/startupd.log")));
    }
};

QTEST_MAIN(TestUpdateUnpacker)
#include "tst_updateunpacker.moc"
