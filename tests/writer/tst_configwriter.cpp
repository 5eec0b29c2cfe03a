/*
 * Starts configuration writes on a device link joined to a simulated tracker, then compares the
 * exact lines sent, the groups left in the caller's JSON object, the device states and the
 * questions raised. A typical test builds a WriterRig, sets the supported command ids and scripted
 * echoes, attaches a QuestionScript with prepared answers, and calls writeConfiguration(). Where
 * answers are needed the write goes on in the event loop, so the test waits for RELOAD or
 * DEV_WRITE_ERROR before comparing. The JSON object is passed by pointer and shrinks as the write
 * advances, so it must outlive the write, and its remaining keys show how far the write got.
 */
#include "writerrig.h"
#include "questionscript.h"

#include <QtTest>

// The configuration writer against the simulated tracker: the order of the
// groups, the echo check and its question, the end with "RELOAD", the ways a
// write stops, and what the log shows of secret values.
class TestConfigWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The fixed waits further down
    // depend on the value: a wait meant to outlast a time-out, such as the 150 ms one, must grow
    // with it.
    void init() { ReadRig::useShortTimeouts(60); }
    // Called after each function or row, also a failed one, so settings saved by one test cannot
    // reach the next.
    void cleanup() { QFile::remove(AppPaths::settingsFile()); }

    void groupsGoOutInKeyOrderThenReload();
    void unsupportedGroupsStillEndWithReload();
    void echoCheck_data();
    void echoCheck();
    void noStopsTheWriteAndKeepsTheRest();
    void lastQuestionComesBeforeReload();
    void writeStops_data();
    void writeStops();
    void lineThatCannotBeSentIsKept();
    void questionIgnoresLinesArrivingMeanwhile();
    void continueAfterSilenceComparesNothing();
    void phoneListEchoedAsATrackerDoes();
    void secretsNeverShown_data();
    void secretsNeverShown();
};

namespace {

// The groups are listed out of order on purpose. QJsonObject sorts its keys by character code,
// which gives can, can1, canFilterMask, can_base: "1" sorts before "F", and "F" before "_".
const char *canGroups = R"({
    "can_base": {"can_id": "12"},
    "can1": {"can1_mode": "0", "can1_speed": "500", "can1_activ": "1"},
    "can": {"can_mode": "1", "can_speed": "250", "can_activ": "0"},
    "canFilterMask": {"enabled": "1", "mask": "FF"}
})";

// One write command for each of the four groups above. A group whose command is not in the
// supported list is skipped, as the next test but one step shows.
const QList<int> canWriteIds{CMD_CANMODE_WRITE, CMD_CANMODE1_WRITE, CMD_SETCAN_WRITE, CMD_BASECONFIG_WRITE};

} // namespace

void TestConfigWriter::groupsGoOutInKeyOrderThenReload()
{
    WriterRig rig;
    rig.supports(canWriteIds);
    QuestionScript prompts(rig.link);
    QJsonObject changed = WriterRig::groups(canGroups);

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.reloaded());

    // The lines follow the sorted keys, but the fields inside a line follow the command: can_mode,
    // can_speed, can_activ become 1,250,0, although can_activ sorts first by name.
    QCOMPARE(rig.wire(), (QStringList{"CANMODE 1,250,0", "CANMODE1 0,500,1", "SETCAN 1,FF", "BASECONFIG 12",
                                      "RELOAD"}));
    QVERIFY(changed.isEmpty());
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(rig.states.first(), DEV_WRITE_CONFIG);
    QVERIFY(!rig.states.contains(DEV_WRITE_ERROR));
    QVERIFY(!rig.link.isWriteMode());
    // RELOAD is still the pending command here, while write mode is already off.
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_RELOAD_EXEC));
}

