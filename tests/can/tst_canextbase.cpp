// The external CAN base page on the window: the programme's table with its
// transmit masks and live values, the enlarged table, the programme's upload
// before a configuration write, and a downloaded base put in place.
#include "canwindowrig.h"
#include "fileopen.h"
#include "testenvironment.h"
#include "userinput.h"

#include "commands/fslogincode.h"

#include "can/extcanbasecontroller.h"
#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "form/mainwindowform.h"
#include "online/appupdatecontroller.h"
#include "shell/aboutform.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The link's refusals logged while a test runs: two exchanges on the wire.
QStringList faults;
QtMessageHandler previousHandler = nullptr;

void collectFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Programming fault")))
        faults.append(message);
    previousHandler(type, context, message);
}

CanWindowRig::Groups trackerConfig()
{
    CanWindowRig::Groups groups{{"ext_can_base_config", {{"enable", "1"}, {"config_id", "0"}}}};
    for (int block = 0; block < 8; ++block)
        groups.insert(QStringLiteral("ext_can_base_params_mask_block_%1").arg(block), {{"mask", "0x0"}});
    return groups;
}

void choose(CanWindowRig &rig, int programme)
{
    QComboBox *box = rig.window.form()->extCanBaseIdComboBox;
    box->setCurrentIndex(box->findData(programme));
    QVERIFY(box->currentIndex() > 0);
}

// The row of the table whose first column starts with `text`.
int rowOf(QTableWidget *table, const QString &text)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text().startsWith(text))
            return row;
    }
    return -1;
}

QCheckBox *maskBox(QTableWidget *table, const QString &parameter)
{
    QWidget *cell = table->cellWidget(rowOf(table, parameter), 2);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A CAN base of the development rows with another version, built by sqlite3.
QByteArray baseWithVersion(const QString &version)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.db"));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path});
    sqlite.waitForStarted();
    QFile sql(QStringLiteral(TEST_SOURCE_DIR "/../../data/sharedbase.sql"));
    sql.open(QIODevice::ReadOnly);
    sqlite.write(sql.readAll());
    sqlite.write(QStringLiteral("UPDATE MainInfo SET db_ver = '%1';\n").arg(version).toUtf8());
    sqlite.closeWriteChannel();
    sqlite.waitForFinished();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The window of an Orvik710 after a read, its tracker running no programme.
struct ExtRig : CanWindowRig
{
    ExtRig()
        : CanWindowRig(QStringLiteral("Orvik710"))
    {
        read(trackerConfig());
        showPage(CAN_BASE_PAGE); // the external page for this firmware
    }

    QTableWidget *table() const { return window.form()->extCanBaseParamsTableWidget; }
    ExtCanBaseController *page() const { return window.controller<ExtCanBaseController>(); }
    ConfigController *config() const { return window.controller<ConfigController>(); }
};

} // namespace

class TestCanExtBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void cleanup() { Clock::setScale(1); }

    // Parameter 40 is bit 8 of block 1: checked on a tracker that transmits
    // nothing, the block is changed to "0x100"; unchecked, it leaves the
    // changed set.
    void maskBlocks()
    {
        ExtRig rig;
        QCOMPARE(rig.window.currentPage(), int(EXT_CAN_BASE_PAGE));
        choose(rig, 20);
        QCheckBox *flags0 = maskBox(rig.table(), QStringLiteral("Flags0"));
        QVERIFY(flags0);
        QVERIFY(!flags0->isChecked());
        flags0->setChecked(true);
        QJsonObject changes = rig.config()->changes();
        QCOMPARE(changes.value("ext_can_base_params_mask_block_1").toObject().value("mask").toString(),
                 QStringLiteral("0x100"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(flags0->styleSheet(), QLatin1String(FormStyles::checkBoxChecked));
        flags0->setChecked(false);
        QVERIFY(!rig.config()->changes().contains("ext_can_base_params_mask_block_1"));
        QCOMPARE(flags0->styleSheet(), QLatin1String(FormStyles::checkBoxNormal));
    }

    // Live values: the flag words under the tracker's names, a hexadecimal
    // word lighting exactly its bits, a fraction cut towards zero.
    void liveValues()
    {
        ExtRig rig;
        rig.tracker.setAnswer(QStringLiteral("EXBASE"), QStringLiteral("EXBASE ST0=12.9,ST1=0x8000000000000001,0=1500"));
        choose(rig, 20);
        rig.link->request(CMD_EXBASE_READ);
        QTableWidget *table = rig.table();
        const int flags1 = rowOf(table, QStringLiteral("Flags1"));
        QTRY_COMPARE(table->item(flags1, 1)->text(), QStringLiteral("0x8000000000000001"));
        QCOMPARE(table->item(flags1 + 1, 1)->text(), QStringLiteral("1")); // bit 0
        QCOMPARE(table->item(flags1 + 2, 1)->text(), QStringLiteral("0")); // bit 32
        QCOMPARE(table->item(flags1 + 3, 1)->text(), QStringLiteral("1")); // bit 63
        const int flags0 = rowOf(table, QStringLiteral("Flags0"));
        QCOMPARE(table->item(flags0, 1)->text(), QStringLiteral("12.9"));
        QCOMPARE(table->item(flags0 + 1, 1)->text(), QStringLiteral("0"));
        const int trouble = rowOf(table, QStringLiteral("FlagsTrouble"));
        QCOMPARE(table->item(trouble, 1)->text(), QStringLiteral("-"));
        QCOMPARE(table->item(trouble + 1, 1)->text(), QStringLiteral("-"));
    }

    void enlargedTable()
    {
        ExtRig rig;
        QGroupBox *group = rig.window.form()->extCanBaseGroupBox;
        UserInput::click(rig.window.form()->openCanBaseTablePushButton);
        QPointer<ResizableTableForm> form = rig.page()->enlargedTable();
        QVERIFY(form);
        QCOMPARE(group->window(), form.data());
        form->close();
        QTRY_VERIFY(!form);
        QCOMPARE(group->parentWidget(), rig.window.form()->extCanBasePage);
        QVERIFY(group->isVisible());
    }

    // Before a write the chosen programme goes up when the tracker runs
    // another: logged in, created, written, loaded, then the configuration.
    void uploadBeforeTheWrite()
    {
        ExtRig rig;
        choose(rig, 20);
        maskBox(rig.table(), QStringLiteral("Flags0"))->setChecked(true);
        rig.tracker.received.clear();
        // The tracker restarts after the write and the copies go with the
        // link: what the load confirmed is looked at as the write starts.
        QString runningAtWrite;
        bool uploadsAgain = true;
        QObject::connect(rig.config(), &ConfigController::startWriteConfiguration, rig.page(), [&] {
            runningAtWrite = rig.config()->getCurConfigParam("ext_can_base_config", "config_id");
            uploadsAgain = rig.page()->uploadBeforeWrite();
        });
        rig.config()->writeChanges();
        QTRY_VERIFY(rig.tracker.received.contains(QStringLiteral("RELOAD")));
        const QStringList received = rig.tracker.received;
        QVERIFY(received.first().startsWith(QStringLiteral("FsLogin ")));
        QCOMPARE(received.at(1), QStringLiteral("RdDir /eeprom/cbprog.bin"));
        QCOMPARE(received.at(2), QStringLiteral("MkFile /eeprom/cbprog.bin,-rw-rw-rw-,0"));
        QVERIFY(received.at(3).startsWith(QStringLiteral("WrFile /eeprom/cbprog.bin,0,")));
        const int load = received.indexOf(QStringLiteral("EXBASELOAD"));
        QVERIFY(load > 3);
        QVERIFY(received.indexOf(QStringLiteral("RELOAD")) > load); // the write itself
        const QString blob = run(QStringLiteral("sqlite3"), {DB_Worker::canBaseDbPath(), "SELECT hex(prog) FROM Progs WHERE ID = 20"});
        QCOMPARE(rig.tracker.file(QStringLiteral("/eeprom/cbprog.bin")).toHex().toUpper(), blob.toLatin1());
        QCOMPARE(runningAtWrite, QStringLiteral("20"));
        QVERIFY(!rig.page()->isUploading());
        QCOMPARE(FileTransfer::of(*rig.link).uploadKind(), FileTransfer::UploadKind::Ordinary);
        // The tracker runs it now: another write uploads nothing.
        QVERIFY(!uploadsAgain);
    }

    // A configuration file that carries the tracker's autorun script and
    // another programme: the write puts the script up, then the programme,
    // has the tracker load it, then writes the configuration, and no box
    // says that something went wrong.
    void fileWithScriptAndProgramme()
    {
        CanWindowRig rig(QStringLiteral("Orvik710"));
        CanWindowRig::Groups tracker = trackerConfig();
        tracker.insert("dev_info", {{"device", "Orvik710"}});
        tracker.insert("script_autorun", {{"mode", "1"}, {"path", "/eeprom/auto.amx"}});
        tracker.insert("period", {{"min", "10"}, {"max", "60"}});
        rig.read(tracker);
        auto *config = rig.window.controller<ConfigController>();
        QTemporaryDir dir;
        const QByteArray script("AMX script of the file\r\n");
        const QJsonObject file{
            {"OrvikConfiguration", "3.9.6"},
            {"dev_info", QJsonObject{{"device", "Orvik710"}}},
            {"period", QJsonObject{{"min", "20"}, {"max", "60"}}},
            {"script_autorun", QJsonObject{{"mode", "1"}, {"path", "/eeprom/auto.amx"}}},
            {"script_file", QJsonObject{{"body", QString::fromLatin1(script.toBase64())}, {"name", "auto.amx"}}},
            {"ext_can_base_config", QJsonObject{{"enable", "1"}, {"config_id", "20"}}},
        };
        const QString path = dir.filePath(QStringLiteral("withscript.json"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(file).toJson()) > 0);
        out.close();
        QVERIFY(openConfigFile(config, path));
        QCOMPARE(rig.window.form()->extCanBaseIdComboBox->currentData().toInt(), 20);
        QCOMPARE(rig.texts(), QStringList());
        rig.tracker.received.clear();

        QVERIFY(config->writeConfig());
        QTRY_VERIFY2_WITH_TIMEOUT(rig.tracker.received.contains(QStringLiteral("RELOAD")),
                                  qPrintable(rig.tracker.received.join('\n') + '\n' + rig.texts().join('\n')), 20000);
        const QStringList received = rig.tracker.received;
        const auto firstStarting = [&received](const QString &start) {
            for (int i = 0; i < received.size(); ++i) {
                if (received.at(i).startsWith(start))
                    return i;
            }
            return -1;
        };
        const int scriptBlock = firstStarting(QStringLiteral("WrFile /eeprom/auto.amx,0,"));
        const int programmeBlock = firstStarting(QStringLiteral("WrFile /eeprom/cbprog.bin,0,"));
        const int load = received.indexOf(QStringLiteral("EXBASELOAD"));
        const int configuration = received.indexOf(QStringLiteral("PERIOD 20,60"));
        const int reload = received.indexOf(QStringLiteral("RELOAD"));
        QVERIFY2(scriptBlock >= 0 && scriptBlock < programmeBlock, qPrintable(received.join('\n')));
        QVERIFY2(programmeBlock < load && load < configuration && configuration < reload,
                 qPrintable(received.join('\n')));
        QCOMPARE(rig.tracker.file(QStringLiteral("/eeprom/auto.amx")), script);
        // The question before the write and the restart notice; no box says
        // that something went wrong.
        QVERIFY(rig.texts().first().startsWith(QStringLiteral("Записать конфигурацию в трекер?")));
        for (const Prompt::Request &box : qAsConst(rig.prompts.asked)) {
            QVERIFY2(box.kind != Prompt::Kind::Critical && box.kind != Prompt::Kind::Warning,
                     qPrintable(box.text));
        }
        QVERIFY(!rig.window.controller<ExtCanBaseController>()->isUploading());
    }

    // A refused load or a tracker that falls silent ends the upload: the
    // write goes on without the programme, the next write tries again.
    void failedUploadLetsTheWriteGoOn_data()
    {
        QTest::addColumn<QString>("silentAt");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("writes");
        QTest::newRow("load refused") << QString() << "Ошибка программы базы CAN" << true;
        // The link gives the tracker up, the upload ends with it and the
        // write, which has nobody to go to, is abandoned.
        QTest::newRow("silent mid-transfer") << "MkFile /eeprom/cbprog.bin,-rw-rw-rw-,0"
                                             << "Связь с терминалом потеряна" << false;
        // The same while the login's answer is awaited: the upload's own
        // bound leaves that answer to the link (a write sent across it was
        // refused).
        QTest::newRow("login unanswered") << "*" << "Связь с терминалом потеряна" << false;
        // The login answered without success: the upload's own bound ends it.
        QTest::newRow("login refused") << "FsLogin" << "Терминал не принял вход в файловую систему" << true;
    }

    void failedUploadLetsTheWriteGoOn()
    {
        QFETCH(QString, silentAt);
        QFETCH(QString, box);
        QFETCH(bool, writes);
        Clock::setScale(0.01);
        ExtRig rig;
        if (silentAt.isEmpty())
            rig.tracker.setAnswer(QStringLiteral("EXBASELOAD"), QStringLiteral("EXBASELOAD=0"));
        else if (silentAt == QLatin1String("FsLogin"))
            rig.tracker.setAnswer(QStringLiteral("FsLogin ") + FsLoginCode::fromSerial(rig.window.form()->snLabel->text()),
                                  QStringLiteral("FSLOGIN=1"));
        else if (silentAt != QLatin1String("*"))
            rig.tracker.setAnswer(silentAt, QString());
        choose(rig, 20);
        maskBox(rig.table(), QStringLiteral("Flags0"))->setChecked(true);
        rig.tracker.received.clear();
        // What the tracker runs as the write starts: still not the chosen
        // programme, so the next write tries again.
        int written = 0;
        QString runningAtWrite;
        QObject::connect(rig.config(), &ConfigController::startWriteConfiguration, rig.page(), [&] {
            ++written;
            runningAtWrite = rig.config()->getCurConfigParam("ext_can_base_config", "config_id");
        });
        if (silentAt == QLatin1String("*"))
            rig.usb->dropAnswers = 1000;
        faults.clear();
        previousHandler = qInstallMessageHandler(collectFaults);
        const std::shared_ptr<void> restore(nullptr, [](void *) { qInstallMessageHandler(previousHandler); });
        rig.config()->writeChanges();
        QTRY_VERIFY_WITH_TIMEOUT(rig.texts().contains(box), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(written, writes ? 1 : 0, 10000);
        QVERIFY(!rig.page()->isUploading());
        QCOMPARE(FileTransfer::of(*rig.link).uploadKind(), FileTransfer::UploadKind::Ordinary);
        if (writes)
            QCOMPARE(runningAtWrite, QStringLiteral("0"));
        QCOMPARE(faults, QStringList());
    }

    void applyWithoutAProgramme()
    {
        ExtRig rig;
        QSignalSpy ended(rig.page(), &ExtCanBaseController::endUploadExtCanBaseProg);
        UserInput::click(rig.window.form()->applyCurExtCanBasePushButton);
        QCOMPARE(rig.texts(), QStringList{"Необходимо выбрать профиль ТС"});
        QCOMPARE(ended.size(), 1);
        QVERIFY(rig.tracker.received.isEmpty() || !rig.tracker.received.last().startsWith("FsLogin"));
    }

    // A downloaded base takes the old one's place only when it is sound.
    void downloadedBase()
    {
        ExtRig rig;
        auto *updates = rig.window.controller<AppUpdateController>();
        const QString target = DB_Worker::canBaseDownloadPath();
        QFile::remove(target);
        emit updates->canBaseDownloaded(baseWithVersion(QStringLiteral("dev-2027.01.15")));
        QCOMPARE(run("sqlite3", {target, "PRAGMA integrity_check; SELECT db_ver FROM MainInfo"}),
                 QStringLiteral("ok\ndev-2027.01.15"));
        QCOMPARE(rig.window.form()->canBaseDbVerLabel->text(), QStringLiteral("dev-2027.01.15"));
        QCOMPARE(rig.window.form()->extCanBaseIdComboBox->currentIndex(), 0);
        QVERIFY(rig.window.form()->extCanBaseIdComboBox->count() > 1);
        QCOMPARE(rig.prompts.asked.size(), 1);
        const Prompt::Request notice = rig.prompts.asked.first();
        QCOMPARE(notice.title, QStringLiteral("Обновление базы CAN"));
        QVERIFY(notice.text.contains(QLatin1String("dev-2027.01.15")));
        QVERIFY(notice.windowModal);

        const QString before = run("sha256sum", {target});
        emit updates->canBaseDownloaded(QByteArray("not a database at all"));
        QCOMPARE(run("sha256sum", {target}), before);
        QCOMPARE(rig.prompts.asked.size(), 2);
        QVERIFY(rig.prompts.asked.last().text.startsWith(QStringLiteral("Загруженная база CAN не установлена")));
        QCOMPARE(rig.window.form()->canBaseDbVerLabel->text(), QStringLiteral("dev-2027.01.15"));
        QFile::remove(target);
    }

    // The base a download put in place is the one the next tracker's set-up
    // and the about box show, also when the program started without a base
    // (they once kept the version of start-up, and an empty programme list).
    void downloadedBaseFollowsTheNextTracker_data()
    {
        QTest::addColumn<bool>("baseAtStart");
        QTest::newRow("a base at start") << true;
        QTest::newRow("no base at start") << false;
    }

    void downloadedBaseFollowsTheNextTracker()
    {
        QFETCH(bool, baseAtStart);
        QTemporaryDir shipped; // the program's folder without a base
        QVERIFY(QFile::copy(AppPaths::shippedPath(QStringLiteral("devices.db")), shipped.filePath("devices.db")));
        const QByteArray dataDir = qgetenv("ORVIK7XX_DATA_DIR");
        const std::shared_ptr<void> restore(nullptr, [dataDir](void *) { qputenv("ORVIK7XX_DATA_DIR", dataDir); });
        if (!baseAtStart)
            qputenv("ORVIK7XX_DATA_DIR", shipped.path().toUtf8());
        const QString target = DB_Worker::canBaseDownloadPath();
        QFile::remove(target);
        ExtRig rig;
        MainWindowForm *ui = rig.window.form();
        QCOMPARE(ui->extCanBaseIdComboBox->count() > 1, baseAtStart);

        emit rig.window.controller<AppUpdateController>()->canBaseDownloaded(
            baseWithVersion(QStringLiteral("dev-2027.02.01")));
        rig.read(trackerConfig()); // the next tracker
        QCOMPARE(ui->canBaseDbVerLabel->text(), QStringLiteral("dev-2027.02.01"));
        QVERIFY(ui->extCanBaseIdComboBox->count() > 1);
        QCOMPARE(ui->extCanBaseIdComboBox->currentIndex(), 0);

        UserInput::click(ui->aboutButton);
        auto *about = rig.window.findChild<AboutForm *>();
        QVERIFY(about);
        QVERIFY(about->findChild<QLabel *>(QStringLiteral("aboutText"))->text().endsWith(QStringLiteral("dev-2027.02.01")));
        delete about;
        QFile::remove(target);
    }
};

QTEST_MAIN(TestCanExtBase)
#include "tst_canextbase.moc"
