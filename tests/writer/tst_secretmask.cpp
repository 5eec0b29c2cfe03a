/*
 * Feeds SecretMask plain strings and compares the masked text, with no device involved. A mask is
 * either derived from a command line and its masked twin or built from known values, and is then
 * applied to the device's echo. The static readAnswer() and commandLine() have no such mask and go
 * by the command keyword and the position of the field. One test also runs buildSetCommand(), so
 * that a typed line and the writer's log line cannot drift apart.
 */
#include "commands/secretmask.h"
#include "commands/setcommandbuilder.h"

#include <QJsonObject>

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
    void readAnswerMasked_data();
    void readAnswerMasked();
    void typedLineMaskedAsTheWriterMasksIt_data();
    void typedLineMaskedAsTheWriterMasksIt();
    void typedLineMasked_data();
    void typedLineMasked();
};

void TestSecretMask::foundBetweenLineAndMaskedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("shown");

    // The third value differs between the two lines, so it is the secret. The echo writes it as
    // "pass=s3cret", and the field name stays visible.
    QTest::newRow("APN password")
        << "SETGPRS0 internet,gdata,s3cret" << "SETGPRS0 internet,gdata,***"
        << "SETGPRS0=APN=internet,user=gdata,pass=s3cret" << "SETGPRS0=APN=internet,user=gdata,pass=***";
    // The echo holds "other" where the line had "s3cret", so a search for the value finds nothing;
    // the third position is masked all the same.
    QTest::newRow("echo in another form keeps the position masked")
        << "SETGPRS0 internet,gdata,s3cret" << "SETGPRS0 internet,gdata,***"
        << "SETGPRS0=internet,gdata,other" << "SETGPRS0=internet,gdata,***";
    // The masked line ends at its second value, so the secret is everything from there on,
    // "pa,ss", and a single *** replaces both pieces.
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
    // The line end after a secret in last place must survive and not be taken as part of the
    // value.
    QCOMPARE(mask.text(echo + QStringLiteral("\r\n")), shown + QStringLiteral("\r\n"));
}

void TestSecretMask::echoMasked_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("shown");

    QTest::newRow("password after the keyword") << "4321" << "PHONES=4321,+7900" << "PHONES=***,+7900";
    // Here the value ends at a space instead of a comma.
    QTest::newRow("password before numbered entries")
        << "4321" << "PHONES=4321 (0)=+7900 (1)=" << "PHONES=*** (0)=+7900 (1)=";
    // The secret "0" also occurs inside "+7900" and "10"; only the field that equals it is
    // replaced.
    QTest::newRow("only whole values") << "0" << "PHONES=0,+7900,10" << "PHONES=***,+7900,10";
    // Read as a regular expression, "a.b*" would match "axb" too, so the value has to be taken
    // literally.
    QTest::newRow("value with pattern characters") << "a.b*" << "KEY=a.b*,axb" << "KEY=***,axb";
}

void TestSecretMask::echoMasked()
{
    QFETCH(QString, value);
    QFETCH(QString, echo);
    QFETCH(QString, shown);
    QCOMPARE(SecretMask({}, {value}).text(echo), shown);
}

