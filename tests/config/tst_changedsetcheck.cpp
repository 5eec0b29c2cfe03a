/*
 * Runs a set of changed settings through the check that lists what cannot be sent, and through the
 * function that turns that list into text for the user. The set is a JSON object of groups; a
 * context, an optional list of the firmware's commands and an optional field check decide which
 * groups and values are looked at. Most cases flatten the result with a helper into one line, so
 * they pin the order of the problems as well as their content.
 */
#include "commands/changedsetcheck.h"

#include <QJsonDocument>
#include <QtTest>

Q_DECLARE_METATYPE(ChangedSetProblem::Reason)

namespace {

// Gives one "group/field:reason" entry per problem, joined by spaces in the order received, for
// example "period/min:refused". No problems give an empty string, which is what the clean rows
// expect.
QString described(const QList<ChangedSetProblem> &problems)
{
    QStringList out;
    for (const ChangedSetProblem &p : problems) {
        // A reason missing from this map comes out as an empty suffix, so a new enum value needs a
        // line here to be told apart.
        static const QMap<ChangedSetProblem::Reason, QString> reasons = {
            {ChangedSetProblem::Reason::Separator, QStringLiteral(":separator")},
            {ChangedSetProblem::Reason::NoSetCommand, QStringLiteral(":no command")},
            {ChangedSetProblem::Reason::Refused, QStringLiteral(":refused")},
        };
        // The field may be empty, as it is for a group with no command: "zz_new_group/:no
        // command".
        out << p.group + QLatin1Char('/') + p.field + reasons.value(p.reason);
    }
    return out.join(QLatin1Char(' '));
}

// A field check that refuses letters, except in the traffic group.
const FieldCheck noLetters = [](const QString &group, const QString &, const QString &value) {
    // True means the value is accepted. "180" has no letter and passes, "PERI" is refused, and in
    // the traffic group the result is true whatever the value.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    return group == QLatin1String("traffic") || !letters.match(value).hasMatch();
};

} // namespace

class TestChangedSetCheck : public QObject
{
    Q_OBJECT

private slots:
    void problems_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("problems");

