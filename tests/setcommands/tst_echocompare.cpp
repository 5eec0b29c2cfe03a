#include "commands/echocompare.h"

#include <QtTest>

class TestEchoCompare : public QObject
{
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<bool>("askUser");
        QTest::addColumn<QString>("rows"); // sent/echoed:+ or - per row, joined by " "

        QTest::newRow("exact echo") << "PERIOD 10,20" << "PERIOD=min=10,max=20" << false << "";
        QTest::newRow("letter case ignored") << "SETGPRS0 Internet,u,p" << "SETGPRS0=APN=internet,user=U,pass=P"
                                             << false << "";
        QTest::newRow("more fields after all sent ones") << "MAXACC 1,2" << "OTHER=1,2,3" << false
                                                         << "";
        QTest::newRow("fewer fields, not a part")
            << "RS485 1,9600,0" << "RS485=2" << true << "1/2:- 9600/:- 0/:-";
        QTest::newRow("other keyword, equal fields") << "VOICE 1,2" << "VOLUME=1,2" << true << "1/1:+ 2/2:+";
        QTest::newRow("name with a space: first word only") << "NAME My truck" << "NAME=\"My truck\"" << true
                                                             << "My/My truck:-";
        QTest::newRow("empty name quotes removed") << "NAME \"\"" << "NAME=\"\"" << false << "";
        QTest::newRow("trailing commas ignored") << "LLS485 5," << "LLS485=5" << false << "";
        QTest::newRow("lls dash") << "LLS485 -" << "LLS485=" << false << "";
        QTest::newRow("netlist never questioned") << "NETLIST0 0,1|NETLIST0 1,2" << "garbage=x" << false << "";
        QTest::newRow("wifi compares keywords only") << "WIFISSID1 net,pw" << "WIFISSID1=other" << false << "";
        QTest::newRow("phones without password")
            << "PHONES 1234,+1,+2" << "PHONES=+1,+3" << true << "+1/+1:+ +2/+3:-";
    }

    void decision()
    {
        QFETCH(QString, sent);
        QFETCH(QString, echo);
        QFETCH(bool, askUser);
        QFETCH(QString, rows);

        const EchoComparison result = compareEcho(sent, echo);
        QCOMPARE(result.askUser, askUser);
        if (!askUser)
            return;
        QStringList described;
        for (const EchoComparison::Row &row : result.rows)
            described << row.sent + QLatin1Char('/') + row.echoed + (row.equal ? ":+" : ":-");
        QCOMPARE(described.join(QLatin1Char(' ')), rows);
    }

    void questionNeverShowsThePasswordAndEscapesValues()
    {
        const EchoComparison result = compareEcho(QStringLiteral("PHONES secret99,<b>1</b>"),
                                                  QStringLiteral("PHONES=<i>2</i>"));
        QVERIFY(result.askUser);
        const QString html = mismatchQuestionHtml(result, "<p>S: <strong>", "<table><tbody>", "Go on?");
        QVERIFY(!html.contains(QLatin1String("secret99")));
        QVERIFY(html.contains(QLatin1String("&lt;b&gt;1&lt;/b&gt;")));
        QVERIFY(html.contains(QLatin1String("&lt;i&gt;2&lt;/i&gt;")));
        QVERIFY(html.contains(QLatin1String("color: red;")));
        QVERIFY(html.endsWith(QLatin1String("</tbody></table>\nGo on?")));
    }
};

QTEST_GUILESS_MAIN(TestEchoCompare)
#include "tst_echocompare.moc"
