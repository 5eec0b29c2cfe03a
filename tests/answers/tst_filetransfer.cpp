/*
 * Runs file transfers through FileTransfer and checks the result from three sides: the bytes that
 * arrive, the lines on the wire and the states reported by changeDeviceStatus. Most tests let the
 * simulated tracker answer and wait in the event loop for an end state. Others detach it by
 * setting usb->tracker to null and feed single answers through rig.answer(), which allows faulty
 * answers and a stop between two steps. TransferRig has to write the block size setting before its
 * link is created, and init() and cleanup() keep settings from leaking between tests.
 */
#include "answerrig.h"
#include "questionscript.h"

#include "commands/filetransfer.h"
#include "commands/fsparse.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using UploadKind = FileTransfer::UploadKind;

// A digest has 64 hex digits whatever the file size, so a failed comparison stays readable.
QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The same size and seed give the same bytes on each run, so a failing row can be repeated. The
// values span 0 to 255, which puts zero bytes and other non-text bytes through Base64.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, '\0');
    for (char &byte : data)
        byte = char(generator.bounded(256));
    return data;
}

// Returns an empty string if the file can't be opened or fully written. The QFile is closed on
// return, so the data is flushed before the path is handed to an upload.
QString writePcFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

// Turns the recorded signals into plain integers, in the order emitted, so that a test can compare
// the entire sequence and not just the presence of one state.
QList<int> statesOf(const QSignalSpy &spy)
{
    QList<int> states;
    for (const QList<QVariant> &call : spy)
        states.append(qvariant_cast<DevStates>(call.at(0)));
    return states;
}

// The "WrFile" lines on the wire as "offset,length".
QStringList writeBlocks(const QStringList &wire)
{
    // "WrFile /flash/update.bin,1000,1024;..." is cut at the first semicolon, and the last two
    // comma fields give "1000,1024". Counting the fields from the end keeps the result independent
    // of the path. Lines of other commands are skipped.
    QStringList blocks;
    for (const QString &line : wire) {
        if (line.startsWith(QLatin1String("WrFile ")))
            blocks.append(line.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(','), -2));
    }
    return blocks;
}

QByteArray headerBytes(quint8 major, quint8 minor, quint8 build)
{
    // The length of 10 is given because the zero after VERSION belongs to the header: 2 marker
    // bytes, 7 letters and the zero. With the two fixed bytes and the three version bytes the
    // header is 15 long, and the version starts at index 12. fromRawData() does not copy the
    // literal; the first append() does.
    QByteArray header = QByteArray::fromRawData("\x55\xAA" "VERSION\0", 10);
    header.append(char(0x10)).append(char(0x20));
    header.append(char(major)).append(char(minor)).append(char(build));
    return header;
}

// The block size is a setting the link reads when it is created.
struct BlockSizeSetting
{
    // The old settings file goes first, so the link finds this block size and nothing left by an
    // earlier rig in the same test.
    explicit BlockSizeSetting(int blockSize)
    {
        QFile::remove(AppPaths::settingsFile());
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbMaxPackSize"), blockSize);
    }
};

// The order of the bases matters: C++ constructs them as declared, so the setting is on disk
// before AnswerRig creates its link. With the two swapped, the link would be created without the
// requested block size.
struct TransferRig : BlockSizeSetting, AnswerRig
{
    explicit TransferRig(int blockSize = 1024)
        : BlockSizeSetting(blockSize), AnswerRig(AnswerRig::Mode::Live)
    {
        // No login is asked for, so file commands run at once. Clearing the writes drops whatever
        // was sent while the rig was set up, which lets tests treat wire().first() as the first
        // line of their own transfer.
        tracker.fsNeedsLogin = false;
        usb->writes.clear();
    }
};

} // namespace

// The tracker file system: listings, status answers, reads and uploads in
// Base64 blocks against the simulated tracker's file system.
class TestFileTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }
    void cleanup()
    {
        // Qt Test calls this after a failed test as well, so a test that changes the clock scale
        // and stops halfway does not speed up the next one.
        Clock::setScale(1);
        QFile::remove(AppPaths::settingsFile());
    }

    void uploadArrivesIntact_data();
    void uploadArrivesIntact();
    void replaceDeletesFirst();
    void resumeFromTrackerSize();
    void fourRejectionsDeleteThePartialFile();
    void rejectionFollowedBySuccessResetsTheCount();
    void uploadKindClearedAtEveryEnd();
    void uploadStartedAtTheEndOfAnotherKeepsItsKind_data();
    void uploadStartedAtTheEndOfAnotherKeepsItsKind();
    void refusedCreateOrDelete_data();
    void refusedCreateOrDelete();

    void readArrivesIntact_data();
    void readArrivesIntact();
    void readIntoMemory();
    void badReadBlockEndsTheRead_data();
    void badReadBlockEndsTheRead();

    void firmwareHeader_data();
    void firmwareHeader();
    void firmwareHeaderAnswers_data();
    void firmwareHeaderAnswers();

    void directoryAnswers();
    void foldersOfEverySize_data();
    void foldersOfEverySize();
    void silenceToAFileCommand_data();
    void silenceToAFileCommand();
    void pathsThatChangeTheLineAreRefused();
    void statusAnswers_data();
    void statusAnswers();
};

void TestFileTransfer::uploadArrivesIntact_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blockSize");

    // Gives 27 rows. The sizes sit just below, on and just above 320 and 1024, where a wrong
    // comparison would lose a byte or send one block too many; 0 and 2500 add the empty file and
    // one that takes several blocks.
    for (int blockSize : {1024, 967, 320}) {
        for (int size : {0, 1, 319, 320, 321, 1023, 1024, 1025, 2500})
            QTest::addRow("%d bytes in blocks of %d", size, blockSize) << size << blockSize;
    }
}