void TestSecretMask::readAnswerMasked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");

    // The whole third field is replaced, "pass=" included, unlike the echo of a mask made by
    // between(), which keeps the name.
    QTest::newRow("APN password, field name and all") << "SETGPRS0=APN=internet,user=gdata,pass=s3cret"
                                                      << "SETGPRS0=APN=internet,user=gdata,***";
    QTest::newRow("second SIM, lower case") << "setgprs1 internet,u,p" << "setgprs1 internet,u,***";
    // Each field from the second on gets its own ***, so "pa,ss" becomes "***,***"; a mask from
    // between() shows one *** for the same password.
    QTest::newRow("Wi-Fi password holding commas") << "WIFISSID2=Home,pa,ss" << "WIFISSID2=Home,***,***";
    // The key itself ends in "=", so only the first "=" separates the keyword from the values. The
    // empty field after the last comma stays empty.
    QTest::newRow("tachograph key before the last comma") << "TACHOCONFIG=1,77,a2V5=,"
                                                           << "TACHOCONFIG=1,77,***,";
    QTest::newRow("positioning token") << "SETPOSITION=1,60,tok3n" << "SETPOSITION=1,60,***";
    // Both "|" and a line end start a new command, each masked by its own keyword, and the
    // separators are kept as they were.
    QTest::newRow("batch parts and lines")
        << "NAME=Truck|SETGPRS0=internet,u,pw\r\nWIFISSID0=net,key\r\n"
        << "NAME=Truck|SETGPRS0=internet,u,***\r\nWIFISSID0=net,***\r\n";
    QTest::newRow("empty secret stays empty") << "SETGPRS0=internet,," << "SETGPRS0=internet,,";
    QTest::newRow("other answers untouched") << "PERIOD=min=10,max=20" << "PERIOD=min=10,max=20";
    // A keyword counts only at the start of a command; here it is part of the NAME value, so the
    // third field "b" stays.
    QTest::newRow("keyword inside a value") << "NAME=SETGPRS0,a,b" << "NAME=SETGPRS0,a,b";
}

void TestSecretMask::readAnswerMasked()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QCOMPARE(SecretMask::readAnswer(answer), shown);
}

// A line typed in the console shows exactly as the writer shows the same line.
void TestSecretMask::typedLineMaskedAsTheWriterMasksIt_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QJsonObject>("values");
    QTest::addColumn<QString>("shown");

    // QJsonObject keeps its keys sorted (apn, pass, user), so the order apn, user, pass in the
    // line comes from the builder, as does the index 1 from the group name.
    QTest::newRow("APN password")
        << "gprs_settings_1" << QJsonObject{{"apn", "internet"}, {"user", "gdata"}, {"pass", "s3cret"}}
        << "SETGPRS1 internet,gdata,***";
    QTest::newRow("Wi-Fi password") << "wifi_sta_2" << QJsonObject{{"ssid", "Home"}, {"pass", "pa55"}}
                                    << "WIFISSID2 Home,***";
    QTest::newRow("tachograph key")
        << "tacho_config" << QJsonObject{{"type", "1"}, {"user_id", "77"}, {"auth_key", "a2V5"}}
        << "TACHOCONFIG 1,77,***,";
    QTest::newRow("positioning token")
        << "pos_service" << QJsonObject{{"mode", "1"}, {"period", "60"}, {"token", "tok3n"}}
        << "SETPOSITION 1,60,***";
}

void TestSecretMask::typedLineMaskedAsTheWriterMasksIt()
{
    QFETCH(QString, group);
    QFETCH(QJsonObject, values);
    QFETCH(QString, shown);

    const SetCommand command = buildSetCommand(group, values, SetCommandContext());
    QCOMPARE(command.status, SetCommand::Status::Ready);
    // Pins the writer's own line to a known text first; without this, the next comparison would
    // also pass if both sides showed the secret.
    QCOMPARE(command.logLine, shown);
    QCOMPARE(SecretMask::commandLine(command.line), command.logLine);
}

void TestSecretMask::typedLineMasked_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("APN password typed in lower case") << "setgprs0 apn,user,pw" << "setgprs0 apn,user,***";
    QTest::newRow("in a batch line") << "NAME Truck|SETGPRS1 apn,u,pw|STATUS"
                                     << "NAME Truck|SETGPRS1 apn,u,***|STATUS";
    QTest::newRow("Wi-Fi password holding commas") << "WIFISSID1 Home,pa,ss" << "WIFISSID1 Home,***,***";
    // With two fields there is no third one to mask, and "user" must not be taken for the
    // password.
    QTest::newRow("without the secret field") << "SETGPRS0 apn,user" << "SETGPRS0 apn,user";
    QTest::newRow("a read of the group") << "SETGPRS0" << "SETGPRS0";
    QTest::newRow("other commands untouched") << "SETSERV host:1,alt:2" << "SETSERV host:1,alt:2";
}

void TestSecretMask::typedLineMasked()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(SecretMask::commandLine(line), shown);
}

QTEST_MAIN(TestSecretMask)
#include "tst_secretmask.moc"
