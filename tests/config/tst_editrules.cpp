/*
 * Checks the rules that correct the form's texts after an edit, by calling EditRules::check with a
 * settings number, the field texts, a count of inputs and, in one test, the previous texts. Rows
 * are written as "name=text" strings: texts() turns them into the hash that the check reads, and
 * described() turns its corrections back into the same notation. Both sides are then compared as
 * lists, so the order of corrections and messages counts as well as their content. The last test
 * feeds the corrections back in and expects a second run to find nothing.
 */
#include "config/editrules.h"

#include <QtTest>

using EditRules::Message;

// Lets a list of messages travel through a QTest data column, which stores its values as QVariant.
// It has to stand at global scope and before the first use.
Q_DECLARE_METATYPE(EditRules::Message)

namespace {

// "name=text" pairs; a name alone stands for a missing or hidden line edit.
QHash<QString, QString> texts(const QStringList &pairs)
{
    // An absent key and an empty text are different inputs: "lls_adr1" adds no key, while
    // "lls_adr1=" adds one with empty text. Only the first equals sign separates, so later ones
    // stay in the text.
    QHash<QString, QString> out;
    for (const QString &pair : pairs) {
        if (pair.contains(QLatin1Char('=')))
            out.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    }
    return out;
}

// An emptied field comes out as "name=", which is how the rows below write a value that was
// refused and not replaced.
QStringList described(const EditRules::Outcome &outcome)
{
    QStringList out;
    for (const auto &c : outcome.corrections)
        out << c.first + QLatin1Char('=') + c.second;
    return out;
}

// Writes three "address:port" strings as the six fields of the form. "alt.x:70000" in second place
// gives url_line=alt.x and url_port_line=70000; ":" gives an empty address and an empty port, so
// the fields are present but blank.
QStringList servers(const QString &main, const QString &second, const QString &third)
{
    const auto split = [](const QString &server) { return server.split(QLatin1Char(':')); };
    const QStringList m = split(main), s = split(second), t = split(third);
    return {"host0_ip_line=" + m.value(0), "port0_line=" + m.value(1), "url_line=" + s.value(0),
            "url_port_line=" + s.value(1), "url_line_3=" + t.value(0), "url_port_line_3=" + t.value(1)};
}

// Always gives all seven fields. sensors({"254"}) sets lls_adr0 and leaves lls_adr1 to lls_adr6
// present and empty, because value(n) past the end is an empty string.
QStringList sensors(const QStringList &addresses)
{
    QStringList out;
    for (int n = 0; n < 7; ++n)
        out << QStringLiteral("lls_adr%1=%2").arg(n).arg(addresses.value(n));
    return out;
}

} // namespace

class TestEditRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("corrections");
        QTest::addColumn<QList<Message>>("messages");

        using M = Message;
        // 70000 is above 65535, so the port is emptied; the address beside it stays.
        QTest::newRow("port 70000") << 5 << servers("gps.x:20100", "alt.x:70000", ":")
                                    << QStringList{"url_port_line="} << QList<M>{M::PortRange};
        QTest::newRow("ports 65535, 0 and empty pass") << 5 << servers("a:65535", "b:0", "c:") << QStringList{}
                                                       << QList<M>{};
        // One message for each bad port, in contrast to equal servers, where three alike give a
        // single message.
        QTest::newRow("two bad ports, two boxes") << 5 << servers("a:99999", "b:70000", ":")
                                                  << QStringList{"port0_line=", "url_port_line="}
                                                  << QList<M>{M::PortRange, M::PortRange};
        QTest::newRow("three equal servers, one box") << 5 << servers("a:1", "a:1", "a:1") << QStringList{}
                                                      << QList<M>{M::EqualServers};
        // The empty second server does not stop the comparison of the first with the third.
        QTest::newRow("main and third equal, second empty") << 5 << servers("a:1", ":", "a:1") << QStringList{}
                                                            << QList<M>{M::EqualServers};
        // Servers are equal only when address and port both match.
        QTest::newRow("same address, other port") << 5 << servers("a:1", "a:2", ":") << QStringList{} << QList<M>{};
        QTest::newRow("only the third server") << 5 << servers(":", ":", "c:1") << QStringList{}
                                               << QList<M>{M::MissingMainServer};
        // The ports differ as typed. Both are emptied for their range, which leaves "a" without a
        // port twice, so the equality rule must work on the corrected texts and add its message
        // last.
        QTest::newRow("cleared ports make servers equal")
            << 5 << servers("a:70000", "a:80000", ":") << QStringList{"port0_line=", "url_port_line="}
            << QList<M>{M::PortRange, M::PortRange, M::EqualServers};

        // 254 is the highest address that passes, as the next row shows.
        QTest::newRow("address 255") << 9 << sensors({"1", "2", "3", "255"}) << QStringList{"lls_adr3="}
                                     << QList<M>{M::SensorAddressRange};
        QTest::newRow("address 254 passes") << 9 << sensors({"254"}) << QStringList{} << QList<M>{};
        // The later field of the pair loses its value. The empty fields between them do not count
        // as repeats of each other.
        QTest::newRow("1 and 4 both 5") << 9 << sensors({"1", "5", "", "", "5"}) << QStringList{"lls_adr4="}
                                        << QList<M>{M::SensorAddressRepeated};
        QTest::newRow("0 and 6 both 7") << 9 << sensors({"7", "", "", "", "", "", "7"}) << QStringList{"lls_adr6="}
                                        << QList<M>{M::SensorAddressRepeated};
        // Addresses are compared as text: "5" and "05" are one number but two strings.
        QTest::newRow("5 and 05 differ") << 9 << sensors({"5", "05"}) << QStringList{} << QList<M>{};
        // A run clears one repeat and stops: lls_adr1 is emptied, while the pair of fours in
        // lls_adr2 and lls_adr3 is left as it is.
        QTest::newRow("only the first repeat") << 9 << sensors({"3", "3", "4", "4"}) << QStringList{"lls_adr1="}
                                               << QList<M>{M::SensorAddressRepeated};
        // Both rules act in one run: 300 is emptied for its range, then the second 8 as a repeat,
        // with the messages in that order.
        QTest::newRow("range before uniqueness") << 9 << sensors({"300", "8", "8"})
                                                 << QStringList{"lls_adr0=", "lls_adr2="}
                                                 << QList<M>{M::SensorAddressRange, M::SensorAddressRepeated};
        // lls_adr1 has no key here; the search goes on past the gap and still finds the two sixes.
        QTest::newRow("a missing sensor field is passed over")
            << 9 << QStringList{"lls_adr0=6", "lls_adr1", "lls_adr2=6"} << QStringList{"lls_adr2="}
            << QList<M>{M::SensorAddressRepeated};

        // 50000 is brought down to 40000 in both thresholds. This rule corrects silently, with no
        // message.
        QTest::newRow("lower 50000") << 13 << QStringList{"in0Log0Line=50000", "in0Log1Line=50000"}
                                     << QStringList{"in0Log0Line=40000", "in0Log1Line=40000"} << QList<M>{};
        // An upper threshold that is empty or, as in the next row, below the lower one takes the
        // lower one's value, here 1200.
        QTest::newRow("lower 1200, upper empty") << 13 << QStringList{"in1Log0Line=1200", "in1Log1Line="}
                                                 << QStringList{"in1Log1Line=1200"} << QList<M>{};
        QTest::newRow("lower 1200, upper 800") << 13 << QStringList{"in1Log0Line=1200", "in1Log1Line=800"}
                                               << QStringList{"in1Log1Line=1200"} << QList<M>{};
        // With the upper field missing the pair is skipped whole; even the 50000 in the lower
        // field is not brought down to 40000.
        QTest::newRow("hidden thresholds untouched") << 13 << QStringList{"in2Log0Line=50000", "in2Log1Line"}
                                                     << QStringList{} << QList<M>{};
        // The test passes 4 as the number of inputs, so the inputs checked are 0 to 3 and in4 lies
        // just past them.
        QTest::newRow("inputs past the count untouched")
            << 13 << QStringList{"in4Log0Line=50000", "in4Log1Line=1"} << QStringList{} << QList<M>{};

        // Empty is replaced by 536, whereas too large a value, in the next row, is cut to 1460.
        QTest::newRow("packet size empty") << 33 << QStringList{"maxPackSizeLine="}
                                           << QStringList{"maxPackSizeLine=536"} << QList<M>{};
        QTest::newRow("packet size 2000") << 33 << QStringList{"maxPackSizeLine=2000"}
                                          << QStringList{"maxPackSizeLine=1460"} << QList<M>{};
        QTest::newRow("packet size 1000") << 33 << QStringList{"maxPackSizeLine=1000"} << QStringList{}
                                          << QList<M>{};

        // Readers have a range rule but none against repeats: 300 is emptied and the two equal 2s
        // stay.
        QTest::newRow("readers emptied") << 37 << QStringList{"rfid_adr0=300", "rfid_adr1=2", "rfid_adr2=2"}
                                         << QStringList{"rfid_adr0="} << QList<M>{M::ReaderAddressRange};

        // Out of range values move to the nearer bound: 5 becomes 10 here, and 150 becomes 100 in
        // the next row.
        QTest::newRow("ratio 5") << 131 << QStringList{"cam0RatioLineEdit=5"} << QStringList{"cam0RatioLineEdit=10"}
                                 << QList<M>{};
        QTest::newRow("ratio 150") << 132 << QStringList{"cam1RatioLineEdit=150"}
                                   << QStringList{"cam1RatioLineEdit=100"} << QList<M>{};
        // The two delays have separate bounds: 45 comes down to 30 and 10 goes up to 60.
        QTest::newRow("delays 45 and 10")
            << 135 << QStringList{"powerCamOnDelayLineEdit=45", "powerCamOffDelayLineEdit=10"}
            << QStringList{"powerCamOnDelayLineEdit=30", "powerCamOffDelayLineEdit=60"} << QList<M>{};
        // An empty delay is left alone, unlike the empty packet size, while 99999 is cut to 86400.
        QTest::newRow("empty on delay stays, off delay 99999")
            << 135 << QStringList{"powerCamOnDelayLineEdit=", "powerCamOffDelayLineEdit=99999"}
            << QStringList{"powerCamOffDelayLineEdit=86400"} << QList<M>{};

        // A number without a rule gives an empty outcome, whatever the text.
        QTest::newRow("period has no rule") << 7 << QStringList{"periodMinLine=0"} << QStringList{} << QList<M>{};
        QTest::newRow("140 has no rule") << 140 << QStringList{"maxValidSpeedLineEdit=99999"} << QStringList{}
                                         << QList<M>{};
    }

    void rules()
    {
        QFETCH(int, number);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, corrections);
        QFETCH(QList<Message>, messages);

        // No previous texts are given, so a refused field ends up empty in these rows.
        const EditRules::Outcome outcome = EditRules::check(number, texts(fields), 4);
        QCOMPARE(described(outcome), corrections);
        QCOMPARE(outcome.messages, messages);
    }

    // A refused value gives way to the one the field had before the edit,
    // when that one passes.
    void refusedFieldsTakeTheirPreviousValueBack_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<QStringList>("corrections");

        QTest::newRow("port") << 5 << servers("gps.x:20100", "alt.x:70000", ":") << QStringList{"url_port_line=20200"}
                              << QStringList{"url_port_line=20200"};
        // The previous 80000 breaks the same port rule, so it is not put back and the field is
        // emptied.
        QTest::newRow("port that never passed") << 5 << servers("gps.x:20100", "alt.x:70000", ":")
                                                << QStringList{"url_port_line=80000"} << QStringList{"url_port_line="};
        QTest::newRow("sensor address") << 9 << sensors({"1", "2", "3", "255"}) << QStringList{"lls_adr3=4"}
                                        << QStringList{"lls_adr3=4"};
        QTest::newRow("repeated address") << 9 << sensors({"1", "5", "", "", "5"}) << QStringList{"lls_adr4=6"}
                                          << QStringList{"lls_adr4=6"};
        // lls_adr4 held 6 before, but lls_adr0 has 6 now. Putting it back would trade one repeat
        // for another, so the field is emptied.
        QTest::newRow("repeated address, previous taken meanwhile")
            << 9 << sensors({"6", "5", "", "", "5"}) << QStringList{"lls_adr4=6"} << QStringList{"lls_adr4="};
        QTest::newRow("reader address") << 37 << QStringList{"rfid_adr2=999"} << QStringList{"rfid_adr2=12"}
                                        << QStringList{"rfid_adr2=12"};
    }

    void refusedFieldsTakeTheirPreviousValueBack()
    {
        QFETCH(int, number);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, previous);
        QFETCH(QStringList, corrections);
        // Only the corrections are compared here. The input count is 0 because none of these rows
        // concerns inputs.
        QCOMPARE(described(EditRules::check(number, texts(fields), 0, texts(previous))), corrections);
    }

    // A run inside one of its own boxes sees the corrected texts and finds
    // nothing more to correct.
    void aSecondRunOnTheCorrectedTextsChangesNothing()
    {
        // 300 and 256 are out of range and the second 8 is a repeat, so the first run should leave
        // just the 8 in lls_adr1.
        QHash<QString, QString> fields = texts(sensors({"300", "8", "8", "256"}));
        const EditRules::Outcome first = EditRules::check(9, fields, 0);
        // insert replaces the text under an existing key, as the form would after taking the
        // correction.
        for (const auto &c : first.corrections)
            fields.insert(c.first, c.second);
        const EditRules::Outcome second = EditRules::check(9, fields, 0);
        QVERIFY(second.corrections.isEmpty());
        // A message here would mean another box opened from within the first one.
        QVERIFY(second.messages.isEmpty());
    }
};

// The rules work on plain strings, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestEditRules)
#include "tst_editrules.moc"