void TestConfigWriter::unsupportedGroupsStillEndWithReload()
{
    WriterRig rig;
    rig.supports({});
    // The spies must exist before the write starts, because the progress signals are emitted
    // during the call itself.
    QSignalSpy maximum(&rig.link, &DeviceInterface::setProgress);
    QSignalSpy progress(&rig.link, &DeviceInterface::setProgressValue);
    QJsonObject changed = WriterRig::groups(canGroups);

    rig.link.writeConfiguration(&changed);

    // There is no waiting here: with no group line to be answered, the write reaches RELOAD before
    // writeConfiguration() returns.
    QCOMPARE(rig.wire(), QStringList{"RELOAD"});
    QVERIFY(changed.isEmpty());
    QCOMPARE(maximum.count(), 1);
    // Skipped groups still count as progress. Four groups give a maximum of 4 and the values 1 to
    // 4, and the closing 0 resets the display.
    QCOMPARE(maximum.at(0).at(0).toInt(), 4);
    QList<int> values;
    for (const QList<QVariant> &call : progress)
        values << call.at(0).toInt();
    QCOMPARE(values, (QList<int>{1, 2, 3, 4, 0}));
}

void TestConfigWriter::echoCheck_data()
{
    // The asked column tells whether a question is expected, answer is the button then pressed,
    // and reloaded tells whether the write reaches its end. The answer is 0 in rows where nothing
    // is asked.
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reloaded");

    const QString simMode = R"({"sim_mode": {"mode": "1", "switch_time": "30"}})";
    QTest::newRow("letter case only") << R"({"device_name": {"name": "Truck"}})" << "NAME Truck" << "NAME=TRUCK"
                                      << false << 0 << true;
    // The extra 5 in the echo is ignored, since both values that were sent come back unchanged.
    QTest::newRow("more fields than sent") << simMode << "SIMMODE 1,30" << "SIMMODE=1,30,5" << false << 0 << true;
    // Here 1 comes back as 2 and 30 does not come back at all, so the user is asked. This row and
    // the next differ only in the button, which decides between stopping and going on to RELOAD.
    QTest::newRow("fewer fields, No") << simMode << "SIMMODE 1,30" << "SIMMODE=2" << true << int(Prompt::No)
                                      << false;
    QTest::newRow("fewer fields, Yes") << simMode << "SIMMODE 1,30" << "SIMMODE=2" << true
                                       << int(Prompt::Yes) << true;
    QTest::newRow("network list without entries is not sent")
        << R"({"net_list_0": {}, "sim_mode": {"mode": "1", "switch_time": "30"}})" << "SIMMODE 1,30"
        << "SIMMODE=1,30" << false << 0 << true;
    // A single address gives the line "1,", whose last field is empty. An echo of "1" must count
    // as equal, or this group would raise a question although nothing was lost.
    QTest::newRow("trailing comma of the line") << R"({"lls_adreses": {"lls_adr0": "1"}})" << "LLS485 1,"
                                                << "LLS485=1" << false << 0 << true;
}

void TestConfigWriter::echoCheck()
{
    QFETCH(QString, groups);
    QFETCH(QString, line);
    QFETCH(QString, echo);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(bool, reloaded);

    WriterRig rig;
    // The network list is declared supported so that its row proves the empty group is skipped for
    // having no entries, not for lack of support. The other groups used here go out without being
    // listed.
    rig.supports({CMD_NETLIST0_WRITE});
    rig.tracker.setAnswer(line, echo);
    QuestionScript prompts(rig.link, {Prompt::Button(answer)});
    QJsonObject changed = WriterRig::groups(groups.toUtf8().constData());

    rig.link.writeConfiguration(&changed);
    // Both outcomes are reached through the event loop, so each row waits for the one it expects.
    if (reloaded)
        QTRY_VERIFY(rig.reloaded());
    else
        QTRY_VERIFY(rig.states.contains(DEV_WRITE_ERROR));

    QCOMPARE(prompts.asked.size(), asked ? 1 : 0);
    QCOMPARE(rig.wire().first(), line);
    if (asked) {
        const Prompt::Request &question = prompts.asked.first();
        QCOMPARE(int(question.kind), int(Prompt::Kind::Critical));
        QCOMPARE(question.title, QStringLiteral("Ошибка записи конфигурации"));
        QCOMPARE(question.buttons, Prompt::Yes | Prompt::No);
        QVERIFY(question.text.startsWith(QStringLiteral("<p>Настройка: <strong>SIMMODE</strong></p>")));
        // The red cell holds 30, the value that was sent but is absent from the echo "2".
        QVERIFY(question.text.contains(QStringLiteral("color: red;\">30</td>")));
        QVERIFY(question.text.endsWith(QStringLiteral("Продолжить запись конфигурации?")));
    }
    if (!reloaded) {
        // After No the line already sent is the only one on the wire: no RELOAD follows and no
        // command stays pending.
        QCOMPARE(rig.wire(), QStringList{line});
        QCOMPARE(int(rig.link.pendingCommand()), int(CMD_NONE));
    }
}

