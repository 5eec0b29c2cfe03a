/*
 * Reads the built catalogue from two sides, with plain SQL through sqliteLines and with the
 * lookups of DB_Worker, and checks that both fit together. The groups to test come out of the
 * database itself through groups(), and the pages and elements to ask for come from
 * CatalogueNames, so a newly added group is covered without touching the tests. Form elements,
 * pages and command lists are answered for the loaded group, so those tests call setCurrentFwGroup
 * before asking. A new worker is made for each test function and each data row.
 */
#include "catalogue/catalogue_names.h"
#include "catalogue/db_worker.h"
#include "catalogue_testutil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks the development catalogue built into the build folder: the files are
// intact, hold every table the program reads, and every firmware group lists
// every page and form element the program asks for.
class TestCatalogueData : public QObject
{
    Q_OBJECT

private:
    const QString devicesDb = QStringLiteral(TEST_BINARY_DIR "/devices.db");
    // Owned here and replaced by init(), so no test works on an object whose group or language
    // another test has changed.
    std::unique_ptr<DB_Worker> worker;

    // group_test and every group a device table names.
    QStringList groups() const
    {
        // group_test is put in by hand because the loops below find only groups that a device
        // table names. The others follow in table order, and a group shared by several models is
        // kept once.
        QStringList names{"group_test"};
        for (const QString &table :
             sqliteLines(devicesDb, "SELECT name FROM sqlite_master WHERE type='table'"
                                    " AND name LIKE 'orvik%' ORDER BY name;")) {
            // A table name cannot be bound as a parameter, so it is joined into the statement; it
            // comes from sqlite_master of the same file.
            for (const QString &group :
                 sqliteLines(devicesDb, "SELECT fwGroup FROM " + table + ";")) {
                if (!names.contains(group))
                    names << group;
            }
        }
        return names;
    }

    // Model name -> model code as the identification builds the device table name.
    static QString modelCode(QString name)
    {
        // Works on a by-value copy, since remove() and replace() change the string in place.
        // "Orvik710.B" becomes "710.B" and then "710_B", because a dot cannot stand in the
        // unquoted table name.
        return name.remove("Orvik", Qt::CaseInsensitive).replace('.', '_');
    }

private slots:
    void init()
    {
        // Set before the worker exists, so it finds this directory whenever it reads the variable.
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        worker = std::make_unique<DB_Worker>();
    }

    void cleanup() { worker.reset(); }

