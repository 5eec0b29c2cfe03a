#include "shell/apppaths.h"
#include "shell/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT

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

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