void TestFileTransfer::uploadArrivesIntact()
{
    QFETCH(int, size);
    QFETCH(int, blockSize);

    QTemporaryDir pc;
    const QByteArray content = randomBytes(size, quint32(size * 31 + blockSize));
    const QString pcFile = writePcFile(pc, QStringLiteral("data.bin"), content);
    QVERIFY(!pcFile.isEmpty());

    TransferRig rig(blockSize);
    // Confirms that the setting reached the link. Otherwise each row could run with the same block
    // size and the expected blocks below would be wrong for a different reason.
    QCOMPARE(rig.link.linkCore().packetSize(), blockSize);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/sdcard/"), pcFile, UploadKind::Ordinary);
    // The transfer advances in the event loop, so the end state is polled for. The spy has to
    // exist before the upload starts, as the full sequence of states is compared further down.
    QTRY_VERIFY(statesOf(states).contains(DEV_FILE_WRITE_END));

    QVERIFY(rig.tracker.hasFile(QStringLiteral("/sdcard/data.bin")));
    QCOMPARE(sha256(rig.tracker.file(QStringLiteral("/sdcard/data.bin"))), sha256(content));
    QCOMPARE(statesOf(states), (QList<int>{DEV_FILE_WRITE, DEV_FILE_WRITE_END}));

    // Blocks follow each other without gaps, none longer than the block size.
    QStringList expected;
    // An empty file still takes one block, "0,0", hence the extra condition and the break. For
    // 2500 bytes in blocks of 967 the list is "0,967", "967,967", "1934,566".
    for (int offset = 0; offset < size || (size == 0 && offset == 0); offset += blockSize) {
        expected.append(QStringLiteral("%1,%2").arg(offset).arg(qMin(blockSize, size - offset)));
        if (size == 0)
            break;
    }
    QCOMPARE(writeBlocks(rig.wire()), expected);
    QCOMPARE(rig.wire().first(), QStringLiteral("MkFile /sdcard/data.bin,-rw-rw-rw-,0"));
    // Polled as well, because reaching the end state does not by itself mean that the listing
    // request has gone out.
    QTRY_COMPARE(rig.wire().last(), QStringLiteral("RdDir /sdcard/")); // the folder is listed again
    QVERIFY(!rig.link.isWriteMode());
}

void TestFileTransfer::replaceDeletesFirst()
{
    QTemporaryDir pc;
    const QByteArray content = randomBytes(700, 7);
    const QString pcFile = writePcFile(pc, QStringLiteral("script.amx"), content);
    TransferRig rig;
    // The old file is longer than the new one, 5000 bytes against 700. If it were overwritten in
    // place, its tail would remain and the comparison with the new content would fail.
    rig.tracker.putFile(QStringLiteral("/flash/script.amx"), QByteArray(5000, 'x'));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    FileTransfer::of(rig.link).delFileBeforeWrite(QStringLiteral("/flash/"), pcFile, UploadKind::Script);
    // A script upload reports its own end state, not DEV_FILE_WRITE_END.
    QTRY_VERIFY(statesOf(states).contains(DEV_SCRIPT_WRITE_END));
    QCOMPARE(rig.tracker.file(QStringLiteral("/flash/script.amx")), content);
    // The delete has to come before the create, and the create carries size 0; the content follows
    // in blocks.
    QCOMPARE(rig.wire().mid(0, 2), (QStringList{"RmFile /flash/script.amx", "MkFile /flash/script.amx,-rw-rw-rw-,0"}));
    QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
}

void TestFileTransfer::resumeFromTrackerSize()
{
    QTemporaryDir pc;
    const QByteArray image = randomBytes(2500, 2500);
    const QString pcFile = writePcFile(pc, QStringLiteral("fw_3_1_12.bin"), image);
    TransferRig rig(1024);
    // The tracker already holds the first 1000 bytes, under update.bin and not under the name of
    // the PC file. The size it reports, not the start of a block, decides where the upload goes
    // on.
    rig.tracker.putFile(QStringLiteral("/flash/update.bin"), image.left(1000));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    FileTransfer::of(rig.link).continueFirmware(pcFile);
    QTRY_VERIFY(statesOf(states).contains(DEV_FILE_WRITE_END));
    QCOMPARE(rig.wire().first(), QStringLiteral("RdDir /flash/update.bin"));
    // From 1000 a full block reaches 2024, and the remaining 2500 - 2024 = 476 bytes make the last
    // one.
    QCOMPARE(writeBlocks(rig.wire()), (QStringList{"1000,1024", "2024,476"}));
    // The write directly follows the size request. A create in between would empty the file and
    // lose the 1000 bytes the upload relies on.
    QVERIFY(rig.wire().at(1).startsWith(QLatin1String("WrFile /flash/update.bin,1000,1024;")));
    QCOMPARE(sha256(rig.tracker.file(QStringLiteral("/flash/update.bin"))), sha256(image));
    QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
}

void TestFileTransfer::fourRejectionsDeleteThePartialFile()
{
    QTemporaryDir pc;
    const QString pcFile = writePcFile(pc, QStringLiteral("big.bin"), randomBytes(2500, 3));
    TransferRig rig(1024);
    // writeFileToDevice() starts with the first block and sends no create, so the target has to
    // exist on the tracker beforehand.
    rig.tracker.putFile(QStringLiteral("/sdcard/big.bin"), QByteArray());
    rig.tracker.failNextWrites = 4;
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    FileTransfer::of(rig.link).writeFileToDevice(QStringLiteral("/sdcard/"), pcFile, 0, UploadKind::Ordinary);
    QTRY_VERIFY(statesOf(states).contains(DEV_FILE_REMOVED));
    // The failure is reported before the partial file is deleted, and DEV_FILE_REMOVED follows
    // once the tracker has confirmed the deletion.
    QCOMPARE(statesOf(states), (QList<int>{DEV_FILE_WRITE, DEV_FILE_WRITE_ERROR, DEV_FILE_REMOVED}));
    const QStringList wire = rig.wire();
    // The block and its three resends, the same bytes every time.
    QCOMPARE(writeBlocks(wire), (QStringList{"0,1024", "0,1024", "0,1024", "0,1024"}));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(wire.at(i), wire.at(0));
    QCOMPARE(wire.last(), QStringLiteral("RmFile /sdcard/big.bin"));
    QVERIFY(!rig.tracker.hasFile(QStringLiteral("/sdcard/big.bin")));
    QVERIFY(!rig.link.isWriteMode());
}

