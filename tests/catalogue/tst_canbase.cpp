/*
 * Exercises DB_Worker against real SQLite files: listing programs by format, reading one program
 * with its parameters and bits, and choosing between a shipped and a downloaded base. The SQL
 * fixture is built once into the shipped directory, and two environment variables tell the worker
 * where to look. The tests call initExtCanBase() before querying and check the version string it
 * returns. Failure cases expect empty answers plus a log line, which LogCapture collects.
 */
#include "catalogue/db_worker.h"
#include "catalogue_testutil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The CAN program base over tests/fixtures/catalogue/sharedbase.sql.
class TestCanBase : public QObject
{
    Q_OBJECT

private:
    // Both directories last as long as the test object, so files and changes in them carry over
    // from one test to the next unless init() undoes them.
    QTemporaryDir shippedDir;
    QTemporaryDir homeDir;
    std::unique_ptr<DB_Worker> worker;

private slots:
    void initTestCase()
    {
        // QVERIFY returns from the slot on failure, and Qt Test then skips the test functions, so
        // none runs without a fixture base.
        QVERIFY(shippedDir.isValid() && homeDir.isValid());
        QVERIFY(buildDatabase(TEST_FIXTURES_DIR "/catalogue/sharedbase.sql",
                              shippedDir.filePath("sharedbase.db")));
    }

    // Runs before each test function and each data row. Both variables are set again because some
    // tests point the data directory elsewhere, and the home copy is deleted because a leftover
    // one would be picked instead of the shipped base.
    void init()
    {
        qputenv("ORVIK7XX_DATA_DIR", shippedDir.path().toUtf8());
        qputenv("ORVIK7XX_HOME", homeDir.path().toUtf8());
        QFile::remove(homeDir.filePath("sharedbase.db"));
        worker = std::make_unique<DB_Worker>();
    }

    // Qt Test calls this even after a failed check, so the worker is gone before the next init()
    // deletes the home file.
    void cleanup() { worker.reset(); }

    void programsByFormat_data()
    {
        QTest::addColumn<int>("fmtVer");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("format 1") << 1 << QList<int>{} << QStringList{};
        // Program 7 is expected under format 2 and again under format 3, so asking for a higher
        // format still lists programs of a lower one.
        QTest::newRow("format 2") << 2 << QList<int>{7} << QStringList{"Truck A"};
        QTest::newRow("format 3") << 3 << QList<int>{3, 7} << QStringList{"Bus (rev 2)", "Truck A"};
    }

    void programsByFormat()
    {
        QFETCH(int, fmtVer);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, names);

