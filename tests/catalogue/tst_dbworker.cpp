/*
 * Builds devices.db once from SQL fixtures and compares the answers of DB_Worker with the known
 * rows, including the empty answers for unknown names, missing tables and missing files. The
 * worker finds its catalogue through the ORVIK7XX_DATA_DIR variable, which init() points back at
 * the fixture before each test; a test that wants another catalogue changes the variable itself.
 * Commands, pages and form elements need a loaded group, while the other lookups work without one.
 * The language set on the worker chooses the texts. Log lines and prompts are captured, so tests
 * can tell apart failures that return the same value.
 */
#include "catalogue/catalogue_check.h"
#include "catalogue/db_worker.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "catalogue_testutil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// DB_Worker over a small test catalogue (tests/fixtures/catalogue/devices.sql).
class TestDbWorker : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and built once, so no test may change the devices.db inside it. The
    // folder is removed together with the test object.
    QTemporaryDir dataDir;
    std::unique_ptr<DB_Worker> worker;

    // The variable belongs to the whole process, so a change stays in force until the next call;
    // init() makes that call before every test.
    void useDataDir(const QString &dir) { qputenv("ORVIK7XX_DATA_DIR", dir.toUtf8()); }

    // Loads a group by name, without identifying a firmware version first.
    void loadGroup(const QString &group)
    {
        worker->setCurrentFwGroup(group);
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before everything else, and a failure here skips all the tests,
        // which would have no catalogue to read.
        QVERIFY(dataDir.isValid());
        QVERIFY(buildDatabase(TEST_FIXTURES_DIR "/catalogue/devices.sql",
                              dataDir.filePath("devices.db")));
    }

    void init()
    {
        // Set every time, because several tests point the variable at a directory of their own.
        useDataDir(dataDir.path());
        worker = std::make_unique<DB_Worker>();
    }

    // Does nothing more when a test has already released the worker itself.
    void cleanup() { worker.reset(); }

    void checkDb_data()
    {
        // A keyword that checkDb turns into a directory with the matching devices.db.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("logLine");

        QTest::newRow("development catalogue") << "shipped" << true << "DB check OK";
        QTest::newRow("test catalogue") << "fixture" << true << "DB check OK";
        QTest::newRow("missing file") << "missing" << false << "Database NOT exists.";
        QTest::newRow("not a database") << "garbage" << false << "Error DB! ";
        QTest::newRow("damaged index") << "corrupt" << false << "Error DB! ";
        // SQLite takes a file of zero bytes for a valid empty database, so only the search for the
        // required tables can refuse it.
        QTest::newRow("empty file") << "empty" << false << "Error DB! missing tables: mainInfo, ids";
        // A sound SQLite file with the wrong content: it opens without error but has no mainInfo
        // table.
        QTest::newRow("another database") << "canbase" << false << "Error DB! missing tables: mainInfo";
    }

    void checkDb()
    {
        QFETCH(QString, setup);
        QFETCH(bool, expected);
        QFETCH(QString, logLine);

        QTemporaryDir dir;
        if (setup == "shipped") {
            useDataDir(TEST_BINARY_DIR);
        } else if (setup == "fixture") {
            useDataDir(dataDir.path());
        } else {
            // The directory starts empty, and "missing" has no branch below, so it stays that way.
            useDataDir(dir.path());
            if (setup == "garbage") {
                QFile file(dir.filePath("devices.db"));
                QVERIFY(file.open(QIODevice::WriteOnly));
                // These bytes lack the header that every SQLite file starts with.
                file.write(QByteArray(4096, 'x'));
            } else if (setup == "corrupt") {
                QVERIFY(buildDatabase(TEST_FIXTURES_DIR "/catalogue/corrupt_index.sql",
                                      dir.filePath("devices.db")));
            } else if (setup == "empty") {
                QFile file(dir.filePath("devices.db"));
                // Opening for writing already creates the file; nothing is written, so it stays at
                // zero bytes.
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else if (setup == "canbase") {
                QVERIFY(buildDatabase(TEST_FIXTURES_DIR "/catalogue/sharedbase.sql",
                                      dir.filePath("devices.db")));
            }
        }
        // Releases the old worker first. The assignment alone would build the new one while the
        // old one still exists.
        worker.reset();
        worker = std::make_unique<DB_Worker>();
        // In place before checkDb runs, since the result alone does not say why a catalogue was
        // refused.
        LogCapture log;
        QCOMPARE(worker->checkDb(), expected);
        QVERIFY2(log.contains(logLine), qPrintable(LogCapture::lines().join('\n')));
        // The catalogue is only read: checking never creates or changes a file.
        if (setup == "missing")
            QVERIFY(!QFile::exists(dir.filePath("devices.db")));
    }

    void startCheckShowsTheMessage()
    {
        QList<Prompt::Request> asked;
        // Stands in for the user: it records each request and answers Ok, so no window opens and
        // the test does not wait.
        Prompt::setAnswerer([&asked](const Prompt::Request &request) {
            asked.append(request);
            return Prompt::Ok;
        });
        QVERIFY(checkCatalogueAtStart(worker.get(), nullptr));
        // An intact catalogue must start without asking anything.
        QVERIFY(asked.isEmpty());

        QTemporaryDir empty;
        // The worker is not made anew, so the check has to follow the variable to the new
        // directory instead of relying on the catalogue it has just accepted.
        useDataDir(empty.path());
        QVERIFY(!checkCatalogueAtStart(worker.get(), nullptr));
        // The answerer holds a reference to the local list, so it is taken out before the
        // comparisons below, each of which can leave the function early.
        Prompt::setAnswerer({});
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).kind, Prompt::Kind::Critical);
        QCOMPARE(asked.at(0).title, QString("Ошибка"));
        QCOMPARE(asked.at(0).text,
                 QString("Невозможно запустить конфигуратор, нарушена целосность файлов "
                         "программы. Выполните переустановку конфигуратора."));
        // Zero would tell whoever started the program that it ended normally.
        QVERIFY(CatalogueDamagedExitCode != 0);
    }

    void startMessageInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        // Russian is the text in the source itself, so this row needs no .qm file.
        QTest::newRow("ru") << "ru"
                            << "Невозможно запустить конфигуратор, нарушена целосность файлов программы. "
                               "Выполните переустановку конфигуратора.";
        QTest::newRow("en") << "en"
                            << "The configurator cannot start: the program files are damaged. "
                               "Reinstall the configurator.";
        QTest::newRow("es") << "es"
                            << "No se puede iniciar el configurador: los archivos del programa están "
                               "dañados. Vuelva a instalar el configurador.";
    }

    void startMessageInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        // An empty devices.db beside the shipped translations.
        QTemporaryDir shipped;
        // QFile::copy does not create folders, so the target folder has to exist first.
        QVERIFY(QDir(shipped.path()).mkpath("translations"));
        for (const char *qm : {"translations/en.qm", "translations/es.qm"})
            QVERIFY(QFile::copy(QStringLiteral(TEST_BINARY_DIR "/") + qm, shipped.filePath(qm)));
        // The damaged catalogue cannot supply the message, so its translation must come from the
        // .qm files beside it.
        QFile empty(shipped.filePath("devices.db"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        useDataDir(shipped.path());
        // The language comes from the stored setting, with no setLang call on the worker, and it
        // is written before the new worker is made.
        writeSetting("Language", "lang", language);

        QList<Prompt::Request> asked;
        Prompt::setAnswerer([&asked](const Prompt::Request &request) {
            asked.append(request);
            return Prompt::Ok;
        });
        worker.reset();
        worker = std::make_unique<DB_Worker>();
        QVERIFY(!checkCatalogueAtStart(worker.get(), nullptr));
        Prompt::setAnswerer({});
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).text, text);
        // Nothing of the translation stays installed for the window to find.
        QCOMPARE(DB_Worker::checkDbFailureTitle(), QString("Ошибка"));
    }

    void getFwGroup_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("logLine");

        // A version equal to a bound is logged as found explicitly, one between two bounds as
        // found in range.
        QTest::newRow("lower bound of B") << "2.5.0" << "900" << "group_b" << "cur fw found explicitly!";
        QTest::newRow("inside A") << "2.4.5" << "900" << "group_a" << "cur fw found in range!";
        // As numbers, 10 is greater than 5, so 2.10.3 lies above 2.5.0 and below 2.12.0. Compared
        // as text it would sort before 2.5.0 and miss group_b.
        QTest::newRow("digit runs as numbers") << "2.10.3" << "900" << "group_b" << "cur fw found in range!";
        QTest::newRow("older than all") << "1.9.0" << "900" << "" << "Set model OK!";
        // The two ends differ: a version newer than all takes the last group, while one older than
        // all gets none.
        QTest::newRow("newer than all") << "3.0.1" << "900" << "group_b"
                                        << "SELECTED LAST FW IN DB: 2.12.0";
        QTest::newRow("upper bound of A") << "2.4.9" << "900" << "group_a" << "FW Group: group_a";
        // Both groups cover 1.6.0, so the order of the rows in the device table decides.
        QTest::newRow("overlap: later row wins") << "1.6.0" << "901" << "group_b" << "FW Group: group_b";
        QTest::newRow("single version, suffixed code") << "3.0.0" << "710_B" << "group_b"
                                                     << "Set model device: orvik710_B";
        // The table exists but yields no group, so the model is still logged as set; the next row
        // has no table at all.
        QTest::newRow("model without firmware") << "3.0.0" << "902" << "" << "Set model OK!";
        QTest::newRow("missing device table") << "2.5.0" << "999" << "" << "Set model ERROR!";
        QTest::newRow("empty version") << "" << "900" << "" << "FW Not found";
    }

    void getFwGroup()
    {
        QFETCH(QString, version);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        QFETCH(QString, logLine);

        LogCapture log;
        // Several causes give the same empty group. The log line tells a missing table ("Set model
        // ERROR!") from an empty version ("FW Not found").
        QCOMPARE(worker->getFwGroup(version, model), expected);
        QVERIFY2(log.contains(logLine), qPrintable(LogCapture::lines().join('\n')));
    }

    // The code becomes part of a table name, as in orvik710_B, and such a name cannot be bound as
    // a parameter. Codes with other characters must therefore be refused before a statement is
    // built.
    void getFwGroupRefusesUnsafeModelCode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("statement") << "710;DROP TABLE ids";
        QTest::newRow("quote") << "900\"";
        QTest::newRow("blank") << "900 ";
        // The dot of a model name has to be turned into an underscore beforehand; 710_B is
        // accepted above.
        QTest::newRow("dot") << "710.B";
        QTest::newRow("empty") << "";
    }

    void getFwGroupRefusesUnsafeModelCode()
    {
        QFETCH(QString, model);
        LogCapture log;
        QCOMPARE(worker->getFwGroup("2.5.0", model), QString());
        // The line is logged once a table is chosen, so its absence shows that the code was
        // refused earlier.
        QVERIFY(!log.contains("Set model device: "));
        worker.reset();
        // Read from the file after the worker is gone: all three rows are still there, so the DROP
        // did not run.
        QCOMPARE(sqliteLines(dataDir.filePath("devices.db"), "SELECT count(*) FROM ids;"),
                 QStringList{"3"});
    }

    void commandListsFollowTheGroup()
    {
        QCOMPARE(worker->getFwGroup("2.4.5", "900"), QString("group_a"));
        loadGroup("group_a");
        // The order counts too: the ids come back as the group lists them, not sorted.
        QCOMPARE(worker->getCommandList(), (QList<int>{70, 101, 1}));
        QCOMPARE(worker->getStatusCommandList(), (QList<int>{5, 14, 209}));
        QVERIFY(worker->checkSupportedCmd(70));
        // 7 and 10 are the beginnings of 70 and 101, so ids have to be compared whole.
        QVERIFY(!worker->checkSupportedCmd(7));
        QVERIFY(!worker->checkSupportedCmd(10));

        // The next identification starts from empty lists and no group.
        QCOMPARE(worker->getFwGroup("1.0.0", "900"), QString());
        QVERIFY(worker->getCommandList().isEmpty());
        QVERIFY(worker->getStatusCommandList().isEmpty());
        QVERIFY(!worker->checkSupportedCmd(70));
        QVERIFY(worker->getFormElements("ioCount").isEmpty());
    }

    void otherLookupsKeepTheLoadedGroup()
    {
        worker->setCurrentFwGroup("group_a");
        worker->setCurrentFwGroup("group_a"); // loading twice does not repeat ids
        // Still three ids and not six, although the group was loaded twice.
        QCOMPARE(worker->getCommandList(), (QList<int>{70, 101, 1}));
        QCOMPARE(worker->getMainInfo("max_status_mask"), QString("65535"));
        QVERIFY(!worker->getStatusBits().isEmpty());
        QCOMPARE(worker->getIdByName("Orvik710"), 7);
        // Asked after lookups in three other tables, which must not disturb the loaded group.
        QCOMPARE(worker->getFormElements("ioCount"), (QStringList{"6", "4"}));
        QVERIFY(worker->checkSupportPage("canBasePage"));
    }

    void unknownGroupLoadsNothing()
    {
        // Starts from a version that is found, so the empty answers below come from the group
        // name.
        worker->getFwGroup("2.5.0", "900");
        worker->setCurrentFwGroup("group_missing");
        QVERIFY(worker->getCommandList().isEmpty());
        QVERIFY(!worker->checkSupportPage("ioPage"));
        // The group is a table name as well, so a name with other characters is treated like an
        // unknown group.
        worker->setCurrentFwGroup("group_a;DROP TABLE ids");
        QVERIFY(worker->getFormElements("ioCount").isEmpty());
    }

    void checkSupportPage_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("expected");

        QTest::newRow("listed") << "group_a" << "canBasePage" << true;
        // group_a has this page only in a different letter case, and the comparison is exact.
        QTest::newRow("other case only") << "group_a" << "ioPage" << false;
        QTest::newRow("exact case") << "group_b" << "ioPage" << true;
        QTest::newRow("not listed") << "group_b" << "canBasePage" << false;
        QTest::newRow("prefix") << "group_a" << "canBase" << false;
    }

    void checkSupportPage()
    {
        QFETCH(QString, group);
        QFETCH(QString, page);
        QFETCH(bool, expected);
        // The page is refused before any group is loaded, so the expected true can come only from
        // loadGroup.
        QVERIFY(!worker->checkSupportPage(page)); // nothing loaded yet
        loadGroup(group);
        QCOMPARE(worker->checkSupportPage(page), expected);
    }

    void getFormElements_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("expected");

        // A listed element without values gives one empty string, while an element that is not
        // listed gives an empty list. Callers can tell the two apart by the size.
        QTest::newRow("no values") << "group_a" << "ru" << "twoSim" << QStringList{""};
        QTest::newRow("two values") << "group_a" << "ru" << "ioCount" << QStringList{"6", "4"};
        QTest::newRow("flag") << "group_a" << "ru" << "multiCommands" << QStringList{"true"};
        QTest::newRow("not listed") << "group_a" << "ru" << "canGroupBox" << QStringList{};
        QTest::newRow("case differs") << "group_a" << "ru" << "IOCOUNT" << QStringList{};
        QTest::newRow("prefix of a name") << "group_a" << "ru" << "ioCou" << QStringList{};
        // A longer name containing "in1" stands earlier in the group, so a search for the bare
        // text would stop at the wrong entry.
        QTest::newRow("longer name listed first")
            << "group_a" << "ru" << "in1" << QStringList{"Вход 2", "Дискретный:D:0:1:0:1:0:0"};
        QTest::newRow("Russian") << "group_a" << "ru" << "mode"
                                 << QStringList{"Выключен:0", "Включен:1"};
        QTest::newRow("English") << "group_a" << "en" << "mode" << QStringList{"Off:0", "On:1"};
        // English is the fallback both for a missing Spanish text and for an unknown language such
        // as "de", not Russian.
        QTest::newRow("Spanish missing reads English")
            << "group_a" << "es" << "mode" << QStringList{"Off:0", "On:1"};
        QTest::newRow("Spanish") << "group_b" << "es" << "mode" << QStringList{"Apagado:0"};
        QTest::newRow("unknown language reads English")
            << "group_b" << "de" << "mode" << QStringList{"Off:0"};
        QTest::newRow("cell without separator") << "group_a" << "ru" << "broken" << QStringList{""};
        // Only the text between the first and the second separator is used.
        QTest::newRow("text after a second separator") << "group_a" << "ru" << "twice"
                                                       << QStringList{"a"};
    }

    void getFormElements()
    {
        QFETCH(QString, group);
        QFETCH(QString, lang);
        QFETCH(QString, element);
        QFETCH(QStringList, expected);

        worker->setLang(lang);
        QVERIFY(worker->getFormElements(element).isEmpty()); // nothing loaded yet
        loadGroup(group);
        QCOMPARE(worker->getFormElements(element), expected);
    }

    void languageSwitchAppliesToLoadedGroup()
    {
        loadGroup("group_b");
        // Russian without a setLang call is the language of a new worker.
        QCOMPARE(worker->getFormElements("mode"), QStringList{"Выключен:0"});
        // The group is not loaded again, so the language has to be applied when the values are
        // read.
        worker->setLang("en");
        QCOMPARE(worker->getFormElements("mode"), QStringList{"Off:0"});
        worker->setLang("ru");
        QCOMPARE(worker->getFormElements("mode"), QStringList{"Выключен:0"});
    }

    void closeDbForgetsTheGroup()
    {
        QCOMPARE(worker->getFwGroup("2.5.0", "900"), QString("group_b"));
        loadGroup("group_b");
        QVERIFY(worker->checkSupportedCmd(9));
        LogCapture log;
        // Must clear everything that came with the group; the checks below ask for each part in
        // turn.
        worker->closeDb();
        QVERIFY(log.contains("Close DB"));
        QVERIFY(!worker->checkSupportedCmd(9));
        QVERIFY(!worker->checkSupportPage("ioPage"));
        QVERIFY(worker->getFormElements("mode").isEmpty());
        QVERIFY(worker->getCommandList().isEmpty());
        QVERIFY(worker->getStatusCommandList().isEmpty());
        // Other lookups open the database again.
        QCOMPARE(worker->getIdByName("Orvik710"), 7);
    }

    void idsLookups()
    {
        QCOMPARE(worker->getIdByName("Orvik710"), 7);
        // Names match in any letter case but only as a whole: "Orvik71" below finds nothing
        // although Orvik710 exists.
        QCOMPARE(worker->getIdByName("orvik710.b"), 70);
        // An unknown name gives -1, while the lookups that return text answer with an empty
        // string.
        QCOMPARE(worker->getIdByName("Orvik71"), -1);
        QCOMPARE(worker->getIdByName("Orvik999"), -1);
        QCOMPARE(worker->getNameById(7), QString("Orvik710"));
        QCOMPARE(worker->getNameById(70), QString("Orvik710.B"));
        QCOMPARE(worker->getNameById(0), QString());
        QCOMPARE(worker->getReqVerByName("Orvik710"), QString("3.1.0"));
        QCOMPARE(worker->getReqVerByName("Orvik"), QString());
        const QMap<QString, int> names = worker->getDevNameList();
        // The ids table has three rows, so not every row becomes an entry of this list.
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.value("Orvik710.B"), 70);
    }

    void textTablesFollowTheLanguage()
    {
        QMap<int, STATUS_STRUCT> bits = worker->getStatusBits();
        QCOMPARE(bits.keys(), (QList<int>{0, 5}));
        // The map key and bitNumber are different values, here 5 and 13, and must not be
        // exchanged.
        QCOMPARE(bits.value(5).bitNumber, 13);
        QCOMPARE(bits.value(5).iconLabel, QString("tamperStatusLabel"));
        QCOMPARE(bits.value(0).bitName, QString("SIM-карта"));
        QCOMPARE(bits.value(0).toolTip, QString("подсказка"));
        QCOMPARE(worker->getModemStatus().value(3), QString("Регистрация"));
        QCOMPARE(worker->getWifiStatus().value(1), QString("Подключен"));
        QCOMPARE(worker->getCMEErr("10"), QString("SIM-карта не вставлена"));

        worker->setLang("en");
        bits = worker->getStatusBits();
        // The English table holds bit 0 only. Bit 5 is left out instead of being filled in from
        // the Russian table.
        QCOMPARE(bits.keys(), QList<int>{0});
        QCOMPARE(bits.value(0).bitName, QString("SIM card"));
        QCOMPARE(worker->getModemStatus(), (QMap<int, QString>{{0, "Modem on"}}));
        // A missing language table gives an empty map, unlike form elements, which fall back to
        // another language.
        QVERIFY(worker->getWifiStatus().isEmpty()); // no English table
        QCOMPARE(worker->getCMEErr("10"), QString("SIM not inserted"));

        // Script states have one language only.
        QCOMPARE(worker->getErrStateName("3"), QString("Переполнение стека (повтор)"));
        QCOMPARE(worker->getMainInfo("max_status_mask"), QString("65535"));
    }

    void valuesAreNeverPartOfTheStatement()
    {
        // Joined into the statement, the quote would end the text and '1'='1' would match every
        // row. Compared as one value, it equals no key.
        QCOMPARE(worker->getMainInfo("x' OR '1'='1"), QString());
        QCOMPARE(worker->getCMEErr("10 OR 1=1"), QString());
        // The number lookup has the same rule: the whole text has to be a number, and its leading
        // 0 or 3 is not used.
        QCOMPARE(worker->getErrStateName("0 OR 1=1"), QString());
        QCOMPARE(worker->getErrStateName("3; DROP TABLE ids"), QString());
        worker->setLang("en; DROP TABLE ids");
        // The language would select a table such as cmeerr_en, so an unusable one must not reach
        // the statement; the Russian text still comes.
        QCOMPARE(worker->getCMEErr("10"), QString("SIM-карта не вставлена"));
        worker.reset();
        QCOMPARE(sqliteLines(dataDir.filePath("devices.db"), "SELECT count(*) FROM ids;"),
                 QStringList{"3"});
    }

    void presets()
    {
        const QList<GPRS_CONFIG> operators = worker->getProviderList();
        QCOMPARE(operators.size(), 2);
        QCOMPARE(operators.at(0).name, QString("Альфа"));
        QCOMPARE(operators.at(0).apn, QString("apn.a"));
        QCOMPARE(operators.at(0).login, QString("ua"));
        QCOMPARE(operators.at(0).password, QString("pa"));
        QCOMPARE(operators.at(1).icon, QString(":/pict/b.png"));

        QList<GPS_CONFIG> servers = worker->getGpsList("Orvik710");
        QCOMPARE(servers.size(), 2);
        // Sorted by the name in the chosen language: "Банан" comes before "Яблоко" here, and
        // "Apple" comes first in English below.
        QCOMPARE(servers.at(0).name, QString("Банан"));
        QCOMPARE(servers.at(0).host, QString("zebra.example"));
        // The port is kept as text, not as a number.
        QCOMPARE(servers.at(0).port, QString("2"));
        QCOMPARE(servers.at(1).name, QString("Яблоко"));

        worker->setLang("en");
        servers = worker->getGpsList("Orvik710");
        QCOMPARE(servers.size(), 3); // the nameless row has an English name
        QCOMPARE(servers.at(0).name, QString("Apple"));
        QCOMPARE(servers.at(2).name, QString("Zebra"));

        // No Spanish column: the English name where there is one (no
        // translation of the Russian one is installed).
        worker->setLang("es");
        servers = worker->getGpsList("Orvik702");
        QCOMPARE(servers.size(), 2);
        QCOMPARE(servers.at(0).name, QString("Cherry"));
    }

    void canBaseVehicles()
    {
        const QMap<int, QString> vehicles = worker->getCanBaseData();
        // Comparing the whole map also catches an extra vehicle, not only a missing or wrong one.
        QCOMPARE(vehicles, (QMap<int, QString>{{5, "Автобус (дизель)"}, {12, "Трактор"}}));
    }

    void missingCatalogueGivesEmptyAnswers()
    {
        QTemporaryDir empty;
        useDataDir(empty.path());
        worker.reset();
        worker = std::make_unique<DB_Worker>();
        LogCapture log;
        // checkDb is not called first, so each lookup has to cope with the missing file and return
        // its own empty answer.
        QCOMPARE(worker->getIdByName("Orvik710"), -1);
        QVERIFY(worker->getProviderList().isEmpty());
        QVERIFY(worker->getStatusBits().isEmpty());
        QCOMPARE(worker->getFwGroup("2.5.0", "900"), QString());
        // Either message will do: the failure may show when the database is opened or when the
        // first query runs.
        QVERIFY(log.contains("Error open DB: ") || log.contains("DB Error: "));
        // SQLite creates a missing file when it opens one with its default flags, so this shows
        // that the lookups left the directory empty.
        QVERIFY(!QFile::exists(empty.filePath("devices.db")));
    }
};

// Prompts are answered by the test's own function, so an application without windows is enough.
QTEST_GUILESS_MAIN(TestDbWorker)
#include "tst_dbworker.moc"
