// The CAN wiring schematics window against a real FTP server on 127.0.0.1
// (tools/updateserver, pyftpdlib): the list and its local state, fetching
// one file or a batch, the checks on contents, the failures of
// the connection, a transfer and a local file, the time-out, the bounds of
// the listing and of a fetched file, and the proxy.
#include "../online/peerprocess.h"
#include "folderevents.h"
#include "promptscript.h"
#include "userinput.h"

#include "can/canschematics.h"
#include "can/cansshematicform.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "can/ftpclient.h"
#include "services/opener.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString serverTool = QStringLiteral(TEST_SOURCE_DIR "/../../tools/updateserver/updateserver.py");
const QString kAccount = QStringLiteral("canschm-test");

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(data);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pdf(const QByteArray &body, int padding = 0)
{
    return "%PDF-1.4\n" + body + "\n" + QByteArray(padding, 'x') + "\n%%EOF\n";
}

// A PDF file of exactly `size` bytes holding every byte value, line ends
// included, so that a changed byte anywhere shows.
QByteArray pdfOfSize(int size)
{
    QByteArray data = "%PDF-1.4\n";
    for (int i = data.size(); i < size; ++i)
        data.append(char((i * 7) & 0xFF));
    return data.left(size);
}

// Compared by an outside reader: true when the two files hold the same bytes.
bool sameBytes(const QString &one, const QString &other)
{
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), one, other}) == 0;
}

struct Entry
{
    QString text;
    bool downloaded;
    bool operator==(const Entry &other) const { return text == other.text && downloaded == other.downloaded; }
};

QList<Entry> entries(const QListWidget *list)
{
    QList<Entry> result;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        result.append({item->text(), !(item->flags() & Qt::ItemIsUserCheckable)});
    }
    return result;
}

QListWidgetItem *entry(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
char *toString(const Entry &value)
{
    return qstrdup(qPrintable(value.text + (value.downloaded ? " (downloaded)" : " (to download)")));
}
} // namespace QTest
QT_END_NAMESPACE

