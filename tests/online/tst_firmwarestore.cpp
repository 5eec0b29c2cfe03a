// Tracker firmware files, the local store and the decisions of a firmware
// update. Firmware files are made by the Python generator (crcmod), so the
// checksum is checked against an independent implementation.

#include "online/firmwarefile.h"
#include "online/firmwareupdateplan.h"
#include "peerprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using FirmwareUpdatePlan::Offer;
using FirmwareUpdatePlan::Step;

// Checks firmware files from their bytes up to the choice of what to do with them: header and
// checksum, store scan, saving, and what to download, offer or upload. makeFirmware has the
// generator write a file into the temporary directory; the tests then parse it, damage single
// bytes or let a FirmwareStore work on the directory. init empties that directory before each test
// function and each data row, so no file carries over. The decision tests take plain values only.
// These two declarations let Offer and Step serve as data columns.
Q_DECLARE_METATYPE(FirmwareUpdatePlan::Offer)
Q_DECLARE_METATYPE(FirmwareUpdatePlan::Step)

namespace {

// The build has to define TEST_SOURCE_DIR as a string literal, because it is joined to the file
// name by literal concatenation.
const QString fixtureTool = QStringLiteral(TEST_SOURCE_DIR "/make_update_fixtures.py");

// A file that cannot be opened gives an empty array, so callers cannot tell it from an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

class TestFirmwareStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // imageBytes counts the image alone, without header and CRC, so 0 produces the smallest valid
    // file.
    QString makeFirmware(const QString &name, int id, const QString &version, int imageBytes = 64)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        runPython({fixtureTool, "firmware", path, QString::number(id), version, QString::number(imageBytes)});
        return path;
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        // The removal takes the directory itself along with its contents, so it has to exist again
        // before a test writes into it.
        QDir().mkpath(m_dir.path());
    }

    void fileFormat()
    {
        const QByteArray good = readFile(makeFirmware("a.bin", 0x1234, "2.16.0"));
        QVERIFY(FirmwareFile::isFirmware(good));
        QVERIFY(FirmwareFile::isIntact(good));
        QCOMPARE(FirmwareFile::deviceId(good), quint16(0x1234));
        QCOMPARE(FirmwareFile::version(good), QString("2.16.0"));

        QByteArray changed = good;
        // One flipped bit in byte 30 must leave the file recognisable as firmware while its
        // checksum no longer matches, which keeps the two checks apart.
        changed[30] = char(changed[30] ^ 1);
        QVERIFY(FirmwareFile::isFirmware(changed));
        QVERIFY(!FirmwareFile::isIntact(changed));

        // The smallest file: header and CRC, no image.
        const QByteArray smallest = readFile(makeFirmware("b.bin", 1, "0.0.1", 0));
        QCOMPARE(smallest.size(), FirmwareFile::minimumSize);
        QVERIFY(FirmwareFile::isIntact(smallest));
        QVERIFY(!FirmwareFile::isIntact(smallest.left(18)));
        QVERIFY(!FirmwareFile::isFirmware(QByteArray("\x55\xAAVERSIOX").leftJustified(40, '\0')));

        QCOMPARE(FirmwareFile::storeName("Orvik702", "2.16.0"), QString("Orvik702_v2.16.0_update.bin"));
        // The slash of the model name turns into an underscore, so a name such as ../x cannot lead
        // out of the store directory.
        QCOMPARE(FirmwareFile::storeName("../x", "1.0.0"), QString(".._x_v1.0.0_update.bin"));
    }

    void storeScan()
    {
        makeFirmware("one.bin", 7, "2.9.0");
        makeFirmware("two.bin", 7, "2.15.9");
        makeFirmware("other.bin", 8, "9.9.9");
        // The damaged file carries the highest version of model 7, so it would win the search if
        // its checksum were not looked at.
        const QString broken = makeFirmware("broken.bin", 7, "3.0.0");
        QByteArray data = readFile(broken);
        data[20] = char(data[20] ^ 0x40);
        writeFile(broken, data);
        // A broken file of another model is no business of a search for model 7.
        const QString otherBroken = makeFirmware("other-broken.bin", 8, "9.9.10");
        data = readFile(otherBroken);
        data[20] = char(data[20] ^ 0x40);
        writeFile(otherBroken, data);
        writeFile(QDir(m_dir.path()).filePath("notes.txt"), "not a firmware file");
        // The link is a second name for two.bin. If the scan counted it, model 7 would have three
        // local versions below instead of two.
        QFile::link(QDir(m_dir.path()).filePath("two.bin"), QDir(m_dir.path()).filePath("link.bin"));

        const FirmwareStore store(m_dir.path());
        const FirmwareStore::Newest newest = store.newest(7);
        // Compared as text, 2.9.0 would come after 2.15.9; the parts have to be compared as
        // numbers, 15 against 9.
        QCOMPARE(newest.version, QString("2.15.9"));
        QCOMPARE(newest.pathOfVersion.value("2.15.9"), QDir(m_dir.path()).filePath("two.bin"));
        // The search deletes a damaged file of the model it looks for, and leaves text files and
        // other models alone.
        QVERIFY(!QFile::exists(broken));
        QVERIFY(QFile::exists(QDir(m_dir.path()).filePath("notes.txt")));
        QVERIFY(QFile::exists(QDir(m_dir.path()).filePath("other.bin")));
        QVERIFY(QFile::exists(otherBroken));
        // A model without any file gives 0.0.0, not an empty text.
        QCOMPARE(store.newest(99).version, QString("0.0.0"));
        QVERIFY(QFile::exists(otherBroken));

        // The comparison with the server's list removes every broken file.

        const QMultiMap<QString, QString> local = store.localVersions([](int id) {
            return id == 7 ? QStringLiteral("Orvik701") : QString();
        });
        QCOMPARE(local.values("Orvik701").size(), 2);
        // Model 8 gets no name from the function above, so its intact other.bin is filed under the
        // empty name.
        QCOMPARE(local.values("").size(), 1);
        QVERIFY(!QFile::exists(otherBroken));
    }

    void downloadList_data()
    {
        QTest::addColumn<QStringList>("localVersions");
        QTest::addColumn<QString>("serverVersion");
        QTest::addColumn<bool>("fetched");

        QTest::newRow("missing") << QStringList() << "2.15.9" << true;
        QTest::newRow("older by natural order") << QStringList{"2.9.0"} << "2.15.9" << true;
        QTest::newRow("newest present") << QStringList{"2.15.9", "2.9.0"} << "2.15.9" << false;
        // A local file newer than the server's is kept; the server's older one is not fetched.
        QTest::newRow("newer locally") << QStringList{"2.16.0"} << "2.15.9" << false;
    }

    void downloadList()
    {
        QFETCH(QStringList, localVersions);
        QFETCH(QString, serverVersion);
        QFETCH(bool, fetched);
        QMultiMap<QString, QString> local;
        for (const QString &version : localVersions)
            local.insert("Orvik701", version);
        local.insert("orvik701", "9.9.9"); // names match exactly
        const QJsonArray devs{QJsonObject{{"name", "Orvik701"}, {"ver", serverVersion}, {"fileName", "a.bin"}}};
        QCOMPARE(firmwareToDownload(devs, local), fetched ? QStringList{"a.bin"} : QStringList());
    }

    void saveIsAtomicAndChecked()
    {
        const QByteArray good = readFile(makeFirmware("src.bin", 7, "2.15.9"));
        // Nothing has made this directory yet, so the store has to create it.
        const QString storeDir = QDir(m_dir.path()).filePath("store");
        const FirmwareStore store(storeDir);
        QString error;
        const QString path = store.save(good, "Orvik701", &error);
        // Only the model name is passed in; the version in the file name comes from the header of
        // the data.
        QCOMPARE(path, QDir(storeDir).filePath("Orvik701_v2.15.9_update.bin"));
        QCOMPARE(readFile(path), good);

        // Half a file is what a broken download leaves. It must give an empty path, keep the
        // earlier good file byte for byte and leave no second file beside it.
        QByteArray truncated = good.left(good.size() / 2);
        QVERIFY(store.save(truncated, "Orvik701", &error).isEmpty());
        QCOMPARE(readFile(path), good);
        QCOMPARE(QDir(storeDir).entryList(QDir::Files).size(), 1);
    }

    void offerDecision_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<QString>("boot");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<Offer>("offer");

        // In these rows the warning needs the model to be exactly Orvik702, the offered firmware
        // to be 2.16.0 and the boot loader version to be missing or below 2.0.0. Changing one of
        // the three gives the ordinary question. The next row shows that the warning also comes
        // before the remote question.
        QTest::newRow("702, old boot loader") << "Orvik702" << "2.16.0" << "1.9.9" << false << Offer::BootLoaderWarning;
        QTest::newRow("702, no boot loader version") << "Orvik702" << "2.16.0" << "" << true << Offer::BootLoaderWarning;
        QTest::newRow("702, firmware 2.15.9") << "Orvik702" << "2.15.9" << "" << false << Offer::AskLocal;
        QTest::newRow("702, boot loader 2.0.0") << "Orvik702" << "2.16.0" << "2.0.0" << false << Offer::AskLocal;
        QTest::newRow("702v4 is another model") << "Orvik702v4" << "2.16.0" << "" << false << Offer::AskLocal;
        QTest::newRow("remote link") << "Orvik701" << "2.16.0" << "" << true << Offer::AskRemote;
    }

    void offerDecision()
    {
        QFETCH(QString, model);
        QFETCH(QString, newest);
        QFETCH(QString, boot);
        QFETCH(bool, remote);
        QFETCH(Offer, offer);
        QCOMPARE(FirmwareUpdatePlan::decide(model, newest, boot, remote), offer);
    }

    void uploadSteps_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<qint64>("trackerSize");
        QTest::addColumn<Step>("step");

        // The local file has 100 bytes in every row. With 99 on the tracker the header decides
        // what follows; from 100 on the file is overwritten without reading it.
        QTest::newRow("smaller: read the header") << true << qint64(99) << Step::ReadHeader;
        QTest::newRow("as large") << true << qint64(100) << Step::Overwrite;
        QTest::newRow("larger") << true << qint64(5000) << Step::Overwrite;
        // This row and the next both have exists false, so the size tells them apart: -1 is a bad
        // header and leads to overwriting, 0 is no file and leads to a new one.
        QTest::newRow("bad header") << false << qint64(-1) << Step::Overwrite;
        QTest::newRow("absent") << false << qint64(0) << Step::WriteNew;
    }

    void uploadSteps()
    {
        QFETCH(bool, exists);
        QFETCH(qint64, trackerSize);
        QFETCH(Step, step);
        QCOMPARE(FirmwareUpdatePlan::afterDirectoryAnswer(exists, trackerSize, 100).step, step);
    }

    void offerConditions()
    {
        QVERIFY(FirmwareUpdatePlan::isNewer("2.16.0", "2.9.9"));
        QVERIFY(!FirmwareUpdatePlan::isNewer("2.15.9", "2.15.9"));
        QVERIFY(!FirmwareUpdatePlan::isNewer("0.0.0", "1.0.0"));
        // An empty version on the other side gives no offer, although 2.16.0 is higher than any
        // missing number.
        QVERIFY(!FirmwareUpdatePlan::isNewer("2.16.0", ""));
        // An upload resumes only where both versions are equal, since otherwise the bytes already
        // there belong to another file.
        QVERIFY(FirmwareUpdatePlan::resumesAfterHeader("2.16.0", "2.16.0"));
        QVERIFY(!FirmwareUpdatePlan::resumesAfterHeader("2.15.9", "2.16.0"));

        // Left bare, & would end the serial number's value and # would begin the fragment early.
        // Both values must come back whole and the fragment must stay "ist".
        const QUrl link = FirmwareUpdatePlan::changeListLink("https://qr.example.test/page", "orvik702",
                                                             "A&B", "12#3");
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue("dev_type", QUrl::FullyDecoded), QString("orvik702"));
        QCOMPARE(query.queryItemValue("sn", QUrl::FullyDecoded), QString("A&B"));
        QCOMPARE(query.queryItemValue("indef", QUrl::FullyDecoded), QString("12#3"));
        QCOMPARE(link.fragment(), QString("ist"));
    }
};

QTEST_MAIN(TestFirmwareStore)
#include "tst_firmwarestore.moc"