void TestConfigWriter::noStopsTheWriteAndKeepsTheRest()
{
    WriterRig rig;
    rig.supports({});
    rig.tracker.setAnswer(QStringLiteral("NAME Truck"), QStringLiteral("NAME=Bus"));
    QuestionScript prompts(rig.link, {Prompt::No});
    QJsonObject changed = WriterRig::groups(R"({
        "device_name": {"name": "Truck"},
        "period": {"min": "10", "max": "60"},
        "sim_mode": {"mode": "1", "switch_time": "30"}
    })");

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.states.contains(DEV_WRITE_ERROR));
    QTest::qWait(150); // nothing more goes out, not even after a time-out

    QCOMPARE(rig.wire(), QStringList{"NAME Truck"});
    // device_name is gone although its echo was wrong, because its line did go out. The two groups
    // not yet sent stay in the object, so they are not lost.
    QCOMPARE(changed.keys(), (QStringList{"period", "sim_mode"}));
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(!rig.link.isWriteMode());

    // A late answer of the stopped write resumes nothing, not even while
    // another exchange has switched write mode on.
    rig.link.nextProcessParam();
    // With write mode on again, the next step must find no stopped write to continue. It sends
    // nothing, leaves the remaining groups alone, reports DEV_READY and switches write mode off.
    rig.link.setWriteMode(true);
    rig.link.nextProcessParam();
    QCOMPARE(rig.wire().size(), 1);
    QCOMPARE(changed.keys(), (QStringList{"period", "sim_mode"}));
    QCOMPARE(rig.states.last(), DEV_READY);
    QVERIFY(!rig.link.isWriteMode());
}

void TestConfigWriter::lastQuestionComesBeforeReload()
{
    WriterRig rig;
    rig.supports({});
    rig.tracker.setAnswer(QStringLiteral("PERIOD 10,60"), QStringLiteral("PERIOD=min=5"));
    QStringList wireAtQuestion;
    QuestionScript prompts(rig.link, {Prompt::Yes});
    // The wire is copied while the question is open. The final list alone could not show whether
    // RELOAD went out before or after the answer.
    prompts.whileOpen = [&](const LinkQuestion &) { wireAtQuestion = rig.wire(); };
    QJsonObject changed = WriterRig::groups(R"({"device_name": {"name": "Truck"},
                                                "period": {"min": "10", "max": "60"}})");

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.reloaded());

    QCOMPARE(wireAtQuestion, (QStringList{"NAME Truck", "PERIOD 10,60"}));
    QCOMPARE(rig.wire(), (QStringList{"NAME Truck", "PERIOD 10,60", "RELOAD"}));
}

