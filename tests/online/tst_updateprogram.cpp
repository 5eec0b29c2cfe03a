// The real program takes a program update of many files from
// tools/updateserver, offered by its first check and accepted through the
// window driver (tests/support/uidriver), and is killed while it unpacks.
// Started again, it clears what the killed run left; the update installed
// before stays as it was.
#include "extraports.h"
#include "peerprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

const QString fixtureTool = QStringLiteral(TEST_SOURCE_DIR "/make_update_fixtures.py");
const QString updateTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/updateserver/updateserver.py");
// Signs the archive and yields the public key in the settings; the program takes the update only
// when the two match.
const QString seed(64, QChar('9'));

// The program with its log on its output, its home in `home`, the window
// driver loaded; killed when it goes.
class Program
{
public:
    // The environment is a copy of the test's own with changes: no real display, a home of its
    // own, and the driver loaded as a generic plugin. ORVIK7XX_AUTO_ANSWER is removed, so that the
    // boxes are left to the driver's commands.
    explicit Program(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVIK7XX_HOME"), home);
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TEST_BINARY_DIR "/testplugins"));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvikuidriver"));
        env.remove(QStringLiteral("ORVIK7XX_AUTO_ANSWER"));
        ExtraPorts::withdraw(env);
        process.setProcessEnvironment(env);
        // Joins both output channels, so that waitFor() sees the whole log in one stream.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(TEST_BINARY_DIR "/orvik7xx"), {QStringLiteral("-log"), QStringLiteral("-no3d")});
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    bool started() { return process.waitForStarted(10000); }

    // Waits for a line holding text; false when it did not come in time.
    bool waitFor(const QString &text, int timeoutMs)
    {
        // The wait also ends when the program exits, so a crash shows at once and not after the
        // full time. The second look at the lines tells the two endings apart. Lines are kept from
        // the start, so a text logged earlier counts immediately.
        return QTest::qWaitFor([&] {
            collect();
            return lines.filter(text).size() > 0 || process.state() == QProcess::NotRunning;
        }, timeoutMs) && !lines.filter(text).isEmpty();
    }

    // The driver's commands go to the program's standard input, one to a line.
    void drive(const QByteArray &command) { process.write(command + '\n'); }

    // SIGKILL can't be caught, so the program has no chance to tidy up after itself; that is the
    // state the test needs.
    void kill()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(10000);
    }

    // terminate() sends SIGTERM. NormalExit means that the program ended by itself, so it has to
    // handle the signal and not die of it.
    bool endsCleanly()
    {
        process.terminate();
        if (!process.waitForFinished(30000))
            return false;
        collect();
        return process.exitStatus() == QProcess::NormalExit;
    }

    QString tail()
    {
        collect();
        return lines.mid(qMax(0, lines.size() - 30)).join(QLatin1Char('\n'));
    }

private:
    void collect()
    {
        // Takes whole lines only; a line still being written stays in the buffer for the next
        // call.
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
    }

    QProcess process;
    QStringList lines;
};

// What lies in and beside the updates folder: paths relative to the home.
QStringList updateFiles(const QString &home)
{
    QStringList found;
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(home).relativeFilePath(it.next());
        // The second prefix catches the folders named .updates-new-*, which lie beside the updates
        // folder.
        if (path.startsWith(QLatin1String("updates")) || path.startsWith(QLatin1String(".updates")))
            found << path;
    }
    // QDirIterator promises no order, so the lists are sorted to be comparable.
    found.sort();
    return found;
}

