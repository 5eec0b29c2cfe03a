// Secrets sealed under the user's key file, and settings that hold them.

#include "core/apppaths.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// Reads the file's raw bytes, past the settings functions, so that a test sees whether a secret
// lies on disk in clear. A file that can't be opened reads as empty.
QByteArray settingsText()
{
    QFile file(AppPaths::settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with neither a key file nor settings, so its first seal() has to make a new
    // key.
    void init()
    {
        QFile::remove(SecretStore::keyFilePath());
        QFile::remove(AppPaths::settingsFile());
    }

    void sealAndOpen()
    {
        const QString sealed = SecretStore::seal("Пароль&1");
        QVERIFY(sealed.startsWith("sb1:"));
        QVERIFY(!sealed.contains("Пароль"));
        QCOMPARE(SecretStore::open(sealed).value_or("-"), QString("Пароль&1"));
        QVERIFY(SecretStore::seal("x") != SecretStore::seal("x")); // a fresh nonce each time
        // The "-" fallback tells the two results apart: a sealed empty string opens to an empty
        // string, a refusal would give "-".
        QCOMPARE(SecretStore::open(SecretStore::seal("")).value_or("-"), QString());

        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(SecretStore::keyFilePath()).constData(), &info), 0);
        // The mask drops the file type bits of st_mode, leaving the permissions: read and write
        // for the owner, nothing for others.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QVERIFY(SecretStore::keyFilePath().startsWith(qEnvironmentVariable("ORVIK7XX_HOME")));
    }

    void refusesWhatItDidNotSeal_data()
    {
        QTest::addColumn<QString>("text");
        const QString sealed = SecretStore::seal("secret");
        QString changed = sealed;
        // Index 10 lies past the four characters of "sb1:", so the prefix still matches. The
        // choice makes sure the character differs: an 'A' becomes 'B', anything else becomes 'A'.
        changed[10] = changed[10] == 'A' ? 'B' : 'A';
        QTest::newRow("plain text") << "secret";
        QTest::newRow("changed") << changed;
        QTest::newRow("too short") << "sb1:AAAA";
        QTest::newRow("not Base64") << "sb1:***";
    }

    void refusesWhatItDidNotSeal()
    {
        QFETCH(QString, text);
        QVERIFY(!SecretStore::open(text));
    }

    void anotherKeyCannotOpen()
    {
        const QString sealed = SecretStore::seal("secret");
        QFile::remove(SecretStore::keyFilePath());
        // Holds only if open() goes by the key file and not by a key kept in memory from the
        // seal() above.
        QVERIFY(!SecretStore::open(sealed));
    }

    // A key cut short as it is made (the disk full) is not left behind:
    // every later start would refuse it and no secret could be kept again.
    void keyCutShortIsMadeAgainLater()
    {
        {
            FileSizeLimit fullDisk(8);
            QCOMPARE(SecretStore::seal("secret"), QString());
        }
        QVERIFY(!QFile::exists(SecretStore::keyFilePath()));
        const QString sealed = SecretStore::seal("secret");
        QVERIFY(sealed.startsWith("sb1:"));
        QCOMPARE(SecretStore::open(sealed).value_or("-"), QString("secret"));
    }

    void plainSettingIsSealedAtFirstUse()
    {
        // The unqualified writeSetting() and readSetting() work on the stored value as it is;
        // those of SecretStore seal and open it. The first secret read must therefore rewrite the
        // clear text as "sb1:" and still return the same password.
        writeSetting("Hosting", "Password", "typed-in");
        QVERIFY(settingsText().contains("typed-in"));
        QCOMPARE(SecretStore::readSetting("Hosting", "Password"), QString("typed-in"));
        QVERIFY(!settingsText().contains("typed-in"));
        QVERIFY(readSetting("Hosting", "Password").toString().startsWith("sb1:"));
        QCOMPARE(SecretStore::readSetting("Hosting", "Password"), QString("typed-in"));

        SecretStore::writeSetting("Hosting", "Password", "next");
        QVERIFY(!settingsText().contains("next"));
        QCOMPARE(SecretStore::readSetting("Hosting", "Password"), QString("next"));
        // A setting that was not written reads as an empty string.
        QCOMPARE(SecretStore::readSetting("Hosting", "Missing"), QString());
    }
};

QTEST_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