void TestFileTransfer::rejectionFollowedBySuccessResetsTheCount()
{
    QTemporaryDir pc;
    const QString pcFile = writePcFile(pc, QStringLiteral("big.bin"), randomBytes(2500, 4));
    TransferRig rig(1024);
    rig.usb->tracker = nullptr; // the answers come from the test
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    FileTransfer::of(rig.link).writeFileToDevice(QStringLiteral("/sdcard/"), pcFile, 0, UploadKind::Ordinary);

    // Three rejections, a success, three rejections again: never four in a row.
    const struct
    {
        const char *answer;
        const char *nextBlock;
    } steps[] = {
        {"WRFILE=2,0,0", "0,1024"},    {"WRFILE=1,0,0", "0,1024"},    {"WRFILE=2,0,0", "0,1024"},
        {"WRFILE=0,0,1024", "1024,1024"},
        {"WRFILE=2,0,0", "1024,1024"}, {"WRFILE=2,0,0", "1024,1024"}, {"WRFILE=1,0,0", "1024,1024"},
        {"WRFILE=0,1024,1024", "2048,452"},
    };
    // Comparing with a single entry relies on wire() holding just what was sent after this answer,
    // so a block sent twice would fail here too.
    for (const auto &step : steps) {
        rig.answer(CMD_WRFILE_WRITE, true, QString::fromLatin1(step.answer));
        QCOMPARE(writeBlocks(rig.wire()), QStringList{QString::fromLatin1(step.nextBlock)});
    }
    // 2048 + 452 = 2500, the size of the file, so this success ends the upload instead of asking
    // for another block.
    rig.answer(CMD_WRFILE_WRITE, true, QStringLiteral("WRFILE=0,2048,452"));
    QCOMPARE(statesOf(states), (QList<int>{DEV_FILE_WRITE, DEV_FILE_WRITE_END}));
}

void TestFileTransfer::uploadKindClearedAtEveryEnd()
{
    QTemporaryDir pc;
    const QString pcFile = writePcFile(pc, QStringLiteral("plain.txt"), QByteArray("hello"));

    {   // an error ends a firmware upload
        TransferRig rig;
        // The empty target stands in for the create step, which writeFileToDevice() skips; the
        // four rejections are the block and its three resends.
        rig.tracker.putFile(QStringLiteral("/flash/update.bin"), QByteArray());
        rig.tracker.failNextWrites = 4;
        QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
        FileTransfer::of(rig.link).writeFileToDevice(QStringLiteral("/flash/"), pcFile, 0,
                                                     UploadKind::Firmware);
        QTRY_VERIFY(statesOf(states).contains(DEV_FILE_WRITE_ERROR));
        QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
        // The partial file's deletion is answered before the user's next
        // upload gets the link.
        QTRY_VERIFY(!rig.link.linkCore().exchangeRunning());

        // The next ordinary upload keeps its own name and folder.
        rig.usb->writes.clear();
        // A firmware upload goes to update.bin, so a kind left over from the failed one would show
        // in the file's name. The PC file is the same in both uploads, which leaves the kind as
        // the difference.
        FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/sdcard/"), pcFile, UploadKind::Ordinary);
        QTRY_VERIFY(statesOf(states).contains(DEV_FILE_WRITE_END));
        QCOMPARE(rig.tracker.file(QStringLiteral("/sdcard/plain.txt")), QByteArray("hello"));
    }
    {   // an abort while the target is being prepared
        TransferRig rig;
        rig.usb->tracker = nullptr; // the answers come from the test
        FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/flash/"), pcFile, UploadKind::Firmware);
        // Makes sure the abort arrives while the create is still unanswered, before any block has
        // been sent.
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_MKFILE_UPLOAD_WRITE));
        FileTransfer::of(rig.link).abort();
        QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
    }
    {   // an abort between blocks ends the upload as failed: the file on the
        // tracker is incomplete (it once ended through the end steps of its
        // kind, and a firmware's restarted the tracker onto half an image)
        TransferRig rig;
        rig.usb->tracker = nullptr; // the answers come from the test
        FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/sdcard/"), pcFile, UploadKind::Geofence);
        QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Geofence); // kept by the upload
        // Created after the upload was started, yet it still records DEV_FILE_WRITE: that state
        // comes with the answer to the create, not with the request.
        QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
        rig.answer(CMD_MKFILE_UPLOAD_WRITE, true, QStringLiteral("MKFILE=0"));
        // The first block is now waiting for its answer, so the abort falls into the writing
        // phase, unlike the case above.
        QCOMPARE(rig.link.pendingCommand(), quint16(CMD_WRFILE_WRITE));
        FileTransfer::of(rig.link).abort();
        QCOMPARE(statesOf(states), (QList<int>{DEV_FILE_WRITE, DEV_FILE_WRITE_ERROR}));
        QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
        QVERIFY(!rig.link.isWriteMode());
    }
}

// The end of one upload (or its failure) starts the next, as the write of a
// configuration does with its script and the CAN base programme: the second
// upload keeps its own kind, so the programme is loaded.
void TestFileTransfer::uploadStartedAtTheEndOfAnotherKeepsItsKind_data()
{
    // The number of rejections decides how the first upload ends: with 0 the script arrives, with
    // 4 it is given up. firstEnd is the state that then starts the second upload.
    QTest::addColumn<int>("rejections");
    QTest::addColumn<int>("firstEnd");
    QTest::newRow("after the script's end") << 0 << int(DEV_SCRIPT_WRITE_END);
    QTest::newRow("after the script failed") << 4 << int(DEV_FILE_WRITE_ERROR);
}

