#include "commands/secretmask.h"

#include <QtTest>

// Masking the secret values of a set command wherever its echo is shown.
class TestSecretMask : public QObject
{
    Q_OBJECT

private slots:
    void foundBetweenLineAndMaskedLine_data();
    void foundBetweenLineAndMaskedLine();
    void echoMasked_data();
    void echoMasked();
};

void TestSecretMask::foundBetweenLineAndMaskedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("shown");

    QTest::newRow("APN password")
        << "SETGPRS0 internet,gdata,s3cret" << "SETGPRS0 internet,gdata,***"
        << "SETGPRS0=APN=internet,user=gdata,pass=s3cret" << "SETGPRS0=APN=internet,user=gdata,pass=***";
    QTest::newRow("echo in another form keeps the position masked")
        << "SETGPRS0 internet,gdata,s3cret" << "SETGPRS0 internet,gdata,***"
        << "SETGPRS0=internet,gdata,other" << "SETGPRS0=internet,gdata,***";
    QTest::newRow("last value holding commas")
        << "WIFISSID0 Home,pa,ss" << "WIFISSID0 Home,***" << "WIFISSID0=Home,pa,ss" << "WIFISSID0=Home,***";
    QTest::newRow("nothing secret") << "NAME Truck" << "NAME Truck" << "NAME=Truck" << "NAME=Truck";
    QTest::newRow("empty secret") << "SETGPRS0 internet,," << "SETGPRS0 internet,," << "SETGPRS0=internet,,"
                                  << "SETGPRS0=internet,,";
}

void TestSecretMask::foundBetweenLineAndMaskedLine()
{
    QFETCH(QString, line);
    QFETCH(QString, masked);
    QFETCH(QString, echo);
    QFETCH(QString, shown);

    const SecretMask mask = SecretMask::between(line, masked);
    QCOMPARE(mask.text(echo), shown);
    QCOMPARE(mask.text(echo + QStringLiteral("\r\n")), shown + QStringLiteral("\r\n"));
}

void TestSecretMask::echoMasked_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("shown");

    QTest::newRow("password after the keyword") << "4321" << "PHONES=4321,+7900" << "PHONES=***,+7900";
    QTest::newRow("password before numbered entries")
        << "4321" << "PHONES=4321 (0)=+7900 (1)=" << "PHONES=*** (0)=+7900 (1)=";
    QTest::newRow("only whole values") << "0" << "PHONES=0,+7900,10" << "PHONES=***,+7900,10";
    QTest::newRow("value with pattern characters") << "a.b*" << "KEY=a.b*,axb" << "KEY=***,axb";
}

void TestSecretMask::echoMasked()
{
    QFETCH(QString, value);
    QFETCH(QString, echo);
    QFETCH(QString, shown);
    QCOMPARE(SecretMask({}, {value}).text(echo), shown);
}

QTEST_MAIN(TestSecretMask)
#include "tst_secretmask.moc"