    // devices.sql and the README tables are written by the generator; a hand
    // edit of either would drift from it.
    void generatedFilesAreCurrent()
    {
        // The generator writes into a temporary folder, so the committed files are only read and
        // the result is removed at the end.
        QTemporaryDir out;
        const QString python = QFile::exists("/usr/bin/python3") ? QString("/usr/bin/python3")
                                                                 : QString("python3");
        QProcess generator;
        generator.start(python, {QStringLiteral(PROJECT_DATA_DIR "/gen_devices.py"), out.path()});
        // Also false when the process could not be started, so the exit code below is read only
        // after a finished run.
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
        for (const char *name : {"devices.sql", "README.md"}) {
            QFile generated(out.filePath(name));
            QFile committed(QStringLiteral(PROJECT_DATA_DIR "/") + name);
            QVERIFY(generated.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
            // Compared byte for byte without text mode, so a difference in line endings counts as
            // well. A failure prints the file name, not the contents.
            QVERIFY2(generated.readAll() == committed.readAll(), name);
        }
    }

    void filesAreIntact()
    {
        // SQLite answers with the single row "ok" for an intact file and with a list of problems
        // otherwise, so the whole list is compared.
        QCOMPARE(sqliteLines(devicesDb, "PRAGMA integrity_check;"), QStringList{"ok"});
        QCOMPARE(sqliteLines(TEST_BINARY_DIR "/sharedbase.db", "PRAGMA integrity_check;"),
                 QStringList{"ok"});
        QVERIFY(worker->checkDb());
    }

    void everyTableIsThere()
    {
        const QStringList tables = sqliteLines(
            devicesDb, "SELECT name FROM sqlite_master WHERE type='table';");
        QStringList expected{"mainInfo", "ids", "gprsList", "gpsList", "scriptErrStates",
                             "can_base", "group_test"};
        // Gives three names for each base, for example statusBits, statusBits_en and
        // statusBits_es.
        for (const char *base : {"statusBits", "modemStatus", "wifiStatus", "cmeerr"}) {
            for (const char *suffix : {"", "_en", "_es"})
                expected << QString(base) + suffix;
        }
        // Written out by hand: groups() looks only at device tables that exist, so it could not
        // notice a missing one.
        for (const char *code : {"702", "703", "704", "710", "710_B", "711", "712", "714", "715"})
            expected << QString("orvik") + code;
        // Each group is a table of its own. A group that a device table names but that has no
        // table would load nothing.
        expected << groups();
        for (const QString &table : qAsConst(expected))
            QVERIFY2(tables.contains(table), qPrintable(table));
    }

    void everyModelIsIdentified()
    {
        // Joins both columns into one line, which section() takes apart again: "Orvik710|7" gives
        // the name "Orvik710" and the id 7.
        const QStringList models = sqliteLines(devicesDb, "SELECT name || '|' || id FROM ids;");
        // One row for each of the nine device tables that everyTableIsThere expects.
        QCOMPARE(models.size(), 9);
        for (const QString &row : models) {
            const QString name = row.section('|', 0, 0);
            QCOMPARE(worker->getIdByName(name), row.section('|', 1).toInt());
            QCOMPARE(worker->getNameById(row.section('|', 1).toInt()), name);
            QVERIFY2(!worker->getReqVerByName(name).isEmpty(), qPrintable(name));
            // getFwGroup wants the code from the table name, not the model name. The answer has to
            // be a group that really occurs in the catalogue.
            const QString group = worker->getFwGroup("3.1.12", modelCode(name));
            QVERIFY2(groups().contains(group), qPrintable(name + " -> " + group));
        }
    }

    // Makes three rows per group, such as "group_test en", so a failure names the group and
    // language and the other rows still run.
    void everyAskedNameIsListed_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("lang");
        for (const QString &group : groups()) {
            for (const char *lang : {"ru", "en", "es"})
                QTest::newRow(qPrintable(group + " " + lang)) << group << QString(lang);
        }
    }

    void everyAskedNameIsListed()
    {
        QFETCH(QString, group);
        QFETCH(QString, lang);
        worker->setLang(lang);
        worker->setCurrentFwGroup(group);

        for (const QString &page : CatalogueNames::pageNames())
            QVERIFY2(worker->checkSupportPage(page), qPrintable(page));
        // group_test has to list even the elements that mayBeAbsent lets other groups leave out.
        const bool everyElement = group == QLatin1String("group_test");
        for (const QString &element : CatalogueNames::elementNames()) {
            if (!everyElement && CatalogueNames::mayBeAbsent(element))
                continue;
            const QStringList values = worker->getFormElements(element);
            // Two cases fail here: an empty list means that the element is not listed, and a list
            // holding one empty string means that it is listed without values.
            QVERIFY2(!values.isEmpty() && !values.first().isEmpty(), qPrintable(element));
        }
    }

    void valuesHaveTheShapeOfTheirKind()
    {
        using CatalogueNames::ElementKind;
        const QRegularExpression number("^[0-9]+$");
        const QRegularExpression flag("^(true|false|hide)$");
        // removeDuplicates() returns how many entries it dropped, so zero means that every name
        // occurs once.
        QCOMPARE(CatalogueNames::elementNames().removeDuplicates(), 0);

        for (const QString &group : groups()) {
            worker->setCurrentFwGroup(group);
            for (const CatalogueNames::Element &element : CatalogueNames::elements()) {
                const QStringList values = worker->getFormElements(element.name);
                const QString where = group + " " + element.name;
                // An element missing from the group has no values and passes here;
                // everyAskedNameIsListed decides whether it may be missing.
                for (int i = 0; i < values.size(); ++i) {
                    const QString &entry = values.at(i);
                    // Empty parts are kept, so "a::b" counts as three fields and an empty field
                    // cannot hide.
                    const QStringList fields = entry.split(':');
                    switch (element.kind) {
                    case ElementKind::Flag:
                        QVERIFY2(values.size() == 1 && flag.match(entry).hasMatch(),
                                 qPrintable(where));
                        break;
                    case ElementKind::Numbers:
                        QVERIFY2(number.match(entry).hasMatch(), qPrintable(where));
                        break;
                    case ElementKind::Entries:
                        // "Off:0" is the shortest valid form; further fields are allowed, but the
                        // first two must have text.
                        QVERIFY2(fields.size() >= 2 && !fields.at(0).isEmpty()
                                     && !fields.at(1).isEmpty(),
                                 qPrintable(where + " " + entry));
                        break;
                    case ElementKind::PlainEntries:
                        QVERIFY2(fields.size() == 1 && !entry.isEmpty(), qPrintable(where));
                        break;
                    case ElementKind::InputModes:
                        // The input's name first, then modes of eight fields.
                        QVERIFY2(i == 0 ? fields.size() == 1 : fields.size() == 8,
                                 qPrintable(where + " " + entry));
                        break;
                    }
                }
            }
        }
    }