void TestFileTransfer::uploadStartedAtTheEndOfAnotherKeepsItsKind()
{
    QFETCH(int, rejections);
    QFETCH(int, firstEnd);

    QTemporaryDir pc;
    const QString script = writePcFile(pc, QStringLiteral("auto.amx"), QByteArray("AMX script"));
    const QByteArray programme = randomBytes(1500, 11);
    const QString programmeFile = writePcFile(pc, QStringLiteral("local.bin"), programme);
    TransferRig rig;
    rig.tracker.failNextWrites = rejections;
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    bool started = false;
    // The second upload starts inside the signal that reports the end of the first. If the first
    // one cleared the shared upload kind after emitting, it would wipe CanBase, so its clean-up
    // has to be finished before the signal goes out.
    connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link, [&](DevStates state) {
        if (int(state) != firstEnd || started)
            return;
        // Set before the call, so that a state reported while the second upload starts, or its own
        // failure with the same state, can't start a third.
        started = true;
        FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/eeprom/"), programmeFile, UploadKind::CanBase);
    });
    FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/eeprom/"), script, UploadKind::Script);

    QTRY_VERIFY(statesOf(states).contains(DEV_CAN_BASE_LOAD_OK));
    // The kind decides the target name: the programme is stored as cbprog.bin although the PC file
    // is local.bin.
    QCOMPARE(rig.tracker.file(QStringLiteral("/eeprom/cbprog.bin")), programme);
    QVERIFY(rig.wire().contains(QStringLiteral("EXBASELOAD")));
    QVERIFY(!rig.wire().contains(QStringLiteral("RdDir /eeprom/"))); // never taken for an ordinary file
    QVERIFY(!rig.tracker.hasFile(QStringLiteral("/eeprom/local.bin")));
}

void TestFileTransfer::refusedCreateOrDelete_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("states");

    using L = QList<int>;
    // A status that is not a number, or is empty, counts as a refusal just like 1. An answer
    // without the keyword is no status at all and reports nothing.
    QTest::newRow("create refused") << int(CMD_MKFILE_UPLOAD_WRITE) << "MKFILE=1" << L{DEV_FILE_WRITE_ERROR};
    QTest::newRow("create status not a number") << int(CMD_MKFILE_UPLOAD_WRITE) << "MKFILE=OK" << L{DEV_FILE_WRITE_ERROR};
    QTest::newRow("delete refused") << int(CMD_RMFILE_UPLOAD_WRITE) << "RMFILE=1" << L{DEV_FILE_WRITE_ERROR};
    QTest::newRow("delete status empty") << int(CMD_RMFILE_UPLOAD_WRITE) << "RMFILE=" << L{DEV_FILE_WRITE_ERROR};
    QTest::newRow("answer without keyword") << int(CMD_RMFILE_UPLOAD_WRITE) << "ERROR" << L{};
}

void TestFileTransfer::refusedCreateOrDelete()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QList<int>, states);

    QTemporaryDir pc;
    const QString pcFile = writePcFile(pc, QStringLiteral("fls_fw.cri"), QByteArray("image"));
    TransferRig rig;
    rig.usb->tracker = nullptr; // the answers come from the test
    // The upload that asked for the create or the delete.
    if (id == CMD_RMFILE_UPLOAD_WRITE)
        FileTransfer::of(rig.link).delFileBeforeWrite(QStringLiteral("/flash/"), pcFile,
                                                      UploadKind::FuelSensorFirmware);
    else
        FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/flash/"), pcFile,
                                                       UploadKind::FuelSensorFirmware);
    // The spy starts after the request, so it holds only what the answer caused.
    QSignalSpy spy(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.answer(quint16(id), true, answer);
    QCOMPARE(statesOf(spy), states);
    QCOMPARE(rig.wire(), QStringList()); // nothing goes on after a refusal
    // Without a state the upload has not been ended, so its kind and the write mode are not
    // checked in that row.
    if (!states.isEmpty()) {
        QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
        QVERIFY(!rig.link.isWriteMode());
    }
}

void TestFileTransfer::readArrivesIntact_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("requests");

    // The requests follow from the size the tracker states: 1025 bytes take 1024 and then 1, while
    // 2500 from offset 2000 leave one request for 500. A stated size of 0 is not trusted to mean
    // empty, and a full block is asked for.
    QTest::newRow("exactly one block") << 1024 << 0 << QStringList{"RdFile /sdcard/log.txt,0,1024"};
    QTest::newRow("one byte more") << 1025 << 0
                                   << QStringList{"RdFile /sdcard/log.txt,0,1024", "RdFile /sdcard/log.txt,1024,1"};
    QTest::newRow("small") << 10 << 0 << QStringList{"RdFile /sdcard/log.txt,0,10"};
    QTest::newRow("empty file, size unknown") << 0 << 0 << QStringList{"RdFile /sdcard/log.txt,0,1024"};
    QTest::newRow("from an offset") << 2500 << 2000 << QStringList{"RdFile /sdcard/log.txt,2000,500"};
}