void TestConfigWriter::writeStops_data()
{
    // The wire column holds the lines expected before the stop, left the keys that must remain,
    // and told a piece of the message that names the offending group or field.
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QList<int>>("supported");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("told");

    const QString period = R"("period": {"min": "10", "max": "60"})";
    QTest::newRow("value with a second command")
        << "{\"device_name\": {\"name\": \"x|ERASE\"}, " + period + "}" << QList<int>{} << QStringList{}
        << QStringList{"device_name", "period"} << "<strong>name</strong>";
    // Sent as it stands, this group would read 1,2,30: three fields instead of two, with 2 in the
    // place of the switch time.
    QTest::newRow("comma inside one field")
        << "{\"sim_mode\": {\"mode\": \"1,2\", \"switch_time\": \"30\"}}" << QList<int>{} << QStringList{}
        << QStringList{"sim_mode"} << "<strong>mode</strong>";
    // The whole set is checked first: a later group stops the write before
    // the earlier ones go out, so the tracker is never half written.
    QTest::newRow("a later group, nothing sent")
        << R"({"can": {"can_mode": "1", "can_speed": "250", "can_activ": "0"},
               "device_name": {"name": "a\r\nERASE"}})"
        << QList<int>{CMD_CANMODE_WRITE} << QStringList{} << QStringList{"can", "device_name"}
        << "<strong>device_name</strong>";
    // No control character goes on the wire, and no group name makes its
    // line another command than the group's own.
    QTest::newRow("a NUL in a value")
        << "{\"device_name\": {\"name\": \"Tr\\u0000uck\"}, " + period + "}" << QList<int>{} << QStringList{}
        << QStringList{"device_name", "period"} << "<strong>name</strong>";
    // The doubled backslash leaves the escape to the JSON parser, so the value really holds the
    // character 0x10 after the 1.
    QTest::newRow("a control character in a field")
        << "{\"period\": {\"min\": \"1\\u0010\", \"max\": \"60\"}}" << QList<int>{} << QStringList{}
        << QStringList{"period"} << "<strong>min</strong>";
    // DEL is 0x7F, outside the range below 0x20, so a check of the low control characters alone
    // would let it through.
    QTest::newRow("DEL in a value")
        << "{\"device_name\": {\"name\": \"x\\u007f\"}}" << QList<int>{} << QStringList{}
        << QStringList{"device_name"} << "<strong>name</strong>";
    // CMD_SETLIM_WRITE is supported here so that the group is refused for its name and not merely
    // skipped as unsupported.
    QTest::newRow("a group name carrying another command")
        << "{\"input_limits_0|RESET\": {\"log0\": \"1\", \"log1\": \"2\"}, " + period + "}"
        << QList<int>{CMD_SETLIM_WRITE} << QStringList{} << QStringList{"input_limits_0|RESET", "period"}
        << "<strong>input_limits_0|RESET</strong>";
    // A key with no command is an error that stops the whole write, unlike a known group the
    // tracker does not support, which is dropped quietly.
    QTest::newRow("key without a set command")
        << "{\"mystery_output\": {\"param\": \"1\"}, " + period + "}" << QList<int>{} << QStringList{}
        << QStringList{"mystery_output", "period"} << "<strong>mystery_output</strong>";
}

void TestConfigWriter::writeStops()
{
    QFETCH(QString, groups);
    QFETCH(QList<int>, supported);
    QFETCH(QStringList, wire);
    QFETCH(QStringList, left);
    QFETCH(QString, told);

    WriterRig rig;
    rig.supports(supported);
    QuestionScript prompts(rig.link);
    // A reference, not a copy, so it also sees the requests added after this point.
    const QList<Prompt::Request> &asked = prompts.asked;
    QJsonObject changed = WriterRig::groups(groups.toUtf8().constData());

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.states.contains(DEV_WRITE_ERROR));
    rig.link.nextProcessParam(); // a line arriving while the message is shown
    // Leaves time for a second message or a stray line to turn up before the counts are compared.
    QTest::qWait(100);

    QCOMPARE(rig.wire(), wire);
    QCOMPARE(changed.keys(), left);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Ошибка записи конфигурации"));
    QVERIFY2(asked.first().text.contains(told), qPrintable(asked.first().text));
    QVERIFY(!rig.link.isWriteMode());
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_NONE));
}

void TestConfigWriter::lineThatCannotBeSentIsKept()
{
    WriterRig rig;
    rig.supports({});
    rig.tracker.setAnswer(QStringLiteral("NAME Truck"), QStringLiteral("NAME=Bus"));
    // The link is lost while the user is asked about the first echo.
    QuestionScript prompts(rig.link, {Prompt::Yes});
    // The failure begins only after NAME has gone out. The answer Yes then continues the write,
    // and PERIOD is the first line that cannot be sent.
    prompts.whileOpen = [&](const LinkQuestion &) { rig.usb->writesFail = true; };
    QJsonObject changed = WriterRig::groups(R"({"device_name": {"name": "Truck"},
                                                "period": {"min": "10", "max": "60"}})");

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.states.contains(DEV_WRITE_ERROR));

    // A group leaves the object only when its line was sent, so period is still there for another
    // attempt.
    QCOMPARE(changed.keys(), QStringList{"period"});
    QVERIFY(!rig.link.isWriteMode());
    QCOMPARE(int(rig.link.pendingCommand()), int(CMD_NONE));
    QVERIFY(!rig.tracker.received.contains(QStringLiteral("RELOAD")));
}