int filesUnder(const QString &folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Stops at 1000, since the folder is counted again and again while it may grow to 40001 files,
    // and the caller asks for no more than 200.
    while (it.hasNext() && count < 1000) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

class TestUpdateProgram : public QObject
{
    Q_OBJECT

private slots:
    void killedUnpackIsClearedAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("server"));
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(root + "/upd") && QDir().mkpath(home + "/updates/bin"));
        // The 40000 files make the unpacking last long enough to be caught halfway.
        runPython({fixtureTool, "archive", root + "/upd/conf.bin", seed, "--script", "true\n", "--many", "bin=40000"});
        QFile answers(root + "/answers.json");
        QVERIFY(answers.open(QIODevice::WriteOnly));
        const qint64 size = QFileInfo(root + "/upd/conf.bin").size();
        answers.write(QJsonDocument(QJsonObject{
                          {"fw", QJsonObject{{"type", "answerConfFwList"}, {"devs", QJsonArray()}}},
                          {"sw", QJsonObject{{"type", "update"},
                                             {"params", QJsonObject{{"sw", "3.10.0"}, {"size", size},
                                                                    {"fileName", "upd/conf.bin"}}}}}})
                          .toJson());
        answers.close();
        PeerProcess server(updateTool, {"--root", root, "--answers", answers.fileName()});
        const QString json = server.waitFor("JSON ");
        const QString ftp = server.waitFor("FTP ");
        QVERIFY(!json.isEmpty() && !ftp.isEmpty());

        // The program's home: Russian, the server above, the update installed last time.
        QFile settings(home + "/settings.conf");
        // Written before the first start, since the program has to find its server and key in it
        // for the first check.
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("[Language]\nlang=ru\n[UpdateServer]\nIP=127.0.0.1\nPort=%1\nFtpPort=%2\nUpdateKey=%3\n")
                           .arg(json, ftp, QString::fromLatin1(runPython({fixtureTool, "pubkey", seed}).trimmed()))
                           .toUtf8());
        settings.close();
        QFile old(home + "/updates/bin/old.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the last update");
        old.close();
        // Taken before the program first runs: "updates", "updates/bin" and "updates/bin/old.txt".
        // The last check compares against this list.
        const QStringList before = updateFiles(home);

        // Declared outside the block, because the folder's name is still needed when the first
        // program is gone.
        QString unpacking;
        {
            Program program(home);
            QVERIFY(program.started());
            QVERIFY2(program.waitFor("Main window shown", 60000), qPrintable(program.tail()));
            // The first check's offer, a few seconds after the window shows.
            program.drive("answer Yes");
            // The title is Russian because of lang=ru in the settings. The driver's line shows
            // that the offer's box did open.
            QVERIFY2(program.waitFor("DRIVER box Обновление конфигуратора|", 60000), qPrintable(program.tail()));
            // The 40000 files and the script make 40001 items.
            QVERIFY2(program.waitFor("UNPACKER: Number of items in the zip archive = 40001", 60000),
                     qPrintable(program.tail()));
            // Killed once the unpacking has written a part of the files.
            QVERIFY2(QTest::qWaitFor([&] {
                         // The end of the folder's name isn't known beforehand, so it is found by
                         // its pattern. Until it exists, the wait goes on.
                         const QStringList staging = QDir(home).entryList({".updates-new-*"}, QDir::Dirs | QDir::Hidden);
                         if (staging.isEmpty())
                             return false;
                         unpacking = home + '/' + staging.first();
                         // 200 of 40001 files are enough to show that unpacking is under way, and
                         // leave most of it undone at the kill.
                         return filesUnder(unpacking) >= 200;
                     }, 60000),
                     qPrintable(program.tail()));
            program.kill();
        }
        // Makes sure that the kill left both the half-filled folder and the archive; without them
        // the second start would have nothing to clear.
        QVERIFY(QFileInfo(unpacking).isDir());
        QVERIFY(QFile::exists(home + "/updates/update.zip.part"));

        Program again(home);
        QVERIFY(again.started());
        QVERIFY2(again.waitFor("UNPACKER: removed what an interrupted update left: " + unpacking, 60000),
                 qPrintable(again.tail()));
        // A short wait will do here, as this line belongs to the same clearing as the one before.
        QVERIFY(again.waitFor("UNPACKER: removed what an interrupted update left: " + home + "/updates/update.zip.part", 5000));
        // The program is ended before the files are listed, so that it can't change them during
        // the comparison.
        QVERIFY2(again.endsCleanly(), qPrintable(again.tail()));
        QCOMPARE(updateFiles(home), before);
    }
};

QTEST_GUILESS_MAIN(TestUpdateProgram)
#include "tst_updateprogram.moc"