void TestFileTransfer::readArrivesIntact()
{
    QFETCH(int, size);
    QFETCH(int, offset);
    QFETCH(QStringList, requests);

    QTemporaryDir pc;
    const QByteArray content = randomBytes(size, quint32(size));
    TransferRig rig;
    rig.tracker.putFile(QStringLiteral("/sdcard/log.txt"), content);
    // The read adds to what is there: with 2000 bytes on the PC and 500 from the tracker, the file
    // must equal the full 2500. Without this part the digest could not match.
    if (offset > 0) // resuming: the PC file holds the part read before
        writePcFile(pc, QStringLiteral("log.txt"), content.left(offset));
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    FileTransfer::of(rig.link).getFileProperties(QStringLiteral("/sdcard/log.txt"), pc.path(), offset);
    QTRY_VERIFY(statesOf(states).contains(DEV_FILE_READ_END));
    QCOMPARE(statesOf(states), (QList<int>{DEV_FILE_READ, DEV_FILE_READ_END}));
    QStringList reads = rig.wire();
    // The size request always comes first and is taken off the list, so the rows name the block
    // requests alone.
    QCOMPARE(reads.takeFirst(), QStringLiteral("RdDir /sdcard/log.txt"));
    QCOMPARE(reads, requests);

    QFile file(pc.filePath(QStringLiteral("log.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(sha256(file.readAll()), sha256(content));
    QVERIFY(!rig.link.isWriteMode());
}

void TestFileTransfer::readIntoMemory()
{
    const QByteArray content = randomBytes(2100, 21);
    TransferRig rig(967);
    rig.tracker.putFile(QStringLiteral("/sdcard/photo.jpg"), content);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    QByteArray target;

    // With a target given, the data goes to memory and the PC folder is not used, which is why a
    // path that does not exist does no harm. The target has to outlive the read, as it is filled
    // while the event loop runs.
    FileTransfer::of(rig.link).getFileProperties(QStringLiteral("/sdcard/photo.jpg"), QStringLiteral("/nonexistent"),
                                                 0, &target);
    QTRY_VERIFY(statesOf(states).contains(DEV_FILE_READ_END));
    QCOMPARE(target, content);
    // Blocks of 967 put the last request at 1934, with 2100 - 1934 = 166 bytes left.
    QCOMPARE(rig.wire().mid(1), (QStringList{"RdFile /sdcard/photo.jpg,0,967", "RdFile /sdcard/photo.jpg,967,967",
                                             "RdFile /sdcard/photo.jpg,1934,166"}));
}

void TestFileTransfer::badReadBlockEndsTheRead_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("states");

    // Decodes to 100 bytes. The rows state 99 for it to break the count, or the correct 100 to
    // exceed the file size, which the test sets to 50.
    const QString block = QString::fromLatin1(QByteArray(100, 'a').toBase64());
    using L = QList<int>;
    QTest::newRow("stated count differs") << "RDFILE=0,0,99;" + block << L{DEV_FILE_READ_ERROR};
    QTest::newRow("not Base64") << "RDFILE=0,0,3;@@@@" << L{DEV_FILE_READ_ERROR};
    QTest::newRow("past the file size") << "RDFILE=0,0,100;" + block << L{DEV_FILE_READ_ERROR};
    // No bytes while 50 are still due: taking this as progress would ask for the same offset again
    // without end.
    QTest::newRow("empty block before the end") << "RDFILE=0,0,0;" << L{DEV_FILE_READ_ERROR};
    QTest::newRow("status 1") << "RDFILE=1,0,0;" << L{DEV_FILE_READ_ERROR};
    QTest::newRow("login needed: nothing") << "RDFILE=3,0,0;" << L{};
    QTest::newRow("without keyword: nothing") << "ERROR" << L{};
}

void TestFileTransfer::badReadBlockEndsTheRead()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, states);

    QTemporaryDir pc;
    TransferRig rig;
    rig.usb->tracker = nullptr; // the answers come from the test
    FileTransfer::of(rig.link).getFileProperties(QStringLiteral("/sdcard/x.log"), pc.path(), 0);
    // The size of 50 in this answer determines the request for "0,50" and is the limit a block is
    // checked against.
    rig.answer(CMD_RDDIR_FILE_INFO_READ, false, QStringLiteral("RDDIR=0;x.log,-rw-rw-rw-,50"));
    QCOMPARE(rig.wire(), QStringList{"RdFile /sdcard/x.log,0,50"});

    QSignalSpy spy(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.answer(CMD_RDFILE_READ, true, answer);
    QCOMPARE(statesOf(spy), states);
    QCOMPARE(rig.wire(), QStringList()); // nothing more is asked
    // An error ends the read and leaves write mode. The answers that report nothing, login needed
    // and no keyword, leave the read open, so write mode stays on.
    QCOMPARE(rig.link.isWriteMode(), states.isEmpty());
}

void TestFileTransfer::firmwareHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("version"); // empty: not a firmware header

    QTest::newRow("3.1.12") << headerBytes(3, 1, 12) << "3.1.12";
    QTest::newRow("255.0.7") << headerBytes(255, 0, 7) << "255.0.7";
    // Each variant breaks one part of a header that is otherwise valid: the marker at indexes 0
    // and 1, the last letter at 8 or the zero at 9. The short one has 14 of 15 bytes and lacks the
    // build number.
    QByteArray swapped = headerBytes(3, 1, 12);
    swapped[0] = char(0xAA);
    swapped[1] = char(0x55);
    QTest::newRow("marker bytes swapped") << swapped << "";
    QByteArray otherText = headerBytes(3, 1, 12);
    otherText[8] = 'X';
    QTest::newRow("not VERSION") << otherText << "";
    QByteArray noZero = headerBytes(3, 1, 12);
    noZero[9] = 'S';
    QTest::newRow("no zero byte") << noZero << "";
    QTest::newRow("short") << headerBytes(3, 1, 12).left(14) << "";
}

void TestFileTransfer::firmwareHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, version);
    // firmwareVersion() gives no value for a header it rejects; value_or() turns that into the
    // empty string the rows use.
    QCOMPARE(FsParse::firmwareVersion(header).value_or(QString()), version);
}

void TestFileTransfer::firmwareHeaderAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("checkFalse");
    QTest::addColumn<int>("loginRequests");

    const QByteArray good = headerBytes(3, 1, 12);
    QByteArray bad = good;
    // Alters one letter of VERSION. The length stays 15, so the block itself is still valid and it
    // is the header check that fails.
    bad[3] = 'v';
    QTest::newRow("good") << "RDFILE=0,0,15;" + QString::fromLatin1(good.toBase64()) << "3.1.12" << 0 << 0;
    QTest::newRow("bad header") << "RDFILE=0,0,15;" + QString::fromLatin1(bad.toBase64()) << "" << 1 << 0;
    // A missing file and a bad header lead to the same negative answer. Status 3 asks for a login
    // instead, and another status such as 4 raises none of the three signals.
    QTest::newRow("no file") << "RDFILE=1,0,0;" << "" << 1 << 0;
    QTest::newRow("login needed") << "RDFILE=3,0,0;" << "" << 0 << 1;
    QTest::newRow("other status") << "RDFILE=4,0,0;" << "" << 0 << 0;
}