        // The comma in the device name is accepted, while the next row refuses one in a host:
        // whether a comma counts as a separator depends on the group.
        QTest::newRow("clean set") << R"({"period":{"min":"20","max":"60"},"device_name":{"name":"a,b"}})" << "";
        QTest::newRow("comma inside a host")
            << R"({"period":{"min":"20","max":"60"},"server_params":{"ip":"gps,x","port":"20100"}})"
            << "server_params/ip:separator";
        // The raw string leaves \r and \n to the JSON parser, which turns them into real control
        // characters. QJsonObject keeps its keys sorted, so sim_mode is reported before traffic
        // although it is written after it.
        QTest::newRow("bar, CR and LF")
            << R"({"gprs_settings_0":{"apn":"a|RELOAD","user":"","pass":""},"traffic":{"record_count":"1\r",
                  "keepalive":"2","max_pack_size":"536"},"sim_mode":{"mode":"1","switch_time":"x\ny"}})"
            << "gprs_settings_0/apn:separator sim_mode/switch_time:separator traffic/record_count:separator";
        // Only the unknown group is reported; a period group that lacks its "max" raises no
        // problem here.
        QTest::newRow("a key without a set command") << R"({"zz_new_group":{"a":"1"},"period":{"min":"1"}})"
                                                     << "zz_new_group/:no command";
        QTest::newRow("identity groups are never written") << R"({"imei":{"param":"1,2"},"script_file":{}})"
                                                           << "";
        // The port "1,2" holds a comma, yet nothing is reported, because the empty host takes the
        // whole group out of the check.
        QTest::newRow("a server without a host is skipped") << R"({"server_params":{"ip":"","port":"1,2"}})"
                                                            << "";
    }

    void problems()
    {
        QFETCH(QString, changed);
        QFETCH(QString, problems);
        const QJsonObject set = QJsonDocument::fromJson(changed.toUtf8()).object();
        // Text that fails to parse would give an empty set, and the rows that expect no problems
        // would then pass without checking anything.
        QVERIFY(!set.isEmpty());
        QCOMPARE(described(checkChangedSet(set, SetCommandContext())), problems);
    }

    // A group the firmware does not take is dropped by the writer before its
    // values matter; the check follows it when it knows the firmware's list.
    void unsupportedGroupsFollowTheFirmware()
    {
        const QJsonObject set{{"maxhdop", QJsonObject{{"param", "1|2"}}}};
        // Leaving the list out means the firmware's commands are unknown, so the group is checked.
        // An empty list means that it takes none, so the group is dropped together with its bar.
        // Naming the group's write command brings the problem back.
        QCOMPARE(checkChangedSet(set, SetCommandContext()).size(), 1);
        QVERIFY(checkChangedSet(set, SetCommandContext(), QList<int>{}).isEmpty());
        QCOMPARE(checkChangedSet(set, SetCommandContext(), QList<int>{int(CMD_MAXHDOP_WRITE)}).size(), 1);
    }

    // Every value of a group that would be sent goes through the field check;
    // a group the writer drops or never sends is not looked at.
    void valuesTheFieldRefuses_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("problems");

        QTest::newRow("text in a period")
            << R"({"period":{"min":"PERI","max":"180"},"traffic":{"record_count":"1","keepalive":"30",
                  "max_pack_size":"1000"}})"
            << "period/min:refused";
        // The order follows the sorted keys: device_name before period, and within period "max"
        // before "min".
        QTest::newRow("two fields of two groups")
            << R"({"period":{"min":"PERI","max":"x"},"device_name":{"name":"PERI"}})"
            << "device_name/name:refused period/max:refused period/min:refused";
        // The value holds both a bar and letters, so both checks could object; one problem per
        // field is expected, and the separator wins.
        QTest::newRow("a separator is named, not checked again")
            << R"({"period":{"min":"PERI|RELOAD","max":"180"}})" << "period/min:separator";
        // The letters would be refused in a group that is sent, so an empty result shows that the
        // field check was not applied to this one.
        QTest::newRow("never written") << R"({"remote_config":{"param":"PERI"}})" << "";
        QTest::newRow("a server without a host is skipped") << R"({"server_params":{"ip":"","port":"PERI"}})"
                                                            << "";
    }

    void valuesTheFieldRefuses()
    {
        QFETCH(QString, changed);
        QFETCH(QString, problems);
        const QJsonObject set = QJsonDocument::fromJson(changed.toUtf8()).object();
        QVERIFY(!set.isEmpty());
        // std::nullopt keeps the firmware's list unknown, so no group is left out on that ground
        // and the result depends on the field check.
        QCOMPARE(described(checkChangedSet(set, SetCommandContext(), std::nullopt, noLetters)), problems);
    }

    void refusedValueOfAGroupTheFirmwareLacks()
    {
        const QJsonObject set{{"maxhdop", QJsonObject{{"param", "PERI"}}}};
        // The same refused value is run twice: with an empty command list the group is dropped
        // before the field check counts, and with its write command listed the refusal is
        // reported.
        QVERIFY(checkChangedSet(set, SetCommandContext(), QList<int>{}, noLetters).isEmpty());
        QCOMPARE(described(checkChangedSet(set, SetCommandContext(), QList<int>{int(CMD_MAXHDOP_WRITE)}, noLetters)),
                 QStringLiteral("maxhdop/param:refused"));
    }

    // The tracker password the phone list's line carries is checked like its
    // values: a comma in it would move every number one place on.
    void passwordOfThePhoneList()
    {
        // The password is not part of this set. It comes from the context, and a problem with it
        // is reported under the field name dev_pass, which the JSON does not contain.
        const QJsonObject set{{"phones", QJsonObject{{"number_0", "+1"}, {"number_1", "+2"}, {"number_2", ""},
                                                     {"number_3", ""}, {"number_4", ""}}}};
        SetCommandContext context;
        context.devPassword = QStringLiteral("p,w");
        QCOMPARE(described(checkChangedSet(set, context)), QStringLiteral("phones/dev_pass:separator"));
        // The set stays the same and only the password loses its comma, so the earlier problem can
        // have come from nowhere else.
        context.devPassword = QStringLiteral("pw");
        QVERIFY(checkChangedSet(set, context).isEmpty());
    }

    // Where the window shows the field, the message names its page and label;
    // elsewhere the setting and the field.
    void messageNamesPageAndLabel()
    {
        // Maps a group and field to a page and a label. A default FieldPlace means that no place
        // is known, and the message then falls back to the raw names, as for zz_new below.
        const FieldPlaces places = [](const QString &group, const QString &field) {
            if (group == QLatin1String("period") && field == QLatin1String("min"))
                return FieldPlace{QStringLiteral("Навигация"), QStringLiteral("Период <мин>")};
            if (group == QLatin1String("phones"))
                return FieldPlace{QStringLiteral("Система"), QStringLiteral("Пароль терминала")};
            return FieldPlace();
        };
        const QString text = changedSetProblemsText({{"period", "min", ChangedSetProblem::Reason::Refused},
                                                     {"phones", "dev_pass", ChangedSetProblem::Reason::Separator},
                                                     {"zz_new", "a", ChangedSetProblem::Reason::Refused}},
                                                    places);
        // The label contains angle brackets and the message is HTML, so they must arrive escaped;
        // otherwise "<мин>" would be read as a tag and vanish from the displayed text.
        QVERIFY2(text.contains(QStringLiteral("страница <strong>Навигация</strong>, поле <strong>Период "
                                              "&lt;мин&gt;</strong>: значение")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("страница <strong>Система</strong>, поле <strong>Пароль "
                                              "терминала</strong>: недопустимый символ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("настройка <strong>zz_new</strong>, поле <strong>a</strong>")),
                 qPrintable(text));
        // Once a page and label are known, the internal names must not appear beside them.
        QVERIFY(!text.contains(QStringLiteral("period")));
        QVERIFY(!text.contains(QStringLiteral("dev_pass")));
    }

    void messageNamesSettingAndField()
    {
        // Without a places function the problems are named by group and field. The names with
        // angle brackets check that both parts are escaped, not just the labels.
        const QString text = changedSetProblemsText({{"server_params", "ip", ChangedSetProblem::Reason::Separator},
                                                     {"<new>", "", ChangedSetProblem::Reason::NoSetCommand},
                                                     {"period", "<min>", ChangedSetProblem::Reason::Refused}});
        QVERIFY(text.contains(QLatin1String("<strong>server_params</strong>")));
        QVERIFY(text.contains(QLatin1String("<strong>ip</strong>")));
        QVERIFY(text.contains(QLatin1String("&lt;new&gt;")));
        QVERIFY(text.contains(QStringLiteral("<strong>period</strong>, поле <strong>&lt;min&gt;</strong>: значение")));
    }
};

// Nothing here creates a widget, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestChangedSetCheck)
#include "tst_changedsetcheck.moc"
