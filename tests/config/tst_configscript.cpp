/*
 * Checks which script a configuration document sends to the tracker, under what name, and how it
 * reaches a folder on disk. A document made by withScript goes through toUpload, which gives a
 * script or nothing, and write then stores that script. Nothing can mean either no upload wanted
 * or an error, so the tests read the error text to tell the two apart.
 */
#include "config/configdocument.h"
#include "config/configscript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults describe a script that qualifies, so a test spells out only what it varies. The
// body is stored as given: callers pass Base64 text.
ConfigDocument withScript(const QString &name, const QString &body, const QString &mode = "1",
                          const QString &path = "/flash/a.amx")
{
    ConfigDocument document;
    document.storeGroup("script_autorun", {"mode", mode, "path", path}, true);
    document.storeGroup("script_file", {"name", name, "body", body}, true);
    return document;
}

} // namespace

class TestConfigScript : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");

        QTest::newRow("plain") << "autorun.amx" << "autorun.amx";
        QTest::newRow("climbing out") << "../../settings.conf" << "settings.conf";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        QTest::newRow("windows path") << "C:\\scripts\\run.amx" << "run.amx";
        QTest::newRow("parent only") << "a/.." << "";
        QTest::newRow("folder only") << "scripts/" << "";
        // A control character spoils the whole name; it is not cut out to leave "ab.amx".
        QTest::newRow("control character") << "a\nb.amx" << "";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(ConfigScripts::safeBaseName(name), base);
    }

    void whenAScriptGoesUp()
    {
        QString error;
        QVERIFY(ConfigScripts::toUpload(withScript("a.amx", "AAEC"), &error));
        // Autorun off, no path and an empty body are quiet refusals. One error check after all
        // three is enough, as a message from any would remain.
        QVERIFY(!ConfigScripts::toUpload(withScript("a.amx", "AAEC", "0"), &error));
        QVERIFY(!ConfigScripts::toUpload(withScript("a.amx", "AAEC", "1", ""), &error));
        QVERIFY(!ConfigScripts::toUpload(withScript("a.amx", ""), &error));
        QVERIFY(error.isEmpty());
        QVERIFY(!ConfigScripts::toUpload(withScript("..", "AAEC"), &error));
        QVERIFY(!error.isEmpty());
        error.clear();
        QVERIFY(!ConfigScripts::toUpload(withScript("a.amx", "not*base64"), &error));
        QVERIFY(!error.isEmpty());
    }

    // A script named to climb out lands by its base name in the folder given.
    void landsInThePrivateFolderOnly()
    {
        QTemporaryDir scripts;
        QString error;
        const auto script = ConfigScripts::toUpload(withScript("../../settings.conf", QByteArray("#body").toBase64()),
                                                    &error);
        QVERIFY(script);
        const QString path = ConfigScripts::write(*script, scripts.path(), &error);
        QCOMPARE(path, QDir(scripts.path()).filePath("settings.conf"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("#body"));
        QVERIFY(!QFile::exists(QDir(scripts.path()).filePath("../settings.conf")));

        // A missing folder is not created: the result is an empty path and a message.
        QCOMPARE(ConfigScripts::write(*script, scripts.path() + "/missing/folder", &error), QString());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConfigScript)
#include "tst_configscript.moc"