void TestFileTransfer::firmwareHeaderAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, version);
    QFETCH(int, checkFalse);
    QFETCH(int, loginRequests);

    TransferRig rig;
    QSignalSpy versions(&rig.link, &DeviceInterface::getFwHeaderAnswer);
    QSignalSpy checks(&rig.link, &DeviceInterface::checkUpdateFileAnswer);
    QSignalSpy login(&rig.link, &DeviceInterface::fsAuthorizationRequest);
    rig.answer(CMD_RDFILE_FW_HEADER_READ, false, answer);
    QCOMPARE(versions.count(), version.isEmpty() ? 0 : 1);
    if (!version.isEmpty())
        QCOMPARE(versions.at(0).at(0).toString(), version);
    QCOMPARE(checks.count(), checkFalse);
    if (checkFalse) {
        QCOMPARE(checks.at(0).at(0).toBool(), false);
        // The size is -1 here, whereas the directory answer for a missing update file gives 0.
        QCOMPARE(checks.at(0).at(1).toInt(), -1);
    }
    QCOMPARE(login.count(), loginRequests);
}

void TestFileTransfer::directoryAnswers()
{
    TransferRig rig;
    rig.usb->tracker = nullptr;
    QSignalSpy roots(&rig.link, &DeviceInterface::setRootDirectories);
    QSignalSpy names(&rig.link, &DeviceInterface::answerDirectoryList);
    QSignalSpy update(&rig.link, &DeviceInterface::checkUpdateFileAnswer);
    QSignalSpy exists(&rig.link, &DeviceInterface::answerCheckExistFile);
    QSignalSpy login(&rig.link, &DeviceInterface::fsAuthorizationRequest);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    // The middle entry has no name and is left out of the folder list.
    rig.answer(CMD_RDDIR_ROOT_READ, false, QStringLiteral("RDDIR=0;flash,drw-rw-rw-,0;,drw-rw-rw-,0;sdcard,drw-rw-rw-,0"));
    QCOMPARE(roots.last().at(0).value<QList<QStringList>>(),
             (QList<QStringList>{{"flash", "drw-rw-rw-", "0"}, {"sdcard", "drw-rw-rw-", "0"}}));
    // Status 0 without entries is an empty folder and is still announced, so a view can clear its
    // old list. Status 3 raises a login request.
    rig.answer(CMD_RDDIR_READ, false, QStringLiteral("RDDIR=0"));
    QVERIFY(roots.last().at(0).value<QList<QStringList>>().isEmpty());
    rig.answer(CMD_RDDIR_READ, false, QStringLiteral("RDDIR=3"));
    QCOMPARE(login.count(), 1);

    // The name list is less strict: it takes the keyword in lower case and the status "0.0", and
    // it keeps the nameless entry as an empty string.
    rig.answer(CMD_RDDIR_LIST_READ, false, QStringLiteral("rddir=0.0;a.amx,-rw-rw-rw-,10;,-rw-rw-rw-,0"));
    QCOMPARE(names.last().at(0).toStringList(), (QStringList{"a.amx", ""}));

    // For the update file the answer carries its size as well: found with 4096, or missing with 0.
    rig.answer(CMD_RDDIR_UPDATE_FILE_READ, false, QStringLiteral("RDDIR=0;update.bin,-rw-rw-rw-,4096"));
    rig.answer(CMD_RDDIR_UPDATE_FILE_READ, false, QStringLiteral("RDDIR=1"));
    QCOMPARE(update.count(), 2);
    QCOMPARE(update.at(0), (QList<QVariant>{true, 4096}));
    QCOMPARE(update.at(1), (QList<QVariant>{false, 0}));

    rig.answer(CMD_RDDIR_EXIST_READ, false, QStringLiteral("RDDIR=0;x,-rw-rw-rw-,1"));
    rig.answer(CMD_RDDIR_EXIST_READ, false, QStringLiteral("RDDIR=1"));
    QCOMPARE(exists.count(), 2);
    QCOMPARE(exists.at(0).at(0).toBool(), true);
    QCOMPARE(exists.at(1).at(0).toBool(), false);

    rig.answer(CMD_RDDIR_FILE_INFO_READ, false, QStringLiteral("RDDIR=1"));
    QCOMPARE(statesOf(states), QList<int>{DEV_READ_ERROR});
}

void TestFileTransfer::pathsThatChangeTheLineAreRefused()
{
    QTemporaryDir pc;
    // The comma is valid in a PC file name but separates the fields of a file command, so
    // "a,b.bin" would shift the attributes and the size.
    const QString pcFile = writePcFile(pc, QStringLiteral("a,b.bin"), QByteArray("x"));
    TransferRig rig;
    rig.usb->tracker = nullptr;
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);

    // Create, delete, listing and remove are each refused without a line and without a state. The
    // comma, the vertical bar and the semicolon are covered in turn.
    FileTransfer::of(rig.link).makeFileBeforeWrite(QStringLiteral("/sdcard/"), pcFile, UploadKind::Ordinary);
    FileTransfer::of(rig.link).delFileBeforeWrite(QStringLiteral("/sdcard/"), pcFile, UploadKind::Ordinary);
    FileTransfer::of(rig.link).readDirectory(QStringLiteral("/sdcard/|RESET"));
    FileTransfer::of(rig.link).removeFile(QStringLiteral("/sdcard/"), QStringLiteral("x;y"));
    QCOMPARE(rig.wire(), QStringList());
    FileTransfer::of(rig.link).writeFileToDevice(QStringLiteral("/sdcard/"), pcFile, 0, UploadKind::Ordinary);
    QCOMPARE(rig.wire(), QStringList());
    // The single entry comes from writeFileToDevice(), the one call of the five that reports its
    // refusal.
    QCOMPARE(statesOf(states), QList<int>{DEV_FILE_WRITE_ERROR});

    // A tracker name that would leave the chosen PC folder is not read.
    FileTransfer::of(rig.link).getFileProperties(QStringLiteral("/sdcard/.."), pc.path(), 0);
    QCOMPARE(rig.wire(), QStringList());
    QCOMPARE(statesOf(states), (QList<int>{DEV_FILE_WRITE_ERROR, DEV_FILE_READ_ERROR}));
}