class TestCanSchematics : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir serverRoot;
    std::unique_ptr<PeerProcess> server;
    QList<QUrl> opened;

    QString serverFolder() const { return serverRoot.path() + QStringLiteral("/can_base_pdf/"); }
    QString localFolder() const { return CanSchematics::localFolder(); }

    // The server with `files` in its schematics folder, for `account`.
    void startServer(const QMap<QString, QByteArray> &files, const QStringList &options = {},
                     const QString &account = kAccount)
    {
        QDir(serverFolder()).removeRecursively();
        QDir().mkpath(serverFolder());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(serverFolder() + it.key(), it.value());
        server = std::make_unique<PeerProcess>(
            serverTool, QStringList{"--root", serverRoot.path(), "--update-account", account} + options);
        const QString port = server->waitFor(QStringLiteral("FTP "));
        QVERIFY2(!port.isNull(), qPrintable(server->errors()));
        writeSetting("UpdateServer", "FtpPort", port.toInt());
    }

    // A window whose listing has ended.
    std::unique_ptr<CansShematicForm> openListed()
    {
        auto form = std::make_unique<CansShematicForm>();
        if (!QTest::qWaitFor([&] { return form->progressBar()->maximum() == 1; }, 10000))
            qWarning("the listing did not end");
        return form;
    }

    static bool idle(const CansShematicForm &form)
    {
        return !form.isTransferring() && form.getSelectedButton()->isEnabled() && form.list()->isEnabled();
    }

    QStringList localFiles() const
    {
        return QDir(localFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(serverRoot.isValid());
        writeSetting("UpdateServer", "IP", "127.0.0.1");
        SecretStore::writeSetting("UpdateServer", "CanSchmFtpAccount", kAccount);
        Opener::setHandler([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }

    void init()
    {
        QDir(localFolder()).removeRecursively();
        QFile::remove(localFolder().chopped(1)); // a file left in the folder's place
        QDir().mkpath(localFolder());
        opened.clear();
        Clock::setScale(1);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        writeSetting("UpdateServer", "ListingLimitKB", 1024);
        writeSetting("UpdateServer", "DownloadIdleSeconds", 30);
        writeSetting("UpdateServer", "DownloadTimeoutSeconds", 900);
        writeSetting("UpdateServer", "SchematicLimitKB", 65536);
    }

    void cleanup() { server.reset(); }

    // The server's names with their local state; local files the server does
    // not list, and names that are no PDF files, are not shown.
    void listing()
    {
        writeFile(localFolder() + "a.pdf", pdf("local"));
        writeFile(localFolder() + "Kept.pdf", pdf("kept"));
        startServer({{"Bus_Line_2018.pdf", pdf("bus")}, {"A.pdf", pdf("a")}, {"Kept.pdf", pdf("kept")},
                     {"notes.txt", "notes"}});
        PromptScript prompts;
        LogCapture log;
        auto form = openListed();
        QCOMPARE(entries(form->list()),
                 (QList<Entry>{{"A", false}, {"Bus Line 2018", false}, {"Kept", true}}));
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(server->events().contains("LOGIN update"));

        // The filter ignores case and hides without unticking; "select all"
        // still ticks the hidden ones, never a downloaded one.
        form->filterLine()->setText("bus");
        QVERIFY(entry(form->list(), "A")->isHidden());
        QVERIFY(!entry(form->list(), "Bus Line 2018")->isHidden());
        form->selectAllItems();
        QCOMPARE(entry(form->list(), "A")->checkState(), Qt::Checked);
        form->filterLine()->clear();
        QVERIFY(!entry(form->list(), "A")->isHidden());

        // A refresh keeps the bar busy until the new listing has come.
        writeFile(serverFolder() + "New_one.pdf", pdf("new"));
        UserInput::click(form->updateButton());
        QCOMPARE(form->progressBar()->maximum(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(form->progressBar()->maximum(), 1, 10000);
        QCOMPARE(entries(form->list()),
                 (QList<Entry>{{"A", false}, {"Bus Line 2018", false}, {"Kept", true}, {"New one", false}}));

        // The account is sealed at rest and never logged.
        QVERIFY(!readFile(AppPaths::settingsFile()).contains(kAccount.toUtf8()));
        QVERIFY(!log.lines().join('\n').contains(kAccount));
    }

    // A double click fetches a schematic, keeps it under its own name and
    // opens it; a batch fetches the ticked ones (hidden ones included) and
    // opens none.
    void fetching()
    {
        const QMap<QString, QByteArray> files{{"Bus_Line_2018.pdf", pdf("bus", 200000)},
                                              {"One.pdf", pdf("one")},
                                              {"Two.pdf", pdf("two", 5000)},
                                              {"Three.pdf", pdf("three")}};
        startServer(files);
        PromptScript prompts;
        auto form = openListed();
        QListWidget *list = form->list();

        QListWidgetItem *bus = entry(list, "Bus Line 2018");
        QVERIFY(bus);
        list->setCurrentItem(bus);
        const QPoint where = list->visualItemRect(bus).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
        QCOMPARE(opened.first(), QUrl::fromLocalFile(localFolder() + "Bus_Line_2018.pdf"));
        QCOMPARE(readFile(localFolder() + "Bus_Line_2018.pdf"), files.value("Bus_Line_2018.pdf"));
        QVERIFY(idle(*form));
        QVERIFY(entries(list).contains({"Bus Line 2018", true}));

        form->filterLine()->setText("t");
        form->selectAllItems();
        UserInput::click(form->getSelectedButton());
        QTRY_VERIFY_WITH_TIMEOUT(idle(*form), 10000);
        QCOMPARE(localFiles(), (QStringList{"Bus_Line_2018.pdf", "One.pdf", "Three.pdf", "Two.pdf"}));
        for (const QString &name : localFiles()) {
            const QByteArray same = runPython({"-c", "import filecmp,sys; print(filecmp.cmp(sys.argv[1], sys.argv[2], shallow=False))",
                                               localFolder() + name, serverFolder() + name});
            QCOMPARE(same.trimmed(), QByteArray("True"));
        }
        QCOMPARE(opened.size(), 1);
        for (const Entry &each : entries(list))
            QVERIFY2(each.downloaded, qPrintable(each.text));
        QVERIFY(prompts.asked.isEmpty());
    }

    // A schematic put in the folder after the listing (by another window)
    // stays until the one fetched takes its name in one move.
    void fetchReplacesInOneMove()
    {
        startServer({{"One.pdf", pdf("one", 5000)}});
        PromptScript prompts;
        auto form = openListed();
        QVERIFY(entries(form->list()).contains({"One", false}));
        writeFile(localFolder() + "One.pdf", pdf("an older one"));
        FolderEvents events(localFolder());
        QVERIFY(events.isWatching());
        form->openCanSchm(false, "One.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(idle(*form), 10000);
        QCOMPARE(readFile(localFolder() + "One.pdf"), pdf("one", 5000));
        QCOMPARE(events.take("One.pdf"), QStringList{"moved in One.pdf"});
        QVERIFY(prompts.asked.isEmpty());
    }

    // A file is kept only when it came whole and reads as a PDF file:
    // nothing partial or foreign is left in the folder, nothing is opened,
    // and the controls come back. A failed fetch says which file and why (it
    // used to fail without a word); a closed window asks nothing.
    void brokenTransfers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("server killed") << "kill";
        QTest::newRow("window closed") << "close";
        QTest::newRow("server stops short") << "cut";
        QTest::newRow("not a PDF file") << "foreign";
    }
    void brokenTransfers()
    {
        QFETCH(QString, how);
        const QByteArray content = how == "foreign" ? QByteArray("<html>moved</html>") : pdf("big", 1 << 20);
        startServer({{"Big.pdf", content}},
                    how == "cut" ? QStringList{"--cut-after", "1000"} : QStringList{"--first-chunk", "100"});
        PromptScript prompts;
        auto form = openListed();
        QVERIFY(entry(form->list(), "Big"));
        form->openCanSchm(false, "Big.pdf");
        QVERIFY(form->isTransferring());
        QVERIFY(!server->waitFor("RETR").isNull());
        if (how == "kill") {
            QTRY_VERIFY_WITH_TIMEOUT(form->progressBar()->value() > 0, 5000);
            server.reset();
            QTRY_VERIFY_WITH_TIMEOUT(idle(*form), 10000);
            QCOMPARE(entries(form->list()), (QList<Entry>{{"Big", false}}));
        } else if (how == "close") {
            QTRY_VERIFY_WITH_TIMEOUT(form->progressBar()->value() > 0, 5000);
            form->reject();
            (void)form.release(); // deletes itself
            QTest::qWait(50);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(idle(*form), 10000);
            QCOMPARE(entries(form->list()), (QList<Entry>{{"Big", false}}));
            QVERIFY(server->events().contains("RETR /can_base_pdf/Big.pdf"));
        }
        QCOMPARE(localFiles(), QStringList());
        QVERIFY(opened.isEmpty());
        if (how == "close") {
            QVERIFY(prompts.asked.isEmpty());
        } else {
            QCOMPARE(prompts.asked.size(), 1);
            QVERIFY2(prompts.asked.first().text.startsWith(QStringLiteral("Схема Big.pdf не загружена: ")),
                     qPrintable(prompts.asked.first().text));
        }
    }

    // A batch whose file cannot be created ends at once: the box tells it,
    // nothing is fetched and the controls are usable again.
    void batchFileNotCreated()
    {
        startServer({{"One.pdf", pdf("one")}, {"Two.pdf", pdf("two")}});
        PromptScript prompts;
        auto form = openListed();
        form->selectAllItems();
        QDir(localFolder()).removeRecursively();
        writeFile(localFolder().chopped(1), "a file in the folder's place");
        UserInput::click(form->getSelectedButton());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QString("Ошибка"));
        QVERIFY(prompts.asked.first().text.startsWith("Ошибка сохранения файла One.pdf: "));
        QVERIFY(idle(*form));
        QTest::qWait(100);
        QVERIFY(server->eventsStartingWith("RETR").isEmpty());
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(opened.isEmpty());
    }

    // A refused login or a server that stays silent is told once, with its
    // reason; the local PDF files are listed as downloaded.
    void connectionFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason"); // empty: the network's own text
        QTest::newRow("wrong account") << "account" << "";
        QTest::newRow("silent server") << "silent" << "сервер не присылает данных 30 с";
        QTest::newRow("nothing listening") << "closed" << "";
        // Bytes without a line end, for ever: refused at once, not held.
        QTest::newRow("endless greeting") << "endless" << "";
    }
    void connectionFails()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        writeFile(localFolder() + "a.pdf", pdf("a"));
        writeFile(localFolder() + "X.PDF", pdf("x"));
        writeFile(localFolder() + "notes.txt", "notes");
        QTcpServer silent;
        QTimer flood;
        if (how == "endless") {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            writeSetting("UpdateServer", "FtpPort", silent.serverPort());
            connect(&flood, &QTimer::timeout, &silent, [&silent] {
                if (silent.hasPendingConnections())
                    silent.nextPendingConnection()->setParent(&silent);
                for (QTcpSocket *socket : silent.findChildren<QTcpSocket *>())
                    socket->write(QByteArray(1024, 'x'));
            });
            flood.start(5);
        } else if (how == "account") {
            startServer({{"A.pdf", pdf("a")}}, {}, QStringLiteral("someone-else"));
        } else if (how == "silent") {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            writeSetting("UpdateServer", "FtpPort", silent.serverPort());
            Clock::setScale(0.01); // the time-out in milliseconds
        } else {
            startServer({}, {"--no-ftp"});
        }
        PromptScript prompts;
        auto form = openListed();
        QCOMPARE(form->progressBar()->maximum(), 1);
        QCOMPARE(prompts.asked.size(), 1);
        const QString told = prompts.asked.first().text;
        if (reason.isEmpty())
            QVERIFY2(told.startsWith("Ошибка подключения к серверу: ошибка сети: ") && told.size() > 45, qPrintable(told));
        else
            QCOMPARE(told, "Ошибка подключения к серверу: " + reason);
        QCOMPARE(entries(form->list()), (QList<Entry>{{"X.PDF", true}, {"a", true}}));
        QVERIFY(idle(*form));
    }

    // A listing past its cap, a server that stops in the middle of one and a
    // server that keeps it going a name at a time each end it with the
    // listing's message, the reason in the log and nothing listed from the
    // server; the window shows the local files and a refresh starts over.
    void listingBounded_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("told"); // the user's words
        using R = Download::Result;
        QTest::newRow("endless listing") << "endless-list" << QStringList{"ListingLimitKB=16"} << 1.0
                                         << int(R::TooLarge) << "more than 16384 bytes listed"
                                         << "ответ сервера больше допустимых 16 КБ";
        // An idle time-out of a second.
        QTest::newRow("stalled listing") << "stall-list" << QStringList{"DownloadIdleSeconds=100"} << 0.01
                                         << int(R::Stalled) << "no data for 100 s" << "сервер не присылает данных 100 с";
        // Data every 100 ms, far within the idle time-out of 7 s; each
        // command may take 1.5 s in all.
        QTest::newRow("trickling listing")
            << "trickle-list" << QStringList{"DownloadIdleSeconds=3600", "DownloadTimeoutSeconds=750"} << 0.002
            << int(R::TimedOut) << "not finished within 750 s" << "загрузка не закончилась за 750 с";
    }
    void listingBounded()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, settings);
        QFETCH(double, scale);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        for (const QString &setting : qAsConst(settings))
            writeSetting("UpdateServer", setting.section('=', 0, 0), setting.section('=', 1).toInt());
        Clock::setScale(scale);
        writeFile(localFolder() + "Local.pdf", pdf("local"));
        startServer({{"A.pdf", pdf("a")}}, {"--fault", fault});
        PromptScript prompts;
        LogCapture log;
        auto form = openListed();
        QCOMPARE(form->progressBar()->maximum(), 1);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, "Ошибка получения списка схем: " + told);
        QCOMPARE(entries(form->list()), (QList<Entry>{{"Local", true}}));
        QVERIFY(idle(*form));
        QVERIFY(log.lines().join('\n').contains("FTP command 6 failed: " + reason));

        // Still usable: a refresh lists again and ends the same way.
        UserInput::click(form->updateButton());
        QCOMPARE(form->progressBar()->maximum(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(form->progressBar()->maximum(), 1, 10000);
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(server->eventsStartingWith("NLST").size(), 2);
        QCOMPARE(entries(form->list()), (QList<Entry>{{"Local", true}}));
        form->filterLine()->setText("loc");
        QVERIFY(!entry(form->list(), "Local")->isHidden());

        // The client tells the same end by its result code; nothing was listed.
        FtpClient ftp;
        QStringList names;
        bool failed = false;
        connect(&ftp, &FtpClient::listInfo, this, [&](const QString &name) { names.append(name); });
        connect(&ftp, &FtpClient::commandFinished, this, [&](int, bool error) {
            failed = error && ftp.currentCommand() == FtpClient::List;
        });
        ftp.connectToHost("127.0.0.1", quint16(readSetting("UpdateServer", "FtpPort").toUInt()));
        ftp.login(kAccount, kAccount);
        ftp.list("/can_base_pdf/");
        QTRY_VERIFY_WITH_TIMEOUT(failed, 10000);
        QCOMPARE(int(ftp.result()), result);
        QCOMPARE(ftp.errorString(), reason);
        QCOMPARE(names, QStringList());
    }

    // A schematic may bring the size the server announces (SIZE), or without
    // one UpdateServer/SchematicLimitKB, never more. Past that the transfer
    // stops at once and ends with the client's result code and one logged
    // reason; the file already in the folder stays as it was, nothing
    // partial is left, nothing opens and the window stays usable. A file
    // within its cap arrives byte for byte and takes its place.
    void schematicCapped_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("size"); // of the file on the server
        QTest::addColumn<int>("limitKB");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        using R = Download::Result;
        const QStringList endless{"--fault", "endless-retr"};
        const QStringList noSize{"--no-size"};
        QTest::newRow("announced, more sent") << endless << 40000 << 65536 << int(R::TooLarge)
                                              << "more than 40000 bytes sent";
        QTest::newRow("no SIZE, endless past the setting") << endless + noSize << 40000 << 64 << int(R::TooLarge)
                                                           << "more than 65536 bytes sent";
        QTest::newRow("no SIZE, file past the setting") << noSize << 100000 << 64 << int(R::TooLarge)
                                                        << "more than 65536 bytes sent";
        QTest::newRow("announced past the setting") << QStringList() << 100000 << 64 << int(R::TooLarge)
                                                    << "100000 bytes announced, at most 65536 accepted";
        QTest::newRow("announced, fewer sent") << QStringList{"--cut-after", "1000"} << 40000 << 65536
                                               << int(R::SizeMismatch) << "1000 of 40000 bytes received";
        QTest::newRow("announced, whole") << QStringList() << 40000 << 65536 << int(R::Ok) << QString();
        QTest::newRow("no SIZE, whole") << noSize << 40000 << 64 << int(R::Ok) << QString();
        QTest::newRow("no SIZE, exactly the setting") << noSize << 65536 << 64 << int(R::Ok) << QString();
    }
    void schematicCapped()
    {
        QFETCH(QStringList, options);
        QFETCH(int, size);
        QFETCH(int, limitKB);
        QFETCH(int, result);
        QFETCH(QString, reason);
        writeSetting("UpdateServer", "SchematicLimitKB", limitKB);
        const QByteArray before = pdf("the copy already here");
        writeFile(localFolder() + "Big.pdf", before);
        startServer({{"Big.pdf", pdfOfSize(size)}}, options);
        PromptScript prompts;
        LogCapture log;
        const int logMark = log.lines().size();
        auto form = openListed();
        QVERIFY(entry(form->list(), "Big"));
        form->openCanSchm(false, "Big.pdf");
        QVERIFY(form->isTransferring());
        QTRY_VERIFY_WITH_TIMEOUT(idle(*form), 20000);
        const auto *ftp = form->findChild<FtpClient *>();
        QVERIFY(ftp);
        QCOMPARE(int(ftp->result()), result);
        QCOMPARE(localFiles(), QStringList{"Big.pdf"});
        // A refused file is said so, with the reason.
        if (result == int(Download::Result::Ok))
            QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.value(0).text));
        else
            QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Схема Big.pdf не загружена: ") + reason);
        if (result == int(Download::Result::Ok)) {
            QVERIFY(sameBytes(localFolder() + "Big.pdf", serverFolder() + "Big.pdf"));
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(localFolder() + "Big.pdf")});
            return;
        }
        QCOMPARE(ftp->errorString(), reason);
        const QStringList failures = log.lines().mid(logMark).filter("FTP command 8 failed");
        QCOMPARE(failures, QStringList{"FTP command 8 failed: " + reason});
        QCOMPARE(readFile(localFolder() + "Big.pdf"), before);
        QVERIFY(opened.isEmpty());
        if (options.contains("endless-retr"))
            QVERIFY2(!server->waitFor("SENT").isNull(), "the endless transfer was not closed");

        // Still usable: a refresh lists again, and the entry stays as it was.
        UserInput::click(form->updateButton());
        QTRY_COMPARE_WITH_TIMEOUT(form->progressBar()->maximum(), 1, 10000);
        QCOMPARE(entries(form->list()), (QList<Entry>{{"Big", true}}));
        QVERIFY(idle(*form));
        QCOMPARE(prompts.asked.size(), 1);
    }

    // The client on its own: commands run in order, each reported once; a
    // failed one drops the rest; close ends the connection, so the next
    // command logs in anew.
    void clientQueue()
    {
        startServer({{"A.pdf", pdf("a")}});
        FtpClient ftp;
        QList<QPair<int, bool>> finished;
        QStringList names;
        connect(&ftp, &FtpClient::commandFinished, this, [&](int, bool error) {
            finished.append({int(ftp.currentCommand()), error});
        });
        connect(&ftp, &FtpClient::listInfo, this, [&](const QString &name) { names.append(name); });
        ftp.connectToHost("127.0.0.1", quint16(readSetting("UpdateServer", "FtpPort").toUInt()));
        ftp.login(kAccount, kAccount);
        ftp.cd("/can_base_pdf/");
        ftp.list();
        ftp.close();
        ftp.list();
        ftp.cd("/missing/");
        ftp.list();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 7, 10000);
        using C = FtpClient;
        const QList<QPair<int, bool>> expected{{C::ConnectToHost, false}, {C::Login, false}, {C::Cd, false},
                                               {C::List, false}, {C::Close, false}, {C::List, false},
                                               {C::Cd, true}};
        QCOMPARE(finished, expected);
        QCOMPARE(names, (QStringList{"A.pdf", "A.pdf"}));
        QCOMPARE(server->eventsStartingWith("LOGIN").size(), 2);
        QTest::qWait(100);
        QCOMPARE(finished.size(), 7); // the last list was dropped
    }

    // Through a proxy the connection goes to the proxy's own host and port,
    // in the proxy's own protocol.
    void proxy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("greeting");
        QTest::newRow("SOCKS5") << int(QNetworkProxy::Socks5Proxy) << QByteArray("\x05");
        QTest::newRow("HTTP") << int(QNetworkProxy::HttpProxy) << QByteArray("CONNECT 127.0.0.1:2121 ");
    }
    void proxy()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, greeting);
        QTcpServer proxyPeer;
        QVERIFY(proxyPeer.listen(QHostAddress::LocalHost));
        writeSetting("UpdateServer", "FtpPort", 2121);
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::ProxyType(type), "127.0.0.1", proxyPeer.serverPort()));
        PromptScript prompts;
        CansShematicForm form;
        QTRY_VERIFY_WITH_TIMEOUT(proxyPeer.hasPendingConnections(), 5000);
        QTcpSocket *socket = proxyPeer.nextPendingConnection();
        QTRY_VERIFY_WITH_TIMEOUT(socket->bytesAvailable() >= greeting.size(), 5000);
        QCOMPARE(socket->peek(greeting.size()), greeting);
        QCOMPARE(form.progressBar()->maximum(), 0); // still busy
    }
};

QTEST_MAIN(TestCanSchematics)
#include "tst_canschematics.moc"