    // The item data the tracker receives must not depend on the language.
    void itemDataIsTheSameInEveryLanguage()
    {
        for (const QString &group : groups()) {
            worker->setCurrentFwGroup(group);
            for (const QString &element : CatalogueNames::elementNames()) {
                // Set again for each element, because the inner loop leaves the worker in Spanish.
                worker->setLang("ru");
                const QStringList russian = worker->getFormElements(element);
                for (const char *lang : {"en", "es"}) {
                    worker->setLang(lang);
                    const QStringList other = worker->getFormElements(element);
                    const QString where = group + " " + element + " " + lang;
                    // Equal sizes are checked first, so that the index below is valid in both
                    // lists.
                    QVERIFY2(other.size() == russian.size(), qPrintable(where));
                    // section(':', 1) drops the first field, the translated text: "Выключен:0" and
                    // "Off:0" both leave "0". An entry without a colon leaves an empty string on
                    // both sides.
                    for (int i = 0; i < other.size(); ++i)
                        QVERIFY2(other.at(i).section(':', 1) == russian.at(i).section(':', 1),
                                 qPrintable(where));
                }
            }
        }
    }

    void commandColumnsAreSafeToWalk()
    {
        // The configuration read sends every id of the command column that has
        // a read request; actions and reads whose answers do not continue the
        // read (status commands among them) must not be there.
        const QList<int> neverRead{451, 466, 331, 401};
        const QList<int> statusIds{2, 14, 15, 209, 210, 225, 249, 252, 253, 275, 294, 295, 307,
                                   321, 324, 327, 334, 347, 348, 352, 353, 354, 357, 359, 360,
                                   377, 382, 387, 395, 398, 413, 416, 419, 420, 423, 444, 448,
                                   457, 500, 515};
        for (const QString &group : groups()) {
            worker->setCurrentFwGroup(group);
            const QList<int> commands = worker->getCommandList();
            QVERIFY2(commands.contains(101) && commands.contains(1), qPrintable(group));
            for (int id : commands) {
                QVERIFY2(!neverRead.contains(id) && !statusIds.contains(id),
                         qPrintable(group + " " + QString::number(id)));
            }
            const QList<int> status = worker->getStatusCommandList();
            QVERIFY2(!status.isEmpty(), qPrintable(group));
            // Together with the check above this keeps the two lists apart: commands holds none of
            // statusIds, and status holds nothing else.
            for (int id : status)
                QVERIFY2(statusIds.contains(id), qPrintable(group + " " + QString::number(id)));
            // Drops the loaded group, so the next one starts from empty lists.
            worker->closeDb();
        }
    }

    void textTablesAreFilled()
    {
        for (const char *lang : {"ru", "en", "es"}) {
            worker->setLang(lang);
            const QMap<int, STATUS_STRUCT> bits = worker->getStatusBits();
            QCOMPARE(bits.size(), 32);
            QVERIFY(!worker->getModemStatus().isEmpty());
            QVERIFY(!worker->getWifiStatus().isEmpty());
            QVERIFY(!worker->getCMEErr("10").isEmpty());
        }
        QVERIFY(!worker->getErrStateName("3").isEmpty());
        QVERIFY(!worker->getProviderList().isEmpty());
        QVERIFY(!worker->getGpsList("Orvik702").isEmpty());
        QVERIFY(!worker->getCanBaseData().isEmpty());
        // 4294967295 is 2^32 - 1, a mask with all 32 bits set, which fits the 32 status bits
        // counted above.
        QCOMPARE(worker->getMainInfo("max_status_mask"), QString("4294967295"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueData)
#include "tst_cataloguedata.moc"