void TestConfigWriter::questionIgnoresLinesArrivingMeanwhile()
{
    WriterRig rig;
    rig.supports({});
    rig.tracker.setAnswer(QStringLiteral("NAME Truck"), QStringLiteral("NAME=Bus"));
    // Starts at -1 so that the later comparison with 0 also proves that the code run during the
    // question was reached.
    int sentDuringQuestion = -1;
    QuestionScript prompts(rig.link, {Prompt::Yes});
    prompts.whileOpen = [&](const LinkQuestion &) {
        const int before = rig.wire().size();
        // A line arrives while the user is asked, and a step is asked for.
        rig.usb->inject("NAME=Bus\r\n");
        rig.link.nextProcessParam();
        // Delivers the injected line now, while the question is still open, rather than after it
        // has closed.
        QCoreApplication::processEvents();
        sentDuringQuestion = rig.wire().size() - before;
    };
    QJsonObject changed = WriterRig::groups(R"({"device_name": {"name": "Truck"},
                                                "period": {"min": "10", "max": "60"}})");

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.reloaded());
    QTest::qWait(50);

    // The injected line carries the same wrong name. Had it been taken as a new echo, a second
    // question would have followed.
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(sentDuringQuestion, 0);
    QCOMPARE(rig.wire(), (QStringList{"NAME Truck", "PERIOD 10,60", "RELOAD"}));
}

void TestConfigWriter::continueAfterSilenceComparesNothing()
{
    WriterRig rig;
    rig.supports({});
    rig.tracker.setAnswer(QStringLiteral("NAME Truck"), QString()); // never answered
    QuestionScript prompts(rig.link, {Prompt::Yes});
    QJsonObject changed = WriterRig::groups(R"({"device_name": {"name": "Truck"},
                                                "period": {"min": "10", "max": "60"}})");

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY_WITH_TIMEOUT(rig.reloaded(), 3000);

    // The silence is asked about once; the unanswered line is not compared
    // with an echo that belongs to another line.
    QCOMPARE(prompts.asked.size(), 1);
    // Silence has its own title, different from the one used when an echo does not match.
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка обмена"));
    // NAME goes out three times, the first try and two repeats, before the user is asked. Yes then
    // moves on to PERIOD instead of trying NAME again.
    QCOMPARE(rig.wire(), (QStringList{"NAME Truck", "NAME Truck", "NAME Truck", "PERIOD 10,60", "RELOAD"}));
}

// The simulated tracker's own echo of the phone list (no fixture answer): the
// numbers alone, so the write goes through without a question, and a later
// read gives the same list.
void TestConfigWriter::phoneListEchoedAsATrackerDoes()
{
    WriterRig rig;
    rig.tracker.password = QStringLiteral("4321");
    // The link and the tracker must hold the same password, since the new protocol puts it first
    // in the phone line.
    rig.link.setDevPassword(rig.tracker.password);
    rig.link.setNewProtocol(true);
    rig.supports({CMD_PHONES_WRITE});
    QuestionScript prompts(rig.link);
    QJsonObject changed = WriterRig::groups(R"({
        "phones": {"number_0": "+79001112233", "number_1": "", "number_2": "+79004445566", "number_3": "",
                   "number_4": ""}
    })");

    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY(rig.reloaded());

    // Empty numbers keep their places: five entries give four commas after the password field, so
    // number_2 stays third and the two empty ones at the end leave ",,".
    QCOMPARE(rig.wire().first(), QStringLiteral("PHONES 4321,+79001112233,,+79004445566,,"));
    QVERIFY(prompts.asked.isEmpty());
    QVERIFY(!rig.states.contains(DEV_WRITE_ERROR));
    // Asks the tracker directly, past the link. The stored list matches what was sent, without the
    // password in front.
    QCOMPARE(rig.tracker.respond(QStringLiteral("PHONES")), QStringLiteral("PHONES=+79001112233,,+79004445566,,"));
}

