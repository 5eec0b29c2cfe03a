#include "commands/changedsetcheck.h"

#include <QJsonDocument>
#include <QtTest>

Q_DECLARE_METATYPE(ChangedSetProblem::Reason)

namespace {

QString described(const QList<ChangedSetProblem> &problems)
{
    QStringList out;
    for (const ChangedSetProblem &p : problems) {
        out << p.group + QLatin1Char('/') + p.field
                + (p.reason == ChangedSetProblem::Reason::Separator ? QStringLiteral(":separator")
                                                                     : QStringLiteral(":no command"));
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestChangedSetCheck : public QObject
{
    Q_OBJECT

private slots:
    void problems_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("problems");

        QTest::newRow("clean set") << R"({"period":{"min":"20","max":"60"},"device_name":{"name":"a,b"}})" << "";
        QTest::newRow("comma inside a host")
            << R"({"period":{"min":"20","max":"60"},"server_params":{"ip":"gps,x","port":"20100"}})"
            << "server_params/ip:separator";
        QTest::newRow("bar, CR and LF")
            << R"({"gprs_settings_0":{"apn":"a|RELOAD","user":"","pass":""},"traffic":{"record_count":"1\r",
                  "keepalive":"2","max_pack_size":"536"},"sim_mode":{"mode":"1","switch_time":"x\ny"}})"
            << "gprs_settings_0/apn:separator sim_mode/switch_time:separator traffic/record_count:separator";
        QTest::newRow("a key without a set command") << R"({"zz_new_group":{"a":"1"},"period":{"min":"1"}})"
                                                     << "zz_new_group/:no command";
        QTest::newRow("identity groups are never written") << R"({"imei":{"param":"1,2"},"script_file":{}})"
                                                           << "";
        QTest::newRow("a server without a host is skipped") << R"({"server_params":{"ip":"","port":"1,2"}})"
                                                            << "";
    }

    void problems()
    {
        QFETCH(QString, changed);
        QFETCH(QString, problems);
        const QJsonObject set = QJsonDocument::fromJson(changed.toUtf8()).object();
        QVERIFY(!set.isEmpty());
        QCOMPARE(described(checkChangedSet(set, SetCommandContext())), problems);
    }

    // A group the firmware does not take is dropped by the writer before its
    // values matter; the check follows it when it knows the firmware's list.
    void unsupportedGroupsFollowTheFirmware()
    {
        const QJsonObject set{{"maxhdop", QJsonObject{{"param", "1|2"}}}};
        QCOMPARE(checkChangedSet(set, SetCommandContext()).size(), 1);
        QVERIFY(checkChangedSet(set, SetCommandContext(), QList<int>{}).isEmpty());
        QCOMPARE(checkChangedSet(set, SetCommandContext(), QList<int>{int(CMD_MAXHDOP_WRITE)}).size(), 1);
    }

    void messageNamesSettingAndField()
    {
        const QString text = changedSetProblemsText({{"server_params", "ip", ChangedSetProblem::Reason::Separator},
                                                     {"<new>", "", ChangedSetProblem::Reason::NoSetCommand}});
        QVERIFY(text.contains(QLatin1String("<strong>server_params</strong>")));
        QVERIFY(text.contains(QLatin1String("<strong>ip</strong>")));
        QVERIFY(text.contains(QLatin1String("&lt;new&gt;")));
    }
};

QTEST_GUILESS_MAIN(TestChangedSetCheck)
#include "tst_changedsetcheck.moc"
