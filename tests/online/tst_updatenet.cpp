// The update client against tools/updateserver on 127.0.0.1: end codes,
// retries, the firmware store, the CAN base and the program download.

#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"
#include "online/net.h"
#include "online/updateunpacker.h"
#include "folderevents.h"
#include "peerprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <optional>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString fixtureTool = QStringLiteral(TEST_SOURCE_DIR "/make_update_fixtures.py");
const QString serverTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/updateserver/updateserver.py");
// Goes both to "archive" and to "pubkey", so the key put in the settings belongs to the one that
// signed the archive.
const QString seed = QStringLiteral("0101010101010101010101010101010101010101010101010101010101010101");

// Takes the first argument of each recorded signal in the order of emission, so a comparison with
// {3, 3, 0} checks order and number as well as the values.
QList<int> codes(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &call : spy)
        list.append(call.at(0).toInt());
    return list;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// cmp exits with 0 only for equal contents. A missing file, or a cmp that can't be started, gives
// another value and so counts as different.
bool sameFile(const QString &a, const QString &b)
{
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b}) == 0;
}

// Handed to Net as its device lookup. The ids are those makeFirmware() is called with, the names
// those in the served lists; any other id has a null name.
QString deviceName(int id)
{
    return id == 11 ? QStringLiteral("Orvik701") : id == 12 ? QStringLiteral("Orvik702") : QString();
}

QJsonObject fwList(const QJsonArray &devs)
{
    return {{"type", "answerConfFwList"}, {"devs", devs}};
}

QJsonObject dev(const QString &name, const QString &ver, const QString &file)
{
    return {{"name", name}, {"ver", ver}, {"fileName", file}};
}

// Its CAN base version equals the default that runCheck() passes, so a check with this answer has
// no CAN base to fetch.
const QJsonObject upToDate{{"sw", "up to date"}, {"canBaseDbVer", "1.9"}};

} // namespace

