// Configuration files in the real window with no tracker connected: saved and
// opened again, the XML form, damaged and hostile files refused with nothing
// lost, saves that fail, the documents-folder copy. Written files are checked
// with jq, stat, sha256sum, sqlite3 and Python's nacl.
#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "config/fileopengate.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "monitor/statuscalculatorcontroller.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "fileopen.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

const QString kFixtures = QStringLiteral(TEST_FIXTURES_DIR "/configfile/");
// A file up to the value of the period's "min".
const QByteArray kPeriodStart = "{\"OrvikConfiguration\":\"3.9.6\",\"period\":{\"min\":";
const QString kRefused = QStringLiteral("Файл не является файлом конфигурации или поврежден");

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

// A shell line run with the files as $1, $2 ...; its standard output.
QString shell(const QString &line, const QStringList &files, int *exitCode = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), line, QStringLiteral("sh")} + files);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject jsonOf(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Everything the pages show, by object name.
QMap<QString, QString> pagesOf(MainWindow &window)
{
    QMap<QString, QString> shown;
    for (QLineEdit *edit : window.form()->stackedWidget->findChildren<QLineEdit *>())
        shown.insert(edit->objectName(), edit->text());
    for (QCheckBox *box : window.form()->stackedWidget->findChildren<QCheckBox *>())
        shown.insert(box->objectName(), box->isChecked() ? "1" : "0");
    for (QComboBox *box : window.form()->stackedWidget->findChildren<QComboBox *>())
        shown.insert(box->objectName(), QString::number(box->currentIndex()));
    return shown;
}


} // namespace

class TestConfigFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    ConfigController *config = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    void openWindow()
    {
        window = std::make_unique<ProgramWindow>();
        window->controller<UsbDiscoveryController>()->searchTimer()->stop();
        config = window->controller<ConfigController>();
    }

    QString path(const QString &name) const { return dir->filePath(name); }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        openWindow();
    }

    void cleanup()
    {
        window.reset();
        dir.reset();
    }

    // When a file may go in: with no tracker it is the working copy; with a
    // ready one it refills the pages (a status read is no obstacle, what the
    // file sends waits for its end); in the middle of any other exchange it
    // is refused.
    void fileOpenGate_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("ownExchange");
        QTest::addColumn<bool>("answerAwaited");
        QTest::addColumn<int>("verdict");
        using V = FileOpenGate::Verdict;
        QTest::newRow("no tracker") << int(DEV_DISCONNECTED) << false << false << false << false << int(V::Offline);
        QTest::newRow("link closed after a silence") << int(DEV_NOT_RESPOND) << false << false << false << false
                                                     << int(V::Offline);
        QTest::newRow("ready") << int(DEV_READY) << true << true << false << false << int(V::Tracker);
        QTest::newRow("status read") << int(DEV_READ_STATUS) << true << true << false << true << int(V::Tracker);
        QTest::newRow("connecting") << int(DEV_CONNECTED) << true << false << false << true << int(V::Busy);
        QTest::newRow("read") << int(DEV_READ_CONFIG) << true << false << false << true << int(V::Busy);
        QTest::newRow("write") << int(DEV_WRITE_CONFIG) << true << true << false << true << int(V::Busy);
        QTest::newRow("uploads before a write") << int(DEV_READY) << true << true << true << false << int(V::Busy);
        QTest::newRow("file transfer") << int(DEV_FILE_WRITE) << true << true << false << true << int(V::Busy);
        QTest::newRow("file system login") << int(DEV_FS_LOGIN_OK) << true << true << false << false << int(V::Busy);
        // What the file sends waits its turn behind an answer awaited.
        QTest::newRow("live CAN setting awaited") << int(DEV_READY) << true << true << false << true << int(V::Tracker);
        QTest::newRow("password change answered") << int(DEV_PASS_CHANGE_OK) << true << true << false << false
                                                  << int(V::Tracker);
        QTest::newRow("write failed") << int(DEV_WRITE_ERROR) << true << false << false << false << int(V::Busy);
    }

    void fileOpenGate()
    {
        QFETCH(int, state);
        QFETCH(bool, connected);
        QFETCH(bool, ready);
        QFETCH(bool, ownExchange);
        QFETCH(bool, answerAwaited);
        QFETCH(int, verdict);
        // The exchange as the window's table has it for the state.
        FileOpenGate::Input input;
        input.exchange = exchangeOf(DevStates(state), answerAwaited, false);
        input.trackerConnected = connected;
        input.trackerReady = ready;
        input.ownExchange = ownExchange;
        QCOMPARE(int(FileOpenGate::decide(input)), verdict);
    }

    void savedAndOpenedAgainOffline()
    {
        PromptScript prompts;
        const QJsonObject fixture = jsonOf(kFixtures + "offline.json");
        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));
        QCOMPARE(config->workingCopy(), fixture);
        QCOMPARE(window->form()->passLine->text(), QStringLiteral("PW.1"));
        QCOMPARE(window->controller<ModelSetupController>()->model().devType, QStringLiteral("715"));
        QCOMPARE(readSetting("App", "CfgDirPath").toString(), QFileInfo(kFixtures).absolutePath());

        const QString a = path("a.json");
        QVERIFY(config->saveConfFile(a));
        // The state line says where the file went; its tool tip holds the whole path.
        QLabel *line = window->form()->globalStatusText;
        QVERIFY2(line->text().startsWith(QStringLiteral("Файл сохранён: ")) && line->text().endsWith(QStringLiteral("a.json")),
                 qPrintable(line->text()));
        QCOMPARE(line->toolTip(), QStringLiteral("Файл сохранён: ") + a);
        int rc = -1;
        shell("jq -jcS . \"$1\" | cmp - \"$1\"", {a}, &rc);
        QCOMPARE(rc, 0); // compact, keys sorted, nothing else
        QCOMPARE(shell("jq -r 'keys_unsorted[0]' \"$1\"", {a}), QStringLiteral("OrvikConfiguration"));
        QCOMPARE(shell("jq -r .OrvikConfiguration \"$1\"", {a}), QStringLiteral("3.9.6"));
        QCOMPARE(shell("jq -r .wifi_sta_0.ssid \"$1\"", {a}), QStringLiteral("Дача"));
        QCOMPARE(shell("grep -c PW.1 \"$1\"", {a}), QStringLiteral("0"));
        QCOMPARE(shell("stat -c %a \"$1\"", {a}), QStringLiteral("600"));
        QCOMPARE(shell("/usr/bin/python3 \"$1\" \"$2\" \"$3\"", {kFixtures + "open_password.py", SecretStore::keyFilePath(), a}),
                 QStringLiteral("PW.1"));

        window.reset();
        openWindow();
        QVERIFY(openConfigFile(config, a));
        QCOMPARE(config->workingCopy(), jsonOf(a));
        QCOMPARE(window->form()->passLine->text(), QStringLiteral("PW.1"));
        QCOMPARE(window->form()->periodMinLine->text(), QStringLiteral("10"));
        QCOMPARE(window->controller<ModelSetupController>()->model().devType, QStringLiteral("715"));
        const QString b = path("b.json");
        QVERIFY(config->saveConfFile(b));
        QCOMPARE(shell("jq -S 'del(.dev_pass)' \"$1\"", {b}), shell("jq -S 'del(.dev_pass)' \"$1\"", {a}));
        QCOMPARE(prompts.asked.size(), 0);
    }

    // A password sealed by another user or computer is no password; one in
    // clear (files of the earlier form) is taken as it is. Nothing is asked.
    void passwordOfAFileShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sealed here") << "PW.1" << false << "PW.1";
        QTest::newRow("sealed under another key") << "PW.1" << true << "";
        QTest::newRow("in clear") << "1234" << false << "1234";
    }

    void passwordOfAFileShown()
    {
        QFETCH(QString, stored);
        QFETCH(bool, otherKey);
        QFETCH(QString, shown);
        QJsonObject file = jsonOf(kFixtures + "offline.json");
        if (stored != QLatin1String("1234"))
            stored = SecretStore::seal(stored);
        if (otherKey)
            QFile::remove(SecretStore::keyFilePath());
        file.insert("dev_pass", stored);
        writeFile(path("p.json"), QJsonDocument(file).toJson());
        PromptScript prompts;
        QVERIFY(openConfigFile(config, path("p.json")));
        QCOMPARE(window->form()->passLine->text(), shown);
        QCOMPARE(prompts.asked.size(), 0);
    }

    // The file's masks go to the status calculator; masks the tracker does
    // not hold enter the changed set written out, and a file without masks
    // leaves them.
    void masksOfAFile_data()
    {
        QTest::addColumn<QJsonObject>("masks");
        QTest::addColumn<QJsonObject>("changed");
        QTest::addColumn<uint>("event");
        QTest::newRow("masks in other letters")
            << QJsonObject{{"param", "0X3F"}, {"priority", "1"}}
            << QJsonObject{{"param", "0x0000003f"}, {"priority", "0x00000001"}} << 0x3fu;
        QTest::newRow("no masks") << QJsonObject{} << QJsonObject{} << 0u;
    }

    void masksOfAFile()
    {
        QFETCH(QJsonObject, masks);
        QFETCH(QJsonObject, changed);
        QFETCH(uint, event);
        QJsonObject file = jsonOf(kFixtures + "offline.json");
        if (!masks.isEmpty())
            file.insert("statusMask", masks);
        writeFile(path("m.json"), QJsonDocument(file).toJson());
        QVERIFY(openConfigFile(config, path("m.json")));
        QCOMPARE(config->changes().value("statusMask").toObject(), changed);
        QCOMPARE(window->controller<StatusCalculatorController>()->eventMask(), event);
    }

    // The XML form converted, saved as JSON; no password known, none saved.
    void xmlOpenedAndSavedAsJson()
    {
        int rc = -1;
        shell("xmllint --noout \"$1\"", {kFixtures + "offline.xml"}, &rc);
        QCOMPARE(rc, 0);
        QVERIFY(openConfigFile(config, kFixtures + "offline.xml"));
        QCOMPARE(window->form()->periodMaxLine->text(), QStringLiteral("90"));
        const QString saved = path("x.json");
        QVERIFY(config->saveConfFile(saved));
        QCOMPARE(shell("jq -r 'has(\"dev_pass\")' \"$1\"", {saved}), QStringLiteral("false"));
        QCOMPARE(shell("jq -S . \"$1\"", {saved}), shell("jq -S . \"$1\"", {kFixtures + "offline_xml.expected.json"}));
    }

    // Whatever is wrong with a file, the same message (and below it the
    // limit a file crossed), and the copies, the changed set, the pages and
    // the password are what they were.
    void refusedWithNothingLost_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("limit");
        QTest::newRow("top-level array") << "a.json" << QByteArray(R"([{"OrvikConfiguration":"3.9.6"}])") << QString();
        QTest::newRow("no version key") << "a.json" << QByteArray(R"({"period":{"min":"15"}})") << QString();
        QTest::newRow("truncated") << "a.json" << QByteArray("{\"OrvikConfiguration\":\"3.9.6\",\"period\":{\"min\":\"15\"")
                                   << QString();
        QTest::newRow("not UTF-8") << "a.json"
                                   << QByteArray("{\"OrvikConfiguration\":\"3.9.6\",\"period\":{\"min\":\"\xc0\xaf\"}}") << QString();
        QTest::newRow("20 MiB") << "a.json"
                                << kPeriodStart + '"' + QByteArray(20 << 20, '1') + "\"}}"
                                << QStringLiteral("Файл больше 16 МБ.");
        QTest::newRow("group as an array")
            << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","period":["15"]})") << QString();
        QTest::newRow("object as a value")
            << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","period":{"min":{"x":"15"}}})") << QString();
        QTest::newRow("10,000 nested arrays")
            << "a.json" << kPeriodStart + QByteArray(10000, '[') + QByteArray(10000, ']') + "}}" << QString();
        QTest::newRow("XML nested entity expansion")
            << "a.xml"
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE configuration [<!ENTITY a \"1111111111\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><configuration><period min=\"&d;\"/></configuration>")
            << QString();
        QTest::newRow("XML external entity naming a local file")
            << "a.xml"
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE configuration [<!ENTITY x SYSTEM \"file://@SECRET@\">]>"
                          "<configuration><period min=\"&x;\"/><wifi_sta_0 ssid=\"&x;\"/></configuration>")
            << QString();
        QTest::newRow("XML root config") << "a.xml" << QByteArray("<config><period min=\"15\"/></config>") << QString();
        QTest::newRow("XML in a file named .XML")
            << "x.XML" << QByteArray("<configuration><period min=\"15\"/></configuration>") << QString();
        QByteArray deep = "<configuration><period min=\"15\">";
        for (int i = 0; i < 200000; ++i)
            deep += "<a>";
        for (int i = 0; i < 200000; ++i)
            deep += "</a>";
        deep += "</period></configuration>";
        QTest::newRow("XML nested 200,000 deep")
            << "a.xml" << deep << QStringLiteral("Элементы вложены глубже 64 уровней.");
    }

    void refusedWithNothingLost()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, limit);
        const QByteArray secretText = "neighbour-secret-7d1e";
        const QString secret = path("secret.txt");
        writeFile(secret, secretText);
        bytes.replace("@SECRET@", secret.toUtf8());
        const QString file = path(name);
        writeFile(file, bytes);

        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));
        window->form()->periodMinLine->setText(QStringLiteral("33")); // an edit not saved anywhere
        const QJsonObject read = config->readCopy();
        const QJsonObject working = config->workingCopy();
        const QJsonObject changed = config->changes();
        const QMap<QString, QString> pages = pagesOf(*window);

        PromptScript prompts;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        const bool opened = openConfigFile(config, file);
        qInstallMessageHandler(previous);

        QVERIFY(!opened);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка открытия файла"));
        QCOMPARE(prompts.asked.first().text, limit.isEmpty() ? kRefused : kRefused + '\n' + limit);
        QCOMPARE(config->readCopy(), read);
        QCOMPARE(config->workingCopy(), working);
        QCOMPARE(config->changes(), changed);
        QCOMPARE(pagesOf(*window), pages);
        QCOMPARE(window->form()->passLine->text(), QStringLiteral("PW.1"));
        QVERIFY(!messages.join('\n').contains(QString::fromLatin1(secretText)));
    }

    // Files as large as a user may open, made here: the window's own timer
    // keeps firing while one is read, and it is refused with the limit it
    // crosses, nothing of the pages touched.
    void bigFilesLeaveTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("limit");
        QByteArray group = "<period";
        for (int i = 0; i < 500000; ++i)
            group += " f" + QByteArray::number(i) + "=\"1\"";
        QTest::newRow("XML group of 500,000 attributes")
            << "big.xml" << "<configuration>" + group + "/></configuration>"
            << QStringLiteral("В элементе больше 1024 атрибутов.");
        QByteArray groups = "{\"OrvikConfiguration\":\"3.9.6\"";
        for (int i = 0; i < 600000; ++i)
            groups += ",\"g" + QByteArray::number(i) + "\":{\"f\":\"1\"}";
        QTest::newRow("600,000 groups") << "big.json" << groups + "}" << QStringLiteral("В файле больше 4096 групп.");
    }

    void bigFilesLeaveTheWindowAnswering()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, limit);
        writeFile(path(name), bytes);
        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));
        const QJsonObject working = config->workingCopy();
        const QMap<QString, QString> pages = pagesOf(*window);

        PromptScript prompts;
        int beats = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [&beats] { ++beats; });
        beat.start(0);
        const bool opened = openConfigFile(config, path(name));
        beat.stop();
        QVERIFY2(beats > 0, "the window's timer fired while the file was read");
        QVERIFY(!opened);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, kRefused + '\n' + limit);
        QCOMPARE(config->workingCopy(), working);
        QCOMPARE(pagesOf(*window), pages);
    }

    // Nothing is written before the document is whole, and a file that
    // cannot be written leaves the old one as it was.
    void saveFailuresKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<QStringList>("titles");
        const QString question = QStringLiteral("Сохранение конфигурации");
        const QString error = QStringLiteral("Ошибка");
        QTest::newRow("no to overwriting") << "old.json" << false << false << QStringList{question};
        QTest::newRow("folder that does not exist") << "old.json/sub/new.json" << true << false << QStringList{error};
        QTest::newRow("the disk refuses the write") << "old.json" << true << true << QStringList{question, error};
    }

    void saveFailuresKeepTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, overwrite);
        QFETCH(bool, sizeLimit);
        QFETCH(QStringList, titles);
        const QString old = path("old.json");
        writeFile(old, "{\"kept\":1}");
        const QString before = shell("sha256sum < \"$1\"", {old});
        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));

        PromptScript prompts({overwrite ? Prompt::Yes : Prompt::No});
        // Files larger than 100 bytes cannot be written: the write fails halfway.
        rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (sizeLimit) {
            rlimit limit = saved;
            limit.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        const bool written = config->saveConfFile(path(target));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QCOMPARE(shell("sha256sum < \"$1\"", {old}), before);
        QStringList asked;
        for (const Prompt::Request &request : qAsConst(prompts.asked))
            asked << request.title;
        QCOMPARE(asked, titles);
        // The box says which file and why, not only that the save failed.
        if (titles.last() == QLatin1String("Ошибка")) {
            const QString text = prompts.asked.last().text;
            QVERIFY2(text.startsWith(QStringLiteral("Ошибка сохранения конфигурации\nФайл ") + path(target) + " не записан: ")
                         && !text.endsWith(QStringLiteral("не записан: ")),
                     qPrintable(text));
        }
        QCOMPARE(QDir(dir->path()).entryList({"old.json.*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // Saving over a file through the dialog asks once, as the path is
    // written (with the suffix the filter adds); every question goes through
    // Prompt. No shows the dialog again; cancelling it keeps the old file.
    void replacingAFileAsksOnce_data()
    {
        QTest::addColumn<QStringList>("typed"); // one name per dialog shown; empty: cancel
        QTest::addColumn<QList<int>>("answers"); // Prompt::Button
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("written"); // the file holding the configuration; empty: none
        QTest::newRow("existing file chosen") << QStringList{"config.json"} << QList<int>{Prompt::Yes} << 1
                                              << "config.json";
        QTest::newRow("its name without the suffix")
            << QStringList{"config"} << QList<int>{Prompt::Yes} << 1 << "config.json";
        QTest::newRow("a new file") << QStringList{"fresh"} << QList<int>{} << 0 << "fresh.json";
        QTest::newRow("no, then another name")
            << QStringList{"config.json", "other"} << QList<int>{Prompt::No} << 1 << "other.json";
        QTest::newRow("no, then cancelled")
            << QStringList{"config.json", ""} << QList<int>{Prompt::No} << 1 << "";
    }

    // A dialog shown on an existing file selects it once its folder has
    // been read, and puts its name back into the name field then.
    static bool settled(QFileDialog *dialog)
    {
        const QString proposed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        const QString existing = QDir(dialog->directory()).filePath(proposed);
        auto *model = dialog->findChild<QFileSystemModel *>();
        return proposed.isEmpty() || !QFileInfo::exists(existing) || (model && model->index(existing).isValid());
    }

    void replacingAFileAsksOnce()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, answers);
        QFETCH(int, questions);
        QFETCH(QString, written);
        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));
        writeFile(path("config.json"), "the old file");
        PromptScript prompts;
        for (int answer : answers)
            prompts.answers << Prompt::Button(answer);
        // Answers each file dialog as it shows with the next name, and
        // records and confirms any box that does not go through Prompt.
        QStringList foreignBoxes;
        int answered = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!top->isVisible())
                    continue;
                if (auto *box = qobject_cast<QMessageBox *>(top)) {
                    foreignBoxes << box->text();
                    UserInput::click(box->button(QMessageBox::Yes));
                } else if (auto *dialog = qobject_cast<QFileDialog *>(top);
                           dialog && !dialog->property("answered").toBool() && settled(dialog)) {
                    dialog->setProperty("answered", true); // the next one may take its place in memory
                    const QString name = typed.value(answered++);
                    if (name.isEmpty()) {
                        dialog->reject();
                    } else {
                        dialog->setDirectory(dir->path());
                        // Typed as the user types, in the focused field: the
                        // file selected in the list gives way to the name.
                        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                        QApplication::setActiveWindow(dialog);
                        edit->setFocus();
                        edit->setText(name);
                        QMetaObject::invokeMethod(static_cast<QDialog *>(dialog), &QDialog::accept);
                    }
                }
            }
        });
        watch.start(10);
        config->saveFileSlot();
        watch.stop();

        QCOMPARE(foreignBoxes, QStringList());
        QVERIFY2(prompts.asked.size() == questions, qPrintable(prompts.asked.value(prompts.asked.size() - 1).text));
        if (questions > 0)
            QCOMPARE(prompts.asked.first().text,
                     QStringLiteral("Файл %1 уже существует. Заменить его?").arg(path("config.json")));
        if (written.isEmpty()) {
            QCOMPARE(readAll(path("config.json")), QByteArray("the old file"));
            return;
        }
        QCOMPARE(jsonOf(path(written)).value("period").toObject().value("min").toString(), QStringLiteral("10"));
        if (written != "config.json")
            QCOMPARE(readAll(path("config.json")), QByteArray("the old file"));
    }

    void emptyWorkingCopyIsNotSaved()
    {
        PromptScript prompts;
        QVERIFY(!config->saveConfFile(path("empty.json")));
        QCOMPARE(prompts.asked.value(0).text,
                 QStringLiteral("Ошибка сохранения конфигурации\nФайл ") + path("empty.json")
                     + " не записан: нет конфигурации: прочитайте её из терминала или откройте файл");
        QVERIFY(!QFile::exists(path("empty.json")));
    }

    // A file opened offline names its model and serial number in the title
    // bar, as the S/N box shows it (the title was made before the box was
    // filled and showed an empty serial number), also after a language switch.
    void offlineTitleShowsTheFilesSerialNumber()
    {
        QJsonObject file = jsonOf(kFixtures + "offline.json");
        file.insert(QStringLiteral("serial_number"), QJsonObject{{"param", "AVL0098765"}});
        writeFile(path("serial.json"), QJsonDocument(file).toJson());
        QVERIFY(openConfigFile(config, path("serial.json")));
        MainWindowForm *ui = window->form();
        QCOMPARE(ui->snLabel->text(), QStringLiteral("AVL0098765"));
        QCOMPARE(ui->mainTitleWindow->text(), QStringLiteral("Конфигуратор\tОрвик715 SN: AVL0098765"));
        window->applyLanguage(QStringLiteral("en"));
        QVERIFY2(ui->mainTitleWindow->text().startsWith(QStringLiteral("Configurator\t"))
                     && ui->mainTitleWindow->text().endsWith(QStringLiteral("715 SN: AVL0098765")),
                 qPrintable(ui->mainTitleWindow->text()));
        window->applyLanguage(QStringLiteral("ru"));
    }

    // The chosen external CAN base program goes into the file as the catalogue holds it.
    void canBaseProgramSaved()
    {
        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));
        QComboBox *programs = window->form()->extCanBaseIdComboBox;
        programs->addItem(QStringLiteral("test program"), 20);
        programs->setCurrentIndex(programs->count() - 1);
        const QString saved = path("can.json");
        QVERIFY(config->saveConfFile(saved));
        const QString base = QStringLiteral(TEST_BINARY_DIR "/sharedbase.db");
        QCOMPARE(shell("jq -r .ext_can_prog_file.body \"$1\" | base64 -d | od -An -tx1 | tr -d ' \\n'", {saved}),
                 shell("sqlite3 \"$1\" 'select lower(hex(prog)) from Progs where ID=20'", {base}));
        QCOMPARE(shell("jq -r .ext_can_prog_file.fmtVer \"$1\"", {saved}),
                 QString::number(window->controller<ModelSetupController>()->model().fmtVer));
    }

    // The documents-folder copy: written owner-only when the folder exists,
    // skipped (and nowhere else written) when it does not.
    void documentsFolderCopy()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", dir->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", path("xdg").toUtf8());
        QVERIFY(openConfigFile(config, kFixtures + "offline.json"));
        window->form()->imei_lbl->setText(QStringLiteral("861234567890123"));

        config->sendConfFile();
        QDirIterator found(dir->path(), {"config_*.json"}, QDir::Files, QDirIterator::Subdirectories);
        const bool anyWritten = found.hasNext();
        QVERIFY(!QFile::exists(QStringLiteral("/config_861234567890123.json")));

        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Documents")));
        config->sendConfFile();
        const QString copy = path("Documents/config_861234567890123.json");
        const QString mode = shell("stat -c %a \"$1\"", {copy});
        const QString version = shell("jq -r .OrvikConfiguration \"$1\"", {copy});
        const QString sealed = shell("jq -r .dev_pass \"$1\"", {copy});
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", xdg);

        QVERIFY(!anyWritten);
        QCOMPARE(mode, QStringLiteral("600"));
        QCOMPARE(version, QStringLiteral("3.9.6"));
        QCOMPARE(SecretStore::open(sealed).value_or(QString()), QStringLiteral("PW.1"));
    }
};

QTEST_MAIN(TestConfigFiles)
#include "tst_configfiles.moc"