void TestFileTransfer::statusAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("sent");

    using L = QList<int>;
    using S = QStringList;
    QTest::newRow("login") << int(CMD_FSLOGIN_EXEC) << "FSLOGIN=0" << L{DEV_FS_LOGIN_OK} << S{};
    // Status 3 gives no state; it shows up as a login request, which the test counts separately.
    QTest::newRow("login refused") << int(CMD_FSLOGIN_EXEC) << "FSLOGIN=3" << L{} << S{};
    QTest::newRow("logout") << int(CMD_FSLOGOUT_EXEC) << "fslogout=0" << L{DEV_FS_LOGOUT_OK} << S{};
    QTest::newRow("removed") << int(CMD_RMFILE_REMOVE_WRITE) << "RMFILE=0" << L{DEV_FILE_REMOVED} << S{};
    QTest::newRow("remove status not a number") << int(CMD_RMFILE_REMOVE_WRITE) << "RMFILE=x" << L{} << S{};
    // Deleting through the browser's command refreshes the folder and reports no state, while the
    // remove command above reports DEV_FILE_REMOVED and lists nothing.
    QTest::newRow("browser delete lists again") << int(CMD_RMFILE_WRITE) << "RMFILE=0" << L{} << S{"RdDir /flash/"};
    QTest::newRow("browser move refused") << int(CMD_MVFILE_WRITE) << "MVFILE=1" << L{} << S{};
    QTest::newRow("browser create lists again") << int(CMD_MKFILE_WRITE) << "MKFILE=0" << L{} << S{"RdDir /flash/"};
    QTest::newRow("browser create, status not a number") << int(CMD_MKFILE_WRITE) << "MKFILE=?" << L{} << S{};
    // The keyword's case matters for this command, unlike for the logout above, so the answer is
    // ignored and no listing follows.
    QTest::newRow("browser create, keyword in lower case") << int(CMD_MKFILE_WRITE) << "mkfile=0" << L{} << S{};
}

void TestFileTransfer::statusAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QList<int>, states);
    QFETCH(QStringList, sent);

    TransferRig rig;
    rig.usb->tracker = nullptr;
    // The folder of the running file operation.
    FileTransfer::of(rig.link).appendDevFile(QStringLiteral("/flash/"), QStringLiteral("/tmp/a.bin"),
                                             UploadKind::Ordinary);
    // The folder set just before is the one that the "RdDir /flash/" rows expect to be listed
    // again.
    QSignalSpy spy(&rig.link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy login(&rig.link, &DeviceInterface::fsAuthorizationRequest);
    rig.answer(quint16(id), true, answer);
    QCOMPARE(statesOf(spy), states);
    QCOMPARE(rig.wire(), sent);
    QCOMPARE(login.count(), answer == QLatin1String("FSLOGIN=3") ? 1 : 0);
}

void TestFileTransfer::foldersOfEverySize_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("cut");
    QTest::newRow("10 names") << 10 << false;
    // Past the 21,888 bytes a file block needs: once dropped, and the link with it.
    QTest::newRow("5,000 names") << 5000 << false;
    // Past the ceiling: listed as far as it goes, with a notice.
    QTest::newRow("60,000 names") << 60000 << true;
}

void TestFileTransfer::foldersOfEverySize()
{
    QFETCH(int, files);
    QFETCH(bool, cut);
    TransferRig rig;
    rig.tracker.addGeneratedFiles(QStringLiteral("/sdcard/camera"), files);
    // Splits the long answers over many reads, so the listing has to be put together from pieces
    // that end anywhere, even inside an entry.
    rig.usb->chunkSize = 4096; // in pieces, as a port delivers it
    QuestionScript questions(rig.link);
    QSignalSpy roots(&rig.link, &DeviceInterface::setRootDirectories);
    QSignalSpy names(&rig.link, &DeviceInterface::answerDirectoryList);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    // Pads the number to five digits: 1 gives p00001.jpg and 60000 gives p60000.jpg, so names keep
    // the same length up to the largest row.
    const auto nameOf = [](int n) { return QStringLiteral("p%1.jpg").arg(n, 5, 10, QLatin1Char('0')); };

    // The browser's listing, and the names a feature asks for.
    FileTransfer::of(rig.link).readDirectory(QStringLiteral("/sdcard/camera/"));
    QTRY_COMPARE_WITH_TIMEOUT(roots.count(), 1, 30000);
    // The second way to list a folder sends RDDIR in capitals, which tells the two requests apart
    // on the wire. It starts after the first listing has arrived, so the two answers can't mix.
    rig.link.getDirectoryList(QStringLiteral("/sdcard/camera/"));
    QTRY_COMPARE_WITH_TIMEOUT(names.count(), 1, 30000);

    const QList<QStringList> listed = roots.at(0).at(0).value<QList<QStringList>>();
    const QStringList named = names.at(0).at(0).toStringList();
    // Both ways must stop at the same entry, even when the listing is cut.
    QCOMPARE(named.size(), listed.size());
    QCOMPARE(listed.first(), (QStringList{nameOf(1), "-rw-rw-rw-", "10"}));
    // Every entry listed is whole: the one the cut went through is left out.
    QCOMPARE(listed.last(), (QStringList{nameOf(listed.size()), "-rw-rw-rw-", "10"}));
    QCOMPARE(named.last(), nameOf(named.size()));
    if (cut) {
        // The exact number depends on the ceiling, so a range is checked: more than 40,000 of the
        // 60,000 names, but not all. Each of the two listings raises its own notice.
        QVERIFY(listed.size() > 40000 && listed.size() < files);
        QCOMPARE(questions.raised.size(), 2);
        for (const LinkQuestion &notice : qAsConst(questions.raised)) {
            QCOMPARE(notice.topic, LinkQuestion::Topic::Notice);
            QCOMPARE(notice.request.title, QStringLiteral("Файлы"));
            QCOMPARE(notice.request.text, QStringLiteral("Каталог терминала слишком велик: показаны первые %1 записей.")
                                              .arg(listed.size()));
        }
    } else {
        QCOMPARE(listed.size(), files);
        QVERIFY(questions.raised.isEmpty());
    }

    // Each asked once, never again, and the link stays.
    QCOMPARE(rig.wire(), (QStringList{"RdDir /sdcard/camera/", "RDDIR /sdcard/camera/"}));
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
    QVERIFY(rig.usb->isOpen());
    QVERIFY(!statesOf(states).contains(DEV_NOT_RESPOND));
    // The link answers what follows.
    QSignalSpy exists(&rig.link, &DeviceInterface::answerCheckExistFile);
    // Asks for the last generated file, which a cut listing does not show; it exists on the
    // tracker all the same.
    FileTransfer::of(rig.link).checkExistFile(QStringLiteral("/sdcard/camera/") + nameOf(files));
    QTRY_COMPARE(exists.count(), 1);
    QCOMPARE(exists.at(0).at(0).toBool(), true);
}