class TestUpdateNet : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_root;  // the FTP service's folder
    QTemporaryDir m_tmp;   // the temporary folder of the downloads
    std::unique_ptr<PeerProcess> m_server;

    QString ftpPath(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }
    QString storePath(const QString &name) const
    {
        return QDir(AppPaths::writablePath("firmware")).filePath(name);
    }

    // Used for files on the FTP service and for files put straight into the store. The folder is
    // made first because init() has removed both trees.
    void makeFirmware(const QString &path, int id, const QString &version)
    {
        QDir().mkpath(QFileInfo(path).path());
        runPython({fixtureTool, "firmware", path, QString::number(id), version});
    }

    // Puts the answers where the server reads them, starts it and copies the ports it prints into
    // the settings. It sets IP, Port and FtpPort, so a test that wants other values must write
    // them after this call. A failed QVERIFY returns from this helper alone; the calling test goes
    // on with the failure recorded.
    void startServer(const QJsonObject &answers, const QStringList &extra = {})
    {
        QFile file(ftpPath("answers.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(answers).toJson());
        // Closing writes out the buffered text before the server process reads the file.
        file.close();
        m_server = std::make_unique<PeerProcess>(
            serverTool, QStringList{"--root", m_root.path(), "--answers", file.fileName()} + extra);
        // Both lines are required, also with --no-ftp: the server then still names an FTP port,
        // which the tests use as one where nothing listens.
        const QString json = m_server->waitFor("JSON ");
        const QString ftp = m_server->waitFor("FTP ");
        QVERIFY2(!json.isEmpty() && !ftp.isEmpty(), qPrintable(m_server->errors()));
        writeSetting("UpdateServer", "IP", "127.0.0.1");
        writeSetting("UpdateServer", "Port", json.toInt());
        writeSetting("UpdateServer", "FtpPort", ftp.toInt());
    }

    // Runs one check to its end code (not 3) or an offer.
    QList<int> runCheck(Net &net, const QString &canBaseVersion = "1.9")
    {
        QSignalSpy finished(&net, &Net::updaterFinished);
        QSignalSpy offered(&net, &Net::availableSw);
        net.setDeviceNameLookup(deviceName);
        // A refused check gives -1, which is in none of the expected lists, so it can't pass for
        // an end code.
        if (!net.checkUpdates("3.9.6", canBaseVersion))
            return {-1};
        QElapsedTimer timer;
        timer.start();
        // After 20 s the loop gives up and the codes so far are returned, which then fail the
        // caller's comparison. qWait() runs the event loop that Net needs to get on.
        while (net.isChecking() && timer.elapsed() < 20000)
            QTest::qWait(10);
        QTest::qWait(50); // a trailing close
        return codes(finished);
    }

private slots:
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>();
        // Downloads go to temporary files: here, where the test can see them.
        QVERIFY(m_tmp.isValid());
        // Both temporary folders of this object were made before this point, so they don't lie
        // inside m_tmp, where cleanup() would take m_root for a download left behind.
        qputenv("TMPDIR", m_tmp.path().toUtf8());
    }

    void cleanupTestCase()
    {
        // Neither FTP account nor a URL with user info reached the log.
        QVERIFY(!LogCapture::lines().isEmpty());
        for (const QString &line : LogCapture::lines()) {
            QVERIFY2(!line.contains("orvikfw") && !line.contains("orvikupd"), qPrintable(line));
            QVERIFY2(!line.contains(QRegularExpression("ftp://[^/]*@")), qPrintable(line));
        }
    }

    // Runs before each test and each data row. The firmware store, the updates folder, the served
    // root and the settings are shared by all of them, so what one row leaves there would change
    // the result of the next.
    void init()
    {
        QVERIFY(m_root.isValid());
        QDir(AppPaths::writablePath("firmware")).removeRecursively();
        QDir(AppPaths::writablePath("updates")).removeRecursively();
        QDir(m_root.path()).removeRecursively();
        // removeRecursively() deletes the root folder itself too, so it has to be made again
        // before startServer() writes the answers into it.
        QDir().mkpath(m_root.path());
        Clock::setScale(1);
        // These are the settings that rows lower through applySettings(). They are put back to the
        // defaults of their definitions, so that a limit of 1 KB or a time-out of 1 s ends with
        // its row.
        for (const char *key : {"FirmwareLimitKB", "CanBaseLimitKB", "ProgramLimitKB", "ChangeLogLimitKB",
                                   "DownloadIdleSeconds", "DownloadTimeoutSeconds"}) {
            const SettingDefinition *definition = findSettingDefinition("UpdateServer", key);
            QVERIFY(definition);
            writeSetting("UpdateServer", key, settingDefault(*definition));
        }
    }

    // The server goes first, so that nothing is being served while the temporary folder is looked
    // at. Hidden entries are listed as well, since a temporary file may have a dotted name.
    void cleanup()
    {
        m_server.reset();
        Clock::setScale(1);
        // No download leaves its temporary file behind, whatever its end.
        QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Stands among the slots, but Qt Test runs only slots without parameters, so it is not taken
    // for a test.
    void applySettings(const QStringList &settings)
    {
        // Splits at "=": "DownloadIdleSeconds=1" writes 1 under DownloadIdleSeconds. Values are
        // whole numbers; a text that isn't one would be written as 0.
        for (const QString &setting : settings)
            writeSetting("UpdateServer", setting.section('=', 0, 0), setting.section('=', 1).toInt());
    }

    // The first log line since `from` that starts with prefix.
    static QString logLine(int from, const QString &prefix)
    {
        // Callers take the size of the log before they act and pass it as `from`, so the same
        // message from an earlier row doesn't count. No match gives a null string, which they test
        // with isNull().
        const QStringList &lines = LogCapture::lines();
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(prefix))
                return lines.at(i);
        }
        return QString();
    }

    // The plain course the other tests depart from: the firmware list is asked for first, then the
    // program version, and with nothing newer in either the check ends with 0 and no RETR.
    void upToDateEndsWithoutDownloads()
    {
        startServer({{"fw", fwList({})}, {"sw", upToDate}});
        Net net;
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(m_server->eventsStartingWith("REQUEST"), QStringList({"REQUEST fw", "REQUEST sw"}));
        QVERIFY(m_server->eventsStartingWith("RETR").isEmpty());
        QVERIFY(m_server->eventsStartingWith("BADREQUEST").isEmpty());
    }

    void silentServerIsAskedThreeTimes()
    {
        startServer({{"fw", "silent"}});
        // Shortens the waits for answers that don't come, so that all three requests fit into the
        // 20 s of runCheck(). cleanup() puts the scale back to 1.
        Clock::setScale(0.02);
        Net net;
        // The end code 2 isn't the last one here: another 3 follows it, and the list pins that
        // too.
        QCOMPARE(runCheck(net), QList<int>({3, 3, 2, 3}));
        QCOMPARE(m_server->eventsStartingWith("REQUEST fw").size(), 3);
    }

    void closedFtpPortEndsUnreachable()
    {
        // Though the JSON service is up and would answer, no request reaches it: the FTP probe
        // comes first, and its failure ends the check with the single code 1.
        startServer({{"fw", fwList({})}, {"sw", upToDate}}, {"--no-ftp"});
        Net net;
        QCOMPARE(runCheck(net), QList<int>({1}));
        QVERIFY(m_server->eventsStartingWith("REQUEST").isEmpty());
    }

    void closeWithoutAnswerEnds()
    {
        // Unlike the silent server, one that closes the connection ends the check with 2 after a
        // single 3.
        startServer({{"fw", "close"}});
        Net net;
        QCOMPARE(runCheck(net), QList<int>({3, 2}));
    }

    void hostNotFoundEnds()
    {
        startServer({{"fw", fwList({})}, {"sw", upToDate}});
        // An invalid name fails in the resolver itself, without a query.
        writeSetting("UpdateServer", "IP", "invalid..name");
        Net net;
        const QList<int> result = runCheck(net);
        QCOMPARE(result.size(), 1);
        QVERIFY(result.first() == 1);
        QVERIFY(!net.isChecking());
    }

    void secondCheckIsRefusedWhileOneRuns()
    {
        startServer({{"fw", fwList({})}, {"sw", upToDate}});
        Net net;
        QSignalSpy finished(&net, &Net::updaterFinished);
        QVERIFY(net.checkUpdates("3.9.6", "1.9"));
        // The refusal is the return value alone. The running check must go on undisturbed: its
        // codes stay {3, 3, 0}, with one firmware request at the server.
        QVERIFY(!net.checkUpdates("3.9.6", "1.9"));
        QTRY_VERIFY_WITH_TIMEOUT(!net.isChecking(), 10000);
        QCOMPARE(codes(finished), QList<int>({3, 3, 0}));
        QCOMPARE(m_server->eventsStartingWith("REQUEST fw").size(), 1);
    }

    void deletingDuringACheckIsSafe()
    {
        startServer({{"fw", "silent"}});
        auto *net = new Net;
        QVERIFY(net->checkUpdates("3.9.6", "1.9"));
        // Waits until the request has arrived, so that Net is deleted with an answer outstanding
        // and not before it has connected.
        QVERIFY(!m_server->waitFor("REQUEST fw").isNull());
        delete net;
        // Runs the event loop a while longer, so that a socket or timer event still aimed at the
        // deleted object would show up here.
        QTest::qWait(100);
    }

    // The offer has no "size" field, which must arrive as 0 and not hold the offer back. No 0
    // follows the two 3s: with an offer, the signal availableSw ends the check.
    void offerCarriesVersionSizeAndFile()
    {
        startServer({{"fw", fwList({})},
                     {"sw", QJsonObject{{"type", "update"},
                                        {"params", QJsonObject{{"sw", "3.10.0"}, {"fileName", "upd/x.bin"}}}}}});
        Net net;
        QSignalSpy offered(&net, &Net::availableSw);
        QCOMPARE(runCheck(net), QList<int>({3, 3}));
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.at(0).at(0).toString(), QString("3.10.0"));
        QCOMPARE(offered.at(0).at(1).toLongLong(), 0);
        QCOMPARE(offered.at(0).at(2).toString(), QString("upd/x.bin"));
    }

    void splitAnswerIsReadWhole()
    {
        // "$split" is an instruction to the server to send the answer inside it in pieces; the
        // client has to join them before it reads the JSON.
        startServer({{"fw", QJsonObject{{"$split", fwList({})}}}, {"sw", upToDate}});
        Net net;
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
    }

    // Three checks run on one Net, one server and one store, each starting from what the one
    // before left: an empty store, then a renamed file, then a damaged one.
    void firmwareStoreIsFilled()
    {
        makeFirmware(ftpPath("firmware/a.bin"), 11, "2.15.9");
        makeFirmware(ftpPath("firmware/b.bin"), 12, "2.16.0");
        startServer({{"fw", fwList({dev("Orvik701", "2.15.9", "a.bin"), dev("Orvik702", "2.16.0", "b.bin")})},
                     {"sw", upToDate}});
        Net net;
        QSignalSpy available(&net, &Net::checkAvailableNewFw);
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(available.size(), 1);
        // The stored name is built from the device name and the version, not from the served name:
        // a.bin becomes Orvik701_v2.15.9_update.bin.
        QVERIFY(sameFile(storePath("Orvik701_v2.15.9_update.bin"), ftpPath("firmware/a.bin")));
        QVERIFY(sameFile(storePath("Orvik702_v2.16.0_update.bin"), ftpPath("firmware/b.bin")));

        // Renamed files still count: nothing is fetched again.
        QVERIFY(QFile::rename(storePath("Orvik701_v2.15.9_update.bin"), storePath("renamed.bin")));
        // The server's events add up over its whole life, so the second check is judged by the
        // count not growing.
        const int retrBefore = m_server->eventsStartingWith("RETR").size();
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(m_server->eventsStartingWith("RETR").size(), retrBefore);

        // A changed image byte: the file goes and is fetched again.
        QFile broken(storePath("renamed.bin"));
        QVERIFY(broken.open(QIODevice::ReadWrite));
        // Offset 20 falls within the 64 image bytes, which follow the first 15 bytes of the file
        // and so take up offsets 15 to 78. The length stays the same, so only the contents can
        // give the change away.
        broken.seek(20);
        broken.write("\x5A");
        broken.close();
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QVERIFY(!QFile::exists(storePath("renamed.bin")));
        QVERIFY(sameFile(storePath("Orvik701_v2.15.9_update.bin"), ftpPath("firmware/a.bin")));
    }

    // Compared as text, "2.9.0" would come after "2.15.9", because '9' is greater than '1', and
    // nothing would be fetched. Compared number by number, 9 is less than 15, so the one RETR
    // shows that the served file counts as newer.
    void olderStoredVersionIsReplacedByNaturalOrder()
    {
        makeFirmware(storePath("old.bin"), 11, "2.9.0");
        makeFirmware(ftpPath("firmware/a.bin"), 11, "2.15.9");
        startServer({{"fw", fwList({dev("Orvik701", "2.15.9", "a.bin")})}, {"sw", upToDate}});
        Net net;
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(m_server->eventsStartingWith("RETR"), QStringList({"RETR /firmware/a.bin"}));
    }

    // Both files are longer than 40 bytes, so both transfers break off early. The check must still
    // reach its end code 0 and announce the firmware once, with nothing put into the store and no
    // CAN base passed on.
    void cutTransfersChangeNoStoredFile()
    {
        makeFirmware(ftpPath("firmware/a.bin"), 11, "2.15.9");
        runPython({fixtureTool, "canbase", ftpPath("sharedbase.db"), "2.0"});
        startServer({{"fw", fwList({dev("Orvik701", "2.15.9", "a.bin")})},
                     {"sw", QJsonObject{{"sw", "up to date"}, {"canBaseDbVer", "2.0"}}}},
                    {"--cut-after", "40"});
        Net net;
        QSignalSpy canBase(&net, &Net::updateCanBaseFile);
        QSignalSpy available(&net, &Net::checkAvailableNewFw);
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(available.size(), 1);
        QVERIFY(QDir(AppPaths::writablePath("firmware")).entryList(QDir::Files).isEmpty());
        QCOMPARE(canBase.size(), 0);
    }

    // 1.10 is newer than 1.9 only when the parts are compared as numbers, 10 against 9; as text or
    // as a decimal fraction it would be older. The signal has to carry the exact bytes of the
    // served file.
    void newerCanBaseIsHandedOver()
    {
        runPython({fixtureTool, "canbase", ftpPath("sharedbase.db"), "1.10"});
        startServer({{"fw", fwList({})}, {"sw", QJsonObject{{"sw", "up to date"}, {"canBaseDbVer", "1.10"}}}});
        Net net;
        QSignalSpy canBase(&net, &Net::updateCanBaseFile);
        QCOMPARE(runCheck(net, "1.9"), QList<int>({3, 3, 0}));
        QCOMPARE(canBase.size(), 1);
        QCOMPARE(canBase.at(0).at(0).toByteArray(), readFile(ftpPath("sharedbase.db")));
    }

    void missingCanBaseEndsFinished()
    {
        // The answer promises version 2.0, but no sharedbase.db was made, so the download fails.
        // That doesn't change the end code, which is still 0.
        startServer({{"fw", fwList({})}, {"sw", QJsonObject{{"sw", "up to date"}, {"canBaseDbVer", "2.0"}}}});
        Net net;
        QSignalSpy canBase(&net, &Net::updateCanBaseFile);
        // Qt Test fails a test whose expected message doesn't come, so this line also demands that
        // the error is logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^UPDATER: Reply error: "));
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(canBase.size(), 0);
    }

    // Each row varies one thing from the row "signed": the archive, the size named in the request,
    // the server's behaviour or a setting. `accepted` says whether the download may end in
    // swDownloaded.
    void programDownload_data()
    {
        QTest::addColumn<QStringList>("archiveOptions");
        QTest::addColumn<bool>("sizeRight");
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("settings");

        const QStringList script{"--script", "touch marker\n"};
        QTest::newRow("signed") << script << true << QStringList() << true << QStringList();
        // A first piece of 5 bytes is shorter than the 16 leading bytes that are not stored, so
        // the skipping has to carry on into the next piece.
        QTest::newRow("first piece shorter than the skipped bytes")
            << script << true << QStringList{"--first-chunk", "5"} << true << QStringList();
        QTest::newRow("tampered") << (script + QStringList{"--tamper"}) << true << QStringList() << false << QStringList();
        QTest::newRow("no signature") << (script + QStringList{"--no-sig"}) << true << QStringList() << false << QStringList();
        QTest::newRow("wrong size") << script << false << QStringList() << false << QStringList();
        QTest::newRow("cut halfway") << script << true << QStringList{"--cut-after", "100"} << false << QStringList();
        QTest::newRow("endless transfer") << script << true << QStringList{"--fault", "endless-retr"} << false << QStringList();
        QTest::newRow("endless transfer, no size announced")
            << script << true << QStringList{"--fault", "endless-retr", "--no-size"} << false << QStringList();
        // The idle limit of 1 s makes the stall fail well within the 10 s the test waits.
        QTest::newRow("stalled transfer") << script << true << QStringList{"--fault", "stall"} << false
                                          << QStringList{"DownloadIdleSeconds=1"};
        QTest::newRow("announced size differs") << script << true << QStringList{"--fault", "size-mismatch"}
                                                << false << QStringList();
        // The archive is properly signed and its size is right, but pad.bin alone brings 2000
        // bytes, more than the 1024 that ProgramLimitKB=1 allows.
        QTest::newRow("offer over the limit")
            << (script + QStringList{"--stored", "pad.bin=" + QString(2000, 'x')}) << true << QStringList() << false
            << QStringList{"ProgramLimitKB=1"};
    }

    // Serves one archive, asks for it and expects exactly one of the two end signals. Whatever the
    // outcome, the file of the earlier update in the folder must keep its contents.
    void programDownload()
    {
        QFETCH(QStringList, archiveOptions);
        QFETCH(bool, sizeRight);
        QFETCH(QStringList, serverOptions);
        QFETCH(bool, accepted);
        QFETCH(QStringList, settings);

        // The tool's output ends in a line break, which trimmed() takes off before the key is
        // stored.
        writeSetting("UpdateServer", "UpdateKey", QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()));
        QDir().mkpath(ftpPath("upd"));
        runPython(QStringList{fixtureTool, "archive", ftpPath("upd/conf.bin"), seed} + archiveOptions);
        QDir().mkpath(AppPaths::writablePath("updates"));
        QFile old(AppPaths::writablePath("updates/old.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
        old.close();

        const QByteArray served = readFile(ftpPath("upd/conf.bin"));
        startServer({}, serverOptions);
        applySettings(settings);
        Net net;
        QSignalSpy done(&net, &Net::swDownloaded);
        QSignalSpy failed(&net, &Net::swDownloadFailed);
        QSignalSpy total(&net, &Net::setMaxProgress);
        // Net is told the size as an offer would tell it. In the row "wrong size" it is one byte
        // more than what is served, so even a complete and signed file must be refused.
        net.requestDownloadSw("3.9.6", served.size() + (sizeRight ? 0 : 1), "upd/conf.bin");
        QTRY_VERIFY_WITH_TIMEOUT(done.size() + failed.size() == 1, 10000);
        QCOMPARE(done.size() == 1, accepted);
        QCOMPARE(readFile(AppPaths::writablePath("updates/old.txt")), QByteArray("previous"));
        if (accepted) {
            const QString archive = done.at(0).at(0).toString();
            // The stored archive is the served file without its first 16 bytes.
            QCOMPARE(readFile(archive), served.mid(16));
            QVERIFY(!total.isEmpty());
        } else {
            // After a failure old.txt is alone in the folder: no partial archive, under a hidden
            // name or otherwise.
            QCOMPARE(QDir(AppPaths::writablePath("updates")).entryList(QDir::Files | QDir::Hidden),
                     QStringList({"old.txt"}));
        }
    }

    // An archive downloaded before (its install not run) stays until the new
    // one, whole and verified, takes its name in one move.
    void programDownloadTakesThePlaceOfAnEarlierOne()
    {
        writeSetting("UpdateServer", "UpdateKey", QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()));
        QDir().mkpath(ftpPath("upd"));
        runPython(QStringList{fixtureTool, "archive", ftpPath("upd/conf.bin"), seed, "--script", "touch marker\n"});
        const QString updates = AppPaths::writablePath("updates");
        QDir().mkpath(updates);
        QFile earlier(QDir(updates).filePath("update.zip.part"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("the earlier archive") > 0);
        earlier.close();
        const QByteArray served = readFile(ftpPath("upd/conf.bin"));
        startServer({});
        // The watch starts after the earlier archive is written and closed, so the events it
        // records come from the download alone.
        FolderEvents events(updates);
        QVERIFY(events.isWatching());
        Net net;
        QSignalSpy done(&net, &Net::swDownloaded);
        net.requestDownloadSw("3.9.6", served.size(), "upd/conf.bin");
        QTRY_VERIFY_WITH_TIMEOUT(done.size() == 1, 10000);
        QCOMPARE(readFile(earlier.fileName()), served.mid(16));
        // One "moved in" and nothing else means that the name was neither deleted nor written to
        // in place; a reader finds either the old archive or the new one, whole.
        QCOMPARE(events.take("update.zip.part"), QStringList{"moved in update.zip.part"});
    }

    // A misbehaving FTP service ends the check with a code and a log line,
    // each download within its cap and its time-outs, and stores nothing.
    void faultyFtpServiceEndsTheCheck_data()
    {
        // The first two rows fail at the FTP probe, so their one code is 1. In the others the
        // probe passes and a transfer fails, which leaves the usual {3, 3, 0}; there the logged
        // line is what tells the causes apart.
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QList<int>>("endCodes");
        QTest::addColumn<QString>("logged");

        // The served firmware file holds 15 + 64 + 4 = 83 bytes.
        QTest::newRow("silent greeting") << QStringList{"--fault", "silent-greeting"} << QStringList()
                                         << QList<int>{1} << "UPDATER: FTP probe: no greeting";
        QTest::newRow("garbage greeting") << QStringList{"--fault", "garbage-greeting"} << QStringList()
                                          << QList<int>{1} << "UPDATER: FTP probe: not an FTP greeting";
        // With a size announced, that size is the cap: the transfer is cut off as soon as it goes
        // past 83 bytes.
        QTest::newRow("endless RETR, size announced")
            << QStringList{"--fault", "endless-retr"} << QStringList() << QList<int>{3, 3, 0}
            << "UPDATER: Reply error: more than 83 bytes sent";
        // Without a size the setting is the cap: 64 KB are 64 * 1024 = 65536 bytes.
        QTest::newRow("endless RETR, no size announced")
            << QStringList{"--fault", "endless-retr", "--no-size"} << QStringList{"FirmwareLimitKB=64"}
            << QList<int>{3, 3, 0} << "UPDATER: Reply error: more than 65536 bytes sent";
        QTest::newRow("stall mid-transfer") << QStringList{"--fault", "stall"} << QStringList{"DownloadIdleSeconds=1"}
                                            << QList<int>{3, 3, 0} << "UPDATER: Reply error: no data for 1 s";
        // The idle limit of 60 s is put out of the way, so that the overall limit of 1 s is the
        // one that ends the stalled transfer.
        QTest::newRow("stall, overall time-out")
            << QStringList{"--fault", "stall"} << QStringList{"DownloadIdleSeconds=60", "DownloadTimeoutSeconds=1"}
            << QList<int>{3, 3, 0} << "UPDATER: Reply error: not finished within 1 s";
        // The service announces 41 bytes, half of 83 rounded down, and then sends more than that.
        QTest::newRow("size mismatch") << QStringList{"--fault", "size-mismatch"} << QStringList()
                                       << QList<int>{3, 3, 0} << "UPDATER: Reply error: more than 41 bytes sent";
    }

    void faultyFtpServiceEndsTheCheck()
    {
        QFETCH(QStringList, serverOptions);
        QFETCH(QStringList, settings);
        QFETCH(QList<int>, endCodes);
        QFETCH(QString, logged);

        makeFirmware(ftpPath("firmware/a.bin"), 11, "2.15.9");
        startServer({{"fw", fwList({dev("Orvik701", "2.15.9", "a.bin")})}, {"sw", upToDate}}, serverOptions);
        applySettings(settings);
        // Marks the end of the log before the check, so that logLine() finds the messages of this
        // row only.
        const int from = LogCapture::lines().size();
        Net net;
        QCOMPARE(runCheck(net), endCodes);
        QVERIFY2(!logLine(from, logged).isNull(), qPrintable(LogCapture::lines().mid(from).join('\n')));
        // When the probe has failed, the program must not report the FTP service as good, nor go
        // on to the JSON service.
        if (endCodes.first() == 1) {
            QVERIFY(logLine(from, "UPDATER: FTP server state OK!").isNull());
            QVERIFY(m_server->eventsStartingWith("REQUEST").isEmpty());
        }
        QVERIFY(QDir(AppPaths::writablePath("firmware")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The CAN base and the change lists are bounded the same way; what is
    // refused is not handed on.
    void faultyCanBaseIsRefused_data()
    {
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("logged");

        QTest::newRow("endless, no size announced")
            << QStringList{"--fault", "endless-retr", "--no-size"} << QStringList{"CanBaseLimitKB=64"}
            << "UPDATER: Reply error: more than 65536 bytes sent";
        // No fault is needed from the server: 8192 announced bytes exceed 1 * 1024, and the
        // message shows that the size alone is the ground for refusal.
        QTest::newRow("announced over the limit") << QStringList() << QStringList{"CanBaseLimitKB=1"}
                                                  << "UPDATER: Reply error: 8192 bytes announced, at most 1024 accepted";
        QTest::newRow("stall") << QStringList{"--fault", "stall"} << QStringList{"DownloadIdleSeconds=1"}
                               << "UPDATER: Reply error: no data for 1 s";
    }

    void faultyCanBaseIsRefused()
    {
        QFETCH(QStringList, serverOptions);
        QFETCH(QStringList, settings);
        QFETCH(QString, logged);
        runPython({fixtureTool, "canbase", ftpPath("sharedbase.db"), "2.0"});
        // Pins the size of the fixture, because the expected text "8192 bytes announced" depends
        // on it.
        QCOMPARE(QFileInfo(ftpPath("sharedbase.db")).size(), qint64(8192));
        startServer({{"fw", fwList({})}, {"sw", QJsonObject{{"sw", "up to date"}, {"canBaseDbVer", "2.0"}}}},
                    serverOptions);
        applySettings(settings);
        const int from = LogCapture::lines().size();
        Net net;
        QSignalSpy canBase(&net, &Net::updateCanBaseFile);
        QCOMPARE(runCheck(net), QList<int>({3, 3, 0}));
        QCOMPARE(canBase.size(), 0);
        QVERIFY2(!logLine(from, logged).isNull(), qPrintable(LogCapture::lines().mid(from).join('\n')));
    }

    void faultyChangeLogIsEmpty_data()
    {
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<QString>("logged");
        QTest::newRow("endless, no size announced") << QStringList{"--fault", "endless-retr", "--no-size"}
                                                    << "UPDATER: Reply error: more than 1024 bytes sent";
        // A change list is fetched without the FTP probe of a check, so a service that doesn't
        // greet is ended by the idle limit, with that message and not the probe's.
        QTest::newRow("silent greeting") << QStringList{"--fault", "silent-greeting"}
                                         << "UPDATER: Reply error: no data for 1 s";
    }

    void faultyChangeLogIsEmpty()
    {
        QFETCH(QStringList, serverOptions);
        QFETCH(QString, logged);
        QDir().mkpath(ftpPath("changelogs"));
        QFile log(ftpPath("changelogs/changelog_conf7xx.txt"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("3.9.6\n");
        log.close();
        startServer({}, serverOptions);
        applySettings({"ChangeLogLimitKB=1", "DownloadIdleSeconds=1"});
        const int from = LogCapture::lines().size();
        Net net;
        QSignalSpy ready(&net, &Net::changeLogReady);
        net.getChangeLog("conf7xx");
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 10000);
        // A failure is reported through the same signal, once and with an empty text, so whoever
        // asked is not left waiting.
        QVERIFY(ready.first().at(1).toByteArray().isEmpty());
        QVERIFY2(!logLine(from, logged).isNull(), qPrintable(LogCapture::lines().mid(from).join('\n')));
    }

    // Three requests are made without waiting in between. The map sorts the answers by name, so
    // the order in which they arrive doesn't matter. "canbase" has no file on the server and
    // "../secret" is no list name; both must still be answered, with an empty text.
    void changeLogs()
    {
        QDir().mkpath(ftpPath("changelogs"));
        QFile log(ftpPath("changelogs/changelog_conf7xx.txt"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("3.9.6: исправления\n");
        log.close();
        startServer({});
        Net net;
        QSignalSpy ready(&net, &Net::changeLogReady);
        net.getChangeLog("conf7xx");
        net.getChangeLog("canbase");
        net.getChangeLog("../secret");
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 3, 10000);
        QMap<QString, QByteArray> texts;
        for (const QList<QVariant> &call : ready)
            texts.insert(call.at(0).toString(), call.at(1).toByteArray());
        QCOMPARE(texts.value("conf7xx"), QByteArray("3.9.6: исправления\n"));
        QVERIFY(texts.value("canbase").isEmpty());
        QVERIFY(texts.value("../secret").isEmpty());
    }

    void internetTest_data()
    {
        QTest::addColumn<bool>("peerUp");
        QTest::newRow("peer up") << true;
        QTest::newRow("nothing listens") << false;
    }

    void internetTest()
    {
        QFETCH(bool, peerUp);
        startServer({}, peerUp ? QStringList() : QStringList{"--no-ftp"});
        // The JSON service runs in both rows. For the failing one its port is therefore replaced
        // by the FTP port, which --no-ftp leaves without a listener.
        if (!peerUp) {
            // Both the update host and the extra probes refuse.
            writeSetting("UpdateServer", "Port", readSetting("UpdateServer", "FtpPort"));
            writeSetting("UpdateServer", "ProbeHosts",
                         "127.0.0.1:" + readSetting("UpdateServer", "FtpPort").toString());
        } else {
            writeSetting("UpdateServer", "ProbeHosts", "");
        }
        QObject context;
        // An empty optional means "not answered yet", which a plain bool couldn't tell from the
        // answer false.
        std::optional<bool> result;
        QElapsedTimer elapsed;
        elapsed.start();
        Net::testInternetConnection(&context, [&](bool reachable) { result = reachable; });
        QVERIFY(!result.has_value()); // never answers inside the call
        // The wait allows 1 s more than the limit checked below, so an answer that is a little
        // late fails on its time and not as a missing one.
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 4 * Net::internetProbeMs + 1000);
        QCOMPARE(*result, peerUp);
        QVERIFY(elapsed.elapsed() < 4 * Net::internetProbeMs);
        // init() doesn't reset ProbeHosts, so the test clears it itself for those that follow.
        writeSetting("UpdateServer", "ProbeHosts", "");
    }
};

QTEST_MAIN(TestUpdateNet)
#include "tst_updatenet.moc"
