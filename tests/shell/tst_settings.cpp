/*
 * Checks how settings are read, defaulted, written back, kept in memory and reported when their
 * file fails. Before each case init points an environment variable at a fresh folder, and the
 * settings file is looked up below it. Cases prepare that file directly, go through settingValue,
 * readSetting and writeSetting, and then look at the bytes on disk, the number of times the file
 * was parsed or the problems told to a handler. readSetting gives just what is stored, while
 * settingValue applies the key's rule, which may supply a default and write it to the file.
 */
#include "core/apppaths.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // What the file itself holds, without the reader's rule.
    static QVariant rawValue(const QString &address)
    {
        QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
        // An absent key gives an invalid QVariant, which readerRule tells apart from a stored
        // empty text.
        return settings.value(address);
    }

    // QSettings writes its changes at the latest when it is destroyed, so the value is in the file
    // once this returns.
    static void store(const QString &address, const QString &value)
    {
        QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
        settings.setValue(address, value);
    }

    // Replaces the whole file, as another program would. A failed QVERIFY returns only from this
    // helper: the case is marked as failed, but its caller runs on.
    static void writeRaw(const QByteArray &text)
    {
        QFile file(AppPaths::settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    static QByteArray readRaw()
    {
        QFile file(AppPaths::settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Makes lines such as "key7=value 7". The word "key" stands once in each, so fileParsedOnce
    // can count them in the file's text.
    static QByteArray padding(int keys)
    {
        QByteArray text;
        for (int i = 0; i < keys; ++i)
            text += "key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
        return text;
    }

    // A folder of its own for each test: a file removed and written again
    // at one path within the file system's clock tick, with the same size,
    // could take the inode of the last one and look unchanged.
    std::unique_ptr<QTemporaryDir> m_home;

private slots:
    // QtTest calls this before every case and also before every data row, so rows do not see each
    // other's file.
    void init()
    {
        // The new folder is made before the old one is deleted by the assignment, so the two
        // cannot share a path.
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("ORVIK7XX_HOME", m_home->path().toUtf8());
        QFile::remove(AppPaths::settingsFile());
    }

    void missingKeyReadsNull()
    {
        // This key has a default of 7000, but readSetting neither returns it nor creates the file.
        QVERIFY(readSetting("Device", "UsbReadTimeout").isNull());
        QVERIFY(!QFile::exists(AppPaths::settingsFile()));
    }

    void writtenValueReadsBack()
    {
        writeSetting("Language", "lang", "es");
        QCOMPARE(readSetting("Language", "lang").toString(), QStringLiteral("es"));
        // Makes sure that the case worked in its own folder and not in a real home.
        QVERIFY(AppPaths::settingsFile().startsWith(m_home->path()));
    }

    void everyKeyIsDefinedOnce()
    {
        QSet<QString> seen;
        for (const SettingDefinition &definition : settingDefinitions()) {
            // The same key name may appear in several groups; only group and key together must be
            // unique.
            const QString address = definition.group + '/' + definition.key;
            QVERIFY2(!seen.contains(address), qPrintable(address));
            seen.insert(address);
        }
    }

    // stored: the file's text before the read, "<missing>" for no key.
    // fileAfter: the file's text after the read, "<missing>" for no key.
    void readerRule_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("fileAfter");

        const QString missing = QStringLiteral("<missing>");
        // A missing key with a written default: the caller gets 7000 and the file holds it
        // afterwards.
        QTest::newRow("written default") << "Device" << "UsbReadTimeout" << missing
                                         << QVariant(7000) << "7000";
        QTest::newRow("written text default") << "Pawn" << "CompilerFlags" << missing
                                              << QVariant("-d1 -O3 -v -V") << "-d1 -O3 -v -V";
        QTest::newRow("written bool default") << "Survey" << "Status" << missing
                                              << QVariant(true) << "true";
        // Here the default is returned but the file stays without the key.
        QTest::newRow("kept default") << "App" << "HidenLogs" << missing << QVariant(true)
                                      << missing;
        // With no default to fall back on, the value is null.
        QTest::newRow("kept without default") << "Device" << "VID" << missing << QVariant()
                                              << missing;
        QTest::newRow("stored value") << "Device" << "GetStatusTime" << "2000"
                                      << QVariant(2000) << "2000";
        // A number outside the key's range is passed over for the default, but stays in the file
        // as the user left it. The next row does the same above the range.
        QTest::newRow("pack size 0 ignored") << "Device" << "UsbMaxPackSize" << "0"
                                             << QVariant(1024) << "0";
        QTest::newRow("pack size 2000 ignored") << "Device" << "UsbMaxPackSize" << "2000"
                                                << QVariant(1024) << "2000";
        QTest::newRow("pack size in range") << "Device" << "RemMaxPackSize" << "512"
                                            << QVariant(512) << "512";
        // Just over the upper end, and the default is this key's own, 967 and not 1024.
        QTest::newRow("remote pack size out of range") << "Device" << "RemMaxPackSize"
                                                       << "1025" << QVariant(967) << "1025";
        // Text that is no number reads as 0 for a key without a range; in the next row, where the
        // key has one, the default is taken instead.
        QTest::newRow("not a number reads 0") << "TankCalibration" << "AutoContinuationTime" << "abc"
                                              << QVariant(0) << "abc";
        QTest::newRow("not a number with a range: default") << "Device" << "UsbReadTimeout" << "abc"
                                                            << QVariant(7000) << "abc";
        // The default of this key is true, but it serves only when the key is missing; unreadable
        // text counts as false.
        QTest::newRow("not a bool reads false") << "Survey" << "Status" << "maybe"
                                                << QVariant(false) << "maybe";
        // An empty text that is stored must not be taken for a missing key, so it is neither
        // replaced nor removed.
        QTest::newRow("empty text is a value") << "Proxy" << "Password" << ""
                                               << QVariant(QLatin1String("")) << "";
        QTest::newRow("tank time kept as stored") << "TankCalibration" << "AutoContinuationTime"
                                                  << "45" << QVariant(45) << "45";
    }

    void readerRule()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        QFETCH(QString, fileAfter);

        const QString missing = QStringLiteral("<missing>");
        const QString address = group + '/' + key;
        if (stored != missing)
            store(address, stored);

        const QVariant value = settingValue(group, key);
        // Null is tested on its own, because as strings a null and an empty value would compare
        // equal.
        if (expected.isNull())
            QVERIFY(value.isNull());
        else
            QCOMPARE(value.toString(), expected.toString());

        // Read only after settingValue, which may have written a default, and straight from the
        // file, so that what is seen is not the reader's answer.
        const QVariant after = rawValue(address);
        QCOMPARE(after.isValid() ? after.toString() : missing, fileAfter);
    }

    // A null QString means that the key is not stored at all. When either half of the pair is
    // missing, the other is given up too, so that a stored host is never joined with a default
    // port.
    void serverHostAndPortGoTogether_data()
    {
        QTest::addColumn<QString>("storedIp");
        QTest::addColumn<QString>("storedPort");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<uint>("port");

        QTest::newRow("only port stored") << QString() << "5000" << "127.0.0.1" << 12358u;
        QTest::newRow("only host stored") << "10.0.0.5" << QString() << "127.0.0.1" << 12358u;
        QTest::newRow("neither stored") << QString() << QString() << "127.0.0.1" << 12358u;
        QTest::newRow("both stored") << "10.0.0.5" << "5000" << "10.0.0.5" << 5000u;
    }

    void serverHostAndPortGoTogether()
    {
        QFETCH(QString, storedIp);
        QFETCH(QString, storedPort);
        QFETCH(QString, ip);
        QFETCH(uint, port);

        if (!storedIp.isNull())
            store("UpdateServer/IP", storedIp);
        if (!storedPort.isNull())
            store("UpdateServer/Port", storedPort);

        // Only the port is asked for first, so this one read must already settle both keys.
        QCOMPARE(settingValue("UpdateServer", "Port").toUInt(), port);
        QCOMPARE(settingValue("UpdateServer", "IP").toString(), ip);
        // The file has to hold the full pair as well, with the default written over a lone half.
        QCOMPARE(rawValue("UpdateServer/IP").toString(), ip);
        QCOMPARE(rawValue("UpdateServer/Port").toUInt(), port);
    }

    void editorFontDefaultIsNotWritten()
    {
        const QFont font = settingValue("Pawn", "EditorFont").value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pointSize(), 11);
        // The font came from the default, and reading it must not have created a file.
        QVERIFY(!QFile::exists(AppPaths::settingsFile()));
    }

    // settings.conf is parsed once however often it is used and written;
    // only a change made by someone else has it parsed again.
    void fileParsedOnce()
    {
        writeRaw("[Device]\nGetStatusTime=2000\n[Pad]\n" + padding(2000));
        // The counter runs on through the whole process, so the case compares with its value from
        // here.
        const int before = settingsFileLoads();
        for (int i = 0; i < 500; ++i)
            QCOMPARE(settingValue("Device", "GetStatusTime").toInt(), 2000);
        // The last turn has i = 19, which is odd, so the value left in the file is false.
        for (int i = 0; i < 20; ++i)
            writeSetting("Survey", "Status", i % 2 == 0);
        QCOMPARE(settingValue("Device", "UsbReadTimeout").toInt(), 7000); // a default written back
        // One parse serves the 500 reads, the 20 writes and the default written back; the
        // program's own writes must not look like a change from outside.
        QCOMPARE(settingsFileLoads(), before + 1);

        // What was written is in the file, in its format, the other keys kept.
        const QByteArray written = readRaw();
        QVERIFY(written.contains("[Device]\nGetStatusTime=2000\nUsbReadTimeout=7000\n"));
        QVERIFY(written.contains("[Survey]\nStatus=false\n"));
        // All 2000 padding keys have survived the rewriting.
        QCOMPARE(written.count("key"), 2000);

        // Changed by someone else: parsed once more, and the change is seen.
        writeRaw("[Device]\nGetStatusTime=3000\n");
        QCOMPARE(settingValue("Device", "GetStatusTime").toInt(), 3000);
        QCOMPARE(settingValue("Device", "GetStatusTime").toInt(), 3000);
        // Two reads after the change but only one more parse, so the second came from memory.
        QCOMPARE(settingsFileLoads(), before + 2);
    }

    // Writes in a batch (start-up's defaults) reach the file together at its end.
    void batchWritesTheFileOnce()
    {
        writeRaw("[Device]\nGetStatusTime=2000\n");
        const QByteArray before = readRaw();
        const int loads = settingsFileLoads();
        {
            // Batches nest: the inner one ends without touching the file, and only the end of the
            // outer one writes.
            SettingsWriteBatch outer;
            writeSetting("Survey", "Status", false);
            {
                SettingsWriteBatch inner;
                // A default filled in by reading is held back by the batch just like an explicit
                // write.
                QCOMPARE(settingValue("Device", "UsbReadTimeout").toInt(), 7000);
            }
            // Inside the batch the new values are already visible to readers, although the file
            // still has its old bytes.
            QCOMPARE(readSetting("Survey", "Status").toBool(), false);
            QCOMPARE(readSetting("Device", "UsbReadTimeout").toInt(), 7000);
            QCOMPARE(readRaw(), before);
        }
        const QByteArray after = readRaw();
        QVERIFY(after.contains("[Device]\nGetStatusTime=2000\nUsbReadTimeout=7000\n"));
        QVERIFY(after.contains("[Survey]\nStatus=false\n"));
        QCOMPARE(settingsFileLoads(), loads + 1);
    }

    // A settings file that cannot be read is told once; the program works on
    // the defaults, keeps what it sets in memory and never writes over it.
    void unreadableFileToldOnceAndNeverWritten()
    {
        QVERIFY(QDir().mkpath(AppPaths::settingsFile())); // a folder: no file can be read there
        QList<SettingsProblem> told;
        // The handler keeps a reference to a local list, so it is cleared before the list goes out
        // of scope.
        setSettingsProblemHandler([&told](const SettingsProblem &problem) { told.append(problem); });

        QCOMPARE(settingValue("Device", "UsbReadTimeout").toInt(), 7000);
        QCOMPARE(settingValue("Survey", "Status").toBool(), true);
        writeSetting("Language", "lang", "es");
        QCOMPARE(readSetting("Language", "lang").toString(), QStringLiteral("es"));
        // readSetting gives no defaults of its own, so the 7000 must have been put in memory by
        // settingValue above.
        QCOMPARE(readSetting("Device", "UsbReadTimeout").toInt(), 7000); // its default, in memory

        setSettingsProblemHandler({});
        // Several reads and a write met the same bad file, and together they gave one report.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().kind, SettingsProblem::Kind::Unreadable);
        QCOMPARE(told.first().path, AppPaths::settingsFile());
        QVERIFY(QFileInfo(AppPaths::settingsFile()).isDir());
        // The folder is still there and empty: no settings file replaced it or was put inside.
        QVERIFY(QDir(AppPaths::settingsFile()).isEmpty());
        QVERIFY(QDir().rmdir(AppPaths::settingsFile()));
    }

    // A file far larger than the program writes is not parsed (a 54 MB one
    // once cost 313 MB and 3 s at every start): it is told once, the program
    // works on the defaults and the file is never written over.
    void oversizedFile_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("taken");
        // The limit itself is still taken: 1048576 bytes are parsed, and one byte more is refused.
        QTest::newRow("1 MiB") << 1024 * 1024 << true;
        QTest::newRow("1 MiB and a byte") << 1024 * 1024 + 1 << false;
        QTest::newRow("54 MB") << 54 * 1000 * 1000 << false;
    }

    void oversizedFile()
    {
        QFETCH(int, bytes);
        QFETCH(bool, taken);
        QByteArray text = "[Device]\nUsbReadTimeout=9000\n[Pad]\n";
        // "x=" and the newline make 3 bytes, so the padding brings the file to exactly the size
        // asked for, which is checked below.
        text += "x=" + QByteArray(bytes - text.size() - 3, 'y') + "\n";
        writeRaw(text);
        QCOMPARE(QFileInfo(AppPaths::settingsFile()).size(), qint64(bytes));
        QList<SettingsProblem> told;
        setSettingsProblemHandler([&told](const SettingsProblem &problem) { told.append(problem); });

        // The file says 9000 and the default is 7000, so the result shows whether the file was
        // used.
        QCOMPARE(settingValue("Device", "UsbReadTimeout").toInt(), taken ? 9000 : 7000);
        writeSetting("Language", "lang", "es");
        QCOMPARE(readSetting("Language", "lang").toString(), QStringLiteral("es"));
        QCOMPARE(settingValue("Device", "UsbReadTimeout").toInt(), taken ? 9000 : 7000);
        setSettingsProblemHandler({});

        // A file that was taken is rewritten normally by writeSetting, so its bytes are compared
        // only in the refused case.
        if (taken) {
            QVERIFY(told.isEmpty());
            return;
        }
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().kind, SettingsProblem::Kind::Unreadable);
        QCOMPARE(told.first().reason, QStringLiteral("он больше 1 МБ"));
        // Byte for byte as before, even though a setting was written meanwhile.
        QCOMPARE(readRaw(), text);
    }

    // A file that cannot be written is told once (the first failure, also
    // when it came before anyone listened); the values stay in memory.
    void unwritableFileToldOnce()
    {
        QFile blocker(m_home->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A root below a plain file: nothing can be created there.
        qputenv("ORVIK7XX_HOME", m_home->filePath("blocker/home").toUtf8());
        // These two writes fail while no handler is set; the values must be readable all the same.
        writeSetting("Language", "lang", "es");
        writeSetting("Survey", "Status", false);
        QCOMPARE(readSetting("Language", "lang").toString(), QStringLiteral("es"));

        QList<SettingsProblem> told;
        setSettingsProblemHandler([&told](const SettingsProblem &problem) { told.append(problem); });
        // A third failure, now with a listener. Still only one problem may be told in all.
        writeSetting("Survey", "Status", true);
        setSettingsProblemHandler({});
        qputenv("ORVIK7XX_HOME", m_home->path().toUtf8());

        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().kind, SettingsProblem::Kind::Unwritable);
        QVERIFY(told.first().path.endsWith("blocker/home/settings.conf"));
    }

    void storedFontReadsBack()
    {
        // Family and size both differ from the default, Courier New at 11 points, so falling back
        // to it would not pass.
        QFont font(QStringLiteral("DejaVu Sans Mono"), 14);
        writeSetting("Pawn", "EditorFont", font);
        const QFont read = settingValue("Pawn", "EditorFont").value<QFont>();
        QCOMPARE(read.family(), font.family());
        QCOMPARE(read.pointSize(), 14);
    }
};

// The cases use QFont, which needs a GUI application object, so QTEST_GUILESS_MAIN would not do
// here.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