void TestFileTransfer::silenceToAFileCommand_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("failure"); // what going on reports first; 0: nothing
    QTest::newRow("listing, go on") << false << int(Prompt::Yes) << 0;
    QTest::newRow("listing, drop the link") << false << int(Prompt::No) << 0;
    // A transfer given up ends as failed, never as done.
    QTest::newRow("upload, go on") << true << int(Prompt::Yes) << int(DEV_FILE_WRITE_ERROR);
    QTest::newRow("upload, drop the link") << true << int(Prompt::No) << 0;
}

void TestFileTransfer::silenceToAFileCommand()
{
    QFETCH(bool, upload);
    QFETCH(int, choice);
    QFETCH(int, failure);
    QTemporaryDir pc;
    const QString pcFile = writePcFile(pc, QStringLiteral("a.bin"), randomBytes(3000, 7));
    TransferRig rig;
    writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 1000);
    writeSetting(QStringLiteral("Device"), QStringLiteral("UsbWriteTimeout"), 1000);
    Clock::setScale(0.05);
    // The upload starts with a block and no create, so the file has to be there already.
    rig.tracker.putFile(QStringLiteral("/sdcard/a.bin"), "x");
    QuestionScript questions(rig.link, {Prompt::Button(choice)});
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    int statesBefore = -1;
    // Runs while the question is open. It notes how many states came before the choice, so that
    // those caused by the choice can be checked alone, and lets answers through again so the link
    // can be used afterwards.
    questions.whileOpen = [&](const LinkQuestion &) {
        statesBefore = states.count();
        rig.usb->dropAnswers = 0; // the tracker answers again
    };

    // Set after the rig is ready, so the three dropped answers belong to this command and the
    // question appears once the resends are used up.
    rig.usb->dropAnswers = 3; // the request and its resends
    if (upload)
        FileTransfer::of(rig.link).writeFileToDevice(QStringLiteral("/sdcard/"), pcFile, 0, UploadKind::Script);
    else
        FileTransfer::of(rig.link).readDirectory(QStringLiteral("/sdcard/"));
    QTRY_COMPARE_WITH_TIMEOUT(questions.answered, 1, 10000);
    QCOMPARE(questions.raised.first().topic, LinkQuestion::Topic::NoAnswer);
    // The question speaks of the file system, not of a configuration read or write.
    QCOMPARE(questions.asked.at(0).title, QStringLiteral("Ошибка обмена"));
    QCOMPARE(questions.asked.at(0).text, QStringLiteral("Терминал не отвечает на команду файловой системы.\n"
                                                        "Продолжить работу с терминалом?"));
    // Dropping the link closes the port, so none of the later checks on the link apply.
    if (choice == Prompt::No) {
        QCOMPARE(statesOf(states).last(), int(DEV_NOT_RESPOND));
        QVERIFY(!rig.usb->isOpen());
        return;
    }
    // The operation is given up; the link stays and the window is ready.
    QTRY_COMPARE(statesOf(states).last(), int(DEV_READY));
    // For the upload the list is DEV_FILE_WRITE_ERROR and then DEV_READY: the failure must come
    // before the window is released. A listing has nothing to fail and gives DEV_READY alone.
    QCOMPARE(statesOf(states).mid(statesBefore), failure ? (QList<int>{failure, DEV_READY}) : QList<int>{DEV_READY});
    QVERIFY(rig.usb->isOpen());
    QCOMPARE(rig.link.pendingCommand(), quint16(CMD_NONE));
    QVERIFY(!rig.link.linkCore().isWriteMode());
    QCOMPARE(FileTransfer::of(rig.link).uploadKind(), UploadKind::Ordinary);
    QVERIFY(!rig.link.getDeviceWaitAnswerState());
    QSignalSpy exists(&rig.link, &DeviceInterface::answerCheckExistFile);
    // A fresh request has to be answered, which shows that nothing of the abandoned command still
    // holds the link.
    FileTransfer::of(rig.link).checkExistFile(QStringLiteral("/flash/"));
    QTRY_COMPARE(exists.count(), 1);
    QCOMPARE(exists.at(0).at(0).toBool(), true);
}

QTEST_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