        QCOMPARE(worker->initExtCanBase(), QString("7.1"));
        // QMap iterates in ascending key order, so the expected lists must be sorted by id: for
        // format 3, ids 3 and 7 pair with "Bus (rev 2)" and "Truck A".
        const QMap<int, QString> programs = worker->getExtCanBaseData(fmtVer);
        QCOMPARE(programs.keys(), ids);
        QCOMPARE(programs.values(), names);
    }

    void programWithParametersAndBits()
    {
        worker->initExtCanBase();
        const ExtCanProgramData data = worker->getProgramDataById(7);
        QVERIFY(data.valid);
        QCOMPARE(data.prog, QByteArray::fromHex("0102FF"));
        // Two parameters, although the second has three bits: bits belonging to one parameter must
        // be gathered into one entry, not returned as separate parameters.
        QCOMPARE(data.params.size(), 2);

        const ExtCanParam &mileage = data.params.at(0);
        QCOMPARE(mileage.pIndx, 1);
        QCOMPARE(mileage.pName, QString("Mileage"));
        QCOMPARE(mileage.pDesc, QString("Total mileage"));
        QVERIFY(!mileage.pMode);
        QVERIFY(mileage.bits.isEmpty());

        const ExtCanParam &flags = data.params.at(1);
        QCOMPARE(flags.pIndx, 2);
        QVERIFY(flags.pMode); // from its first row, bit 0
        QCOMPARE(flags.bits.size(), 3);
        QCOMPARE(flags.bits.at(0).pbIndx, 0);
        QCOMPARE(flags.bits.at(0).pbName, QString("Ignition"));
        QVERIFY(flags.bits.at(0).pMode);
        QCOMPARE(flags.bits.at(1).pbDesc, QString("Parking brake"));
        QVERIFY(!flags.bits.at(1).pMode);
        // A bit without a description row has empty texts.
        QCOMPARE(flags.bits.at(2).pbIndx, 2);
        QVERIFY(flags.bits.at(2).pbName.isEmpty());
        QVERIFY(flags.bits.at(2).pbDesc.isEmpty());
    }

    void programEdgeCases()
    {
        worker->initExtCanBase();
        // Id 4 appears in none of the lists expected for formats 1 to 3, yet looking it up by id
        // succeeds. Having no parameters does not make a program invalid.
        const ExtCanProgramData noParams = worker->getProgramDataById(4);
        QVERIFY(noParams.valid);
        QVERIFY(noParams.params.isEmpty());

        // Created after the successful lookup, so the captured text can come only from the request
        // for the unknown id 99.
        LogCapture log;
        QVERIFY(!worker->getProgramDataById(99).valid);
        QVERIFY(log.contains("Error fetching program binary:"));
    }

    void closedBaseAnswersEmpty()
    {
        QCOMPARE(worker->initExtCanBase(), QString("7.1"));
        worker->deinitExtCanBase();
        LogCapture log;
        QVERIFY(!worker->getProgramDataById(7).valid);
        QVERIFY(worker->getExtCanBaseData(3).isEmpty());
        QVERIFY(log.contains("Error: canBaseDB is not open!"));
        // Opening again works on the same connection name.
        QCOMPARE(worker->initExtCanBase(), QString("7.1"));
        // The one entry is program 7, which shows that the reopened base answers queries and not
        // just the version request.
        QCOMPARE(worker->getExtCanBaseData(2).size(), 1);
    }

    void missingBaseGivesEmptyVersion()
    {
        QTemporaryDir empty;
        // The worker already exists when the variable changes, so this passes only if the path is
        // worked out when the base is opened, not when the worker is constructed.
        qputenv("ORVIK7XX_DATA_DIR", empty.path().toUtf8());
        LogCapture log;
        QCOMPARE(worker->initExtCanBase(), QString());
        QVERIFY(log.contains("Error: DB file not found at"));
        QVERIFY(worker->getExtCanBaseData(3).isEmpty());
        QVERIFY(!worker->getProgramDataById(7).valid);
        // SQLite by default creates a file when asked to open a path that does not exist. These
        // two checks make sure a failed start leaves no empty base behind, which a later start
        // could take for a real one.
        QVERIFY(!QFile::exists(empty.filePath("sharedbase.db")));
        QVERIFY(!QFile::exists(homeDir.filePath("sharedbase.db")));
    }

    void notABaseGivesEmptyVersion()
    {
        QFile file(homeDir.filePath("sharedbase.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database");
        // Closing flushes the bytes to disk before the worker opens the same path.
        file.close();
        LogCapture log;
        QCOMPARE(worker->initExtCanBase(), QString());
        // SQLite does not read the file's header on opening, so the bad content shows up at the
        // first query and the expected message is a query error.
        QVERIFY(log.contains("CAN DB query error:"));
        QVERIFY(worker->getExtCanBaseData(3).isEmpty());
    }

    void downloadedBaseWins()
    {
        // Before anything is downloaded, the path falls back to the shipped base.
        QCOMPARE(DB_Worker::canBaseDbPath(), shippedDir.filePath("sharedbase.db"));
        QTemporaryDir source;
        const QString sql = source.filePath("newer.sql");
        QFile file(sql);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("CREATE TABLE MainInfo(db_ver TEXT); INSERT INTO MainInfo VALUES('8.0');"
                   "CREATE TABLE Progs(ID INTEGER, name TEXT, rev INTEGER, fmtVer INTEGER,"
                   " prog BLOB);");
        file.close();
        QVERIFY(buildDatabase(sql, DB_Worker::canBaseDownloadPath()));
        QCOMPARE(DB_Worker::canBaseDbPath(), homeDir.filePath("sharedbase.db"));
        // The shipped base reports 7.1, so 8.0 proves that the home copy was opened, not merely
        // that its path was returned.
        QCOMPARE(worker->initExtCanBase(), QString("8.0"));
    }

    void developmentBase()
    {
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        QVERIFY(!worker->initExtCanBase().isEmpty());
        const QMap<int, QString> formatOne = worker->getExtCanBaseData(1);
        const QMap<int, QString> formatTwo = worker->getExtCanBaseData(2);
        QVERIFY(!formatOne.isEmpty());
        // Strictly more programs for format 2 than for format 1, in keeping with higher formats
        // including the lower ones.
        QVERIFY(formatTwo.size() > formatOne.size());
        for (int id : formatTwo.keys()) {
            const ExtCanProgramData data = worker->getProgramDataById(id);
            QVERIFY(data.valid);
            QVERIFY(!data.prog.isEmpty());
            QVERIFY(!data.params.isEmpty());
        }
    }
};

// Runs the tests without a GUI application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCanBase)
#include "tst_canbase.moc"
