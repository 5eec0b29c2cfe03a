#include "core/apppaths.h"
#include "core/settings.h"

#include <QFile>
#include <QFont>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // What the file itself holds, without the reader's rule.
    static QVariant rawValue(const QString &address)
    {
        QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
        return settings.value(address);
    }

    static void store(const QString &address, const QString &value)
    {
        QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
        settings.setValue(address, value);
    }

    QTemporaryDir m_home;

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        qputenv("ORVIK7XX_HOME", m_home.path().toUtf8());
        QFile::remove(AppPaths::settingsFile());
    }

    void missingKeyReadsNull()
    {
        QVERIFY(readSetting("Device", "UsbReadTimeout").isNull());
        QVERIFY(!QFile::exists(AppPaths::settingsFile()));
    }

    void writtenValueReadsBack()
    {
        writeSetting("Language", "lang", "es");
        QCOMPARE(readSetting("Language", "lang").toString(), QStringLiteral("es"));
        QVERIFY(AppPaths::settingsFile().startsWith(m_home.path()));
    }

    void everyKeyIsDefinedOnce()
    {
        QSet<QString> seen;
        for (const SettingDefinition &definition : settingDefinitions()) {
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
        QTest::newRow("written default") << "Device" << "UsbReadTimeout" << missing
                                         << QVariant(7000) << "7000";
        QTest::newRow("written text default") << "Pawn" << "CompilerFlags" << missing
                                              << QVariant("-d1 -O3 -v -V") << "-d1 -O3 -v -V";
        QTest::newRow("written bool default") << "Survey" << "Status" << missing
                                              << QVariant(true) << "true";
        QTest::newRow("kept default") << "App" << "HidenLogs" << missing << QVariant(true)
                                      << missing;
        QTest::newRow("kept without default") << "Device" << "VID" << missing << QVariant()
                                              << missing;
        QTest::newRow("stored value") << "Device" << "GetStatusTime" << "2000"
                                      << QVariant(2000) << "2000";
        QTest::newRow("pack size 0 ignored") << "Device" << "UsbMaxPackSize" << "0"
                                             << QVariant(1024) << "0";
        QTest::newRow("pack size 2000 ignored") << "Device" << "UsbMaxPackSize" << "2000"
                                                << QVariant(1024) << "2000";
        QTest::newRow("pack size in range") << "Device" << "RemMaxPackSize" << "512"
                                            << QVariant(512) << "512";
        QTest::newRow("remote pack size out of range") << "Device" << "RemMaxPackSize"
                                                       << "1025" << QVariant(967) << "1025";
        QTest::newRow("not a number reads 0") << "TankCalibration" << "AutoContinuationTime" << "abc"
                                              << QVariant(0) << "abc";
        QTest::newRow("not a number with a range: default") << "Device" << "UsbReadTimeout" << "abc"
                                                            << QVariant(7000) << "abc";
        QTest::newRow("not a bool reads false") << "Survey" << "Status" << "maybe"
                                                << QVariant(false) << "maybe";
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
        if (expected.isNull())
            QVERIFY(value.isNull());
        else
            QCOMPARE(value.toString(), expected.toString());

        const QVariant after = rawValue(address);
        QCOMPARE(after.isValid() ? after.toString() : missing, fileAfter);
    }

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

        QCOMPARE(settingValue("UpdateServer", "Port").toUInt(), port);
        QCOMPARE(settingValue("UpdateServer", "IP").toString(), ip);
        QCOMPARE(rawValue("UpdateServer/IP").toString(), ip);
        QCOMPARE(rawValue("UpdateServer/Port").toUInt(), port);
    }

    void editorFontDefaultIsNotWritten()
    {
        const QFont font = settingValue("Pawn", "EditorFont").value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pointSize(), 11);
        QVERIFY(!QFile::exists(AppPaths::settingsFile()));
    }

    void storedFontReadsBack()
    {
        QFont font(QStringLiteral("DejaVu Sans Mono"), 14);
        writeSetting("Pawn", "EditorFont", font);
        const QFont read = settingValue("Pawn", "EditorFont").value<QFont>();
        QCOMPARE(read.family(), font.family());
        QCOMPARE(read.pointSize(), 14);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