void TestConfigWriter::secretsNeverShown_data()
{
    // The protocol decides the form of the phone line, and only one of the forms carries the
    // password, so masking is checked for both.
    QTest::addColumn<bool>("newProtocol");
    QTest::newRow("phone list with the password first") << true;
    QTest::newRow("phone list with numbered entries") << false;
}

void TestConfigWriter::secretsNeverShown()
{
    QFETCH(bool, newProtocol);
    // The device password, the PIN, and one secret for each of the access point, Wi-Fi, tachograph
    // and position service groups below.
    const QStringList secrets{"4321", "8642", "apnSecret9", "wifiSecret7", "tachoSecret5", "tokenSecret3"};

    LogCapture log;
    WriterRig rig;
    QStringList terminal;
    QObject::connect(&rig.link, &DeviceInterface::printToTerminal,
                     [&terminal](const QString &html) { terminal << html; });
    rig.link.setDevPassword(QStringLiteral("4321"));
    rig.link.setNewProtocol(newProtocol);
    rig.supports({CMD_SETPOSITION_WRITE, CMD_TACHOCONFIG_WRITE, CMD_WIFISSID_WRITE});
    // The tachograph echo differs from the line, so the question is asked too.
    rig.tracker.setAnswer(QStringLiteral("TACHOCONFIG 1,2,tachoSecret5,"),
                          QStringLiteral("TACHOCONFIG=1,3,tachoSecret5"));
    rig.tracker.setAnswer(QStringLiteral("SETGPRS0 internet,gdata,apnSecret9"),
                          QStringLiteral("SETGPRS0=APN=internet,user=gdata,pass=apnSecret9"));
    QuestionScript prompts(rig.link);
    // Enough prepared answers that a question does not stop the write before all the secrets have
    // been sent.
    for (int i = 0; i < 8; ++i)
        prompts.answers << Prompt::Yes;

    rig.link.setPin(QStringLiteral("8642"), 1);
    // The PIN is an exchange of its own and must be finished before the configuration write
    // starts.
    QTRY_VERIFY(rig.states.contains(DEV_PIN_SET_OK));

    QJsonObject changed = WriterRig::groups(R"({
        "gprs_settings_0": {"apn": "internet", "user": "gdata", "pass": "apnSecret9"},
        "phones": {"number_0": "+79001112233", "number_1": "", "number_2": "", "number_3": "", "number_4": ""},
        "pos_service": {"mode": "1", "period": "60", "token": "tokenSecret3"},
        "tacho_config": {"type": "1", "user_id": "2", "auth_key": "tachoSecret5"},
        "wifi_sta_0": {"ssid": "Home", "pass": "wifiSecret7"}
    })");
    // Set only after the PIN exchange, so the lost answer belongs to the first line of the write.
    // gprs_settings_0 sorts first, so its secret also passes through the repeat path.
    rig.usb->dropAnswers = 1; // the APN line goes out twice
    rig.link.writeConfiguration(&changed);
    QTRY_VERIFY_WITH_TIMEOUT(rig.reloaded(), 3000);

    // The tracker got every value in clear.
    const QStringList wire = rig.wire();
    QCOMPARE(wire.count(QStringLiteral("SETGPRS0 internet,gdata,apnSecret9")), 2);
    QVERIFY(wire.contains(QStringLiteral("WIFISSID0 Home,wifiSecret7")));
    QVERIFY(wire.contains(QStringLiteral("PIN1 8642")));
    // Without at least one question, the search through the question texts below would pass with
    // nothing to search.
    QVERIFY(!prompts.asked.isEmpty());

    // Nothing shown or logged holds any of them.
    QStringList shown = log.lines + terminal;
    for (const Prompt::Request &request : prompts.asked)
        shown << request.text;
    for (const QString &secret : secrets) {
        for (const QString &text : shown)
            QVERIFY2(!text.contains(secret), qPrintable(secret + QStringLiteral(" in: ") + text));
    }
    // Only the password field is masked; the other two stay readable. Finding this line also shows
    // that the log was really captured, so the search above did not run on an empty list.
    QVERIFY(log.lines.contains(QStringLiteral("Command send: SETGPRS0 internet,gdata,***/C:13")));
}

// Provides main() with a Qt application object. The moc file is included after it because a class
// with Q_OBJECT declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestConfigWriter)
#include "tst_configwriter.moc"
